#pragma once

#include <QChar>
#include <QMap>
#include <QString>

namespace files {

// The original wrote diskette files to drive letters ("A:\DISCO.TXT"); here each letter stands for a folder
// chosen in the settings.
class DriveMap {
public:
    // `drive` is a letter in either case; an empty folder removes the letter.
    void setFolder(QChar drive, const QString& folder);
    // The folder of a letter, ending in "/", or an empty text when it has none.
    QString folder(QChar drive) const;

    // The local path of an original path. "A:\X.TXT", "a:/x.txt" and "A:X.TXT" name X.TXT in A's folder,
    // found without regard to case; a letter without a folder raises 68 (device unavailable), and a path
    // that would climb out of the folder raises 52. A path without a drive letter only has its separators
    // converted.
    QString resolve(const QString& originalPath) const;

private:
    QMap<QChar, QString> folders_;
};

} // namespace files
