/*
 * Carries out file copies and renames with the syncs that make them last, reporting disk errors as
 * false. The steps named in Step first ask one watcher shared by the whole process, and a refusal
 * counts as the step's failure.
 */
#include "platform/archive/Durable.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace archive {

namespace {

// No lock guards it, so watchSteps must not run while another thread is using these functions.
StepWatcher& watcher() {
    static StepWatcher watching;
    return watching;
}

bool allowed(Step step, const QString& path) { return !watcher() || watcher()(step, path); }

bool syncPath(const QString& path, int flags, Step step) {
    if (!allowed(step, path)) return false;
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::filesystem::path native(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

// A second name for the same bytes, or failing that (a disk without hard
// links) a copy of them that has reached the disk.
bool secondName(const QString& path, const QString& copy) {
    std::error_code error;
    // A refused link falls through to the copy, just as on a disk without hard links.
    if (allowed(Step::Link, copy)) {
        std::filesystem::create_hard_link(native(path), native(copy), error);
        if (!error) return true;
    }
    return allowed(Step::Copy, copy) && QFile::copy(path, copy) && syncFile(copy);
}

}  // namespace

bool syncFile(const QString& path) { return syncPath(path, O_RDONLY, Step::SyncFile); }

bool syncFolder(const QString& folder) { return syncPath(folder, O_RDONLY | O_DIRECTORY, Step::SyncFolder); }

bool syncFolderOf(const QString& path) { return syncFolder(QFileInfo(path).absolutePath()); }

bool keepCopy(const QString& path, const QString& copy) {
    // A name already taken keeps its own file.
    if (QFileInfo::exists(copy)) return false;
    if (secondName(path, copy) && syncFolderOf(copy)) return true;
    // Clears a partial or unsynced copy. The early return above keeps this from deleting a file
    // that held the name before the call.
    QFile::remove(copy);
    return false;
}

bool replaceFile(const QString& from, const QString& to) {
    if (!allowed(Step::Rename, to)) return false;
    std::error_code error;
    // Replaces an existing `to`; both names must be on the same file system, or the rename fails.
    std::filesystem::rename(native(from), native(to), error);
    return !error && syncFolderOf(to);
}

void watchSteps(StepWatcher watching) { watcher() = std::move(watching); }

}  // namespace archive
