/*
 * Finds files beside the executable, and hands a path to the desktop's default handler as a
 * local-file URL.
 */
#include "platform/shell_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vk::platform {

QString ProgramFolderFile(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void ShellOpen(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace vk::platform
