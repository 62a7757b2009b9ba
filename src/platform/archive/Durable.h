#pragma once

#include <QString>

#include <functional>

namespace archive {

// A file written, copied or renamed is only on the disk once the disk was told
// to keep it: its bytes by a sync of the file, its name by a sync of the folder
// that holds it. Without both, a power cut soon after can leave a short file or
// the name it had before.

// Flushes the file's bytes to the disk; false when it cannot be opened or synced.
bool syncFile(const QString& path);
// Makes the names in the folder (files made, renamed or removed there) lasting.
bool syncFolder(const QString& folder);
// The folder of the file, synced.
bool syncFolderOf(const QString& path);

// Gives the file a second name in its folder that is on the disk when this
// returns true: a hard link where the disk has them, else a copy of its bytes.
// False, with no second name left, when it cannot be made or synced.
bool keepCopy(const QString& path, const QString& copy);
// Puts the file `from` in the place of `to` in one rename, so that `to` names
// the old file or the new one at every instant, then syncs the folder of `to`.
// False when the rename or the sync failed: `to` may then name either file.
bool replaceFile(const QString& from, const QString& to);

// The steps these functions take on the disk. A watcher, when set, is told of
// each step before it is taken (with the path it syncs or the name it makes)
// and fails it by answering false, as a disk would: how a test looks at the
// folder between two steps, or cuts one short.
enum class Step { SyncFile, SyncFolder, Link, Copy, Rename };
using StepWatcher = std::function<bool(Step step, const QString& path)>;
void watchSteps(StepWatcher watcher);

}  // namespace archive
