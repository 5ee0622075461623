#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace copiant {

// The names of the files an archive holds, read from its headers (and from those of the volumes that follow
// it, "X.A01", "X.A02" ... beside it, while the one read says the set goes on), without running the
// archiver: a name the archiver mishandles must be seen before it runs. Raises 75 naming the archive when it
// is no archive of the archiver or is damaged, and naming the volume that is missing.
QStringList MiembrosArchivo(const QString& archivo);

// Refuses, with 75 naming the member and the archive, a member that is no plain name: a name beginning with
// a dot (the archiver loops for good on one), ".." and absolute paths.
void CompruebaMiembros(const QString& archivo, const QStringList& miembros);

// The checksum of the archiver's headers (the common CRC-32).
quint32 CrcArj(const QByteArray& bytes);

} // namespace copiant
