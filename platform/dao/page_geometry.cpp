#include "page_geometry.h"

#include "page_format.h"

#include <map>
#include <optional>

namespace dao::detail {
namespace {

// Pages read of each size: enough to tell the sizes apart, few enough to cost nothing.
constexpr int kSampled = 48;

// How one page reads at a size: not as a tree page at all, or as one whose cells and free blocks end at
// `end` (0 when none of them tells where the usable part ends).
struct Reading {
    bool tree = false;
    int end = 0;
};

Reading readAs(const QByteArray& page, int size, int header) {
    Reading reading;
    if (page.size() < header + 12) return reading;
    const quint8 kind = quint8(page[header]);
    if (kind != 2 && kind != 5 && kind != 10 && kind != 13) return reading;
    const bool leaf = kind >= 10;
    const int cells = int(bigEndian(page, header + 3, 2));
    const int pointers = header + (leaf ? 8 : 12);
    const int cellsFrom = pointers + 2 * cells;
    const int content = int(bigEndian(page, header + 5, 2));
    const int firstFree = int(bigEndian(page, header + 1, 2));
    if (cellsFrom > size || (content != 0 && (content > size || (cells > 0 && content < cellsFrom))) ||
        (firstFree != 0 && (firstFree < cellsFrom || firstFree >= size)))
        return reading;
    int end = 0;
    for (int i = 0; i < cells && pointers + 2 * i + 2 <= page.size(); ++i) {
        qsizetype at = bigEndian(page, pointers + 2 * i, 2);
        if (at < cellsFrom || at >= size) return reading;
        if (at >= page.size()) continue;
        if (kind == 5) {
            at += 4;
            if (!varint(page, at)) continue;
        } else {
            if (kind == 2) at += 4;
            const std::optional<qint64> payload = varint(page, at);
            if (!payload || (kind == 13 && !varint(page, at))) continue;
            // Only a payload that stays on the page whatever the reserved bytes tells where the cell ends.
            const qint64 leastUsable = std::max(size - 255, 480);
            const qint64 surelyLocal = kind == 13 ? leastUsable - 35 : (leastUsable - 12) * 64 / 255 - 23;
            if (*payload < 0 || *payload > surelyLocal) continue;
            at += qsizetype(*payload);
        }
        if (at > size) return reading;
        end = std::max(end, int(at));
    }
    for (int block = firstFree, hops = 0; block != 0 && hops < size / 4; ++hops) {
        if (block + 4 > page.size()) break;
        const int blockEnd = block + int(bigEndian(page, block + 2, 2));
        if (blockEnd > size) return reading;
        end = std::max(end, blockEnd);
        const int next = int(bigEndian(page, block, 2));
        if (next != 0 && next <= block) break;
        block = next;
    }
    reading.tree = true;
    reading.end = end;
    return reading;
}

// How well the pages fit a size: the pages that read as tree pages ending where the usable part does, of
// those read; the reserved bytes they agree on.
struct Fit {
    double share = 0;
    int reserved = 0;
};

Fit fitOf(const std::function<QByteArray(qint64, qint64)>& read, qint64 size, int pageSize,
          int headerReserved) {
    const qint64 pages = (size + pageSize - 1) / pageSize;
    const qint64 step = std::max<qint64>(1, pages / kSampled);
    std::vector<Reading> readings;
    for (qint64 page = 0; page < pages && int(readings.size()) < kSampled; page += step)
        readings.push_back(readAs(read(page * pageSize, pageSize), pageSize, page == 0 ? 100 : 0));
    std::map<int, int>
        ends; // the usable size each page tells, a few bytes short where a cell's end was freed
    for (const Reading& r : readings)
        if (r.tree && r.end > 0) ++ends[r.end];
    Fit fit;
    int usable = pageSize - headerReserved;
    int best = 0;
    for (const auto& [end, count] : ends) {
        int near = 0;
        for (auto it = ends.lower_bound(end - 3); it != ends.end() && it->first <= end; ++it)
            near += it->second;
        if (near >= best) {
            best = near;
            usable = end;
        }
    }
    fit.reserved = pageSize - usable;
    if (fit.reserved < 0 || fit.reserved > 255 || usable < 480) return {};
    int fitting = 0;
    for (const Reading& r : readings)
        if (r.tree && (r.end == 0 || (r.end <= usable && r.end >= usable - 3))) ++fitting;
    fit.share = readings.empty() ? 0 : double(fitting) / double(readings.size());
    return fit;
}

} // namespace

PageGeometry findGeometry(const std::function<QByteArray(qint64, qint64)>& read, qint64 size,
                          int headerPageSize, int headerReserved) {
    PageGeometry found;
    double best = 0;
    for (int pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        const Fit fit = fitOf(read, size, pageSize, headerReserved);
        // Ties go to the header's size, then to the smaller.
        if (fit.share > best + 1e-9 ||
            (fit.share > 0 && fit.share >= best - 1e-9 && pageSize == headerPageSize)) {
            best = fit.share;
            found = {pageSize, pageSize - fit.reserved};
        }
    }
    return found;
}

} // namespace dao::detail
