#include "connection.h"

#include "catalog.h"
#include "collation.h"
#include "damaged_file.h"
#include "field_errors.h"
#include "file_names.h"
#include "jet_functions.h"
#include "lock_holder.h"
#include "sql_translation_cache.h"
#include "values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace dao::detail {
namespace {

// A file as found on disk: which file it is, and its size and time of last change, which tell whether it was
// written since.
struct FileStamp {
    Connection::FileId id;
    off_t size = 0;
    timespec modified{};

    static std::optional<FileStamp> of(const QString& path) {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
        return FileStamp{
            {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)}, info.st_size, info.st_mtim};
    }
    bool operator==(const FileStamp& o) const {
        return id == o.id && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

// A connection that no handle uses any more, kept open with its schema, catalog and statements read, for
// the next opening of its file: the openings of a start-up and of a window switch from file to file and
// back.
struct Kept {
    std::unique_ptr<Connection> connection;
    FileStamp stamp; // the file when it was let go
};

struct Pool {
    QMap<QString, std::weak_ptr<Connection>> connections;
    std::vector<Kept> kept; // the one let go last at the end
    int busyTimeout = 5000;
    int transactionLevel = 0;
    // Files let go inside the workspace's levels with writes of them in it, and the outermost level that held
    // those writes: closing undid them, so no level commits until the one that held them is rolled back.
    struct Lost {
        QString file;
        int level;
    };
    std::vector<Lost> lost;

    static constexpr std::size_t MaxKept = 12;
    static inline bool gone = false;
    ~Pool() { gone = true; }

    // The kept connection of the file when the file is still the one it was let go on, unwritten since.
    std::unique_ptr<Connection> takeKept(const QString& path) {
        const auto it = std::find_if(kept.begin(), kept.end(),
                                     [&](const Kept& k) { return k.connection->path() == path; });
        if (it == kept.end()) return nullptr;
        std::unique_ptr<Connection> connection = std::move(it->connection);
        const bool same = FileStamp::of(path) == std::optional(it->stamp);
        kept.erase(it);
        return same ? std::move(connection) : nullptr;
    }
};

Pool& pool() {
    static Pool p;
    return p;
}

// The last user of a connection has let it go. One that has nothing of a transaction of the workspace to
// undo, whose file is still the one it opened, is kept for the file's next opening; one that wrote inside a
// transaction closes, which undoes its part of the transaction.
void letGo(Connection* connection) {
    std::unique_ptr<Connection> owned(connection);
    // A replaced one noted its lost writes when it was replaced, and is no one's to keep.
    if (Pool::gone || owned->replaced()) return;
    if (const int level = owned->levelOfWrites())
        pool().lost.push_back({QFileInfo(owned->path()).fileName(), level});
    if (!owned->leaveUnwritten()) return;
    const auto stamp = FileStamp::of(owned->path());
    if (!stamp || stamp->id != owned->fileId()) return;
    auto& kept = pool().kept;
    kept.push_back({std::move(owned), *stamp});
    if (kept.size() > Pool::MaxKept) kept.erase(kept.begin());
}

// Set before SQLite's first use in the process. Its count of the memory it holds takes a lock that every
// connection shares on each allocation: nothing here reads the count, and connections read on threads of
// their own would queue for the lock.
// The read groups of this thread: how many levels, and the connections holding a read lock for them.
thread_local int readGroupLevels = 0;
thread_local std::vector<Connection*> heldForGroups;

// Statements that may run inside a read transaction. Transaction control, ATTACH and DETACH, which SQLite
// counts as not writing either, may not.
bool groupable(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(u"SELECT", Qt::CaseInsensitive) || text.startsWith(u"PRAGMA", Qt::CaseInsensitive);
}

QString key(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// The refusal of a read or write of a file replaced or removed while it was open.
rt::Error replacedFileError(const QString& path) {
    return rt::Error(3420, rt::errorText(3420) +
                               QStringLiteral(" El fichero %1 se ha sustituido o borrado mientras estaba "
                                              "abierto: se ha de abrir de nuevo.")
                                   .arg(QFileInfo(path).fileName()));
}

// Whether a statement's text names something of the attached `schema` ("in3.Empresas").
bool namesSchema(QStringView text, const QString& schema) {
    const QString prefix = schema + u'.';
    for (qsizetype at = text.indexOf(prefix, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(prefix, at + 1, Qt::CaseInsensitive)) {
        const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
        if (!before.isLetterOrNumber() && before != u'_') return true;
    }
    return false;
}

QString afterPrefix(const QString& message, const QString& prefix) {
    const qsizetype at = message.indexOf(prefix);
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

} // namespace

void registerCollation(sqlite3* db) {
    sqlite3_create_collation(db, TextCollation, SQLITE_UTF8, nullptr, collateText);
}

Query::Query(Connection& connection, const QString& sql) : connection_(connection), sql_(sql) {
    stmt_ = connection_.take(sql, slot_);
    writes_ = !sqlite3_stmt_readonly(stmt_);
    if (readGroupLevels > 0 && !writes_) connection_.holdForGroup(sql);
}

Query::~Query() {
    connection_.give(stmt_, slot_);
}

void Query::bind(int position, const rt::Variant& value) {
    bindValue(stmt_, position, value, &texts_);
}

void Query::bindAll(const std::vector<rt::Variant>& values, int first) {
    for (std::size_t i = 0; i < values.size(); ++i) bindValue(stmt_, first + int(i), values[i], &texts_);
}

void Query::bindInt64(int position, std::int64_t value) {
    sqlite3_bind_int64(stmt_, position, value);
}

bool Query::step() {
    if (writes_)
        connection_.joinLevels();
    else if (!sqlite3_stmt_busy(stmt_) && groupable(sql_))
        connection_.refuseIfReplacedBeforeRead(sql_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        if (writes_) {
            connection_.noteWrite();
            if (!connection_.attached_.isEmpty() && sqlite3_get_autocommit(connection_.db_))
                connection_.noteAttachedChanges();
        }
        return false;
    }
    if (writes_) connection_.noteWrite();
    sqlite3_reset(stmt_);
    connection_.raise(rc, sql_);
}

void Query::run() {
    while (step()) {
    }
}

std::int64_t Query::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}
int Query::sqliteType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

QString Query::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column));
}

