#include "page_recovery.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace dao::detail {
namespace {

constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
constexpr qint64 kHighest = std::numeric_limits<qint64>::max();

// A row of the schema table: its type, name, table, root page and definition.
bool isDefinition(const std::vector<StoredValue>& values) {
    if (values.size() != 5) return false;
    for (const int i : {0, 1, 2})
        if (values[std::size_t(i)].kind != StoredValue::Kind::Text) return false;
    const QByteArray& type = values[0].bytes;
    return (type == "table" || type == "index" || type == "view" || type == "trigger") &&
           values[3].kind == StoredValue::Kind::Integer &&
           (values[4].kind == StoredValue::Kind::Text || values[4].kind == StoredValue::Kind::Null);
}

PageChoice goesTo(int table) {
    PageChoice choice;
    choice.table = table;
    return choice;
}

// What one candidate makes of a page's rows.
struct Count {
    qint64 fit = 0, exact = 0, bounded = 0;
    std::optional<qint64> held, taken, present;
};

} // namespace

PageWalk::PageWalk(const PageFile& file)
    : file_(file), state_(file.pageCount() + 1, 0), reachedBy_(file.pageCount() + 1, 0) {
    readDefinitions();
}

std::vector<quint32> PageWalk::reachersOf(quint32 page) const {
    std::vector<quint32> roots;
    if (reachedBy_[page] != 0) roots.push_back(reachedBy_[page]);
    for (auto [again, end] = reachedAgain_.equal_range(page); again != end; ++again)
        roots.push_back(again->second);
    return roots;
}

Tree PageWalk::walk(quint32 root, bool table, const Visit& each) {
    Tree tree;
    const bool first = walked_.insert(root).second;
    std::vector<bool> visited(state_.size(), false);
    struct Step {
        quint32 page;
        qint64 low, high;
    };
    std::vector<Step> pending{{root, kLowest, kHighest}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        // A root past the end is a damaged definition's; a page met twice in one walk closes a loop that a
        // damaged pointer made.
        if (step.page >= visited.size() || visited[step.page]) {
            tree.whole = false;
            continue;
        }
        visited[step.page] = true;
        const std::optional<TreePage> page = file_.page(step.page, !table);
        if (!page || page->isTable() != table) {
            tree.whole = false;
            continue;
        }
        if (!page->whole) tree.whole = false;
        if (page->pastTheEnd) pastTheEnd_ = true;
        if (first) {
            state_[step.page] |= kReached;
            if (reachedBy_[step.page] == 0)
                reachedBy_[step.page] = root;
            else
                reachedAgain_.emplace(step.page, root);
        }
        if (page->isLeaf() || !table) {
            tree.pages.push_back(step.page);
            if (each) each(step.page, {root, step.low, step.high});
        }
        // Children are walked in their order: each is left the rowids above the key before it.
        for (std::size_t i = page->children.size(); i-- > 0;) {
            Step child{page->children[i], step.low, step.high};
            if (i > 0 && i - 1 < page->keys.size()) child.low = page->keys[i - 1];
            if (i < page->keys.size()) child.high = page->keys[i];
            pending.push_back(child);
        }
    }
    return tree;
}

void PageWalk::take(quint32 page, const TreePage& read) {
    state_[page] |= kTaken;
    for (const quint32 further : read.overflow)
        if (further < state_.size()) state_[further] |= kOverflow;
}

std::vector<quint32> PageWalk::untaken() const {
    std::vector<quint32> pages;
    for (quint32 number = 2; number < state_.size(); ++number) {
        const quint8 state = state_[number];
        if (state & (kTaken | kOverflow)) continue;
        const std::optional<TreePage> page = file_.page(number, false);
        if (page && page->kind == TreePage::TableLeaf) pages.push_back(number);
    }
    return pages;
}

void PageWalk::readDefinitions() {
    if (!file_.readable()) return;
    const Tree tree = walk(1, true);
    schemaWhole_ = tree.whole;
    const auto read = [&](quint32 number, bool all) {
        const std::optional<TreePage> page = file_.page(number);
        if (!page) return;
        // A leaf of another tree reached from the schema's keeps its rows for that tree.
        const auto definitions = std::count_if(page->rows.begin(), page->rows.end(),
                                               [](const PageRow& row) { return isDefinition(row.values); });
        if (page->rows.empty() || (all ? definitions < qsizetype(page->rows.size())
                                       : 2 * definitions < qsizetype(page->rows.size()))) {
            if (!all) schemaWhole_ = false;
            return;
        }
        take(number, *page);
        if (!page->whole) schemaWhole_ = false;
        for (const PageRow& row : page->rows) {
            if (!isDefinition(row.values)) continue;
            const auto& v = row.values;
            // A definition named twice is the one read first.
            const QString name = v[1].text();
            if (std::any_of(schema_.begin(), schema_.end(),
                            [&](const SchemaEntry& d) { return d.name == name; }))
                continue;
            schema_.push_back({v[0].text(), name, v[2].text(),
                               quint32(std::clamp<qint64>(v[3].integer, 0, 1 << 30)), v[4].text()});
        }
    };
    for (const quint32 page : tree.pages) read(page, false);
    if (schemaWhole_) return;
    // Leaves of definitions that no walk from the first page reached: every row on them a definition.
    for (quint32 number = 2; number < state_.size(); ++number)
        if (!(state_[number] & (kTaken | kReached)) && !file_.listedFree(number)) {
            const std::optional<TreePage> page = file_.page(number, false);
            if (page && page->kind == TreePage::TableLeaf) read(number, true);
        }
}

