#include "run_folder.h"

#include "file_error.h"
#include "file_steps.h"
#include "folder_lock.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

namespace files {
namespace {

// The file inside a run folder that its run holds locked.
const QString kHold = QStringLiteral(".EN-USO");

constexpr int PermissionDenied = 70;

} // namespace

RunFolder::RunFolder(const QString& folder, const QString& kind) {
    // A folder is held from the moment it has its name: the removal of abandoned ones, under the same lock,
    // never sees one that is not held yet.
    const FolderLock lock(folder);
    QByteArray pattern = QFile::encodeName(folder + kind + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        const int error = errno;
        try {
            raiseFolderWriteError(error, QFile::decodeName(pattern));
        } catch (const rt::Error& raised) {
            // A refusal names the folder already; any other failure is told with it.
            if (raised.number() == PermissionDenied) throw;
            throw rt::Error(raised.number(),
                            raised.description() + QStringLiteral(": ") + QDir::toNativeSeparators(folder));
        }
    }
    path_ = QFile::decodeName(pattern) + u'/';
    // Another user's start removes it once no run holds it: it is theirs to open and empty as the folder is.
    shareAsParent(path_);
    try {
        hold_.emplace(path_ + kHold, PosixFile::Mode::Update);
        hold_->tryLock();
    } catch (const rt::Error&) {
        removeFolder(path_);
        throw;
    }
}

RunFolder::~RunFolder() {
    try {
        // Removed while still held.
        removeFolder(path_);
    } catch (const rt::Error&) {
        // What stays goes at the next start (removeAbandonedRunFolders).
    }
}

QStringList removeAbandonedRunFolders(const QString& folder) {
    const QStringList kinds{QString::fromLatin1(kBackupCopies) + u'*',
                            QString::fromLatin1(kRestoreExtraction) + u'*'};
    QStringList removed;
    // One that cannot be removed (another user's that the folder's mode keeps from us) keeps none of the
    // others; the first failure is raised once they have been tried.
    std::optional<rt::Error> failed;
    for (const QFileInfo& left :
         QDir(folder).entryInfoList(kinds, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        try {
            if (left.isSymLink() || !left.isDir()) {
                removeFile(left.filePath());
                removed << left.fileName();
                continue;
            }
            std::optional<PosixFile> hold;
            try {
                hold.emplace(left.filePath() + u'/' + kHold, PosixFile::Mode::Update);
            } catch (const rt::Error&) {
                // A hold that cannot be opened is no run's: a run's is a plain file it made.
            }
            if (hold && !hold->tryLock()) continue;
            removeFolder(left.filePath());
            removed << left.fileName();
        } catch (const rt::Error& error) {
            if (!failed) failed = error;
        }
    }
    if (failed) throw *failed;
    return removed;
}

} // namespace files
