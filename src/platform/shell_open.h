// Opening a file the way the desktop opens it when the user double-clicks
// it, and finding files that ship beside the program.
#pragma once

#include <QString>

namespace vk::platform {

// The path of `name` in the folder of the program's own executable.
QString ProgramFolderFile(const QString& name);

// Hands a file to the desktop's default handler. Whether a handler exists
// or the file opens is not reported: the program carries on either way.
void ShellOpen(const QString& path);

}  // namespace vk::platform