PageChoice choosePage(const std::vector<PageRow>& rows, const std::vector<Candidate>& candidates,
                      const PageEvidence& evidence, bool alone, bool reconsidered) {
    PageChoice choice;
    const qint64 n = qint64(rows.size());
    if (n == 0) return choice;
    std::vector<Count> counts(candidates.size());
    for (std::size_t c = 0; c < candidates.size(); ++c)
        for (const PageRow& row : rows) {
            const int fit = evidence.fit(candidates[c].table, row.values);
            counts[c].fit += fit > 0;
            counts[c].exact += fit == 2;
            counts[c].bounded += row.rowid > candidates[c].low && row.rowid <= candidates[c].high;
        }
    const auto half = [&](qint64 count) { return 2 * count >= n; };
    // How many of the rows a piece of evidence holds to, asked once a candidate.
    const auto counted = [&](std::optional<qint64>& count, std::size_t c, const auto& ask) {
        if (!count) {
            count = 0;
            for (const PageRow& row : rows) *count += ask(candidates[c].table, row.rowid, row.values);
        }
        return *count;
    };
    const auto held = [&](std::size_t c) { return counted(counts[c].held, c, evidence.held); };
    const auto taken = [&](std::size_t c) { return counted(counts[c].taken, c, evidence.taken); };
    // Of several, the one whose index holds the most rows; else the one whose columns they fill; else none.
    const auto best = [&](const std::vector<std::size_t>& of) -> std::optional<std::size_t> {
        for (const auto& measure :
             {std::function<qint64(std::size_t)>(held),
              std::function<qint64(std::size_t)>([&](std::size_t c) { return counts[c].exact; })}) {
            qint64 most = 0;
            std::vector<std::size_t> top;
            for (const std::size_t c : of) {
                const qint64 m = measure(c);
                if (m > most) {
                    most = m;
                    top = {c};
                } else if (m == most && m > 0) {
                    top.push_back(c);
                }
            }
            if (top.size() == 1) return top.front();
            if (top.size() > 1) break;
        }
        return std::nullopt;
    };
    std::vector<std::size_t> good;
    for (std::size_t c = 0; c < candidates.size(); ++c)
        if (candidates[c].reached && half(counts[c].fit) && half(counts[c].bounded)) good.push_back(c);
    if (good.size() == 1) {
        const std::size_t g = good.front();
        const bool weak = !half(counts[g].exact);
        const bool named = evidence.wholeIndex(candidates[g].table) && !half(held(g));
        if (!weak && !named) return goesTo(candidates[g].table);
        // The rows fit the tree that reached them only loosely, or its index names few of them: once every
        // tree has its pages, the one other table that lost rows and whose index names more of them tells
        // whose they are.
        if (!reconsidered) {
            PageChoice doubtful = goesTo(candidates[g].table);
            doubtful.doubtful = true;
            return doubtful;
        }
        // Or whose index names as many, and whose columns they fill where they fit the tree's only loosely.
        std::vector<std::size_t> others;
        for (std::size_t c = 0; c < candidates.size(); ++c)
            if (c != g && candidates[c].open && half(counts[c].fit) && taken(c) == 0 && half(held(c)) &&
                (held(c) > held(g) || (weak && held(c) == held(g) && half(counts[c].exact))))
                others.push_back(c);
        if (const auto other = best(others)) return goesTo(candidates[*other].table);
        if (!(weak && evidence.wholeIndex(candidates[g].table) && held(g) == 0))
            return goesTo(candidates[g].table);
    } else if (good.size() > 1) {
        if (const auto one = best(good)) return goesTo(candidates[*one].table);
        for (const std::size_t c : good) choice.between.push_back(candidates[c].table);
        return choice;
    }
    // No tree that reached it takes it: a table that lost rows may, where its index or its shape alone says
    // so.
    // Rows that fill fewer columns than a table has are its own only where no table's columns they fill, or
    // its index holds them.
    const bool fillSome =
        std::any_of(counts.begin(), counts.end(), [&](const Count& c) { return half(c.exact); });
    std::vector<std::size_t> viable;
    for (std::size_t c = 0; c < candidates.size(); ++c)
        if (candidates[c].open && half(counts[c].fit) &&
            (half(counts[c].exact) || !fillSome || held(c) > 0) && taken(c) == 0 &&
            !(evidence.wholeIndex(candidates[c].table) && held(c) == 0))
            viable.push_back(c);
    if (const auto one = best(viable); one && held(*one) > 0) return goesTo(candidates[*one].table);
    if (viable.size() == 1 && alone) return goesTo(candidates[viable.front()].table);
    if (!viable.empty()) {
        for (const std::size_t c : viable) choice.between.push_back(candidates[c].table);
        return choice;
    }
    // A page that no table can take and whose rows a table holds already, each as it is, is a copy of one
    // given: nothing of it is lost.
    for (std::size_t c = 0; c < candidates.size(); ++c)
        if (half(counts[c].fit) && counted(counts[c].present, c, evidence.present) == n) {
            choice.stale = true;
            return choice;
        }
    bool fitsAny = false;
    choice.stale = true;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (!half(counts[c].fit)) continue;
        fitsAny = true;
        if (!evidence.wholeIndex(candidates[c].table) || (held(c) > 0 && 2 * taken(c) < n))
            choice.stale = false;
    }
    choice.stale = choice.stale && fitsAny;
    return choice;
}

} // namespace dao::detail
