#include "engine.h"

#include "catalog.h"
#include "catalog_mend.h"
#include "connection.h"
#include "damaged_file.h"
#include "database_state.h"
#include "exclusive_file.h"
#include "file_names.h"
#include "page_file.h"
#include "rebuild.h"
#include "sqlite_handle.h"

#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <sqlite3.h>

namespace dao {
namespace {

QString existingFile(const QString& path) {
    const QString resolved = detail::resolvePath(path);
    const QFileInfo info(resolved);
    // A database is written where it is, as record files are: never through a link to wherever it points.
    if (info.isSymLink()) detail::raiseDatabaseLink(resolved);
    if (!info.exists()) {
        if (!info.dir().exists()) rt::raise(3044, {QFileInfo(path).path()});
        rt::raise(3024, {path});
    }
    if (info.isDir()) rt::raise(3044, {path});
    return resolved;
}

// The empty file a new database is made in, beside `resolved`, held open until it is in place so that no
// removal of abandoned temporaries takes it; a folder where none can be made is no valid path for a database.
files::PosixFile fileToBuildIn(const QString& resolved, const QString& path) {
    try {
        return files::PosixFile::createBeside(resolved);
    } catch (const rt::Error&) {
        rt::raise(3044, {path});
    }
}

std::shared_ptr<Database> handleOn(const QString& name, std::shared_ptr<detail::Connection> connection) {
    auto state = std::make_shared<detail::DatabaseState>();
    state->name = name;
    state->connection = std::move(connection);
    return std::make_shared<Database>(state);
}

[[noreturn]] void raiseStepFailure(const detail::ExclusiveFile& held) {
    detail::raiseRemakeFailure(sqlite3_extended_errcode(held.handle().db()), held.path());
}

// Whether the file holds every table of the catalog, as a database of ours does.
bool holdsTheCatalog(const detail::Handle& db) {
    const detail::Statement catalog(
        db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('%1')")
                .arg(detail::kCatalogTables.join(QStringLiteral("', '"))));
    return catalog && catalog.step() == SQLITE_ROW &&
           sqlite3_column_int(catalog.get(), 0) == int(detail::kCatalogTables.size());
}

// Whether the held file reads whole as a database; one of another program is refused as such (3343).
bool sound(const detail::ExclusiveFile& held) {
    if (!held.opened() || !detail::headerAsSqliteWrites(held.read(0, 100))) return false;
    {
        const detail::Statement check(held.handle(), QStringLiteral("PRAGMA integrity_check"));
        if (!check) return false;
        const int rc = check.step();
        if (rc != SQLITE_ROW) {
            if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) return false;
            raiseStepFailure(held);
        }
        if (check.text(0) != QLatin1String("ok")) return false;
    }
    // Its catalog describes its tables as their definitions make them, else a damaged row or definition
    // still reads.
    if (holdsTheCatalog(held.handle())) return detail::catalogGap(held.handle()).isEmpty();
    throw detail::unrecognisedFile(held.path(), true);
}

// A free name beside the damaged file for keeping it, with its -wal: "<file>.DAÑADA", then with a number.
QString keptName(const QString& file) {
    for (int n = 1;; ++n) {
        const QString name = file + QStringLiteral(".DAÑADA") + (n == 1 ? QString() : QString::number(n));
        if (!files::nameTaken(name) && !files::nameTaken(name + QStringLiteral("-wal"))) return name;
    }
}

// A copy of the bytes `read` gives, made beside `path` under a hidden name of its own.
files::PosixFile copyBeside(const QString& path, qint64 size,
                            const std::function<QByteArray(qint64, qint64)>& read) {
    files::PosixFile copy = files::PosixFile::createBeside(path);
    constexpr qint64 kChunk = 1 << 20;
    for (qint64 at = 0; at < size; at += kChunk) copy.writeAt(at, read(at, kChunk));
    return copy;
}

// Keeps the damaged file as it is beside the one that takes its place, read through its hold, with its -wal
// beside it under the name SQLite reads with it; the name given.
QString keepDamaged(const detail::ExclusiveFile& held) {
    files::PosixFile copy =
        copyBeside(held.path(), held.size(), [&](qint64 at, qint64 length) { return held.read(at, length); });
    std::optional<files::PosixFile> walCopy;
    if (const auto wal = files::PosixFile::openIfPresent(held.path() + QStringLiteral("-wal")))
        walCopy.emplace(copyBeside(held.path(), wal->size(),
                                   [&](qint64 at, qint64 length) { return wal->readAt(at, length); }));
    for (;;) {
        const QString name = keptName(held.path());
        if (walCopy && !walCopy->placeAt(name + QStringLiteral("-wal"))) continue;
        if (copy.placeAt(name)) return name;
    }
}

// Whether a step failed for the disk or the file's users, not for what the file holds.
bool failedStep(int rc) {
    const int kind = rc & 0xff;
    return kind == SQLITE_FULL || kind == SQLITE_IOERR || kind == SQLITE_BUSY || kind == SQLITE_LOCKED ||
           kind == SQLITE_NOMEM || kind == SQLITE_CANTOPEN;
}

// The held file made again into the new file `into`: copied compacted when it is sound, made again from what
// reads of it otherwise, also when SQLite reads it whole and cannot copy it (a definition damaged where it
// still reads), `emptied` first making `into` empty again. What could not be read is returned, and then the
// damaged file is kept beside, named. A full, failing or busy disk stops it.
QStringList remakeInto(const detail::ExclusiveFile& held, bool isSound, const QString& into,
                       const std::function<void()>& emptied) {
    if (isSound) {
        detail::Statement vacuum(held.handle(), QStringLiteral("VACUUM INTO ?"));
        const QByteArray target = detail::throughFolderLinks(into).toUtf8();
        sqlite3_bind_text(vacuum.get(), 1, target.constData(), -1, SQLITE_STATIC);
        if (vacuum && vacuum.step() == SQLITE_DONE) return {};
        const int rc = sqlite3_extended_errcode(held.handle().db());
        if (failedStep(rc)) detail::raiseRemakeFailure(rc, held.path());
        emptied();
    }
    return detail::rebuildDatabase(held, into);
}

// Puts the new file in the place of the held one, the damaged one kept beside when anything was lost.
void replaceHeld(const detail::ExclusiveFile& held, files::PosixFile& remade, QStringList& lost) {
    const QString wal = held.path() + QStringLiteral("-wal");
    if (!lost.isEmpty()) {
        const QString kept = QDir::toNativeSeparators(keepDamaged(held));
        lost.insert(
            lost.size() - 1,
            QStringLiteral("La base de datos dañada se ha guardado tal como estaba en %1%2.")
                .arg(kept,
                     files::nameTaken(wal)
                         ? QStringLiteral(", con los cambios que aún guardaba aparte en %1-wal").arg(kept)
                         : QString()));
    }
    detail::Connection::closeFile(held.path());
    // A -wal beside the file holds commits that the new file holds already, and SQLite would put its pages
    // over the new file's were it ever beside it. Its commits go into the file first, so that the file holds
    // them whatever stands beside it at any moment, then it goes, then the new file takes the file's place.
    held.takeInCommits();
    for (const QString& companion : {wal, held.path() + QStringLiteral("-shm")}) files::removeFile(companion);
    remade.replace(held.path());
    remade.close();
}

// The empty file beside the database that a repair or compaction makes it again in, with the database's
// access, and the hold of the database, in that order: nothing of the file is opened once it is held.
struct Remaking {
    std::optional<files::PosixFile> remade;
    detail::ExclusiveFile held;

