/*
 * Judges what a repair made of a damaged database. Pristine::of records the undamaged file, its
 * -wal and its rows; damagedCopy writes a copy with drawn damages; once the repair has run on that
 * copy, brokenPromises compares folder, bytes, catalog and rows with the record and returns a line
 * for each promise broken, none when all held. `told` is what the repair reported: several checks
 * accept a loss that was told and not a silent one. A repair that ended in an error is judged
 * apart, since it must leave the files as they were.
 */
#include "testkit/repair_oracle.h"

#include "platform/dao/collation.h"
#include "platform/dao/dao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that does not open reads as empty, so a missing -wal and an empty one are the same to
    // the code below.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write throws as well: a copy cut by a full disk would otherwise be judged as if the
    // damage had cut it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString text(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

// A value becomes its SQLite type as a digit, then its bytes, so that values that print alike
// differ: the integer 1 is "11", the real 1.0 is "21", the text '1' is "31", and Null is "5"
// alone. Seventeen digits tell any two doubles apart. The type is read first, because asking for
// the bytes of a number converts it.
QByteArray valueAt(sqlite3_stmt* stmt, int column) {
    const int type = sqlite3_column_type(stmt, column);
    QByteArray value(1, char('0' + type));
    if (type == SQLITE_FLOAT)
        value += QByteArray::number(sqlite3_column_double(stmt, column), 'g', 17);
    else if (type != SQLITE_NULL)
        value += QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                            sqlite3_column_bytes(stmt, column));
    return value;
}

// The pages whose bytes the damage changed, those cut off included; of page 1 only what follows its header.
std::set<int> touchedPages(const Pristine& pristine, const DamagedCopy& copy) {
    std::set<int> touched;
    const int size = pristine.pages.pageSize;
    for (int page = 1; qsizetype(page - 1) * size < pristine.bytes.size(); ++page) {
        // With pages of 4096 bytes, page 1 is compared from byte 100 over 3996 bytes, so a damage
        // of the header alone touches no table.
        const qsizetype from = qsizetype(page - 1) * size + (page == 1 ? 100 : 0);
        const qsizetype length = qsizetype(page) * size - from;
        // Past the end of a copy that was cut, mid() gives fewer bytes or none, so those pages
        // differ too.
        if (copy.bytes.mid(from, length) != pristine.bytes.mid(from, length)) touched.insert(page);
    }
    return touched;
}

// The tables with a page of their rows damaged; every table when a page of the definitions is.
std::set<QString> touchedTables(const Pristine& pristine, const std::set<int>& pages) {
    std::set<QString> tables;
    for (const int page : pages) {
        const auto owner = pristine.pages.owner.find(page);
        // A page without an owner, such as one of the free list, holds no rows.
        if (owner == pristine.pages.owner.end()) continue;
        const QString table = pristine.pages.tableOf.at(owner->second);
        // Without its definition any table may come back otherwise, so all of them count as
        // touched.
        if (table == QLatin1String("sqlite_schema")) {
            for (const auto& [name, rows] : pristine.rows.tables) tables.insert(name);
        } else if (table == owner->second) {
            // Reached only when the page is of the table itself: a damaged index page has its
            // table's name in `table` but its own in the owner, and the rows do not lie there.
            tables.insert(table);
        }
    }
    return tables;
}