QString Query::declaredType(int column) const {
    const char* t = sqlite3_column_decltype(stmt_, column);
    return t ? QString::fromUtf8(t) : QString();
}

std::shared_ptr<Connection> Connection::open(const QString& path) {
    auto& p = pool();
    const QString k = key(path);
    if (auto existing = p.connections.value(k).lock()) {
        // Another file in its place, or none: the new opening reads what is there now.
        const auto stamp = FileStamp::of(k);
        if (stamp && stamp->id == existing->fileId()) return existing;
        existing->setReplaced();
    }
    std::unique_ptr<Connection> owned = p.takeKept(k);
    if (owned)
        sqlite3_busy_timeout(owned->db_, p.busyTimeout);
    else
        owned = std::make_unique<Connection>(k);
    std::shared_ptr<Connection> connection(owned.release(), &letGo);
    p.connections.insert(k, connection);
    while (connection->depth_ < p.transactionLevel) connection->beginLevel();
    return connection;
}

void Connection::keep(std::unique_ptr<Connection> connection) {
    auto& p = pool();
    const QString& path = connection->path();
    if (p.connections.value(path).lock()) return;
    if (std::any_of(p.kept.begin(), p.kept.end(),
                    [&](const Kept& k) { return k.connection->path() == path; }))
        return;
    letGo(connection.release());
}

void Connection::closeFile(const QString& path) {
    auto& p = pool();
    const QString k = key(path);
    if (auto existing = p.connections.value(k).lock()) existing->setReplaced();
    std::erase_if(p.kept, [&](const Kept& kept) { return kept.connection->path() == k; });
}

void Connection::setReplaced() {
    if (std::exchange(replaced_, true)) return;
    endGroupHold();
    auto& p = pool();
    if (const int level = levelOfWrites()) p.lost.push_back({QFileInfo(path_).fileName(), level});
    if (const auto it = p.connections.find(path_); it != p.connections.end() && it->lock().get() == this)
        p.connections.erase(it);
}

