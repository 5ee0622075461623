#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace copiant {

// A file an archive holds: its name, and whether it is a special file of the system that made it, a link
// (hard or symbolic) to another file, a device or a pipe, rather than a file of its own.
struct MiembroArchivo {
    QString nombre;
    bool especial = false;
};

// The files an archive holds, read from its headers (and from those of the volumes that follow it, "X.A01",
// "X.A02" ... beside it, while the one read says the set goes on), without running the archiver: a name the
// archiver mishandles must be seen before it runs. Raises 75 naming the archive when it is no archive of the
// archiver or is damaged, and naming the volume that is missing.
std::vector<MiembroArchivo> MiembrosArchivo(const QString& archivo);

// Refuses, with 75 naming the member and the archive, a member that is no plain name (a name beginning with
// a dot, on which the archiver loops for good, ".." and absolute paths) and a special one: a hard link
// restored would make two files of the data folder one, the data of one company seen in another.
void CompruebaMiembros(const QString& archivo, const std::vector<MiembroArchivo>& miembros);

// The checksum of the archiver's headers (the common CRC-32).
quint32 CrcArj(const QByteArray& bytes);

} // namespace copiant
