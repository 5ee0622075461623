#include "super_journals.h"

#include "file_names.h"

#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace dao {
namespace {

using detail::throughFolderLinks;

struct Closer {
    void operator()(sqlite3* db) const {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// The journals a super-journal names: full paths, each ended by a zero byte. One that cannot be read (another
// user's, made under a narrow mask) raises its error, naming it and whose it is: taken for one that names
// nothing it would be removed, and a commit it had not ended would stand half made.
QStringList journalsOf(const QString& path) {
    const std::optional<files::PosixFile> file = files::PosixFile::openIfPresent(path);
    if (!file) return {};
    QStringList journals;
    for (const QByteArray& name : file->readAt(0, file->size()).split('\0'))
        if (!name.isEmpty()) journals << QFile::decodeName(name);
    return journals;
}

// The file of a journal taken for a write without waiting; null when another connection is writing it. A
// file that is gone has nothing left to roll back.
bool takeForWrite(const QString& journal, std::vector<Handle>& taken) {
    const QString file = journal.chopped(int(sizeof "-journal") - 1);
    if (!QFile::exists(file)) return true;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(throughFolderLinks(file).toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Handle handle(db);
    if (rc != SQLITE_OK) return false;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    taken.push_back(std::move(handle));
    return true;
}

} // namespace

QStringList removeAbandonedSuperJournals(const QString& folder) {
    static const QRegularExpression superJournal(QStringLiteral("-mj[0-9A-F]{9}$"));
    const QDir dir(folder);
    QStringList removed;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!superJournal.match(name).hasMatch()) continue;
        const QString path = dir.filePath(name);
        std::vector<Handle> taken;
        bool free = true;
        for (const QString& journal : journalsOf(path))
            if (!journal.endsWith(QLatin1String("-journal")) || !takeForWrite(journal, taken)) free = false;
        // Taking a file rolls back its journal, which removes the super-journal once no journal needs it.
        if (free && files::removeFile(path)) {
            files::syncFolderOf(path);
            removed << name;
        }
    }
    return removed;
}

} // namespace dao
