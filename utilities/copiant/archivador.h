#pragma once

#include "utilities/copiant/marcha.h"

#include <QString>
#include <QStringList>

namespace copiant {

// The archiver's commands as the backup program gives them: "a" adds the files of a group, "A" those of a
// company, "E" extracts without paths, "T" tests an archive.
enum class Orden { Anade, AnadeEmpresa, Extrae, Prueba };

// The switches of every run: the archiver's queries answered yes (append, overwrite, room on the disk, next
// volume) and its volumes sized to the room on the drive. Its input is closed besides, so that a question
// these leave fails the run instead of waiting.
QStringList InterruptoresArchivador();

// The archiver's arguments for a command: the command, the archive, the files (bare names), the switches;
// an argument list, never a shell line, so no name is read as anything but a name.
QStringList ArgumentosArchivador(Orden orden, const QString& archivo, const QStringList& ficheros = {});

// The archive `archivo` (a path) made of `ficheros`, bare names of files of `carpeta`, the archiver run in
// that folder, then tested. A run that fails raises 75 naming the archive and what the archiver said; one
// still going past the time limit of `marcha` is killed and raises 75 saying so; one cancelled, 18.
void CreaArchivo(Orden orden, const QString& carpeta, const QStringList& ficheros, const QString& archivo,
                 const Marcha& marcha);

// Every file of the archive extracted into `carpeta`, without paths; a failure raises as CreaArchivo does.
void ExtraeArchivo(const QString& archivo, const QString& carpeta, const Marcha& marcha);

} // namespace copiant
