#pragma once
// The program's own message box: a text fitted into the box, an icon, the
// buttons of a type and, for AskOnceBox, the check box "Do not display this
// query again" tied to a setting. Types, icons and results carry the values
// of the Windows message box, which the rest of the program speaks.

#include <QString>

class QWidget;

namespace parlavo::ui {

// Button sets.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_TYPEMASK = 0xF;
// Icons.
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONHAND = MB_ICONERROR;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_ICONMASK = 0xF0;
// Default button: the first unless one of these names another.
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int MB_DEFMASK = 0xF00;

// Results: the id of the button pressed. Escape and the close box give IDCANCEL.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Modal over `parent` (centred over it while it is visible and not
// minimised, else on the screen). An empty title takes the parent window's
// title, or "Parlavo" without a parent.
int ShowMessageBox(QWidget* parent, const QString& text, const QString& title, int type);

// The same with the check box "Do not display this query again". While the
// integer setting `cfgKey` of PARLAVO.CFG is nonzero the box is not shown and
// the answer is Yes (types with a Yes button) or OK. The setting becomes 1
// only when the box was closed with Yes or OK and the check box checked.
int AskOnceBox(QWidget* parent, const QString& text, const char* cfgKey, int type);

}  // namespace parlavo::ui
