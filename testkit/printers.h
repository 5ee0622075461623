#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets GoogleTest show Qt texts and bytes in its failure messages. Bytes outside printable ASCII are shown
// as \xHH, so two byte strings that differ in one code-page byte are told apart at a glance.

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    static const char hex[] = "0123456789ABCDEF";
    *os << '"';
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\')
            *os << c;
        else
            *os << "\\x" << hex[byte >> 4] << hex[byte & 0xF];
    }
    *os << '"' << " (" << bytes.size() << " bytes)";
}

inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(lines[i], os);
    }
    *os << '}';
}
