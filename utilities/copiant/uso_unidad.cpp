/*
 * Keeps a drive folder to one backup or restore at a time through an exclusive hold on one file in
 * it, and deals with what a stopped backup left there. A backup takes UsoUnidad, calls exige to be
 * refused when the hold failed, then limpia, which does nothing without the hold. A restore builds
 * a LecturaUnidad, whose constructor runs the whole sequence and throws unless the archives may be
 * read. Both pass the notes of NotasUnidad to the placement functions, so that they recognise the
 * same archive names.
 */
#include "utilities/copiant/uso_unidad.h"

#include "platform/files/file_steps.h"
#include "platform/files/folder_placement.h"
#include "platform/files/path_lookup.h"
#include "platform/files/shared_access.h"
#include "platform/runtime/error.h"

#include <QDir>

namespace copiant {
namespace {

constexpr int PermisoDenegado = 70;
const QString NadaRestaurado = QStringLiteral("No se ha restaurado nada.");

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

// The reason comes as a finished sentence, since the closing one is joined to it by a blank.
[[noreturn]] void niegaRestauracion(const QString& porque) {
    throw rt::Error(PermisoDenegado, porque + u' ' + NadaRestaurado);
}

} // namespace

// A run places or removes one archive of each group, a hundred tax-forms years at most among them.
files::DriveNotes NotasUnidad() {
    return {{QStringLiteral("EMPREBAK.ARJ"), QStringLiteral("TRB??BAK.ARJ"), QStringLiteral("ZINTWBAK.ARJ"),
             QStringLiteral("NOMINBAK.ARJ"), QStringLiteral("E*.ARJ"), QStringLiteral("D*.ARJ"),
             QStringLiteral("N*.ARJ")},
            {},
            256,
            {}};
}

// A refused hold raises nothing here: it stays in uso_ for tomado, ocupado and exige to tell. The
// folder must end in its separator, because limpia joins file names straight to it.
UsoUnidad::UsoUnidad(const QString& carpetaUnidad)
    : carpeta_(carpetaUnidad),
      uso_(carpetaUnidad, QString::fromLatin1(kUsoUnidad), sys::FolderUse::Mode::Exclusive) {}

void UsoUnidad::exige() const {
    if (uso_.held()) return;
    const QString carpeta = nativa(carpeta_);
    // A folder in use is told apart from a hold that failed, because waiting helps only in the
    // first case.
    if (uso_.heldByAnother())
        throw rt::Error(
            70, QStringLiteral("Otra copia de seguridad, de este equipo o de otro, está escribiendo en "
                               "la carpeta %1 de la unidad. Espere a que termine. No se ha hecho "
                               "ninguna copia.")
                    .arg(carpeta));
    // Why, naming the file and whose it is when it is another user's.
    throw rt::Error(
        75, QStringLiteral("No se puede reservar la carpeta %1 de la unidad para la copia (%2). No "
                           "se ha hecho ninguna copia.")
                .arg(carpeta, uso_.failure().isEmpty() ? QString::fromLatin1(kUsoUnidad) : uso_.failure()));
}

void UsoUnidad::limpia(files::DriveNotes* notas) const {
    // Without the hold, the work folder and temporaries could belong to a backup still running.
    if (!uso_.held()) return;
    files::completePlacement(carpeta_, notas);
    for (const QString& temporal : files::filesMatching(carpeta_, {QStringLiteral("ARJTEMP.$*")}))
        files::removeFile(carpeta_ + temporal);
}

QString CopiaAMedias(const QString& carpetaUnidad) {
    // One that cannot be finished from anywhere.
    if (const QString sinTerminar = files::unfinishedPlacement(carpetaUnidad, NotasUnidad());
        !sinTerminar.isEmpty())
        return sinTerminar;
    const QStringList dejado = files::halfDonePlacement(carpetaUnidad, NotasUnidad());
    // Past this point the list has a first path, which the message needs to name the owner.
    if (dejado.isEmpty()) return {};
    QStringList rutas;
    for (const QString& ruta : dejado) rutas << nativa(ruta);
    // The three values go in with one call to arg, so a "%1" inside a path is left as it is and
    // not replaced in its turn.
    return QStringLiteral(
               "Una copia de seguridad que el usuario %1 dejó a medias en la carpeta %2 de la "
               "unidad no se puede terminar ni deshacer desde aquí, porque en esa carpeta no se "
               "puede escribir: hasta que se termine, los ficheros de la unidad son de dos copias de "
               "seguridad distintas y no se puede restaurar de ella. Abra el programa de copias de "
               "seguridad con esa unidad cuando se pueda escribir en ella (quite la protección "
               "contra escritura del disco) y se terminará. Lo que dejó a medias:\n  %3")
        .arg(files::ownerOf(dejado.first()), nativa(QDir::cleanPath(carpetaUnidad)),
             rutas.join(QStringLiteral("\n  ")));
}

LecturaUnidad::LecturaUnidad(const QString& carpetaUnidad) : uso_(carpetaUnidad) {
    const QString carpeta = nativa(QDir::cleanPath(carpetaUnidad));
    const QString ocupada =
        QStringLiteral("Otra copia de seguridad o restauración, de este equipo o de otro, usa "
                       "la carpeta %1 de la unidad. Espere a que termine.")
            .arg(carpeta);
    // With the hold taken, the folder is put in order before any archive is read. If another
    // user's run stands in the way, the throw ends the construction and uso_ lets the folder go.
    if (uso_.tomado()) {
        files::DriveNotes notas = NotasUnidad();
        uso_.limpia(&notas);
        if (!notas.othersRun.isEmpty()) throw rt::Error(PermisoDenegado, notas.othersRun);
        apartadas_ = notas.setAside;
        return;
    }
    if (uso_.ocupado()) niegaRestauracion(ocupada);
    // A folder this program may only read: its use is held through the file a backup made there, opened to
    // be read, which keeps every backup out as well. Without that file no backup has placed archives there;
    // one that cannot be held so keeps the restore out, as nothing would be held.
    const QString fichero = carpetaUnidad + QString::fromLatin1(kUsoUnidad);
    if (files::nameTaken(fichero)) {
        bool ocupado = false;
        try {
            // Kept in a member, not a local, so that the file stays open and held as long as this
            // object lives.
            lectura_ = std::make_unique<files::PosixFile>(fichero, files::PosixFile::Mode::ReadOwn);
            ocupado = !lectura_->tryHold(files::PosixFile::Hold::Exclusive);
        } catch (const rt::Error& error) {
            niegaRestauracion(
                QStringLiteral("No se puede reservar la carpeta %1 de la unidad para restaurar de ella (%2).")
                    .arg(carpeta, error.description()));
        }
        // Raised outside the try: inside it, the catch would take this refusal for a failure to
        // open the file and reword it.
        if (ocupado) niegaRestauracion(ocupada);
    }
    // Nothing was finished or undone on this path, as limpia ran only under the other hold, so a
    // half-placed backup can only be reported.
    if (const QString aMedias = CopiaAMedias(carpetaUnidad); !aMedias.isEmpty())
        throw rt::Error(PermisoDenegado, aMedias + QStringLiteral("\n\n") + NadaRestaurado);
}

} // namespace copiant
