#include "platform/archive/Durable.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace archive {

namespace {

bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool syncFile(const QString& path) { return syncPath(path, O_RDONLY); }

bool syncFolder(const QString& folder) { return syncPath(folder, O_RDONLY | O_DIRECTORY); }

bool syncFolderOf(const QString& path) { return syncFolder(QFileInfo(path).absolutePath()); }

}  // namespace archive