// Folders, hidden files and system files are listed too, so that whatever a repair leaves behind
// shows up.
QStringList folderNow(const QString& path) {
    return QDir(QFileInfo(path).path())
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Whether the program opens the file as its own: checked whole, each table's definition as its catalog
// gives it; what it refuses, told.
std::optional<QString> refusedByTheProgram(const QString& path, const DatabaseRows& rows) {
    try {
        // A file the program finds broken ends in the catch below, as one it cannot open does.
        dao::DBEngine::CheckDatabase(path);
        const auto db = dao::DBEngine::OpenDatabase(path);
        for (const auto& [name, table] : rows.tables) {
            if (name.startsWith(QLatin1String("dao_")) || name.startsWith(QLatin1String("sqlite_"))) continue;
            const auto def = db->TableDefs()(name);
            // Only the number of fields is compared here; catalogGaps compares their names.
            if (!def || def->Fields().Count() != table.columns.size())
                return QStringLiteral("the program sees table %1 otherwise").arg(name);
        }
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(path);
    } catch (const rt::Error& error) {
        // The workspace must let go of the file on this path too, or it would stay open for
        // whatever handles the file next.
        dao::DBEngine::Workspaces(0).CloseFile(path);
        return QStringLiteral("the program refuses it: %1 %2").arg(error.number()).arg(error.description());
    }
    return std::nullopt;
}

// Where the column named `column` stands in `table`'s rows; -1 when the table has no such column.
qsizetype columnAt(const DatabaseRows::Table& table, const char* column) {
    for (qsizetype at = 0; at < table.columns.size(); ++at)
        if (table.columns[at].compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return at;
    return -1;
}

// The text of `row`'s value in the column named `column` of `table`; empty when the table has no such column.
QString textAt(const DatabaseRows::Table& table, const DatabaseRows::Row& row, const char* column) {
    const qsizetype at = columnAt(table, column);
    // The first byte is the type digit valueAt put there, so it is cut off; a Null gives an empty
    // text.
    return at < 0 ? QString() : QString::fromUtf8(row.value(at).mid(1));
}

// Every field and index of every table described by the catalog, and nothing else.
std::optional<QString> catalogGaps(const DatabaseRows& rows) {
    // Checked first, since the at() calls below would throw for a catalog table that is missing.
    for (const char* table : {"dao_fields", "dao_indexes", "dao_queries", "dao_properties"})
        if (!rows.tables.count(QLatin1String(table)))
            return QStringLiteral("no %1").arg(QLatin1String(table));
    // Pairs of table and field in lower case. Comparing the two sets whole finds both a field the
    // catalog lacks and one it describes in vain.
    std::set<std::pair<QString, QString>> described;
    const DatabaseRows::Table& fields = rows.tables.at(QStringLiteral("dao_fields"));
    for (const auto& [rowid, row] : fields.rows)
        described.emplace(textAt(fields, row, "tbl").toLower(), textAt(fields, row, "name").toLower());
    std::set<std::pair<QString, QString>> made;
    for (const auto& [name, table] : rows.tables)
        if (!name.startsWith(QLatin1String("dao_")) && !name.startsWith(QLatin1String("sqlite_")))
            for (const QString& column : table.columns) made.emplace(name.toLower(), column.toLower());
    if (described != made) return QStringLiteral("the catalog describes other fields than the tables have");
    const DatabaseRows::Table& indexes = rows.tables.at(QStringLiteral("dao_indexes"));
    // Goes from the catalog to the file: each sql_name it gives must be the name of an index
    // there.
    for (const auto& [rowid, row] : indexes.rows)
        if (const QString name = textAt(indexes, row, "sql_name"); !rows.indexes.count(name))
            return QStringLiteral("the catalog describes index %1, which is not there").arg(name);
    return std::nullopt;
}

// What the catalog's table describes of the tables the repaired file holds, each row as a text, whatever its
// rowid: the catalog is made again from the tables' definitions where its rows were damaged.
std::multiset<QString> described(const DatabaseRows& rows, const QString& catalog, const DatabaseRows& of) {
    // A multiset, so that a row described twice differs from one described once.
    std::multiset<QString> found;
    const auto table = rows.tables.find(catalog);
    if (table == rows.tables.end()) return found;
    const DatabaseRows::Table& described = table->second;
    for (const auto& [rowid, row] : described.rows) {
        const QString owner = textAt(described, row, "tbl");
        // Rows about a table that `of` does not hold are passed over, so a table lost for good is
        // not reported again as a difference of the catalog.
        if (std::none_of(of.tables.begin(), of.tables.end(),
                         [&](const auto& t) { return t.first.compare(owner, Qt::CaseInsensitive) == 0; }))
            continue;
        QStringList values;
        // The type digits stay in, so a number turned into a text of the same digits still shows.
        for (const QByteArray& value : row) values << QString::fromUtf8(value).toLower();
        found.insert(values.join(u'|'));
    }
    return found;
}

// Whether the repair told that it cannot know which table some rows read are of, naming `table` among
// them, or that `table` itself could not be made again.
bool toldWhoseUnknown(const QStringList& told, const QString& table) {
    // The name must stand as a whole word: a line about Ventas2 does not excuse Ventas.
    const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)));
    return std::any_of(told.begin(), told.end(), [&](const QString& line) {
        return (line.startsWith(QStringLiteral("No se sabe de cuál de las tablas")) ||
                line.startsWith(QStringLiteral("La tabla %1 no se ha podido").arg(table))) &&
               line.contains(named);
    });
}

