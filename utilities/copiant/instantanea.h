#pragma once

#include <QString>
#include <QStringList>

namespace copiant {

// Whether a file of the data folder is a database of the engine, by its name.
bool esBase(const QString& nombre);

// A hidden work folder of this program in the data folder, of a fresh name beginning with `prefijo` (its
// kind: ".COPIA-", ".RESTAURA-"); removed with what it holds when the object goes, a link in it as a link,
// or after a stop by QuitaRestos.
class CarpetaTrabajo {
public:
    // Raises the system's error when it cannot be made, naming the data folder.
    CarpetaTrabajo(const QString& carpetaDatos, const QString& prefijo);
    ~CarpetaTrabajo();
    CarpetaTrabajo(const CarpetaTrabajo&) = delete;
    CarpetaTrabajo& operator=(const CarpetaTrabajo&) = delete;

    // Ends in "/".
    const QString& ruta() const { return ruta_; }

private:
    QString ruta_;
};

// Copies of files of the data folder taken for a backup, each as it stood at one moment: a database is
// copied byte for byte inside a read transaction of the engine, which no writer's commit can cross (one
// under way ends first, the next waits for the copy), any other file as it is, each with its time of last
// change. They lie in a hidden folder of the data folder, removed when the object goes (or, after a stop,
// by QuitaRestos), so that the archiver reads them and never the live files.
class Instantanea {
public:
    // `ficheros`: bare names of files of `carpetaDatos`. A file that cannot be copied (a database the engine
    // cannot open, a copy the folder refuses or has no room for) raises its error, naming the file.
    Instantanea(const QString& carpetaDatos, const QStringList& ficheros);

    // Ends in "/".
    const QString& carpeta() const { return dir_.ruta(); }

private:
    CarpetaTrabajo dir_;
};

// The work folders of a backup or a restore of `carpetaDatos` that a stopped run left (copies, extracted
// archives), removed; a link among them is removed as a link.
void QuitaRestos(const QString& carpetaDatos);

} // namespace copiant
