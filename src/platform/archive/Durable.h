#pragma once

#include <QString>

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

}  // namespace archive