// Every row that still reads in the damaged copy is back in its own table as it was, unless the repair told
// that it cannot know whose it is.
QStringList readableRowsLost(const Pristine& pristine, const std::map<QString, std::set<qint64>>& readable,
                             bool definitionsWhole, const DatabaseRows& repaired, const QStringList& told) {
    // The rows told read and not placed in any table known.
    qint64 unknown = 0;
    // Matches the repair's own wording and takes the number of rows from it: a change of that
    // message must be made here too, or the loss it tells is no longer excused.
    static const QRegularExpression told1(QStringLiteral("^No se sabe de qué tabla son (\\d+) filas? "));
    for (const QString& line : told)
        if (const QRegularExpressionMatch m = told1.match(line); m.hasMatch())
            unknown += m.captured(1).toLongLong();
    QStringList broken;
    for (const auto& [table, rowids] : readable) {
        // These two catalog tables can be made again under other rowids, so brokenPromises
        // compares them by content through described().
        if (table == QLatin1String("dao_fields") || table == QLatin1String("dao_indexes") ||
            toldWhoseUnknown(told, table))
            continue;
        const DatabaseRows::Table& was = pristine.rows.tables.at(table);
        const auto found = repaired.tables.find(table);

        qint64 lost = 0;
        for (const qint64 rowid : rowids) {
            const auto row = was.rows.find(rowid);
            if (row == was.rows.end()) continue;
            // Each rowid adds 0 or 1: it is lost when the table is gone, when the rowid is gone,
            // or when a value differs.
            lost += found == repaired.tables.end() || found->second.rows.count(rowid) == 0 ||
                    found->second.rows.at(rowid) != row->second;
        }
        // Rows of a table whose definition was lost with the page that held it: the repair told how many
        // rows read whose table it cannot know.
        const qint64 excused = definitionsWhole ? 0 : std::min(lost, unknown);
        // The rows told of are one allowance for all tables, used up in the order of their names.
        // With 10 told and losses of 7 and 5, the first table is excused for 7, the second for 3,
        // and 2 rows are reported.
        unknown -= excused;
        if (lost > excused)
            broken << QStringLiteral("%1 of the %2 rows of %3 that read not given back as they were")
                          .arg(lost - excused)
                          .arg(rowids.size())
                          .arg(table);
    }
    return broken;
}

// No table holds a row of another that is none of its own, before or after the commits of the -wal.
QStringList rowsOfAnotherTable(const Pristine& pristine, const DatabaseRows& repaired) {
    // A row as written into a table of more columns: its values, the Nulls after them left out.
    const auto values = [](DatabaseRows::Row row) {
        while (!row.isEmpty() && row.back() == QByteArray::number(SQLITE_NULL)) row.removeLast();
        return row;
    };
    // A row is a table's own when the same rowid held the same values in either state of the
    // undamaged file, with the commits of the -wal or without them.
    const auto own = [&](const QString& table, qint64 rowid, const DatabaseRows::Row& row) {
        for (const DatabaseRows* rows : {&pristine.rows, &pristine.beforeWal}) {
            const auto held = rows->tables.find(table);
            if (held == rows->tables.end()) continue;
            const auto found = held->second.rows.find(rowid);
            if (found != held->second.rows.end() && found->second == row) return true;
        }
        return false;
    };
    // The rows that are none of their table's own, then the tables that held each.
    std::vector<std::pair<QString, DatabaseRows::Row>> strays;
    for (const auto& [table, held] : repaired.tables)
        for (const auto& [rowid, row] : held.rows)
            if (!own(table, rowid, row)) strays.emplace_back(table, values(row));
    std::map<DatabaseRows::Row, std::set<QString>> whose;
    // Makes an empty entry for each stray, so that the walk over the undamaged rows notes only the
    // tables of rows asked about.
    for (const auto& [table, row] : strays) whose[row];
    if (!strays.empty())
        for (const DatabaseRows* rows : {&pristine.rows, &pristine.beforeWal})
            for (const auto& [table, held] : rows->tables)
                if (!table.startsWith(QLatin1String("dao_")))
                    for (const auto& [rowid, row] : held.rows)
                        if (const auto found = whose.find(values(row)); found != whose.end())
                            found->second.insert(table);
    std::map<std::pair<QString, QString>, qint64> others;
    // A stray found in no table of the undamaged file keeps an empty set and is not counted: its
    // values were changed, not put in the wrong place. One that two other tables held counts once
    // for each.
    for (const auto& [table, row] : strays)
        for (const QString& other : whose.at(row))
            if (other != table) ++others[{other, table}];
    QStringList broken;
    for (const auto& [tables, count] : others)
        broken << QStringLiteral("%1 rows of %2 put in %3").arg(count).arg(tables.first, tables.second);
    return broken;
}

} // namespace

