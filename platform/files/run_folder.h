#pragma once

#include "posix_file.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace files {

// The kinds of hidden folder that the backup program makes in the data folder for one run: the copies of the
// files a backup archives, and the archives a restore extracts.
inline constexpr const char* kBackupCopies = ".COPIA-";
inline constexpr const char* kRestoreExtraction = ".RESTAURA-";

// A hidden folder of one run inside a folder, of a fresh name beginning with its kind, held while the object
// lives: the programs that put the folder in order after a stop (removeAbandonedRunFolders) leave it alone
// while its run goes, whether the run waits on an outside program or not. Removed with what it holds when
// the object goes, a link in it as a link.
class RunFolder {
public:
    // Made under the folder's lock (FolderLock), under which abandoned ones are removed. Raises the system's
    // error when it cannot be made, naming `folder`.
    RunFolder(const QString& folder, const QString& kind);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Ends in "/".
    const QString& path() const { return path_; }

private:
    QString path_;
    std::optional<PosixFile> hold_;
};

// Removes from `folder` the run folders of the kinds above that no run holds, left by a program that stopped,
// with what they hold; a link or a file of such a name goes as it is. To be run under the folder's lock.
// Returns the names removed.
QStringList removeAbandonedRunFolders(const QString& folder);

} // namespace files
