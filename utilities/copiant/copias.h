#pragma once

#include "utilities/copiant/grupos_copia.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace copiant {

// What a backup run made: the archives written (their paths on the drive) and those left out because no file
// of the data folder matched their masks.
struct CopiasHechas {
    QStringList hechas;
    QStringList sinFicheros;
};

// Backs up: every archive is made in the drive folder's work folder, each tested, and the archives made take
// the place of those of the same names together, so that a run that fails or stops half-way leaves the
// drive's archives as they were (files deleted since an earlier backup are not kept, as adding to the old
// archive kept them). A failure raises its error, naming the archive and what the archiver said.
CopiasHechas HazCopias(const QString& carpetaDatos, const QString& carpetaUnidad,
                       const std::vector<Copia>& copias);

// The archives of the drive folder among `nombres` (their paths, found without regard to case) and the names
// of those missing.
struct CopiasEnUnidad {
    QStringList presentes;
    QStringList ausentes;
};
CopiasEnUnidad BuscaCopias(const QString& carpetaUnidad, const QStringList& nombres);

// Restores the archives (paths), in order, a later one's file winning over an earlier one's: each is
// extracted whole into the data folder's work folder, and only when every one has been are the files put in
// place of the data folder's, together (files::placeWorkFolder). A failure leaves the data folder as it was;
// a stop once the files are noted is finished by the next start (CompletaPendientes). Refused, under
// ExclusionDatos, while the payroll program runs.
void RestauraCopias(const QString& carpetaDatos, const QStringList& archivos);

// What a backup or a restore that stopped left: a restore noted is finished, the work folders of the data
// folder and of the drive folder (when it has one) removed.
void CompletaPendientes(const QString& carpetaDatos, const QString& carpetaUnidad);

} // namespace copiant
