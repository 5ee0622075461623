#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace testkit {

// What names lead to and what they hold, read without following a link: a link by where it points, a file
// by its size and, when small, the digest of its bytes, a folder by what it holds, each entry under its own
// path. Two looks are equal when nothing was written, replaced or made there in between.
using NamesSeen = QMap<QString, QString>;
NamesSeen namesSeen(const QStringList& paths);

} // namespace testkit
