#pragma once
// The Browse buttons beside a welcome text or ringing sound field: an open
// dialog that starts at the field's text and gives back the name the settings
// store, relative to the program's data directory when the file lies inside it.

#include <QString>
#include <functional>

class QWidget;

namespace parlavo::ui {

// The open dialog: title, initial path, filters -> the chosen path, or empty when cancelled.
using OpenFileName =
    std::function<QString(QWidget* owner, const QString& title, const QString& initialPath, const QString& filters)>;

enum class SoundFileKind { Welcome, Ringing };

// `chosen` without `programDir` and the following slash when it begins with
// that directory (compared case-sensitively), else `chosen` unchanged.
QString ProgramRelativePath(const QString& chosen, const QString& programDir);

// Asks for a welcome text or ringing sound, starting at `current`; the name to
// store for the chosen file (relative to the current directory when inside
// it), or an empty string when the user cancelled.
QString BrowseSoundFile(QWidget* owner, SoundFileKind kind, const QString& current, const OpenFileName& open);

}  // namespace parlavo::ui
