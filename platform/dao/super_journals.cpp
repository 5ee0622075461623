#include "super_journals.h"

#include "file_names.h"

#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"
#include "platform/files/step_note.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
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

constexpr QLatin1StringView JournalEnding("-journal");

// The journals a super-journal names, as the engine writes them: full paths ending in "-journal", each
// followed by a zero byte; none when the text is not such a list. An empty text names no journal.
std::optional<QStringList> journalsIn(const QByteArray& text) {
    if (text.isEmpty()) return QStringList();
    if (!text.endsWith('\0')) return std::nullopt;
    QStringList journals;
    for (const QByteArray& name : text.chopped(1).split('\0')) {
        const QString journal = QFile::decodeName(name);
        if (!journal.startsWith(u'/') || !journal.endsWith(JournalEnding)) return std::nullopt;
        journals << journal;
    }
    return journals;
}

// The journal's database taken for a write without waiting; false when another connection is writing it.
bool takeForWrite(const QString& file, std::vector<Handle>& taken) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(throughFolderLinks(file).toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Handle handle(db);
    if (rc != SQLITE_OK) return false;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    taken.push_back(std::move(handle));
    return true;
}

bool sameFolder(const QString& one, const QString& other) {
    if (QDir::cleanPath(one) == QDir::cleanPath(other)) return true;
    const QString real = QFileInfo(one).canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(other).canonicalFilePath();
}

// What stands at `path`, no link followed: nothing, a plain file or something else.
enum class Standing { Nothing, PlainFile, Other };
Standing standingAt(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return Standing::Nothing;
    return S_ISREG(info.st_mode) ? Standing::PlainFile : Standing::Other;
}

// The databases of the journals a super-journal names, each the one of its name beside the super-journal: a
// commit writes the files of one folder, and the super-journal lies beside the first of them. The folder the
// names give is that one, reached by whatever path, or the one it was in when the commit wrote it (moved,
// renamed or copied since), which the files named went with. None when a name is outside: of another folder
// than the others, or of a folder whose file is not beside the super-journal as a plain file.
std::optional<QStringList> databasesBeside(const QStringList& journals, const QString& superJournal) {
    const QDir beside = QFileInfo(superJournal).dir();
    QStringList databases;
    QString namedFolder;
    for (const QString& journal : journals) {
        const QFileInfo named(journal.chopped(JournalEnding.size()));
        if (!databases.isEmpty() && !sameFolder(named.path(), namedFolder)) return std::nullopt;
        namedFolder = named.path();
        const QString database = beside.filePath(named.fileName());
        // One named twice is taken once.
        if (!databases.contains(database)) databases << database;
    }
    const bool ownFolder = databases.isEmpty() || sameFolder(namedFolder, beside.path());
    for (const QString& database : databases) {
        const Standing standing = standingAt(database);
        // Of the folder by its path, a file gone since has nothing left to roll back.
        if (standing != Standing::PlainFile && !(ownFolder && standing == Standing::Nothing))
            return std::nullopt;
    }
    return databases;
}

// The databases taken for a write: each rolls back its journal as it is taken. False when one of them is
// being written.
bool takeNamed(const QStringList& databases, std::vector<Handle>& taken) {
    for (const QString& database : databases)
        if (standingAt(database) == Standing::PlainFile && !takeForWrite(database, taken)) return false;
    return true;
}

} // namespace

qint64 longestSuperJournal() {
    // The most files the engine attaches to one, whatever it was built with, and the first file.
    constexpr qint64 MostFiles = 125 + 1;
    static const qint64 longest = MostFiles * (sqlite3_vfs_find(nullptr)->mxPathname + 1);
    return longest;
}

SuperJournalSweep removeAbandonedSuperJournals(const QString& folder) {
    static const QRegularExpression superJournal(QStringLiteral("-mj[0-9A-F]{9}$"));
    const QDir dir(folder);
    SuperJournalSweep sweep;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = superJournal.match(name);
        if (!match.hasMatch()) continue;
        const QString path = dir.filePath(name);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) continue;
        // A link, a named pipe or a device is none the engine made, and is not opened; one larger than any
        // the engine writes is not read.
        if (!S_ISREG(info.st_mode)) {
            sweep.setAside << files::setNoteAside(path, files::AsideReason::NotOwn);
            continue;
        }
        if (info.st_size > longestSuperJournal()) {
            sweep.setAside << files::setNoteAside(path, files::AsideReason::TooLong);
            continue;
        }
        const files::PosixFile file(path, files::PosixFile::Mode::ReadOwn);
        const std::optional<QStringList> journals = journalsIn(file.readAt(0, longestSuperJournal()));
        const std::optional<QStringList> databases =
            journals ? databasesBeside(*journals, path) : std::optional<QStringList>();
        std::vector<Handle> taken;
        if (!databases) {
            // Not while its first file is being written: a commit may be writing it still. What it names
            // outside its folder is not looked at.
            const QString first = path.left(path.size() - match.capturedLength());
            if (!QFile::exists(first) || takeForWrite(first, taken))
                sweep.setAside << files::setNoteAside(path, files::AsideReason::NotOwn);
            continue;
        }
        // Taking a file rolls back its journal, which removes the super-journal once no journal needs it.
        if (takeNamed(*databases, taken) && files::removeFile(path)) {
            files::syncFolderOf(path);
            sweep.removed << name;
        }
    }
    return sweep;
}

} // namespace dao