    explicit Remaking(const QString& file) : remade(prepared(file)), held(file) {}

    static files::PosixFile prepared(const QString& file) {
        // A stopped repair's or compaction's file goes first: it is as large as the database.
        files::PosixFile::removeAbandoned(QFileInfo(file).absolutePath());
        files::PosixFile remade = files::PosixFile::createBeside(file);
        remade.takeAccessOf(files::PosixFile(file, files::PosixFile::Mode::Read));
        return remade;
    }
    // The held file made again in the new one, which then takes its place.
    QStringList remake(bool isSound) {
        QStringList lost = remakeInto(held, isSound, remade->path(), [this] {
            // A new empty file in place of the one SQLite's copy left half made, with the same access.
            files::PosixFile fresh = files::PosixFile::createBeside(held.path());
            fresh.takeAccessOf(*remade);
            remade.emplace(std::move(fresh));
        });
        return lost;
    }
};

} // namespace

std::shared_ptr<Database> Workspace::OpenDatabase(const QString& path, bool, bool, const QString&) {
    // Databases are always opened shared, for reading and writing: the other options change nothing.
    const QString file = existingFile(path);
    return handleOn(path, detail::Connection::open(file));
}

std::shared_ptr<Database> Workspace::CreateDatabase(const QString& path, const QString& locale, int) {
    const QString resolved = detail::resolvePath(path);
    const QFileInfo info(resolved);
    if (info.exists() || info.isSymLink()) rt::raise(3204, {path});
    if (!info.dir().exists()) rt::raise(3044, {info.path()});
    // Made whole under a name of its own beside it, then given its name in one step: the database is there
    // complete or not at all, and a file that appeared meanwhile is never written into.
    files::PosixFile building = fileToBuildIn(resolved, path);
    {
        detail::Connection made(building.path(), detail::Connection::Opening::New);
        detail::Query property(
            made, QStringLiteral("INSERT INTO dao_properties(name, value) VALUES('Connect', ?)"));
        property.bind(1, rt::Variant(locale));
        property.run();
    }
    if (!building.placeAt(resolved)) rt::raise(3204, {path});
    // Closed before the engine opens the file: closing a descriptor lets go every lock the process holds on
    // it.
    building.close();
    return handleOn(path, detail::Connection::open(resolved));
}

