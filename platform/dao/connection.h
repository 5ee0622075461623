#pragma once

#include "values.h"

#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao::detail {

class Catalog;
class Connection;
class TranslationCache;

// One prepared statement borrowed from the connection's cache for one use: bind, step, read; it is reset
// and handed back when the object goes, so no statement keeps a read lock between calls.
class Query {
public:
    Query(Connection& connection, const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void bind(int position, const rt::Variant& value); // 1-based
    void bindAll(const std::vector<rt::Variant>& values, int first = 1);
    void bindInt64(int position, std::int64_t value);
    // True while a row is there; a failure raises the engine's error.
    bool step();
    void run(); // step to the end
    std::int64_t int64(int column) const;
    QString text(int column) const;
    int sqliteType(int column) const;
    QString declaredType(int column) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    Connection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3_stmt** slot_ = nullptr; // its place in the connection's cache, when it has one
    bool writes_ = false;
    QString sql_;
    // Read by the statement until it is handed back, its bindings cleared.
    BoundTexts texts_;
};

// The one SQLite connection of a database file in this process, shared by every handle on the file.
class Connection {
public:
    // The pooled connection of an existing file (the path already resolved). A connection that no handle
    // uses any more stays open for a while, and is taken again while its file is the same and unchanged.
    static std::shared_ptr<Connection> open(const QString& path);
    // Hands over a connection made elsewhere, to serve the next opening of its file as a connection that no
    // handle uses; dropped when the file is open already, or kept already.
    static void keep(std::unique_ptr<Connection> connection);
    // Every connection alive in the process.
    static std::vector<std::shared_ptr<Connection>> all();
    // Lets the connection of the file go from every handle, as closing the workspace would: before a step
    // replaces or removes the file (see replaced()).
    static void closeFile(const QString& path);
    // Milliseconds a locked database is waited for before the write fails with 3260.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();
    // The read groups of the calling thread (see dao::ReadGroup): one more level; one level less, the
    // outermost letting go of the read locks its connections hold; every lock let go, the levels kept.
    static void enterReadGroup();
    static void leaveReadGroup();
    static void releaseReadGroups();

    // An existing file must be a database of ours (else 3343) and is not written to by the opening; a new
    // file, empty, is given the tables of the catalog.
    enum class Opening { Existing, New };
    explicit Connection(const QString& path, Opening opening = Opening::Existing);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    // Its file was replaced or removed while it was open, or closed by closeFile: no opening is handed it
    // any more, and the handles that hold it fail on their next use, naming the file (raiseReplaced), as
    // what they would read is gone and what they would write lands nowhere.
    bool replaced() const { return replaced_; }
    [[noreturn]] void raiseReplaced() const;
    // Before a read that takes the file's read lock anew: SQLite reads on from the file it opened, and only
    // a write finds it replaced, so a read checks that the path still names that file. A file replaced or
    // removed, by this process or by another, is marked replaced (raiseReplaced).
    void refuseIfReplaced();
    // Before a read that may take the file's read lock anew, a new statement's or an open recordset's:
    // outside a transaction, which holds the lock and the file with it, the file is checked as
    // refuseIfReplaced does; so is each file attached here that `reads` (the statement's text, or the table a
    // recordset reads) names by its schema. An attached file replaced or removed since it was attached is
    // refused, naming it, by every read and write through its attachment (3420); the attachment goes once
    // nothing uses it, so that the file is attached again, as it is now, by the next statement that names it.
    void refuseIfReplacedBeforeRead(QStringView reads = {});
    // Outside every transaction: nothing of it is undone when it closes.
    bool idle() const;
    // The outermost level of the workspace that holds writes of it, which closing it undoes (1-based; 0 for
    // none).
    int levelOfWrites() const;
    // Leaves the transactions it is in when it wrote nothing inside them, so that it is idle; false when it
    // wrote, as closing it is what undoes that.
    bool leaveUnwritten() noexcept;
    // Which file it reads: device and inode.
    using FileId = std::pair<std::uint64_t, std::uint64_t>;
    const FileId& fileId() const { return fileId_; }
    sqlite3* handle() const { return db_; }
    Catalog& catalog() { return *catalog_; }
    TranslationCache& translations() { return *translations_; }

    void exec(const QString& sql);
    // Bumped by every write through this connection and every rollback: cached rows older than this are
    // read again.
    std::uint64_t generation() const { return generation_; }
    void noteWrite() { ++generation_; }
    // Bumped by what may change the file's definitions here: statements run whole by exec() (definitions,
    // rollbacks) and transactions that SQLite ended by itself. Rows written through a Query never do, so
    // the catalog does not ask for the schema's version after each of them.
    std::uint64_t definitionsGeneration() const { return definitionsGeneration_; }
    // SQLite's count of the file's changes, this connection's and other connections' alike: what was read at
    // one count stands while the count does. `schema` names the file: "main", or an attached one.
    std::uint64_t fileVersion(const char* schema = "main");

    // Table-type recordsets open on each table: a table in use is neither dropped nor altered.
    void useTable(const QString& table, int delta);
    bool tableInUse(const QString& table) const;

