#include "rebuild.h"

#include "catalog.h"
#include "catalog_mend.h"
#include "damaged_file.h"
#include "exclusive_file.h"
#include "index_entries.h"
#include "lost_definitions.h"
#include "page_format.h"
#include "page_recovery.h"
#include "rebuild_check.h"
#include "remade_rows.h"
#include "repair_messages.h"
#include "sqlite_handle.h"
#include "table_shapes.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <optional>

namespace dao::detail {
namespace {

bool isTable(const SchemaEntry& d) {
    return d.type == QLatin1String("table");
}

// What the file lacks, told, when the file itself says it is cut short: it ends inside a page, or its trees
// name pages past its end that its header counts (a damaged pointer alone names any page).
std::optional<QString> cut(const PageFile& pages, bool pastTheEnd) {
    if (!pages.readable() ||
        !(pages.endsInsideAPage() || (pastTheEnd && pages.headerPageCount() > pages.pageCount())))
        return std::nullopt;
    return cutShort(pages.size(), qint64(pages.headerPageCount()) * pages.pageSize());
}

[[noreturn]] void raiseDamaged(const ExclusiveFile& source, const std::optional<QString>& falta) {
    throw rt::Error(3049,
                    QStringLiteral("La base de datos %1 está dañada%2: no se puede leer ni la definición "
                                   "de sus tablas, y no se ha podido reparar. Restaure su última copia "
                                   "de seguridad.")
                        .arg(QDir::toNativeSeparators(source.path()),
                             falta ? QStringLiteral(" (") + *falta + u')' : QString()));
}

bool failedDisk(int rc) {
    return (rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR;
}

// The rows of the catalog's tables as their trees hold them: what it describes of the fields and indexes of
// tables whose definitions may be lost.
CatalogRead catalogRead(PageWalk& walk, const std::vector<SchemaEntry>& schema) {
    const PageFile& pages = walk.file();
    CatalogRead catalog;
    for (const SchemaEntry& d : schema) {
        const bool fields = d.name == QLatin1String("dao_fields");
        if (!isTable(d) || d.root < 2 || (!fields && d.name != QLatin1String("dao_indexes"))) continue;
        const Tree tree = walk.walk(d.root, true);
        bool whole = tree.whole;
        std::vector<PageRow> rows;
        // A page of another tree reached from the catalog's says nothing of it, and leaves it without a page.
        const std::size_t values = fields ? 6 : 8;
        for (const quint32 number : tree.pages) {
            const std::optional<TreePage> page = pages.page(number);
            const auto described =
                !page ? 0 : std::count_if(page->rows.begin(), page->rows.end(), [&](const PageRow& row) {
                    return row.values.size() == values;
                });
            if (2 * described < (page ? qsizetype(page->rows.size()) : 1) || described == 0) {
                whole = false;
                continue;
            }
            rows.insert(rows.end(), page->rows.begin(), page->rows.end());
        }
        if (fields) catalog.fieldsWhole = whole;
        // In the order they were written, which is the order of a table's fields, whatever order the pages
        // are reached in.
        std::sort(rows.begin(), rows.end(),
                  [](const PageRow& a, const PageRow& b) { return a.rowid < b.rowid; });
        for (PageRow& row : rows)
            (fields ? catalog.fields : catalog.indexes).push_back(std::move(row.values));
    }
    return catalog;
}

// One damaged file made again in a new one: the pages read, what was read of its definitions, and the new
// file as it is filled. Each step is one of its members, in the order run() takes them.
class Remake {
public:
    Remake(const ExclusiveFile& source, const PageFile& pages, PageWalk& walk,
           std::vector<SchemaEntry> schema, const QString& target)
        : source_(source), pages_(pages), walk_(walk), schema_(std::move(schema)),
          catalog_(catalogRead(walk, schema_)),
          definitions_(definitionsOf(
              schema_, walk.schemaWhole(), catalog_,
              {[this](const SchemaEntry& t) { return columnNames(t); },
               [this](const SchemaEntry& t) { return shapes_.asTheEngineWrites(t); }},
              [this](const SchemaEntry& t, const QString& field) { return takesNull(t, field); })),
          into_(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), unmade_(definitions_.unmade) {
        if (!into_.ok()) rt::raise(3044, {target});
    }

    // Fills the new file and commits it: what could not be read or made again, told.
    QStringList run() {
        // As the file was laid out; nothing of the new file is durable before it is put in place whole.
        into_.run(QStringLiteral("PRAGMA page_size = %1").arg(pages_.pageSize()));
        if (const int rc =
                into_.exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN")))
            raiseRemakeFailure(rc, source_.path());
        makeTables();
        // Every tree walked before any page is given: which trees reach each page is known first.
        for (const auto& [root, table] : byRoot_) whole_.emplace(root, walk_.walk(root, true).whole);
        for (const SchemaEntry& d : unmade_)
            if (d.root >= 2) walk_.walk(d.root, true);
        loadIndexes();
        writer_.emplace(into_, source_.path(), *entries_);
        // No table can be missing from the candidates when every definition, or the catalog's description of
        // every table, was read, and every table made.
        alone_ = (walk_.schemaWhole() || catalog_.fieldsWhole) && unmade_.empty();
        giveReachedPages();
        countUnmade();
        giveUntakenPages();
        // The rows are in. From here on each statement is undone whole when it fails, as a journal lets it
        // be: a unique index that rows repeat leaves nothing of itself to stand in the way of the next
        // statement. The journal holds only the few pages of the file as the rows left it that a statement
        // changes.
        if (const int rc = into_.exec(QStringLiteral("COMMIT; PRAGMA journal_mode = MEMORY; BEGIN")))
            raiseRemakeFailure(rc, source_.path());
        const QStringList othersLost = makeOthers();
        QStringList lost = told();
        lost << othersLost;
        // Every tree walked: whether any of them names pages past the file's end is known.
        if (const auto falta = cut(pages_, walk_.pastTheEnd()))
            lost.prepend(falta->at(0).toUpper() + falta->mid(1) + u'.');
        lost << mendCatalog(into_, catalogLosses(), !walk_.schemaWhole());
        if (const int rc = into_.exec(QStringLiteral("COMMIT"))) raiseRemakeFailure(rc, source_.path());
        return lost;
    }

private:
    QStringList columnNames(const SchemaEntry& table) {
        QStringList names;
        for (const Column& column : shapes_.of(table)) names << column.name;
        return names;
    }
    bool takesNull(const SchemaEntry& table, const QString& field) {
        const auto& columns = shapes_.of(table);
        return std::any_of(columns.begin(), columns.end(), [&](const Column& c) {
            return !c.notNull && c.name.compare(field, Qt::CaseInsensitive) == 0;
        });
    }
    int tableNamed(const QString& name) const {
        for (std::size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].entry.name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }
    MadeTable& table(int id) { return tables_[std::size_t(id)]; }

    void makeTables() {
        for (const Definitions::Table& t : definitions_.tables) {
            if (const int rc = into_.exec(t.entry.sql); rc != SQLITE_OK) {
                if (failedDisk(rc)) raiseRemakeFailure(rc, source_.path());
                unmade_.push_back(t.entry);
                continue;
            }
            add(t.entry, t.catalog, t.fromCatalog);
        }
        // SQLite's own counters of AUTOINCREMENT, made with the tables that need them.
        const Statement sequence(
            into_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'"));
        if (sequence.step() == SQLITE_ROW)
            for (const SchemaEntry& d : schema_)
                if (d.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0 &&
                    d.root >= 2) {
                    add(d, true, false);
                    break;
                }
        for (std::size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].entry.root >= 2) byRoot_.emplace(tables_[i].entry.root, int(i));
    }
    void add(const SchemaEntry& entry, bool catalog, bool fromCatalog) {
        MadeTable made;
        made.entry = entry;
        made.columns = shapes_.of(entry);
        made.catalog = catalog;
        made.fromCatalog = fromCatalog;
        made.open = entry.root < 2;
        tables_.push_back(std::move(made));
    }

    // What the indexes hold tells whose rows are where, and what a row held before its page was damaged.
    void loadIndexes() {
        entries_.emplace(into_, source_.path());
        for (const SchemaEntry& index : schema_) {
            const int owner =
                index.type == QLatin1String("index") && index.root >= 2 ? tableNamed(index.table) : -1;
            if (owner < 0) continue;
            const std::vector<int> positions = shapes_.keyOf(table(owner).entry, index);
            if (positions.empty()) continue;
            entries_->load(pages_, walk_.walk(index.root, false), owner, ownName(index.name), positions,
                           table(owner).columns,
                           index.sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive));
        }
        entries_->loaded();
    }

    PageEvidence evidence() {
        return {[this](int t, const std::vector<StoredValue>& v) {
                    return TableShapes::fit(table(t).columns, v);
                },
                [this](int t, qint64 rowid, const std::vector<StoredValue>& v) {
                    return entries_->held(t, rowid, v);
                },
                [this](int t) { return entries_->wholeIndex(t); },
                [this](int t, qint64 rowid, const std::vector<StoredValue>& v) {
                    return writer_->taken(table(t), rowid, v);
                },
                [this](int t, qint64 rowid, const std::vector<StoredValue>& v) {
                    return writer_->holds(table(t), rowid, v);
                }};
    }

    // The tables a page may go to: those whose trees reached it, where they reached it; those that lost rows
    // too for a page no tree takes.
    std::vector<Candidate> candidates(const std::vector<Reach>& reaches, bool orphan) const {
        std::vector<Candidate> all;
        for (std::size_t i = 0; i < tables_.size(); ++i)
            all.push_back({int(i), false, 0, 0, orphan && tables_[i].open});
        for (const Reach& reach : reaches)
            if (const auto found = byRoot_.find(reach.root); found != byRoot_.end()) {
                Candidate& c = all[std::size_t(found->second)];
                c.reached = true;
                c.low = reach.low;
                c.high = reach.high;
            }
        return all;
    }

    void give(quint32 number, const TreePage& read, int to) {
        writer_->write(table(to), to, read.rows);
        // A free page's cells held rows deleted long ago: what of them does not read is no loss.
        if (!walk_.free(number)) table(to).cellsLost += read.unread;
        walk_.take(number, read);
    }

    // A leaf to the tree its rows fit; a tree that does not get a page it reached lost rows.
    void decide(quint32 number, const std::vector<Reach>& reaches, bool reconsidered) {
        int to = -1;
        if (!walk_.taken(number)) {
            const std::optional<TreePage> read = pages_.page(number);
            // What its own tree alone reached, and whose columns its rows fill, tells whether each index of
            // that table can be believed.
            if (read && !reconsidered && reaches.size() == 1)
                if (const auto found = byRoot_.find(reaches.front().root);
                    found != byRoot_.end() && fills(found->second, read->rows))
                    entries_->tally(found->second, read->rows);
            const PageChoice choice = read ? choosePage(read->rows, candidates(reaches, reconsidered),
                                                        evidence(), alone_, reconsidered)
                                           : PageChoice{};
            if (choice.doubtful)
                doubtful_.emplace_back(number, reaches);
            else if ((to = choice.table) >= 0)
                give(number, *read, to);
        }
        for (const Reach& reach : reaches)
            if (const auto found = byRoot_.find(reach.root); found != byRoot_.end())
                lostPages_[found->second] += (found->second != to) - (reconsidered ? 1 : 0);
    }

    void giveReachedPages() {
        std::map<quint32, std::vector<Reach>> shared; // the pages more than one tree reached
        for (const auto& [root, table] : byRoot_)
            walk_.walk(root, true, [&](quint32 number, const Reach& reach) {
                if (walk_.reachersOf(number).size() > 1)
                    shared[number].push_back(reach);
                else
                    decide(number, {reach}, false);
            });
        for (const auto& [number, reaches] : shared) decide(number, reaches, false);
        entries_->settle();
        markOpen();
        for (const auto& [number, reaches] : std::exchange(doubtful_, {})) decide(number, reaches, true);
        markOpen();
    }

    // A table lost rows when a page it reached went elsewhere, when its tree was not read whole, when a cell
    // of a page it was given did not read (a memo whose further page is lost), or when its index names rows
    // that its tree does not hold (a root that a damaged pointer or a swap left on a leaf).
    void markOpen() {
        for (const auto& [root, id] : byRoot_)
            table(id).open = lostPages_[id] > 0 || !whole_.at(root) || table(id).cellsLost > 0 ||
                             entries_->missing(id, table(id).entry.name) > 0;
    }

    // The rows of tables that could not be made again are lost with them.
    void countUnmade() {
        for (const SchemaEntry& d : unmade_) {
            qint64 rows = 0;
            if (d.root >= 2)
                walk_.walk(d.root, true, [&](quint32 number, const Reach&) {
                    if (const std::optional<TreePage> read = pages_.page(number);
                        read && !walk_.taken(number)) {
                        rows += qint64(read->rows.size());
                        walk_.take(number, *read);
                    }
                });
            if (!Catalog::isCatalogTable(d.name)) notMade_.emplace_back(d.name, rows);
        }
    }

    void giveUntakenPages() {
        for (const quint32 number : walk_.untaken()) {
            const std::optional<TreePage> read = pages_.page(number);
            if (!read) continue;
            const PageChoice choice = choosePage(read->rows, candidates({}, true), evidence(), alone_);
            // A page the file lists free comes back only where a table's index names its rows as they are;
            // one it does not name held rows deleted, which are no loss.
            if (walk_.free(number)) {
                if (choice.table >= 0 && 2 * held(choice.table, read->rows) >= qint64(read->rows.size()))
                    give(number, *read, choice.table);
                continue;
            }
            if (choice.table >= 0) {
                give(number, *read, choice.table);
                continue;
            }
            if (choice.stale || read->rows.empty()) continue;
            QStringList names;
            for (const int t : choice.between) names << table(t).entry.name;
            unplaced_[names] += qint64(read->rows.size());
        }
    }

    bool fills(int id, const std::vector<PageRow>& rows) {
        const auto filled = std::count_if(rows.begin(), rows.end(), [&](const PageRow& row) {
            return TableShapes::fit(table(id).columns, row.values) == 2;
        });
        return !rows.empty() && 2 * filled >= qsizetype(rows.size());
    }

    qint64 held(int id, const std::vector<PageRow>& rows) {
        qint64 count = 0;
        for (const PageRow& row : rows) count += entries_->held(id, row.rowid, row.values);
        return count;
    }

    // Indexes, checks and views, once the rows are in: an index made from the catalog where it describes it,
    // the file's own statement where not, or where the catalog's does not run. What could not be made, told.
    QStringList makeOthers() {
        QStringList lost;
        for (const Definitions::Other& other : definitions_.others) {
            int rc = into_.exec(other.entry.sql);
            const int owner = tableNamed(other.entry.table);
            if ((rc & 0xff) == SQLITE_CONSTRAINT && other.entry.type == QLatin1String("index") &&
                owner >= 0) {
                // A unique key that damaged rows now repeat: one row of each key stays.
                writer_->dropRepeatedKeys(table(owner), owner, ownName(other.entry.name),
                                          shapes_.keyOf(table(owner).entry, other.entry));
                rc = into_.exec(other.entry.sql);
            }
            if (rc != SQLITE_OK && !failedDisk(rc) && !other.fallback.isEmpty())
                rc = into_.exec(other.fallback);
            if (failedDisk(rc)) raiseRemakeFailure(rc, source_.path());
            if (rc != SQLITE_OK) lost << notMadeAgain(other.entry);
        }
        return lost;
    }

    // The rows the table lost: those its whole indexes name and it lacks, and at least those its tree held on
    // cells that did not read; -1 when neither tells them all (no index read whole, and pages of its tree
    // lost as well).
    qint64 missing(int id) {
        const MadeTable& t = table(id);
        if ((!t.open && t.cellsLost == 0) || t.entry.root < 2) return 0;
        if (const qint64 named = entries_->missing(id, t.entry.name); named >= 0)
            return std::max(named, t.cellsLost);
        return lostPages_[id] == 0 && whole_.at(t.entry.root) ? t.cellsLost : -1;
    }

    // What the rows of each table lost, told as the user knows them; the catalog's own tables are not told.
    QStringList told() {
        QStringList lost;
        for (const auto& [name, rows] : notMade_) lost << tableNotMade(name, rows);
        for (std::size_t i = 0; i < tables_.size(); ++i) {
            const MadeTable& t = tables_[i];
            if (t.catalog) continue;
            if (t.fromCatalog) lost << madeFromTheCatalog(t.entry.name, t.written);
            if (!(t.fromCatalog && t.entry.root < 2))
                if (const auto rows = lostRows(t.entry.name, t.written, missing(int(i)))) lost << *rows;
            lost << rowsTold(t);
        }
        return lost << unplacedRows(unplaced_);
    }
    CatalogLosses catalogLosses() {
        CatalogLosses losses;
        for (std::size_t i = 0; i < tables_.size(); ++i) {
            const MadeTable& t = tables_[i];
            if (t.catalog && (missing(int(i)) != 0 || t.refused > 0 || t.repeated > 0))
                losses.tables << t.entry.name;
        }
        return losses;
    }

    const ExclusiveFile& source_;
    const PageFile& pages_;
    PageWalk& walk_;
    std::vector<SchemaEntry> schema_;
    TableShapes shapes_;
    CatalogRead catalog_;
    Definitions definitions_;
    Handle into_;
    std::vector<SchemaEntry> unmade_;
    std::vector<MadeTable> tables_;
    std::map<quint32, int> byRoot_;
    std::map<quint32, bool> whole_;
    std::optional<IndexEntries> entries_;
    std::optional<RowWriter> writer_;
    bool alone_ = false;
    std::map<int, qint64> lostPages_;
    std::vector<std::pair<quint32, std::vector<Reach>>> doubtful_;
    std::vector<std::pair<QString, qint64>> notMade_;
    std::map<QStringList, qint64> unplaced_;
};

} // namespace

void raiseRemakeFailure(int rc, const QString& database) {
    const QString file = QDir::toNativeSeparators(database);
    if ((rc & 0xff) == SQLITE_FULL)
        throw rt::Error(61,
                        rt::errorText(61) +
                            QStringLiteral(": no hay espacio en el disco para reparar o compactar la base "
                                           "de datos %1. Libere espacio en el disco y repita la "
                                           "operación; la base de datos queda como estaba.")
                                .arg(file));
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) rt::raise(3196, {file});
    throw rt::Error(3043,
                    rt::errorText(3043) +
                        QStringLiteral(" No se ha podido reparar ni compactar la base de datos %1 (%2); "
                                       "queda como estaba.")
                            .arg(file, QString::fromUtf8(sqlite3_errstr(rc))));
}

bool hasDatabaseHeader(const QString& path) {
    const std::optional<files::PosixFile> file = files::PosixFile::openIfPresent(path);
    return file && startsAsDatabase(file->readAt(0, kFileHeader));
}

QStringList rebuildDatabase(const ExclusiveFile& source, const QString& target) {
    const PageFile pages = source.pages();
    if (!pages.readable()) {
        if (startsAsDatabase(source.read(0, kFileHeader))) raiseDamaged(source, std::nullopt);
        throw unrecognisedFile(source.path(), true);
    }
    PageWalk walk(pages);
    std::vector<SchemaEntry> schema;
    for (const SchemaEntry& read : walk.schema()) schema.push_back(sane(read));
    if (schema.empty()) raiseDamaged(source, cut(pages, walk.pastTheEnd()));
    // Without any table of the engine's catalog, a file read whole is another program's, and is left as it
    // is; a damaged one may have lost the catalog's definitions, which are made again.
    const bool ours = std::any_of(schema.begin(), schema.end(), [](const SchemaEntry& d) {
        return isTable(d) && kCatalogTables.contains(d.name);
    });
    if (!ours && (walk.schemaWhole() || !pages.beginsAsDatabase())) {
        if (const auto falta = cut(pages, walk.pastTheEnd())) raiseDamaged(source, falta);
        rt::raise(3343, {source.path()});
    }
    QStringList lost = Remake(source, pages, walk, std::move(schema), target).run();
    // Put in place only once it opens as the program opens it; the damaged file stays as it is otherwise.
    checkOpensAsTheProgramOpens(target, source.path());
    if (!lost.isEmpty())
        lost << QStringLiteral(
            "Lo que no se ha podido leer solo se recupera restaurando una copia de seguridad.");
    return lost;
}

} // namespace dao::detail
