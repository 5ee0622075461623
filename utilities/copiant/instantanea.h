#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace copiant {

// Copies of files of the data folder taken for a backup, each as it stood at one moment: a database is
// copied byte for byte inside a read transaction of the engine, which no writer's commit can cross (one
// under way ends first, the next waits for the copy), any other file as it is, each with its time of last
// change. They lie in a hidden folder of the data folder, removed when the object goes (or, after a stop,
// by QuitaRestos), so that the archiver reads them and never the live files.
class Instantanea {
public:
    // `ficheros`: bare names of files of `carpetaDatos`. A database the engine cannot open raises its
    // error, naming the file.
    Instantanea(const QString& carpetaDatos, const QStringList& ficheros);

    // Ends in "/".
    QString carpeta() const { return dir_.path() + u'/'; }

private:
    QTemporaryDir dir_;
};

// The hidden work folders of a backup or a restore of `carpetaDatos` that a stopped run left (snapshots,
// extracted archives), removed; a link among them is removed as a link.
void QuitaRestos(const QString& carpetaDatos);

// A hidden work folder of this program in `carpetaDatos`, `prefijo` naming its kind (".COPIA-").
QString PlantillaTrabajo(const QString& carpetaDatos, const QString& prefijo);

} // namespace copiant
