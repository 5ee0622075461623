#pragma once

#include "utilities/copiant/grupos_copia.h"
#include "utilities/copiant/marcha.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace copiant {

// What a backup run made: the archives written (their paths on the drive), those left out because no file
// of the data folder matched their masks, and among these the ones whose archive of an earlier run was
// removed from the drive, so that no restore brings back files that are gone.
struct CopiasHechas {
    QStringList hechas;
    QStringList sinFicheros;
    QStringList borradas;
    // The sentences that tell the notes on the drive that were no whole note of a backup's own archives, set
    // aside and not acted on (files::DriveNotes).
    QStringList apartadas;
    // The archives not made because databases they would hold are damaged (Instantanea): the drive keeps
    // the archive of an earlier run, `anterior` (its path; empty when there is none).
    struct Danada {
        QString archivo;
        QStringList bases;
        QString anterior;
    };
    std::vector<Danada> danadas;
};

// The archives among `copias` that no file of the data folder matches, and the paths of those among them that
// lie in the drive folder from an earlier run: a backup removes these (HazCopias).
struct SinFicheros {
    QStringList copias;
    QStringList enUnidad;
};
SinFicheros CopiasSinFicheros(const QString& carpetaDatos, const QString& carpetaUnidad,
                              const std::vector<Copia>& copias);

// Backs up: every archive is made in the drive folder's work folder from copies of the data files taken at
// one moment of the data folder, every database as it stood between two commits, with the commits of its
// -wal, and found sound by the engine's full check (Instantanea; an archive that would hold a damaged one is
// not made, and the drive keeps its earlier one), each archive tested, and the archives made take the place
// of those of the same names together, the earlier archives of groups left with no files removed in the same
// step, so that a run that fails, stops half-way or is cancelled leaves the drive's archives as they were.
// Only the archives the run made are placed, each as it was made: a file another account put among them
// refuses the run by name (files::placeWorkFolder). A drive folder that cannot be written, or that another
// backup is writing (UsoUnidad), is refused first, naming it; what a stopped backup left there is completed,
// from whatever data folder it ran: a note on the drive is acted on only when it is whole, names the backups'
// archives alone and matches them; any other is set aside and told. A failure raises its error, naming the
// archive and what the archiver said.
CopiasHechas HazCopias(const QString& carpetaDatos, const QString& carpetaUnidad,
                       const std::vector<Copia>& copias, Marcha& marcha);

// The archives of the drive folder among `copias` (by their names, found without regard to case), each
// with its path, the names of those missing, and the paths of those there that are of no user of the folder
// (CopiaDeLaUnidad), which are not restored.
struct CopiasEnUnidad {
    std::vector<Copia> presentes;
    QStringList ausentes;
    QStringList ajenas;
};
CopiasEnUnidad BuscaCopias(const QString& carpetaUnidad, const std::vector<Copia>& copias);

// What a restore of archives will do, read from their headers before anything is extracted: for each, the
// files it puts in place (those matching its masks) and those it brings that are left out. A file that
// several archives hold is taken from the newest archive.
struct PlanRestauracion {
    struct Archivo {
        QString ruta;
        QDateTime fecha;
        QStringList coloca;
        QStringList fuera;
    };
    std::vector<Archivo> archivos;
    // A file that a later archive in the run, an older one, would have put in place of a newer archive's
    // copy: the user is asked, the newer one's is restored.
    struct Repetido {
        QString fichero;
        QString reciente;
        QDateTime fechaReciente;
        QString antigua;
        QDateTime fechaAntigua;
    };
    std::vector<Repetido> repetidos;
};
// `copias`: the archives (paths) in the order of the run, with their masks. A member whose name is no plain
// file name, or that is a link, is refused with 75 naming it (CompruebaMiembros), as is an archive that
// cannot be read.
PlanRestauracion PlaneaRestauracion(const std::vector<Copia>& copias);

// The plan narrowed to the files named (without regard to case), the others left as they are in the data
// folder; an archive left with none to place is not read.
PlanRestauracion SoloFicheros(PlanRestauracion plan, const QStringList& ficheros);

// Restores as planned: each archive is extracted whole into a work folder of the data folder, with no lock
// held while the archiver runs; the files to put in place are checked (each database must open), and only
// then, under ExclusionDatos, put in place of the data folder's together (files::placeWorkFolder). A
// failure or a cancel leaves the data folder as it was; a stop once the files are noted is finished by the
// next start (CompletaPendientes). Returns the files put in place; `apartadas` gets the sentences that tell
// what stood in place of the placement's note and was set aside first (files::completePlacement).
QStringList RestauraCopias(const QString& carpetaDatos, const PlanRestauracion& plan, Marcha& marcha,
                           QStringList* apartadas = nullptr);

// What a backup or a restore that stopped left: a restore noted is finished, one that was not is undone
// (files::completeStoppedRestore), the work folders of the data folder removed, and those of the drive folder
// (when it has one) unless a backup is writing there, its noted placement completed whoever left it. A note
// on the drive that is no whole note of a backup's own archives is set aside. Returns the sentences that tell
// what was done of a restore and of such notes, and what keeps the drive from being put in order: another
// user's run, a backup stopped half-way on a drive this program may only read (CopiaAMedias), the drive's
// own failure, which is told, never raised.
QStringList CompletaPendientes(const QString& carpetaDatos, const QString& carpetaUnidad);

} // namespace copiant
