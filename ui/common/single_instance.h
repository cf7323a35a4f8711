#pragma once
// One running copy per program file and user. The first copy holds a lock and
// listens on a local socket, both named from the program's path in
// $XDG_RUNTIME_DIR; a later start of the same program tells it to come
// forward and ends. Copies of the program in different folders run side by side.

#include <QString>
#include <functional>

class QObject;

namespace parlavo::ui {

// True for the first copy: it keeps listening (owned by `parent`) and calls
// `onSecondStart` on its own thread whenever a later start knocks. False when
// another copy runs; it has been told to come forward and the caller exits.
bool ClaimSingleInstance(QObject* parent, std::function<void()> onSecondStart);

// The same for an explicit program path and folder (tests run several "programs").
bool ClaimSingleInstance(QObject* parent, std::function<void()> onSecondStart, const QString& programPath,
                         const QString& runtimeDir);

}  // namespace parlavo::ui