DatabaseRows DatabaseRows::of(const QString& file) {
    DatabaseRows found;
    sqlite3* db = nullptr;
    // Opened for writing, so SQLite may bring the commits of a -wal into the file as it closes;
    // Pristine::of puts the file back for that reason.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and it has to be closed all
        // the same.
        sqlite3_close(db);
        throw std::runtime_error("the database does not open");
    }
    // Must come before the queries: SQLite refuses a statement that needs a collation it does not
    // know.
    dao::detail::registerCollation(db);
    const auto each = [&](const QString& sql, const auto& row) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            // The message belongs to the connection, so it is copied before that is closed.
            const std::string why = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error(why);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    };
    // Naming the entry is enough to make an empty table, which the loop below fills.
    each(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"),
         [&](sqlite3_stmt* s) { found.tables[text(s, 0)]; });
    each(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index'"),
         [&](sqlite3_stmt* s) { found.indexes.insert(text(s, 0)); });
    for (auto& named : found.tables) {
        const QString& name = named.first;
        Table& table = named.second;
        const QString quoted = u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
        each(QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                 .arg(QString(name).replace(u'\'', "''")),
             [&](sqlite3_stmt* s) { table.columns << text(s, 0); });
        // Notes the place of each indexed column among the table's columns. A part of an index
        // that is no named column gives -1, which brokenPromises skips.
        each(QStringLiteral(
                 "SELECT ii.name FROM pragma_index_list('%1') AS il, pragma_index_info(il.name) AS ii")
                 .arg(QString(name).replace(u'\'', "''")),
             [&](sqlite3_stmt* s) { table.indexed.insert(int(table.columns.indexOf(text(s, 0)))); });
        each(QStringLiteral("SELECT rowid, * FROM ") + quoted, [&](sqlite3_stmt* s) {
            Row row;
            // Column 0 is the rowid, so the values start at 1 and row[i] belongs to columns[i].
            for (int i = 1; i < sqlite3_column_count(s); ++i) row << valueAt(s, i);
            table.rows[sqlite3_column_int64(s, 0)] = row;
        });
    }
    sqlite3_close(db);
    return found;
}

Pristine Pristine::of(const QString& path) {
    Pristine pristine;
    // The bytes of the file and its -wal are taken before SQLite opens it, as closing the last
    // connection may merge the -wal into the file and delete it.
    pristine.bytes = readFile(path);
    pristine.wal = readFile(path + QStringLiteral("-wal"));
    pristine.pages = PageMap::of(path);
    pristine.rows = DatabaseRows::of(path);
    // Reading it must leave it as it was, its -wal included.
    writeFile(path, pristine.bytes);
    // The -shm is only an index of the -wal, which SQLite makes again; an old one must not stand
    // beside the bytes put back.
    QFile::remove(path + QStringLiteral("-shm"));
    // Without a -wal both states are the same; otherwise this is replaced below.
    pristine.beforeWal = pristine.rows;
    if (!pristine.wal.isEmpty()) {
        writeFile(path + QStringLiteral("-wal"), pristine.wal);
        // Under another name no -wal stands beside the copy, so SQLite reads the rows as they were
        // before those commits.
        const QString alone = path + QStringLiteral(".sin-wal");
        writeFile(alone, pristine.bytes);
        pristine.beforeWal = DatabaseRows::of(alone);
        for (const char* end : {"", "-wal", "-shm"}) QFile::remove(alone + QLatin1String(end));
    }
    // Byte 20 of the file's header is the number of bytes kept back at the end of each page, so
    // the rest is what cells can use: with 0 there, all 4096 of a page of 4096.
    pristine.places = RowPlaces::of(pristine.asRead(), pristine.pages.owner, pristine.pages.tableOf,
                                    pristine.pages.pageSize - quint8(pristine.bytes.at(20)));
    return pristine;
}

