#pragma once

#include "platform/files/run_folder.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <exception>
#include <future>
#include <vector>

namespace copiant {

// Whether a file of the data folder is a database of the engine, by its name.
bool esBase(const QString& nombre);

// Copies of files of the data folder taken for a backup, at one moment of the folder: its databases copied
// together (dao::SnapshotDatabases), so that a commit over several of them, in one archive or in several, is
// in every copy or in none, each with the commits its -wal holds; any other file copied as it is; each copy
// with its time of last change. Every copy of a database gets the engine's full check
// (dao::DBEngine::CheckDatabase), on a few threads beside what the backup does meanwhile (the archiver's
// runs), until danadas() asks for it. They lie in a run folder of the data folder (files::RunFolder), removed
// when the object goes, so that the archiver reads them and never the live files.
class Instantanea {
public:
    // `ficheros`: bare names of files of `carpetaDatos`, each once. A file that cannot be copied (a database
    // busy beyond the wait, a file that is a link, a copy the folder refuses or has no room for) raises its
    // error, naming the file; a database the engine finds damaged is told by danadas().
    Instantanea(const QString& carpetaDatos, const QStringList& ficheros);
    // Once the checks that run have ended.
    ~Instantanea();
    Instantanea(const Instantanea&) = delete;
    Instantanea& operator=(const Instantanea&) = delete;

    // Ends in "/".
    const QString& carpeta() const { return dir_.path(); }
    // The damaged databases among `ficheros` (some of those copied), by their names in their order, once
    // their checks have ended: copies of them are no backup. A copy whose check failed otherwise raises its
    // error, naming the file.
    QStringList danadas(const QStringList& ficheros);

private:
    void comprueba();

    QString carpetaDatos_;
    files::RunFolder dir_;
    // The databases copied, and what the copy or the check of each raised.
    QStringList bases_;
    std::vector<std::exception_ptr> fallos_;
    std::atomic<qsizetype> siguiente_{0};
    // Last, so that they end before anything they use goes.
    std::vector<std::future<void>> hilos_;
};

} // namespace copiant
