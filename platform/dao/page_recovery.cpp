#include "page_recovery.h"

#include <algorithm>
#include <set>

namespace dao::detail {
namespace {

// Walks the pages of files on behalf of trees, each page given to the first tree that reaches it.
class Walker {
public:
    explicit Walker(const PageFile& file) : file_(file), owner_(file.pageCount() + 1, 0) {}

    // The rows of the tree from `root` on: every page of its kind that reads, around those that do not.
    TreeRows walk(quint32 root, bool table) {
        TreeRows tree;
        std::vector<quint32> pending{root};
        while (!pending.empty()) {
            const quint32 number = pending.back();
            pending.pop_back();
            if (number >= owner_.size() || owner_[number] != 0) {
                tree.whole = false;
                continue;
            }
            const std::optional<TreePage> page = file_.page(number);
            if (!page || page->isTable() != table) {
                tree.whole = false;
                continue;
            }
            take(*page, number, root, tree);
            pending.insert(pending.end(), page->children.rbegin(), page->children.rend());
        }
        return tree;
    }

    // The pages of tables that no walk reached, by the topmost of them above each: each group holds what
    // one lost part of a tree held.
    std::vector<TreeRows> orphans() {
        std::map<quint32, quint32> parent;
        std::vector<quint32> found;
        for (quint32 number = 2; number < owner_.size(); ++number) {
            if (owner_[number] != 0) continue;
            const std::optional<TreePage> page = file_.page(number);
            if (!page || !page->isTable()) continue;
            found.push_back(number);
            for (const quint32 child : page->children)
                if (child < owner_.size() && owner_[child] == 0) parent.emplace(child, number);
        }
        std::map<quint32, TreeRows> byTop;
        for (const quint32 number : found) {
            quint32 top = number;
            std::set<quint32> seen{top};
            for (auto it = parent.find(top); it != parent.end() && seen.insert(it->second).second;
                 it = parent.find(top))
                top = it->second;
            if (owner_[top] == 0) byTop[top] = walk(top, true);
        }
        std::vector<TreeRows> groups;
        for (auto& [top, rows] : byTop)
            if (!rows.rows.empty()) groups.push_back(std::move(rows));
        return groups;
    }

private:
    void take(const TreePage& page, quint32 number, quint32 root, TreeRows& tree) {
        owner_[number] = root;
        for (const quint32 o : page.overflow)
            if (o < owner_.size()) owner_[o] = root;
        if (!page.whole) tree.whole = false;
        for (const PageRow& row : page.rows)
            if (!tree.rows.emplace(row.rowid, row.values).second) tree.whole = false;
    }

