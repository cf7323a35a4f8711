#pragma once
// The freedesktop.org trash of the user ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash), as file managers and Qt's QFile::moveToTrash use it:
// the file goes to files/ and a .trashinfo with its original path and the
// deletion time to info/, so it can be restored from the desktop.

#include <filesystem>
#include <string>

namespace parlavo::web {

std::filesystem::path TrashDir();
// Moves `file` (absolute or relative to the working directory) into the
// trash under a free name. Returns "" or what went wrong; on failure the
// file stays where it was.
std::string MoveToTrash(const std::filesystem::path& file);

}  // namespace parlavo::web
