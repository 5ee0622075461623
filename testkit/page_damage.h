#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace testkit {

// Bytes that choose a damage: a fuzzer's input, or a generator's. Past their end every choice is the first.
class Draw {
public:
    explicit Draw(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // A number in [0, n); 0 when n is 0.
    quint32 below(quint32 n);
    QByteArray bytes(int n);

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// The pages of an undamaged database file by what they hold, as SQLite's page list gives them.
struct PageMap {
    int pageSize = 0;
    int pageCount = 0;
    std::map<int, QString> owner;       // the table or index whose tree holds the page; sqlite_schema too
    std::map<int, QString> kind;        // "leaf", "internal" or "overflow"
    std::map<QString, QString> tableOf; // of each index, and of each table itself
    std::vector<int> freeTrunks;        // the pages of the free list that list the others
    std::set<int> inWal;                // the pages a -wal beside the file holds newer bytes of
    std::set<QString> uniquelyKeyed;    // the tables a unique index keys

    static PageMap of(const QString& file);
    // The pages of that kind whose owner passes `which`.
    std::vector<int> pages(const QString& kind, bool (*which)(const QString& owner, const PageMap&)) const;
};

// One damage of a database file and its -wal: what was done, told for a failure, and whether every row still
// reads on some page of the file, so that a repair must give every one of them back.
struct Damage {
    QStringList done;
    bool lossless = true;
    // The pages written so far, those another page's bytes were moved onto, and those the free list was made
    // to name: a later damage of one of them may hit what the page holds now, not what it held.
    std::set<int> written, moved, named;
};

// Damages the bytes of a database file as drawn, with one of the kinds a failing disk, a crash or a tool
// leaves: a field of its header, bytes of a leaf, of an index, of a page above leaves, of the definitions or
// of a memo's further pages, its free list pointing into live pages, a leaf reached from two trees, two pages
// swapped, its end cut off, a page of the definitions or a memo's further page lost (its bytes zeros), a row
// of a table a unique index keys given the key of another row of its leaf.
void damageDrawn(QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage);

// The kinds of damage damageDrawn draws among, in the order it draws them.
enum class DamageKind : quint8 {
    Header,
    Leaf,
    Index,
    Interior,
    FreeList,
    Definitions,
    Overflow,
    Cut,
    Swap,
    TwoTrees,
    LostDefinitions,
    LostOverflow,
    RepeatedKey,
    Kinds
};

// The same damage with its kind chosen rather than drawn.
void damageOfKind(DamageKind kind, QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage);

// The bytes that make damageDrawn damage `page` with `kind` (one of the kinds that begin by drawing a page),
// then draw the rest of that damage from `rest`: the seed of a generated case or of the fuzzer's corpus. None
// when that kind is never drawn on that page.
QByteArray drawnOn(const PageMap& pages, DamageKind kind, int page, const QByteArray& rest = {});

} // namespace testkit