rt::Error Connection::replacedError() const {
    return replacedFileError(path_);
}

void Connection::raiseReplaced() const {
    throw replacedError();
}

void Connection::refuseIfReplaced() {
    if (!replaced_) {
        const auto stamp = FileStamp::of(path_);
        if (stamp && stamp->id == fileId_) return;
        setReplaced();
    }
    raiseReplaced();
}

void Connection::refuseIfReplacedBeforeRead(QStringView reads) {
    if (replaced_ || sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_NONE) refuseIfReplaced();
    if (reads.isEmpty()) return;
    for (auto it = replacedAttachments_.cbegin(); it != replacedAttachments_.cend(); ++it)
        if (namesSchema(reads, it.key())) refuseReplacedAttachment(it.key());
    for (const QString& schema : attached_) {
        if (!namesSchema(reads, schema)) continue;
        const QByteArray name = schema.toUtf8();
        if (sqlite3_txn_state(db_, name.constData()) != SQLITE_TXN_NONE) continue;
        int moved = 0;
        sqlite3_file_control(db_, name.constData(), SQLITE_FCNTL_HAS_MOVED, &moved);
        if (moved) refuseReplacedAttachment(schema);
    }
}

void Connection::refuseReplacedAttachment(const QString& schema) {
    // Kept after the attachment goes: what was read through it (a query's rows) is refused on, as its schema
    // is never given to another attachment.
    if (!replacedAttachments_.contains(schema)) replacedAttachments_.insert(schema, fileOf(schema));
    const rt::Error error = replacedFileError(replacedAttachments_.value(schema));
    if (!fileOf(schema).isEmpty() && attachmentUses_.value(schema) == 0 && depth_ == 0) {
        endGroupHold();
        if (sqlite3_get_autocommit(db_)) detach(schema);
    }
    throw error;
}

QString Connection::fileOf(const QString& schema) const {
    return attached_.key(schema);
}

QString Connection::movedAttachment() const {
    const auto moved = [&](const QString& schema) {
        int has = 0;
        sqlite3_file_control(db_, schema.toUtf8().constData(), SQLITE_FCNTL_HAS_MOVED, &has);
        return has != 0;
    };
    if (moved(QStringLiteral("main"))) return {};
    for (const QString& schema : attached_)
        if (moved(schema)) return schema;
    return {};
}

void Connection::detach(QString schema) {
    const QString file = fileOf(schema);
    exec(QStringLiteral("DETACH DATABASE ") + schema);
    attached_.remove(file);
    attachOrder_.removeOne(file);
    attachedVersions_.remove(schema);
}

std::vector<std::shared_ptr<Connection>> Connection::all() {
    std::vector<std::shared_ptr<Connection>> result;
    for (auto it = pool().connections.begin(); it != pool().connections.end();) {
        if (auto c = it->lock()) {
            result.push_back(std::move(c));
            ++it;
        } else {
            it = pool().connections.erase(it);
        }
    }
    return result;
}

int Connection::busyTimeout() {
    return pool().busyTimeout;
}

void Connection::setBusyTimeout(int milliseconds) {
    pool().busyTimeout = milliseconds;
    for (const auto& c : all()) sqlite3_busy_timeout(c->db_, milliseconds);
}

