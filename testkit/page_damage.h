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

// The kinds of damage a failing disk, a crash or a tool leaves: a field of its header, bytes of a leaf, of an
// index, of a page above leaves, of the definitions or of a memo's further pages, its free list pointing into
// live pages, its end cut off, two pages swapped, a leaf reached from two trees.
enum class DamageKind {
    Header,
    LeafBytes,
    IndexBytes,
    InteriorBytes,
    FreeList,
    DefinitionBytes,
    OverflowBytes,
    Cut,
    Swap,
    TwoTrees
};
inline constexpr quint32 kDamageKinds = 10;

// Damages the bytes of a database file with a damage of that kind, where and how drawn.
void damageOfKind(DamageKind kind, QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage);
// The same with the kind drawn too.
void damageDrawn(QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage);

} // namespace testkit
