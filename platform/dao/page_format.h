#pragma once

#include <QByteArray>
#include <optional>

namespace dao::detail {

// The bytes of a database file's header, which begins every file SQLite writes with the same 16 bytes.
constexpr qsizetype kFileHeader = 100;
inline bool startsAsDatabase(const QByteArray& header) {
    return header.startsWith(QByteArrayView("SQLite format 3\0", 16));
}

// The numbers of SQLite's file format: big-endian integers of one to four bytes, and its variable-length
// integers of one to nine.

inline quint32 bigEndian(const QByteArray& bytes, qsizetype at, int length) {
    quint32 value = 0;
    for (int i = 0; i < length; ++i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The variable-length integer at `at`, moving `at` past it; none where the bytes end first.
inline std::optional<qint64> varint(const QByteArray& bytes, qsizetype& at) {
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const quint8 byte = quint8(bytes[at++]);
        if (i == 8) return qint64((value << 8) | byte);
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) return qint64(value);
    }
    return std::nullopt;
}

} // namespace dao::detail
