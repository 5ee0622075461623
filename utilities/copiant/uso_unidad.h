#pragma once

#include "platform/files/folder_placement.h"
#include "platform/files/posix_file.h"
#include "platform/system/folder_use.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace copiant {

// The file of a drive folder that a backup holds alone while it writes there, and a restore while it reads
// the archives, from whatever data folder or machine it runs: two backups into one drive folder would share
// its work folder, and a restore beside a backup would read the archives of two runs.
inline constexpr const char* kUsoUnidad = ".COPIAS.USO";

// The notes a drive folder's steps leave: those of a backup's placement of its archives, which name the
// groups' archives, a tax-forms year's whatever its year and the three of a company alone.
files::DriveNotes NotasUnidad();

// A backup's hold on the drive folder, tried once without waiting; let go when the object goes.
class UsoUnidad {
public:
    explicit UsoUnidad(const QString& carpetaUnidad);

    bool tomado() const { return uso_.held(); }
    bool ocupado() const { return uso_.heldByAnother(); }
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

// The sentence that tells a backup stopped in the drive folder with its archives half placed, which this
// program cannot finish nor undo there: the folder letting it only read (files::halfDonePlacement), or its
// note not one to act on (files::unfinishedPlacement, which names which archives are of which backup): who
// left it, what it left and what to do. Empty when there is none.
QString CopiaAMedias(const QString& carpetaUnidad);

// A restore's hold on the drive folder while it reads the archives, as a backup holds it to place them: no
// backup places archives there meanwhile, and the archives read are those of one run.
class LecturaUnidad {
public:
    // Takes the drive's use alone, tried once, and finishes or undoes first what a stopped backup left there
    // (UsoUnidad::limpia). On a drive folder this program may only read, the use is held through its file,
    // read, where there is one. Raises, before anything is read and saying that nothing was restored, 70:
    // when another backup or restore uses the folder; when a run another user stopped there cannot be
    // finished (files::DriveNotes::othersRun); when the drive, read only, keeps a backup stopped half-way
    // (CopiaAMedias); and when the use cannot be taken of a folder that could be written.
    explicit LecturaUnidad(const QString& carpetaUnidad);
    LecturaUnidad(const LecturaUnidad&) = delete;
    LecturaUnidad& operator=(const LecturaUnidad&) = delete;

    // The notes on the drive set aside as it was taken, to be told.
    const QStringList& apartadas() const { return apartadas_; }

private:
    UsoUnidad uso_;
    std::unique_ptr<files::PosixFile> lectura_;
    QStringList apartadas_;
};

} // namespace copiant
