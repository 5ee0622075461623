/*
 * Gets a real leftover journal by killing a commit at its first file step, then its second and so
 * on, each time over a fresh database, until the journal begins with its magic and the database
 * has already changed. The pair found is kept for the life of the process. A separate function
 * rewrites the tail of a journal so that it names a given super-journal.
 */
#include "testkit/hot_journal.h"

#include "testkit/file_step_vfs.h"
#include "testkit/stopped_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

// What a journal begins with, and ends with when it names a super-journal.
const QByteArray Magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing file reads as empty, so a stop that left no journal fails the magic test in
    // madeByAKill.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
}

// Two pages of rows, and a change of all of them.
QByteArray freshDatabase(const QString& path) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    run(db, "PRAGMA page_size = 4096; CREATE TABLE T (x); INSERT INTO T VALUES (zeroblob(3000))");
    sqlite3_close(db);
    return readAll(path);
}

HotJournal madeByAKill() {
    const QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(QStringLiteral("HOT.MDB"));
    for (int stop = 1;; ++stop) {
        // Each stop has to start from an unchanged database; SQLite drops a journal left by the
        // round before when it finds the new file empty.
        const QByteArray before = freshDatabase(database);
        const StoppedRun stopped = runStoppedAt(dir.path(), stop, [&] {
            reportDatabaseFileSteps();
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(database).constData(), &db);
            run(db, "UPDATE T SET x = randomblob(3000)");
            sqlite3_close(db);
        });
        if (!stopped.killed) throw std::runtime_error("no stop of the commit leaves a journal to play back");
        const HotJournal hot{readAll(database), readAll(database + QStringLiteral("-journal"))};
        // A database equal to `before` means the kill came before its pages were written, and
        // SQLite does not play back a journal whose header lacks the magic.
        if (hot.journal.startsWith(Magic) && hot.database != before) return hot;
    }
}

} // namespace

const HotJournal& hotJournal() {
    // If making it throws, nothing is kept and the next call tries again.
    static const HotJournal hot = madeByAKill();
    return hot;
}

QByteArray namingSuperJournal(const QByteArray& journal, const QByteArray& superJournal) {
    QByteArray named = journal;
    // A name it ends with: four bytes of page number, the name, its length, its checksum and the magic.
    if (named.size() >= 16 && named.endsWith(Magic)) {
        // The length starts 16 bytes from the end: 4 for itself, 4 for the checksum, 8 for the
        // magic.
        const quint32 length = qFromBigEndian<quint32>(named.constData() + named.size() - 16);
        if (length > 0 && qsizetype(length) + 20 <= named.size()) named.chop(qsizetype(length) + 20);
    }
    // The checksum is the plain sum of the name's bytes: "ab" gives 97 + 98 = 195, and its tail
    // takes 4 + 2 + 4 + 4 + 8 = 22 bytes, the length + 20 cut off above.
    quint32 sum = 0;
    for (const char c : superJournal) sum += quint32(c);
    char number[4];
    named += QByteArray(4, '\0') + superJournal;
    qToBigEndian<quint32>(quint32(superJournal.size()), number);
    named += QByteArray(number, 4);
    qToBigEndian<quint32>(sum, number);
    named += QByteArray(number, 4) + Magic;
    return named;
}

} // namespace testkit