void Workspace::BeginTrans() {
    detail::Connection::beginAll();
}
void Workspace::CommitTrans() {
    detail::Connection::commitAll();
}
void Workspace::Rollback() {
    detail::Connection::rollbackAll();
}
void Workspace::CloseFile(const QString& path) {
    detail::Connection::closeFile(detail::resolvePath(path));
}

Workspace& DBEngine::Workspaces(int index) {
    static Workspace workspace;
    if (index != 0) rt::raise(3265);
    return workspace;
}

std::shared_ptr<Database> DBEngine::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                                 const QString& connect) {
    return Workspaces(0).OpenDatabase(path, exclusive, readOnly, connect);
}

std::shared_ptr<Database> DBEngine::CreateDatabase(const QString& path, const QString& locale, int options) {
    return Workspaces(0).CreateDatabase(path, locale, options);
}

void DBEngine::Idle(int) {
    // No statement stays open between calls, so no read lock outlives its call but those of read groups,
    // let go here; memory is given back.
    detail::Connection::releaseReadGroups();
    for (const auto& connection : detail::Connection::all()) sqlite3_db_release_memory(connection->handle());
}

void DBEngine::CheckDatabase(const QString& path) {
    // A handle of its own, outside the pool, so that the check may run on any thread; for reading and writing
    // as any reader, so that a stopped writer's journal is rolled back first.
    const detail::Handle handle(existingFile(path), SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(handle.db(), detail::Connection::busyTimeout());
    // Every page of every tree, and every row matched against each index of its table; the first fault ends
    // it, whether there is one being all that is asked.
    const detail::Statement check(handle, QStringLiteral("PRAGMA integrity_check(1)"));
    const int rc = handle.ok() && check ? check.step() : sqlite3_extended_errcode(handle.db());
    if (rc == SQLITE_ROW && check.text(0) == QLatin1String("ok")) {
        if (holdsTheCatalog(handle)) return;
        // One that begins as a database and reads without the catalog is told as one of ours damaged.
        throw detail::unrecognisedFile(path, false);
    }
    if (rc == SQLITE_ROW) throw detail::damagedDatabase(path);
    throw detail::readFailure(rc, path);
}

QStringList DBEngine::RepairDatabase(const QString& path) {
    const QString file = existingFile(path);
    Remaking remaking(file);
    if (sound(remaking.held)) {
        // Compacted where it is, each step whole or not at all, then its indexes made again: they follow the
        // collation. A file SQLite reads whole and cannot compact (a definition damaged where it still reads)
        // is left as it was by the failed step, and is damaged.
        const detail::Handle& handle = remaking.held.handle();
        if (const int rc = handle.exec(QStringLiteral("VACUUM")); rc == SQLITE_OK) {
            if (handle.run(QStringLiteral("BEGIN; REINDEX; COMMIT"))) return {};
            handle.run(QStringLiteral("ROLLBACK"));
            raiseStepFailure(remaking.held);
        } else if (failedStep(rc)) {
            detail::raiseRemakeFailure(rc, file);
        }
    }
    // A damaged file is never written into, where a write could spread the damage (an index page that cannot
    // be cleared, rows past a page that cannot be read): it is made again from what reads, in a new file that
    // takes its place whole.
    QStringList lost = remaking.remake(false);
    replaceHeld(remaking.held, *remaking.remade, lost);
    return lost;
}

QStringList DBEngine::CompactDatabase(const QString& source, const QString& target, const QString&, int) {
    const QString file = existingFile(source);
    const QString resolvedTarget = detail::resolvePath(target);
    if (QFileInfo(resolvedTarget).isSymLink()) detail::raiseDatabaseLink(resolvedTarget);
    if (QFileInfo::exists(resolvedTarget)) rt::raise(3204, {target});
    if (!QFileInfo(resolvedTarget).dir().exists()) rt::raise(3044, {QFileInfo(target).path()});
    const detail::ExclusiveFile held(file);
    // A damaged database would be copied with its damage: it is made again from what reads instead.
    return remakeInto(held, sound(held), resolvedTarget, [&] { files::removeFile(resolvedTarget); });
}

QStringList DBEngine::CompactInPlace(const QString& path) {
    const QString file = existingFile(path);
    Remaking remaking(file);
    QStringList lost = remaking.remake(sound(remaking.held));
    {
        const detail::Handle compacted(remaking.remade->path(), SQLITE_OPEN_READONLY);
        const detail::Statement check(compacted, QStringLiteral("PRAGMA integrity_check"));
        if (!compacted.ok() || !check || check.step() != SQLITE_ROW || check.text(0) != QLatin1String("ok"))
            rt::raise(3049, {path});
    }
    replaceHeld(remaking.held, *remaking.remade, lost);
    return lost;
}

void DBEngine::SetLockTimeout(int milliseconds) {
    detail::Connection::setBusyTimeout(milliseconds);
}

} // namespace dao
