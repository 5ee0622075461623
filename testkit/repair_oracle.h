#pragma once

#include "testkit/page_damage.h"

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

// An undamaged database and what is known of it, read once.
struct Pristine {
    QByteArray bytes;
    QByteArray wal; // empty when it has none
    PageMap pages;
    DatabaseRows rows;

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

// What a repair of the copy must leave, checked against the undamaged database: every row that reads comes
// back in its own table, or the damaged copy is kept beside as "<name>.DAÑADA" (with its -wal), named, and a
// loss told; no row the file does not hold (in a table none of whose pages were damaged, no row but its own;
// a row of a damaged page may come back changed, a changed key that its index still holds told); the result
// opens as the program opens it, its catalog whole; a damage that leaves every row readable loses none; a
// repair that fails leaves the copy as it was and nothing beside it. `error` when the repair failed, else
// `told`, the lines it told. The promises broken, none when every one holds.
QStringList brokenPromises(const Pristine& pristine, const DamagedCopy& copy,
                           const std::optional<rt::Error>& error, const QStringList& told);

} // namespace testkit
