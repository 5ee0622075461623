#include "rebuild.h"

#include "catalog.h"
#include "catalog_mend.h"
#include "damaged_file.h"
#include "exclusive_file.h"
#include "index_entries.h"
#include "lost_definitions.h"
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

const QByteArray kHeader("SQLite format 3\0", 16);
constexpr qsizetype kHeaderSize = 100;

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

// The name an index has in the program: after its table's name and '$'.
QString ownName(const QString& name) {
    return name.mid(name.indexOf(u'$') + 1);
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
            for (const PageRow& row : page->rows)
                (fields ? catalog.fields : catalog.indexes).push_back(row.values);
        }
        if (fields) catalog.fieldsWhole = whole;
    }
    return catalog;
}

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
    return file && file->readAt(0, kHeaderSize).startsWith(kHeader);
}

QStringList rebuildDatabase(const ExclusiveFile& source, const QString& target) {
    const PageFile pages = source.pages();
    if (!pages.readable()) {
        if (source.read(0, kHeaderSize).startsWith(kHeader)) raiseDamaged(source, std::nullopt);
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
    TableShapes shapes;
    const CatalogRead catalog = catalogRead(walk, schema);
    const Definitions definitions =
        definitionsOf(schema, walk.schemaWhole(), catalog,
                      {[&](const SchemaEntry& t) {
                           QStringList names;
                           for (const Column& column : shapes.of(t)) names << column.name;
                           return names;
                       },
                       [&](const SchemaEntry& t) { return shapes.asTheEngineWrites(t); }},
                      [&](const SchemaEntry& t, const QString& field) {
                          const auto& columns = shapes.of(t);
                          return std::any_of(columns.begin(), columns.end(), [&](const Column& c) {
                              return !c.notNull && c.name.compare(field, Qt::CaseInsensitive) == 0;
                          });
                      });

    QStringList lost;
    {
        const Handle into(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!into.ok()) rt::raise(3044, {target});
        // As the file was laid out; nothing of the new file is durable before it is put in place whole.
        into.run(QStringLiteral("PRAGMA page_size = %1").arg(pages.pageSize()));
        if (const int rc =
                into.exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN")))
            raiseRemakeFailure(rc, source.path());

        std::vector<MadeTable> tables;
        std::vector<SchemaEntry> unmade = definitions.unmade;
        for (const Definitions::Table& t : definitions.tables) {
            if (const int rc = into.exec(t.entry.sql); rc != SQLITE_OK) {
                if (failedDisk(rc)) raiseRemakeFailure(rc, source.path());
                unmade.push_back(t.entry);
                continue;
            }
            MadeTable made;
            made.entry = t.entry;
            made.columns = shapes.of(t.entry);
            made.catalog = t.catalog;
            made.fromCatalog = t.fromCatalog;
            made.open = t.entry.root < 2;
            tables.push_back(std::move(made));
        }
        // SQLite's own counters of AUTOINCREMENT, made with the tables that need them.
        for (const SchemaEntry& d : schema)
            if (d.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0 && d.root >= 2) {
                const Statement exists(
                    into, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'"));
                if (exists.step() != SQLITE_ROW) break;
                MadeTable made;
                made.entry = d;
                made.columns = shapes.of(d);
                made.catalog = true;
                tables.push_back(std::move(made));
                break;
            }
        const auto tableNamed = [&](const QString& name) {
            for (std::size_t i = 0; i < tables.size(); ++i)
                if (tables[i].entry.name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
            return -1;
        };
        std::map<quint32, int> byRoot;
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (tables[i].entry.root >= 2) byRoot.emplace(tables[i].entry.root, int(i));
        // Every tree walked before any page is given: which trees reach each page is known first.
        std::map<quint32, bool> whole;
        for (const auto& [root, table] : byRoot) whole.emplace(root, walk.walk(root, true).whole);
        for (const SchemaEntry& d : unmade)
            if (d.root >= 2) walk.walk(d.root, true);

        // What the indexes hold tells whose rows are where, and what a row held before its page was damaged.
        IndexEntries entries(into, source.path());
        for (const SchemaEntry& index : schema) {
            const int owner =
                index.type == QLatin1String("index") && index.root >= 2 ? tableNamed(index.table) : -1;
            if (owner < 0) continue;
            const std::vector<int> positions = shapes.keyOf(tables[std::size_t(owner)].entry, index);
            if (positions.empty()) continue;
            entries.load(pages, walk.walk(index.root, false), owner, ownName(index.name), positions,
                         tables[std::size_t(owner)].columns,
                         index.sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive));
        }
        entries.loaded();

        RowWriter writer(into, source.path(), entries);
        const PageEvidence evidence{
            [&](int t, const std::vector<StoredValue>& v) {
                return TableShapes::fit(tables[std::size_t(t)].columns, v);
            },
            [&](int t, qint64 rowid, const std::vector<StoredValue>& v) { return entries.held(t, rowid, v); },
            [&](int t) { return entries.wholeIndex(t); },
            [&](int t, qint64 rowid, const std::vector<StoredValue>& v) {
                return writer.taken(tables[std::size_t(t)], rowid, v);
            }};
        // No table can be missing from the candidates when every definition, or the catalog's description of
        // every table, was read, and every table made.
        const bool alone = (walk.schemaWhole() || catalog.fieldsWhole) && unmade.empty();
        // The tables a page may go to: those whose trees reached it, where they reached it; those that lost
        // rows too for a page no tree takes.
        const auto candidates = [&](const std::vector<Reach>& reaches, bool orphan) {
            std::vector<Candidate> all;
            for (std::size_t i = 0; i < tables.size(); ++i)
                all.push_back({int(i), false, 0, 0, orphan && tables[i].open});
            for (const Reach& reach : reaches)
                if (const auto found = byRoot.find(reach.root); found != byRoot.end()) {
                    Candidate& c = all[std::size_t(found->second)];
                    c.reached = true;
                    c.low = reach.low;
                    c.high = reach.high;
                }
            return all;
        };
        const auto give = [&](quint32 number, const TreePage& read, int table) {
            writer.write(tables[std::size_t(table)], table, read.rows);
            walk.take(number, read);
        };
        // Each leaf to the tree its rows fit; a tree that does not get a page it reached lost rows.
        std::vector<qint64> lostPages(tables.size(), 0);
        std::vector<std::pair<quint32, std::vector<Reach>>> doubtful;
        const auto decide = [&](quint32 number, const std::vector<Reach>& reaches, bool reconsidered) {
            int to = -1;
            if (!walk.taken(number)) {
                const std::optional<TreePage> read = pages.page(number);
                const PageChoice choice = read ? choosePage(read->rows, candidates(reaches, reconsidered),
                                                            evidence, alone, reconsidered)
                                               : PageChoice{};
                if (choice.doubtful)
                    doubtful.emplace_back(number, reaches);
                else if ((to = choice.table) >= 0)
                    give(number, *read, to);
            }
            for (const Reach& reach : reaches)
                if (const auto found = byRoot.find(reach.root); found != byRoot.end())
                    lostPages[std::size_t(found->second)] += (found->second != to) - (reconsidered ? 1 : 0);
        };
        std::map<quint32, std::vector<Reach>> shared; // the pages more than one tree reached
        for (const auto& [root, table] : byRoot)
            walk.walk(root, true, [&](quint32 number, const Reach& reach) {
                if (walk.reachersOf(number).size() > 1)
                    shared[number].push_back(reach);
                else
                    decide(number, {reach}, false);
            });
        for (const auto& [number, reaches] : shared) decide(number, reaches, false);
        // A table lost rows when a page it reached went elsewhere, when its tree was not read whole, or when
        // its index names rows that its tree does not hold (a root that a damaged pointer or a swap left on a
        // leaf).
        const auto markOpen = [&] {
            for (const auto& [root, table] : byRoot) {
                MadeTable& t = tables[std::size_t(table)];
                t.open = lostPages[std::size_t(table)] > 0 || !whole.at(root) ||
                         entries.missing(table, t.entry.name) > 0;
            }
        };
        markOpen();
        for (const auto& [number, reaches] : std::exchange(doubtful, {})) decide(number, reaches, true);
        markOpen();
        // The rows of tables that could not be made again are lost with them.
        std::vector<std::pair<QString, qint64>> notMade;
        for (const SchemaEntry& d : unmade) {
            qint64 rows = 0;
            if (d.root >= 2)
                walk.walk(d.root, true, [&](quint32 number, const Reach&) {
                    if (const std::optional<TreePage> read = pages.page(number);
                        read && !walk.taken(number)) {
                        rows += qint64(read->rows.size());
                        walk.take(number, *read);
                    }
                });
            if (!Catalog::isCatalogTable(d.name)) notMade.emplace_back(d.name, rows);
        }
        std::map<QStringList, qint64> unplaced;
        for (const quint32 number : walk.untaken()) {
            const std::optional<TreePage> read = pages.page(number);
            if (!read) continue;
            const PageChoice choice = choosePage(read->rows, candidates({}, true), evidence, alone);
            if (choice.table >= 0) {
                give(number, *read, choice.table);
                continue;
            }
            if (choice.stale || read->rows.empty()) continue;
            QStringList names;
            for (const int t : choice.between) names << tables[std::size_t(t)].entry.name;
            unplaced[names] += qint64(read->rows.size());
        }

        // Indexes, checks and views, once the rows are in: an index made from the catalog where it describes
        // it, the file's own statement where not, or where the catalog's does not run.
        QStringList othersLost;
        for (const Definitions::Other& other : definitions.others) {
            int rc = into.exec(other.entry.sql);
            const int owner = tableNamed(other.entry.table);
            if ((rc & 0xff) == SQLITE_CONSTRAINT && other.entry.type == QLatin1String("index") &&
                owner >= 0) {
                // A unique key that damaged rows now repeat: one row of each key stays.
                writer.dropRepeatedKeys(tables[std::size_t(owner)], owner, ownName(other.entry.name),
                                        shapes.keyOf(tables[std::size_t(owner)].entry, other.entry));
                rc = into.exec(other.entry.sql);
            }
            if (rc != SQLITE_OK && !failedDisk(rc) && !other.fallback.isEmpty())
                rc = into.exec(other.fallback);
            if (failedDisk(rc)) raiseRemakeFailure(rc, source.path());
            if (rc != SQLITE_OK) othersLost << notMadeAgain(other.entry);
        }

        for (const auto& [table, rows] : notMade) lost << tableNotMade(table, rows);
        CatalogLosses catalogLosses;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const MadeTable& t = tables[i];
            const qint64 missing = t.open && t.entry.root >= 2 ? entries.missing(int(i), t.entry.name) : 0;
            if (t.catalog) {
                if (missing != 0 || t.refused > 0 || t.repeated > 0) catalogLosses.tables << t.entry.name;
                continue;
            }
            if (t.fromCatalog) lost << madeFromTheCatalog(t.entry.name, t.written);
            if (!(t.fromCatalog && t.entry.root < 2))
                if (const auto told = lostRows(t.entry.name, t.written, missing)) lost << *told;
            lost << rowsTold(t);
        }
        lost << unplacedRows(unplaced) << othersLost;
        // Every tree walked: whether any of them names pages past the file's end is known.
        if (const auto falta = cut(pages, walk.pastTheEnd()))
            lost.prepend(falta->at(0).toUpper() + falta->mid(1) + u'.');
        lost << mendCatalog(into, catalogLosses, !walk.schemaWhole());
        if (const int rc = into.exec(QStringLiteral("COMMIT"))) raiseRemakeFailure(rc, source.path());
    }
    // Put in place only once it opens as the program opens it; the damaged file stays as it is otherwise.
    checkOpensAsTheProgramOpens(target, source.path());
    if (!lost.isEmpty())
        lost << QStringLiteral(
            "Lo que no se ha podido leer solo se recupera restaurando una copia de seguridad.");
    return lost;
}

} // namespace dao::detail
