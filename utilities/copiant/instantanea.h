#pragma once

#include "platform/files/run_folder.h"

#include <QString>
#include <QStringList>

namespace copiant {

// Whether a file of the data folder is a database of the engine, by its name.
bool esBase(const QString& nombre);

// Copies of files of the data folder taken for a backup, each as it stood at one moment: a database is
// copied byte for byte inside a read transaction of the engine, which no writer's commit can cross (one
// under way ends first, the next waits for the copy, dao::SnapshotDatabase), and its copy given the engine's
// full check (dao::DBEngine::CheckDatabase); any other file is copied as it is, each with its time of last
// change. They lie in a run folder of the data folder (files::RunFolder), removed when the object goes, so
// that the archiver reads them and never the live files.
class Instantanea {
public:
    // `ficheros`: bare names of files of `carpetaDatos`. A database the engine finds damaged, its copy or the
    // file itself, is named in danadas(); a file that cannot be copied otherwise (a database busy beyond the
    // wait, a file that is a link, a copy the folder refuses or has no room for) raises its error, naming the
    // file.
    Instantanea(const QString& carpetaDatos, const QStringList& ficheros);

    // Ends in "/".
    const QString& carpeta() const { return dir_.path(); }
    // The damaged databases among the files, by their names: copies of them are no backup.
    const QStringList& danadas() const { return danadas_; }

private:
    files::RunFolder dir_;
    QStringList danadas_;
};

} // namespace copiant
