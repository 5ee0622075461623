/*
 * Describes each path in a map, calling itself for the entries of a folder and merging their
 * results, so that nested files end up side by side under their own paths.
 */
#include "names_seen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testkit {

NamesSeen namesSeen(const QStringList& paths) {
    NamesSeen seen;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Tested first, because isDir() and exists() answer for the target of a link.
        if (info.isSymLink()) {
            seen[path] = QStringLiteral("-> ") + info.symLinkTarget();
        } else if (info.isDir()) {
            for (const QFileInfo& inside : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                    QDir::System | QDir::NoDotAndDotDot))
                seen.insert(namesSeen({inside.filePath()}));
        } else if (info.exists()) {
            // A file of 1048576 bytes or more, or one that does not open, keeps its size alone; a
            // readable one of 5 bytes gives "5", a space and the digest.
            seen[path] = QString::number(info.size());
            QFile file(path);
            if (info.size() < (1 << 20) && file.open(QIODevice::ReadOnly))
                seen[path] +=
                    u' ' + QString::fromLatin1(
                               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        }
    }
    return seen;
}

} // namespace testkit
