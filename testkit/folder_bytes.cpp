/*
 * Describes a folder as sorted lines that two moments or two folders can be compared by, and
 * copies a folder with its subfolders. Both take in hidden entries and treat a symbolic link as a
 * link, without following it.
 */
#include "testkit/folder_bytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testkit {
namespace {

constexpr QDir::Filters Everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

} // namespace

QStringList bytesUnder(const QString& folder) {
    QStringList lines;
    const QDir root(folder);
    QDirIterator entries(root.path(), Everything, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        QByteArray bytes;
        // Asked before isFile, which would answer for the link's target. A folder matches neither
        // case and gets the hash of no bytes, so an empty one still shows.
        if (entry.isSymLink()) {
            bytes = "-> " + QFile::encodeName(entry.symLinkTarget());
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("cannot be read");
        }
        lines << root.relativeFilePath(entry.filePath()) + QStringLiteral(": ") +
                     QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    // The iterator gives entries in no set order.
    lines.sort();
    return lines;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(Everything)) {
        const QString copy = to + '/' + entry.fileName();
        // Links come first because isDir follows them. The recursive call reports failure by
        // throwing, hence the plain true after it.
        const bool copied = entry.isSymLink() ? QFile::link(entry.symLinkTarget(), copy)
                            : entry.isDir()   ? (copyFolder(entry.filePath(), copy), true)
                                              : QFile::copy(entry.filePath(), copy);
        if (!copied) throw std::runtime_error("cannot copy " + entry.filePath().toStdString());
    }
}

} // namespace testkit
