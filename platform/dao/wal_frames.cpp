/*
 * Reads a -wal file once, in the constructor, and builds a map from page number to the offset of
 * that page's last committed content. Frames are gathered as pending and enter the map when a
 * commit frame closes them, so an unfinished transaction at the end leaves no trace. contentOf
 * then answers from the map alone.
 */
#include "wal_frames.h"

#include "page_format.h"

#include <vector>

namespace dao::detail {
namespace {

constexpr int kHeader = 32;
constexpr int kFrameHeader = 24;

// SQLite's checksum of the -wal, over `length` bytes (a multiple of 8) from `at`, carried on from `sums`.
void addChecksum(const QByteArray& bytes, qsizetype at, qsizetype length, bool bigEndianWords,
                 quint32 (&sums)[2]) {
    const auto word = [&](qsizetype i) {
        const auto b = [&](int k) { return quint32(quint8(bytes[i + k])); };
        return bigEndianWords ? (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3)
                              : (b(3) << 24) | (b(2) << 16) | (b(1) << 8) | b(0);
    };
    for (qsizetype i = at; i < at + length; i += 8) {
        // Each sum feeds the other, so the order counts: from 0 and 0, the words 1 and 2 give 1,
        // then 2 + 1 = 3.
        sums[0] += word(i) + sums[1];
        sums[1] += word(i + 4) + sums[0];
    }
}

} // namespace

WalFrames::WalFrames(const Reader& read, qint64 size, int pageSize) {
    const QByteArray header = read(0, kHeader);
    if (header.size() < kHeader) return;
    const quint32 magic = bigEndian(header, 0, 4);
    if ((magic & ~1u) != 0x377f0682u || int(bigEndian(header, 8, 4)) != pageSize) return;
    // The lowest bit of the magic number tells the byte order of the checksummed words; the header
    // fields themselves are big-endian either way.
    const bool bigEndianWords = magic & 1;
    quint32 sums[2] = {0, 0};
    addChecksum(header, 0, 24, bigEndianWords, sums);
    if (sums[0] != bigEndian(header, 24, 4) || sums[1] != bigEndian(header, 28, 4)) return;
    // The frames of the commits so far, applied at each commit's end.
    std::vector<std::pair<quint32, qint64>> pending;
    // With pages of 4096 bytes, frames start at 32, 4152 and so on, the first content at 56. A
    // frame cut short by the file's end is left out.
    for (qint64 at = kHeader; at + kFrameHeader + pageSize <= size; at += kFrameHeader + pageSize) {
        const QByteArray frame = read(at, kFrameHeader + pageSize);
        if (frame.size() < kFrameHeader + pageSize || frame.mid(8, 8) != header.mid(16, 8)) break;
        addChecksum(frame, 0, 8, bigEndianWords, sums);
        // The sums run on from the frame before, so one bad frame ends the reading for all that
        // follow.
        addChecksum(frame, kFrameHeader, pageSize, bigEndianWords, sums);
        if (sums[0] != bigEndian(frame, 16, 4) || sums[1] != bigEndian(frame, 20, 4)) break;
        const quint32 page = bigEndian(frame, 0, 4);
        if (page == 0) break;
        pending.emplace_back(page, at + kFrameHeader);
        if (const quint32 commit = bigEndian(frame, 4, 4)) {
            // Later frames overwrite earlier ones, leaving the newest copy of a page.
            for (const auto& [number, content] : pending) latest_[number] = content;
            pending.clear();
            pages_ = commit;
        }
    }
}

qint64 WalFrames::contentOf(quint32 page) const {
    const auto found = latest_.find(page);
    // A page past the last commit's size was cut off by a shrinking database, though an older
    // frame may still hold it.
    return found == latest_.end() || page > pages_ ? -1 : found->second;
}

} // namespace dao::detail
