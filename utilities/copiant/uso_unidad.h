#pragma once

#include "platform/files/folder_placement.h"
#include "platform/system/folder_use.h"

#include <QString>

namespace copiant {

// The file of a drive folder that a backup holds alone while it writes there, from whatever data folder or
// machine it runs: two backups into one drive folder would share its work folder.
inline constexpr const char* kUsoUnidad = ".COPIAS.USO";

// A backup's hold on the drive folder, tried once without waiting; let go when the object goes.
class UsoUnidad {
public:
    explicit UsoUnidad(const QString& carpetaUnidad);

    bool tomado() const { return uso_.held(); }
    // Raises, before anything is written, 70 naming the folder when another backup holds it, and 75 when the
    // hold could not be taken at all.
    void exige() const;
    // While held: what a backup that stopped left in the drive folder goes, its work folder (the placement
    // it had noted finished first) and the archiver's temporaries ("ARJTEMP.$01"), which no archiver of a
    // run leaves outside the work folder but a run that stopped did. A note on the drive that is none of
    // `notas`' own is set aside into it (files::completePlacement).
    void limpia(files::DriveNotes* notas) const;

private:
    QString carpeta_;
    sys::FolderUse uso_;
};

} // namespace copiant
