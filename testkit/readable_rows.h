#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <set>
#include <vector>

namespace testkit {

// The pages of a database file as SQLite reads them: each the file's own, or the last committed frame of it
// that a -wal beside the file holds.
class PagesAsRead {
public:
    PagesAsRead(QByteArray file, const QByteArray& wal, int pageSize);

    // The page's bytes; empty for one the file does not hold.
    QByteArray page(int number) const;
    int count() const { return count_; }

private:
    QByteArray file_;
    std::map<int, QByteArray> fromWal_;
    int pageSize_;
    int count_;
};

// Where the rows of an undamaged database lie: each leaf of a table's tree, what it holds and, for each of
// its rows, its rowid and the further pages its values go on to.
struct RowPlaces {
    struct Cell {
        qint64 rowid = 0;
        std::vector<int> further;
    };
    struct Leaf {
        QString table;
        int number = 0;
        QByteArray bytes;
        std::vector<Cell> cells;
    };
    std::vector<Leaf> leaves;
    // The pages of the definitions' tree, its further pages among them.
    std::set<int> definitions;

    // Of the database `pages` holds, the leaves of the tables `owner` gives each page of (as SQLite's page
    // list names it), every page below `usable` bytes of content.
    static RowPlaces of(const PagesAsRead& pages, const std::map<int, QString>& owner,
                        const std::map<QString, QString>& tableOf, int usable);
};

// The rows of each table that a damaged copy still holds as they were: on a leaf that stands whole on some
// page of the copy (where the damage moved it too), every further page of theirs whole where it was.
std::map<QString, std::set<qint64>> readableRows(const RowPlaces& places, const PagesAsRead& pristine,
                                                 const PagesAsRead& damaged);

// Whether every page of the definitions stands in the copy as it was (the first past the file's header).
bool definitionsWhole(const RowPlaces& places, const PagesAsRead& pristine, const PagesAsRead& damaged);

} // namespace testkit
