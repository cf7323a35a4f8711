#pragma once
// The about box: the program's icon, name, version and authors.

class QWidget;

namespace parlavo::ui {

// "3.50": the program's version, kept in the build's project version.
const char* ProgramVersion();

// Shows the box modally, centred over `owner`.
void ShowAboutBox(QWidget* owner);

}  // namespace parlavo::ui