    // The schema name under which another file is attached, for "IN 'file'" and for the table-type
    // recordsets of another file read and written through this connection (3219 inside a transaction, where
    // SQLite attaches nothing, unless the file is attached already). An attachment in use by recordsets is
    // kept while they last: another one makes room when SQLite's limit is near.
    QString attach(const QString& resolvedPath);
    void useAttachment(const QString& schema, int delta);

    // Transactions of the workspace span every open file: the outermost level begins on every connection,
    // and a connection opened inside a transaction joins it at the current level. A nested level begins on a
    // connection only when it writes inside it, as one that only reads has nothing to undo. Writes of one
    // transaction go through one connection: SQLite commits a connection's file and the files attached to
    // it as one (a rollback journal for each and a super-journal naming them), but each connection by itself,
    // so the commit of a transaction that wrote through several raises 3246 naming their files and commits
    // none. The connections that only read commit first, letting go of the read locks that would keep the
    // writer's commit of a file attached to it waiting.
    static void beginAll();
    static void commitAll();
    static void rollbackAll();
    // Begins on this connection the levels of the workspace it has not begun: called before a write. Refused
    // with the fault that undid them while the workspace is still inside levels this connection lost.
    void joinLevels();

    // Errors of SQLite raised as the engine's errors. SQLite ends a transaction by itself on some failures
    // (a full disk, an I/O error): the connection then knows its levels as ended.
    [[noreturn]] void raise(int rc, const QString& sql = {});

private:
    friend class Query;
    // A prepared statement of the text, and its place in the cache to hand it back to (null for none).
    sqlite3_stmt* take(const QString& sql, sqlite3_stmt**& slot);
    void closeHandle();
    // Before a read of a thread inside read groups: the file's read lock is taken by a read transaction
    // that lasts until the group ends, unless the connection is inside a transaction already.
    void holdForGroup(const QString& sql);
    // Ends the read transaction of the groups: before a write, a transaction, an attachment or a closing,
    // which then run as they do outside a group.
    void endGroupHold();
    void give(sqlite3_stmt* stmt, sqlite3_stmt** slot);

    QString path_;
    FileId fileId_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Catalog> catalog_;
    std::unique_ptr<TranslationCache> translations_;
    // Prepared statements by their text; the text of one in use holds none until it comes back. Its place
    // stays where it is while others are added, so a statement goes back without a second search.
    struct TextHash {
        // Seeded as QHash seeds it, which picks the processor's fastest hashing.
        std::size_t operator()(const QString& text) const noexcept {
            return qHash(text, QHashSeed::globalSeed());
        }
    };
    using Cached = std::unordered_map<QString, sqlite3_stmt*, TextHash>;
    Cached idle_;
    // The cache's entries by where their own texts' characters are, which they keep in place while they
    // live: a caller that hands over its kept text again shares those characters and finds its entry
    // without hashing and comparing the whole text.
    std::unordered_map<const QChar*, Cached::value_type*> byCharacters_;
    std::uint64_t generation_ = 1;
    std::uint64_t definitionsGeneration_ = 1;
    QHash<QString, int> tablesInUse_;
    QHash<QString, QString> attached_; // schema by file
    // The files of attachments replaced since they were attached, by schema.
    QHash<QString, QString> replacedAttachments_;
    QStringList attachOrder_;
    int attachCount_ = 0;
    QHash<QString, int> attachmentUses_;        // by schema
    QHash<QString, unsigned> attachedVersions_; // by schema: the count of changes last seen
    // The own connections in this process of the files attached here that changed since last seen read
    // again what they cached: after a commit, and after a write outside a transaction.
    void noteAttachedChanges();
    // What a write here needs: the read locks this thread's read groups hold on the files attached, let go.
    void endAttachedGroupHolds();
    // Levels of the workspace begun here and held by SQLite.
    int depth_ = 0;
    bool wrote_ = false; // inside them
    // For each level begun here, from the outermost: whether it holds writes of its own, or of nested levels
    // committed into it.
    std::vector<bool> writtenAt_;
    bool groupHold_ = false; // a read transaction begun for the read groups of its thread
    bool replaced_ = false;
    // Marks it replaced and takes it out of the pool; writes it held in the workspace's levels are lost.
    void setReplaced();
    rt::Error replacedError() const;
    // The attachment's file found replaced: refused, and let go when nothing uses it.
    [[noreturn]] void refuseReplacedAttachment(const QString& schema);
    // The file of an attachment, and the attachment of a file that SQLite finds moved or removed since it
    // opened it (empty for none).
    QString fileOf(const QString& schema) const;
    QString movedAttachment() const;
    // By value: the caller's may be the attachment's own entry in attached_, which detaching removes.
    void detach(QString schema);
    // The fault with which SQLite undid a transaction this connection had written in, while the workspace
    // was inside it: the outer levels lost those writes, so none of them commits until the workspace has
    // left them all.
    std::optional<rt::Error> undone_;
    void beginLevel();
    // `committed`: the level's writes stay, in the level around it.
    void leaveLevel(bool committed);
    rt::Error errorOf(int rc, const QString& sql) const;
    void noteEnded(const rt::Error& fault);
    static void leftEveryLevel();
};

} // namespace dao::detail