    const PageFile& file_;
    std::vector<quint32> owner_; // the root of the tree each page was given to; 0 for none yet
};

// Whether every row of the group is free to go into the table: its rowid not taken, its values fitting.
bool belongs(const TreeRows& group, const SchemaEntry& table, const TreeRows& rows, const TableShapes& shapes) {
    for (const auto& [rowid, values] : group.rows)
        if (rows.rows.count(rowid) || !shapes.fits(table, values)) return false;
    return true;
}

bool same(const StoredValue& a, const StoredValue& b) {
    return a.kind == b.kind && a.integer == b.integer && a.real == b.real && a.bytes == b.bytes;
}

// The columns an index's definition names, in its key's order: `CREATE INDEX "x" ON "t" ("a", "b") ...`.
QStringList keyColumns(const QString& sql) {
    const qsizetype open = sql.indexOf(u'(');
    const qsizetype close = sql.indexOf(u')', open);
    if (open < 0 || close < 0) return {};
    QStringList columns;
    for (QString column : sql.mid(open + 1, close - open - 1).split(u',')) {
        column = column.trimmed();
        if (column.startsWith(u'"') && column.endsWith(u'"') && column.size() >= 2)
            column = column.mid(1, column.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        columns << column;
    }
    return columns;
}

// One index of a table: the positions in the table's rows of its key's columns, and its entries.
struct KeyOf {
    std::vector<int> positions;
    const TreeRows* entries;

    // Whether the index holds the row under its rowid with its key.
    bool holds(qint64 rowid, const std::vector<StoredValue>& row) const {
        const auto it = entries->rows.find(rowid);
        if (it == entries->rows.end() || it->second.size() < positions.size()) return false;
        const StoredValue none;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const std::size_t at = std::size_t(positions[k]);
            if (!same(it->second[k], at < row.size() ? row[at] : none)) return false;
        }
        return true;
    }
};

} // namespace

PageRecovery recoverPages(const PageFile& file, const TableShapes& shapes) {
    PageRecovery recovery;
    Walker walker(file);
    const TreeRows schema = walker.walk(1, true);
    recovery.schemaWhole = schema.whole;
    for (const auto& [rowid, values] : schema.rows) {
        if (values.size() < 5 || values[3].kind != StoredValue::Kind::Integer) continue;
        recovery.schema.push_back({values[0].text(), values[1].text(), values[2].text(),
                                   quint32(values[3].integer), values[4].text()});
    }
    std::vector<const SchemaEntry*> tables;
    for (const SchemaEntry& entry : recovery.schema) {
        if (entry.root < 2 || recovery.trees.count(entry.root)) continue;
        const bool table = entry.type == QLatin1String("table");
        recovery.trees[entry.root] = walker.walk(entry.root, table);
        if (table) tables.push_back(&entry);
    }
    // Each table's indexes: what they hold is what the table held when the file was last written.
    std::map<const SchemaEntry*, std::vector<KeyOf>> keys;
    std::map<const SchemaEntry*, const TreeRows*> wholeIndex;
    for (const SchemaEntry* table : tables) {
        const QStringList columns = shapes.columns(*table);
        for (const SchemaEntry& index : recovery.schema) {
            if (index.type != QLatin1String("index") ||
                index.table.compare(table->name, Qt::CaseInsensitive) != 0 || !recovery.trees.count(index.root))
                continue;
            KeyOf key{{}, &recovery.trees[index.root]};
            for (const QString& column : keyColumns(index.sql)) {
                const auto at = std::find_if(columns.begin(), columns.end(), [&](const QString& c) {
                    return c.compare(column, Qt::CaseInsensitive) == 0;
                });
                key.positions.push_back(at == columns.end() ? -1 : int(at - columns.begin()));
            }
            if (key.positions.empty() ||
                std::find(key.positions.begin(), key.positions.end(), -1) != key.positions.end())
                continue;
            keys[table].push_back(key);
            // A partial index holds only some of the rows: its WHERE says so.
            if (key.entries->whole && !index.sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive))
                wholeIndex[table] = key.entries;
        }
    }
    for (TreeRows& group : walker.orphans()) {
        std::vector<std::pair<const SchemaEntry*, qint64>> fitting;
        for (const SchemaEntry* table : tables) {
            const TreeRows& rows = recovery.trees[table->root];
            if (rows.whole || !belongs(group, *table, rows, shapes)) continue;
            qint64 held = 0;
            for (const auto& [rowid, values] : group.rows)
                for (const KeyOf& key : keys[table])
                    if (key.holds(rowid, values)) {
                        ++held;
                        break;
                    }
            fitting.emplace_back(table, held);
        }
        const SchemaEntry* chosen = nullptr;
        qint64 best = 0;
        for (const auto& [table, held] : fitting) {
            if (held > best) {
                chosen = table;
                best = held;
            } else if (held == best && best > 0) {
                chosen = nullptr;
            }
        }
        // Rows no index tells the table of go to the one damaged table they fit, unless a definition may be
        // lost, whose table could be theirs.
        if (!chosen && best == 0 && fitting.size() == 1 && recovery.schemaWhole) chosen = fitting.front().first;
        if (chosen) {
            recovery.trees[chosen->root].rows.insert(group.rows.begin(), group.rows.end());
        } else {
            PageRecovery::Unplaced unplaced{std::move(group), {}};
            for (const auto& [table, held] : fitting) unplaced.couldBe << table->name;
            recovery.unplaced.push_back(std::move(unplaced));
        }
    }
    for (const SchemaEntry* table : tables) {
        const TreeRows& rows = recovery.trees[table->root];
        if (rows.whole) continue;
        qint64 missing = -1;
        if (const TreeRows* index = wholeIndex[table]) {
            missing = 0;
            for (const auto& entry : index->rows) missing += rows.rows.count(entry.first) ? 0 : 1;
        }
        recovery.lost[table->root] = missing;
    }
    return recovery;
}

void placeInLostTables(PageRecovery& recovery, const std::vector<SchemaEntry>& lost,
                       const TableShapes& shapes) {
    std::vector<PageRecovery::Unplaced> still;
    for (PageRecovery::Unplaced& group : recovery.unplaced) {
        const SchemaEntry* only = nullptr;
        for (const SchemaEntry& table : lost)
            if (belongs(group.rows, table, recovery.lostTables[table.name], shapes)) {
                only = &table;
                group.couldBe << table.name;
            }
        if (only && group.couldBe.size() == 1)
            recovery.lostTables[only->name].rows.merge(group.rows.rows);
        else
            still.push_back(std::move(group));
    }
    recovery.unplaced = std::move(still);
}

} // namespace dao::detail
