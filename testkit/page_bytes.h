#pragma once

#include <QByteArray>
#include <optional>

namespace testkit {

// A big-endian number of `length` bytes of a page from `at`; past the end of a file cut short a byte reads
// as 0.
inline quint32 bigEndian(const QByteArray& bytes, qsizetype at, int length) {
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | (at + i < bytes.size() ? quint8(bytes[at + i]) : 0);
    return value;
}

// A variable-length number of SQLite's format at `at`, which it moves past it; none past the end.
inline std::optional<qint64> varint(const QByteArray& bytes, qsizetype& at) {
    qint64 value = 0;
    for (int i = 0; i < 9 && at < bytes.size(); ++i) {
        const quint8 byte = quint8(bytes[at++]);
        if (i == 8) return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

} // namespace testkit