DamagedCopy damagedCopy(const Pristine& pristine, const QString& path, Draw& draw) {
    DamagedCopy copy{path, pristine.bytes, pristine.wal, {}};
    // One to three damages without a -wal. With one it is none to two, as a copy whose commits
    // still wait in the -wal is a case by itself.
    const quint32 damages = draw.below(3) + (pristine.wal.isEmpty() ? 1 : 0);
    if (!pristine.wal.isEmpty()) copy.damage.done << QStringLiteral("commits left in the -wal");
    // The same Damage goes through every round, so a later damage sees the pages the earlier ones
    // wrote or moved.
    for (quint32 i = 0; i < damages; ++i) damageDrawn(copy.bytes, pristine.pages, draw, copy.damage);
    writeFile(path, copy.bytes);
    if (!copy.wal.isEmpty()) writeFile(path + QStringLiteral("-wal"), copy.wal);
    return copy;
}

QStringList brokenPromises(const Pristine& pristine, const DamagedCopy& copy,
                           const std::optional<rt::Error>& error, const QStringList& told) {
    QStringList broken;
    const QString name = QFileInfo(copy.path).fileName();
    const QString kept = copy.path + QStringLiteral(".DAÑADA");
    const QString keptName = name + QStringLiteral(".DAÑADA");
    // Listed before anything below opens a database, which could itself leave a -wal or -shm.
    const QStringList folder = folderNow(copy.path);
    const bool hasWal = !copy.wal.isEmpty();
    const PagesAsRead before = pristine.asRead(), after(copy.bytes, copy.wal, pristine.pages.pageSize);
    const std::map<QString, std::set<qint64>> readable = readableRows(pristine.places, before, after);
    if (error) {
        // A refusal is wrong when no damage cost a row, and also when the copy still starts with
        // SQLite's 16 bytes (the closing zero is the sixteenth), its definitions are whole and
        // some table has rows that read.
        if (copy.damage.lossless)
            broken << QStringLiteral("refused although every row reads: %1").arg(error->description());
        else if (copy.bytes.startsWith(QByteArray("SQLite format 3", 16)) && !readable.empty() &&
                 definitionsWhole(pristine.places, before, after))
            broken << QStringLiteral("refused although its definitions and %1 tables' rows read: %2")
                          .arg(readable.size())
                          .arg(error->description());
        // Refusing must cost nothing: the file and its -wal have to be byte for byte what
        // damagedCopy wrote.
        if (readFile(copy.path) != copy.bytes) broken << QStringLiteral("the file refused was changed");
        if (hasWal && readFile(copy.path + QStringLiteral("-wal")) != copy.wal)
            broken << QStringLiteral("the -wal of the file refused was changed");
        for (const QString& file : folder)
            if (file != name && file != name + QStringLiteral("-wal") &&
                file != name + QStringLiteral("-shm"))
                broken << QStringLiteral("%1 left beside the file refused").arg(file);
        // Just these two error numbers are accepted for a refusal.
        if (error->number() != 3049 && error->number() != 3343)
            broken << QStringLiteral("refused with %1: %2").arg(error->number()).arg(error->description());
        // There is no repaired file, so the checks below have nothing to look at.
        return broken;
    }
    const QString joined = told.join(u'\n');
    for (const QString& file : folder)
        if (file != name && file != keptName && file != keptName + QStringLiteral("-wal") &&
            file != name + QStringLiteral("-wal") && file != name + QStringLiteral("-shm"))
            broken << QStringLiteral("%1 left beside the repaired file").arg(file);
    // A loss told and a damaged file kept must come together. The two sides are equal in both bad
    // cases: nothing told and a file kept, or something told and none kept.
    if (told.isEmpty() == QFileInfo::exists(kept))
        broken << (told.isEmpty() ? QStringLiteral("the damaged file kept although nothing was told")
                                  : QStringLiteral("a loss told and the damaged file not kept"));
    if (QFileInfo::exists(kept)) {
        if (readFile(kept) != copy.bytes) broken << QStringLiteral("the damaged file not kept as it was");
        if (hasWal && readFile(kept + QStringLiteral("-wal")) != copy.wal)
            broken << QStringLiteral("the damaged file's -wal not kept beside it");
        // The user must be able to find the kept file, so its whole path, as the platform writes
        // it, has to be in what was told.
        if (!joined.contains(QDir::toNativeSeparators(kept)))
            broken << QStringLiteral("the damaged file not named");
    }
    DatabaseRows repaired;
    try {
        repaired = DatabaseRows::of(copy.path);
    } catch (const std::exception& e) {
        // Nothing further can be compared when the repaired file does not read, so what was found
        // so far goes back with this line.
        return broken
               << QStringLiteral("the repaired file does not read: %1").arg(QString::fromUtf8(e.what()));
    }
    if (const auto refused = refusedByTheProgram(copy.path, repaired)) broken << *refused;
    if (const auto gap = catalogGaps(repaired)) broken << *gap;
    const std::set<QString> touched = touchedTables(pristine, touchedPages(pristine, copy));
    for (const char* catalog : {"dao_fields", "dao_indexes"}) {
        const std::multiset<QString> was = described(pristine.rows, QLatin1String(catalog), repaired);
        const std::multiset<QString> is = described(repaired, QLatin1String(catalog), repaired);
        // A difference is accepted only when the repair told something and the damage did cost
        // rows.
        if (was == is || (!told.isEmpty() && !copy.damage.lossless)) continue;
        QStringList otherwise;
        // Works because a multiset gives its rows in order; it leaves those that only one side
        // has, and the message shows the first four.
        std::set_symmetric_difference(was.begin(), was.end(), is.begin(), is.end(),
                                      std::back_inserter(otherwise));
        broken << QStringLiteral("%1 describes the tables otherwise: %2")
                      .arg(QLatin1String(catalog), otherwise.mid(0, 4).join(QStringLiteral("; ")));
    }
    // Within this loop `before` and `after` are a table's rows and hide the pages of the same
    // names, which are used again once it ends.
    for (const auto& [table, before] : pristine.rows.tables) {
        if (table == QLatin1String("dao_fields") || table == QLatin1String("dao_indexes")) continue;
        const auto after = repaired.tables.find(table);
        if (after == repaired.tables.end()) {
            // A table may be missing only after a damage that cost rows, and only when something
            // was told.
            if (told.isEmpty() || copy.damage.lossless) broken << QStringLiteral("table %1 gone").arg(table);
            continue;
        }
        // A row gone, and one that came back changed: undetectably, where a damage changed a value no index
        // holds on its own page.
        qint64 missing = 0, changed = 0, foreign = 0, changedKeys = 0;
        for (const auto& [rowid, row] : before.rows) {
            const auto found = after->second.rows.find(rowid);
            if (found == after->second.rows.end())
                ++missing;
            else if (found->second != row)
                ++changed;
        }
        for (const auto& [rowid, row] : after->second.rows) {
            const auto was = before.rows.find(rowid);
            // A row passes only with its rowid and all its values as they were. One that came back
            // changed is therefore counted twice, in `changed` above and in `foreign` here.
            if (was != before.rows.end() && was->second == row) continue;
            ++foreign;
            // Only a rowid held before has an old key to compare; each indexed column that differs
            // adds one.
            if (was != before.rows.end())
                for (const int column : before.indexed)
                    if (column >= 0 && column < row.size() && column < was->second.size() &&
                        row[column] != was->second[column])
                        ++changedKeys;
        }
        // Missing rows need a word, and a lossless damage allows neither missing nor changed ones,
        // told or not. With 2 missing and 3 changed of 100 after a lossless damage, 5 of 100 are
        // reported.
        if ((missing > 0 && told.isEmpty()) || (missing + changed > 0 && copy.damage.lossless))
            broken << QStringLiteral("%1 of %2 rows of %3 not given back%4")
                          .arg(missing + changed)
                          .arg(before.rows.size())
                          .arg(table, told.isEmpty() ? QStringLiteral(", without a word") : QString());
        // In a table none of whose pages were damaged, no row can have a reason to be new or
        // different.
        if (foreign > 0 && !touched.count(table))
            broken << QStringLiteral("%1 rows in %2 that it never held").arg(foreign).arg(table);
        // An index holds a second copy of the key, so a key that changed can be noticed and has to
        // be told.
        if (changedKeys > 0 && told.isEmpty())
            broken << QStringLiteral("%1 keys of %2 changed without a word").arg(changedKeys).arg(table);
    }
    for (const auto& [table, rows] : repaired.tables)
        if (!pristine.rows.tables.count(table))
            broken << QStringLiteral("table %1 never was there").arg(table);
    // Stricter than the count per table: a row whose bytes still stand in the copy must come back
    // even after a damage that cost others.
    broken << readableRowsLost(pristine, readable, definitionsWhole(pristine.places, before, after), repaired,
                               told);
    broken << rowsOfAnotherTable(pristine, repaired);
    return broken;
}

} // namespace testkit