Connection::Connection(const QString& path, Opening opening)
    : path_(path), translations_(std::make_unique<TranslationCache>()) {
    // Found before the opening: a file put in its place meanwhile is then never taken for the one read.
    if (const auto stamp = FileStamp::of(path)) fileId_ = stamp->id;
    // A link put in the file's place since it was looked up is refused as the lookup refuses it; the folders
    // on the way may be links.
    const int rc =
        sqlite3_open_v2(throughFolderLinks(path).toUtf8().constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        // Without extended codes asked for, the opening answers only the primary one.
        const int why = db_ ? sqlite3_extended_errcode(db_) : rc;
        closeHandle();
        if (why == SQLITE_CANTOPEN_SYMLINK) raiseDatabaseLink(path);
        rt::raise(3049, {path});
    }
    sqlite3_extended_result_codes(db_, 1);
    // A name in double quotes is a name, never a text, so an unknown column is an error.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db_, pool().busyTimeout);
    registerCollation(db_);
    registerJetFunctions(db_);
    // A file that is no database of ours fails here, before any handle uses it or anything is written to it:
    // one that SQLite cannot read, and one that it reads as a database without our catalog, such as an empty
    // file.
    char* error = nullptr;
    const int check = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_schema",
                                   nullptr, nullptr, &error);
    sqlite3_free(error);
    if (check != SQLITE_OK) {
        // A busy file, and one that the disk failed to read or to put right after a crash, is no sign of a
        // file that is not ours.
        const int kind = check & 0xFF;
        const bool fault = kind == SQLITE_BUSY || kind == SQLITE_FULL || kind == SQLITE_IOERR;
        const rt::Error error = fault ? errorOf(check, {}) : unrecognisedFile(path, false);
        closeHandle();
        throw error;
    }
    try {
        catalog_ = std::make_unique<Catalog>(*this);
        if (opening == Opening::New)
            catalog_->createTables();
        else if (!catalog_->present())
            throw unrecognisedFile(path, true);
    } catch (...) {
        closeHandle();
        throw;
    }
}

Connection::~Connection() {
    closeHandle();
}

bool Connection::idle() const {
    return depth_ == 0 && sqlite3_get_autocommit(db_);
}

int Connection::levelOfWrites() const {
    // SQLite undid the whole transaction already.
    if (undone_) return 1;
    const auto written = std::find(writtenAt_.begin(), writtenAt_.end(), true);
    return written == writtenAt_.end() ? 0 : int(written - writtenAt_.begin()) + 1;
}

bool Connection::leaveUnwritten() noexcept {
    endGroupHold();
    // Let go, it has no part in the workspace's levels any more, also none that SQLite undid.
    undone_.reset();
    if (idle()) return true;
    if (sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE) return false;
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (...) {
        return false;
    }
    depth_ = 0;
    writtenAt_.clear();
    return idle();
}

void Connection::closeHandle() {
    // Closing ends its read transaction with it.
    if (std::exchange(groupHold_, false)) std::erase(heldForGroups, this);
    catalog_.reset();
    for (const auto& [sql, stmt] : idle_) sqlite3_finalize(stmt);
    byCharacters_.clear();
    idle_.clear();
    // An unfinished transaction of the workspace is undone with the connection.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3_stmt* Connection::take(const QString& sql, sqlite3_stmt**& slot) {
    // A statement in use stays in the cache, marked by no statement, so that handing it back finds its place.
    Cached::value_type* entry = nullptr;
    if (const auto known = byCharacters_.find(sql.constData());
        known != byCharacters_.end() && known->second->first.size() == sql.size())
        entry = known->second;
    else if (const auto it = idle_.find(sql); it != idle_.end())
        entry = &*it;
    if (entry && entry->second) {
        slot = &entry->second;
        return std::exchange(entry->second, nullptr);
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        raise(rc, sql);
    }
    // While the same text is in use twice (a nested query), the second copy is simply dropped when done.
    slot = nullptr;
    if (!entry && idle_.size() < 400) {
        Cached::value_type& added = *idle_.emplace(sql, nullptr).first;
        byCharacters_.emplace(added.first.constData(), &added);
        slot = &added.second;
    }
    return stmt;
}

void Connection::give(sqlite3_stmt* stmt, sqlite3_stmt** slot) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (slot)
        *slot = stmt;
    else
        sqlite3_finalize(stmt);
}

void Connection::exec(const QString& sql) {
    endGroupHold();
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    noteWrite();
    ++definitionsGeneration_;
    if (rc != SQLITE_OK) raise(rc, sql);
}

