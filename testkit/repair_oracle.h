#pragma once

#include "testkit/page_damage.h"
#include "testkit/readable_rows.h"

#include "platform/runtime/error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>

namespace testkit {

// The rows of every table of a database as SQLite alone reads them (with its -wal), by rowid, each value as
// its type and bytes; the columns each table's indexes hold; the names of its indexes.
struct DatabaseRows {
    using Row = QList<QByteArray>;
    struct Table {
        QStringList columns;
        std::map<qint64, Row> rows;
        std::set<int> indexed;
    };
    std::map<QString, Table> tables;
    std::set<QString> indexes;

    static DatabaseRows of(const QString& file);
};

// An undamaged database and what is known of it, read once: its rows, those its file alone held before the
// commits of its -wal, and where each lies.
struct Pristine {
    QByteArray bytes;
    QByteArray wal; // empty when it has none
    PageMap pages;
    DatabaseRows rows;
    DatabaseRows beforeWal;
    RowPlaces places;

    PagesAsRead asRead() const { return PagesAsRead(bytes, wal, pages.pageSize); }

    static Pristine of(const QString& path);
};

// A damaged copy of it at `path`, in a folder of its own, with up to three damages drawn (none but its -wal
// left beside, for one that has a -wal).
struct DamagedCopy {
    QString path;
    QByteArray bytes;
    QByteArray wal;
    Damage damage;
};
DamagedCopy damagedCopy(const Pristine& pristine, const QString& path, Draw& draw);

// What a repair of the copy must leave, checked against the undamaged database: every row that still reads
// in the copy (on a leaf standing whole, its further pages whole) comes back in its own table as it was,
// unless the repair tells that it cannot know whose table the row is, or that the table itself could not be
// made again; the damaged copy is kept beside as "<name>.DAÑADA" (with its -wal), named, whenever a loss is
// told, and only then; no row of one table in another, and no row the file does not hold (in a table none of
// whose pages were damaged, no row but its own; a row of a damaged page may come back changed, a changed key
// that its index still holds told); the result opens as the program opens it, its catalog whole and, when
// nothing is told, describing every field as the file did; a damage that leaves every row readable loses
// none; a file whose definitions read whole and some of whose rows read is never refused; a repair that
// fails leaves the copy as it was and nothing beside it. `error` when the repair failed, else `told`, the
// lines it told. The promises broken, none when every one holds.
QStringList brokenPromises(const Pristine& pristine, const DamagedCopy& copy,
                           const std::optional<rt::Error>& error, const QStringList& told);

} // namespace testkit
