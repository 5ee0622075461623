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

// The database of a journal the super-journal at `superJournal` names: where the journal says, or, when
// nothing is there any longer, the file of that name beside the super-journal; empty when neither is there.
QString databaseOf(const QString& journal, const QString& superJournal) {
    const QString file = journal.chopped(JournalEnding.size());
    if (QFile::exists(file)) return file;
    const QString beside = QFileInfo(superJournal).dir().filePath(QFileInfo(file).fileName());
    return QFile::exists(beside) ? beside : QString();
}

// The file taken for a write without waiting; false when another connection is writing it.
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

// The files a super-journal names taken for a write: each rolls back its journal as it is taken. False when
// one of them is being written.
bool takeNamed(const QStringList& journals, const QString& superJournal, std::vector<Handle>& taken) {
    QStringList files;
    for (const QString& journal : journals) {
        const QString file = databaseOf(journal, superJournal);
        // A file that is gone has nothing left to roll back; one named twice is taken once.
        if (file.isEmpty() || files.contains(file)) continue;
        if (!takeForWrite(file, taken)) return false;
        files << file;
    }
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
        std::vector<Handle> taken;
        if (!journals) {
            // Not while its first file is being written: a commit may be writing it still.
            const QString first = path.left(path.size() - match.capturedLength());
            if (!QFile::exists(first) || takeForWrite(first, taken))
                sweep.setAside << files::setNoteAside(path, files::AsideReason::NotOwn);
            continue;
        }
        // Taking a file rolls back its journal, which removes the super-journal once no journal needs it.
        if (takeNamed(*journals, path, taken) && files::removeFile(path)) {
            files::syncFolderOf(path);
            sweep.removed << name;
        }
    }
    return sweep;
}

} // namespace dao