std::uint64_t Connection::fileVersion(const char* schema) {
    // Inside a transaction that has read the file no other process can change it, and SQLite's count is
    // current; outside one, a read of the file brings the count up to date first.
    if (sqlite3_txn_state(db_, schema) == SQLITE_TXN_NONE) {
        const bool main = std::strcmp(schema, "main") == 0;
        Query read(*this, main ? QStringLiteral("PRAGMA data_version")
                               : QStringLiteral("PRAGMA %1.data_version").arg(QLatin1String(schema)));
        read.step();
    }
    unsigned int version = 0;
    sqlite3_file_control(db_, schema, SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

void Connection::useTable(const QString& table, int delta) {
    int& count = tablesInUse_[table.toLower()];
    count += delta;
    if (count <= 0) tablesInUse_.remove(table.toLower());
}

bool Connection::tableInUse(const QString& table) const {
    return tablesInUse_.value(table.toLower()) > 0;
}

QString Connection::attach(const QString& resolvedPath) {
    const QString k = key(resolvedPath);
    if (auto it = attached_.find(k); it != attached_.end()) return it.value();
    endGroupHold();
    if (depth_ > 0 || !sqlite3_get_autocommit(db_)) rt::raise(3219);
    if (QFileInfo(k).isSymLink()) raiseDatabaseLink(resolvedPath);
    if (!QFileInfo::exists(k)) rt::raise(3024, {resolvedPath});
    // SQLite holds ten attached files at most: the one attached longest ago that no recordset uses makes
    // room.
    constexpr int MaxAttached = 8;
    if (attachOrder_.size() >= MaxAttached) {
        const auto unused = std::find_if(attachOrder_.begin(), attachOrder_.end(), [&](const QString& file) {
            return attachmentUses_.value(attached_.value(file)) == 0;
        });
        if (unused == attachOrder_.end()) rt::raise(3219);
        detach(attached_.value(*unused));
    }
    const QString alias = QStringLiteral("in%1").arg(++attachCount_);
    Query attach(*this, QStringLiteral("ATTACH DATABASE ? AS ") + alias);
    attach.bind(1, rt::Variant(throughFolderLinks(k)));
    attach.run();
    if (!catalog_->present(alias)) {
        exec(QStringLiteral("DETACH DATABASE ") + alias);
        throw unrecognisedFile(resolvedPath, true);
    }
    attached_.insert(k, alias);
    attachOrder_ << k;
    unsigned version = 0;
    sqlite3_file_control(db_, alias.toUtf8().constData(), SQLITE_FCNTL_DATA_VERSION, &version);
    attachedVersions_.insert(alias, version);
    return alias;
}

void Connection::useAttachment(const QString& schema, int delta) {
    int& uses = attachmentUses_[schema];
    uses += delta;
    if (uses <= 0) attachmentUses_.remove(schema);
}

void Connection::noteAttachedChanges() {
    for (auto it = attached_.cbegin(); it != attached_.cend(); ++it) {
        unsigned version = 0;
        sqlite3_file_control(db_, it.value().toUtf8().constData(), SQLITE_FCNTL_DATA_VERSION, &version);
        unsigned& seen = attachedVersions_[it.value()];
        if (version == seen) continue;
        seen = version;
        if (const auto own = pool().connections.value(it.key()).lock()) own->noteWrite();
    }
}

void Connection::endAttachedGroupHolds() {
    const std::vector<Connection*> held = heldForGroups;
    for (Connection* c : held)
        if (c != this && attached_.contains(c->path_)) c->endGroupHold();
}

// The outermost level is a plain transaction and the nested ones savepoints. Were the outermost a savepoint
// too, SQLite would keep every nested level's copies of changed pages until the whole transaction ends, in a
// temporary file once they outgrow its memory: a payroll run's groups of payslips, each in a level of its
// own, would write that file page by page.
void Connection::beginLevel() {
    endGroupHold();
    // Prepared once and kept, as neither changes a row: the rows cached by cursors stay good.
    Query begin(*this,
                depth_ == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT dao_t%1").arg(depth_ + 1));
    begin.run();
    ++depth_;
    writtenAt_.push_back(false);
}

void Connection::leaveLevel(bool committed) {
    // A nested level committed hands its writes to the level around it; one rolled back takes them away.
    if (committed && writtenAt_.back() && depth_ > 1) writtenAt_[depth_ - 2] = true;
    writtenAt_.pop_back();
    if (--depth_ == 0) wrote_ = false;
}

void Connection::joinLevels() {
    endGroupHold();
    if (!attached_.isEmpty()) endAttachedGroupHolds();
    if (undone_) throw *undone_;
    while (depth_ < pool().transactionLevel) beginLevel();
    if (depth_ > 0) {
        wrote_ = true;
        writtenAt_.back() = true;
    }
}

// SQLite has ended the transaction by itself after a failure: its levels are gone here, with what was
// written inside them.
void Connection::noteEnded(const rt::Error& fault) {
    if (depth_ == 0 || !sqlite3_get_autocommit(db_)) return;
    if (wrote_) undone_ = fault;
    depth_ = 0;
    writtenAt_.clear();
    wrote_ = false;
    catalog_->forget();
    noteWrite();
    ++definitionsGeneration_;
}

void Connection::enterReadGroup() {
    ++readGroupLevels;
}

void Connection::leaveReadGroup() {
    if (--readGroupLevels == 0) releaseReadGroups();
}

void Connection::releaseReadGroups() {
    while (!heldForGroups.empty()) heldForGroups.back()->endGroupHold();
}

void Connection::holdForGroup(const QString& sql) {
    // SQLite may have ended the transaction by itself after a failure; it is begun again.
    if (!idle() || !groupable(sql)) return;
    // Failing, the reads go on taking the lock one by one.
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    if (!std::exchange(groupHold_, true)) heldForGroups.push_back(this);
}

void Connection::endGroupHold() {
    if (!std::exchange(groupHold_, false)) return;
    std::erase(heldForGroups, this);
    // Nothing was written inside it: ending it only lets the lock go.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

void Connection::leftEveryLevel() {
    for (const auto& c : all()) c->undone_.reset();
    pool().lost.clear();
}

void Connection::beginAll() {
    const auto connections = all();
    // A payroll run's payslips, each in a level of its own, write to one file of the several open.
    if (++pool().transactionLevel > 1) return;
    for (const auto& c : connections) c->beginLevel();
}

// A level that fails to commit stays open, for the caller's Rollback; so does one that lost writes to a
// failure before, which is refused with that failure, or to a file let go inside it, which is refused naming
// the file. A transaction that writes in more than one file is refused before any of them commits: each
// file's commit is whole by itself only, and a stop or a failure between two of them would leave the first
// one's writes without the second's.
void Connection::commitAll() {
    auto& p = pool();
    if (p.transactionLevel == 0) rt::raise(3034);
    const auto connections = all();
    for (const auto& c : connections)
        if (c->undone_) throw *c->undone_;
    if (!p.lost.empty()) {
        QStringList files;
        for (const auto& lost : p.lost)
            if (!files.contains(lost.file)) files << lost.file;
        throw rt::Error(
            3246, rt::errorText(3246) +
                      QStringLiteral(" Se ha cerrado %1 dentro de la transacción, lo que ha deshecho lo "
                                     "que se había grabado en él: no se ha grabado nada.")
                          .arg(files.join(QStringLiteral(", "))));
    }
    if (p.transactionLevel == 1) {
        QStringList written;
        for (const auto& c : connections)
            if (c->depth_ == 1 && c->writtenAt_.front()) written << QFileInfo(c->path_).fileName();
        if (written.size() > 1)
            throw rt::Error(3246, rt::errorText(3246) +
                                      QStringLiteral(" Una transacción no puede grabar en varios ficheros a "
                                                     "la vez (%1): no se ha grabado ninguno.")
                                          .arg(written.join(QStringLiteral(", "))));
    }
    auto ending = connections;
    std::erase_if(ending, [&](const auto& c) { return c->depth_ < p.transactionLevel; });
    std::stable_partition(ending.begin(), ending.end(), [](const auto& c) { return !c->writtenAt_.back(); });
    for (const auto& c : ending) {
        const bool outermost = c->depth_ == 1;
        Query release(*c, outermost ? QStringLiteral("COMMIT")
                                    : QStringLiteral("RELEASE dao_t%1").arg(c->depth_));
        release.run();
        c->leaveLevel(true);
        if (outermost && !c->attached_.isEmpty()) c->noteAttachedChanges();
    }
    if (--p.transactionLevel == 0) leftEveryLevel();
}

// The level is left whatever fails: a connection whose rollback to the level fails undoes its whole
// transaction, and the first failure is raised after.
void Connection::rollbackAll() {
    auto& p = pool();
    if (p.transactionLevel == 0) rt::raise(3034);
    std::optional<rt::Error> failure;
    for (const auto& c : all()) {
        if (c->depth_ < p.transactionLevel) continue;
        try {
            c->exec(c->depth_ == 1 ? QStringLiteral("ROLLBACK")
                                   : QStringLiteral("ROLLBACK TO dao_t%1; RELEASE dao_t%1").arg(c->depth_));
            c->leaveLevel(false);
        } catch (const rt::Error& error) {
            if (!failure) failure = error;
            if (!sqlite3_get_autocommit(c->db_)) sqlite3_exec(c->db_, "ROLLBACK", nullptr, nullptr, nullptr);
            c->noteEnded(error);
        }
        c->catalog().forget();
    }
    // Writes lost inside the level are undone with it anyway.
    std::erase_if(p.lost, [&](const Pool::Lost& lost) { return lost.level >= p.transactionLevel; });
    if (--p.transactionLevel == 0) leftEveryLevel();
    if (failure) throw *failure;
}

void Connection::raise(int rc, const QString& sql) {
    const rt::Error fault = errorOf(rc, sql);
    noteEnded(fault);
    // SQLite finds the file renamed or removed when it is about to write it: its own, or one attached.
    if (rc == SQLITE_READONLY_DBMOVED) {
        if (const QString schema = movedAttachment(); !schema.isEmpty())
            replacedAttachments_.insert(schema, fileOf(schema));
        else
            setReplaced();
    }
    throw fault;
}

rt::Error Connection::errorOf(int rc, const QString& sql) const {
    auto error = [](int number, const QStringList& args = {}) {
        return rt::Error(number, rt::errorText(number, args));
    };
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return error(3022);
    case SQLITE_CONSTRAINT_CHECK: {
        const QString name = afterPrefix(message, QStringLiteral("CHECK constraint failed:"));
        if (name.startsWith(QLatin1String("z:"))) return error(3315, {name.mid(2)});
        if (name.startsWith(QLatin1String("w:"))) return fieldTooSmallError(name.mid(2));
        return error(3163);
    }
    case SQLITE_CONSTRAINT_NOTNULL:
        return error(3314,
                     {afterPrefix(message, QStringLiteral("NOT NULL constraint failed:")).section('.', -1)});
    case SQLITE_CONSTRAINT_TRIGGER:
        if (message.contains(QLatin1String("dao:3058"))) return error(3058);
        if (const QString field = afterPrefix(message, QStringLiteral("dao:3314:")); !field.isEmpty())
            return error(3314, {field});
        break;
    default:
        break;
    }
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return lockedError(path_);
    case SQLITE_READONLY:
        if (rc == SQLITE_READONLY_DBMOVED) {
            const QString schema = movedAttachment();
            return schema.isEmpty() ? replacedError() : replacedFileError(fileOf(schema));
        }
        // The refusal names what the user can mend: the folder where no journal can be made, or the file.
        if (rc == SQLITE_READONLY_DIRECTORY)
            return rt::Error(3027, rt::errorText(3027) +
                                       QStringLiteral(" No se puede grabar en la carpeta %1, que tiene el "
                                                      "fichero %2.")
                                           .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()),
                                                QFileInfo(path_).fileName()));
        return rt::Error(
            3027,
            rt::errorText(3027) +
                QStringLiteral(" El fichero %1 es de sólo lectura.").arg(QDir::toNativeSeparators(path_)));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return damagedDatabase(path_);
    case SQLITE_FULL:
        return error(61);
    case SQLITE_IOERR:
        return error(3043);
    case SQLITE_ERROR: {
        // An error of the runtime raised inside one of the engine's functions.
        if (message.startsWith(QLatin1String("dao:"))) return error(message.mid(4).toInt());
        if (const QString table = afterPrefix(message, QStringLiteral("no such table:")); !table.isEmpty())
            return error(3078, {table.section('.', -1)});
        if (message.contains(QLatin1String("no such column:"))) return error(3061, {QStringLiteral("1")});
        return error(3075, {sql.isEmpty() ? message : sql});
    }
    default:
        return error(3000, {message});
    }
}

} // namespace dao::detail
