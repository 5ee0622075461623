#include "utilities/copiant/uso_unidad.h"

#include "platform/files/file_steps.h"
#include "platform/files/folder_placement.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QDir>

namespace copiant {

UsoUnidad::UsoUnidad(const QString& carpetaUnidad)
    : carpeta_(carpetaUnidad),
      uso_(carpetaUnidad, QString::fromLatin1(kUsoUnidad), sys::FolderUse::Mode::Exclusive) {}

void UsoUnidad::exige() const {
    if (uso_.held()) return;
    const QString carpeta = QDir::toNativeSeparators(carpeta_);
    if (uso_.heldByAnother())
        throw rt::Error(
            70, QStringLiteral("Otra copia de seguridad, de este equipo o de otro, está escribiendo en "
                               "la carpeta %1 de la unidad. Espere a que termine. No se ha hecho "
                               "ninguna copia.")
                    .arg(carpeta));
    throw rt::Error(75,
                    QStringLiteral("No se puede reservar la carpeta %1 de la unidad para la copia (%2). No "
                                   "se ha hecho ninguna copia.")
                        .arg(carpeta, QString::fromLatin1(kUsoUnidad)));
}

void UsoUnidad::limpia(files::DriveNotes* notas) const {
    if (!uso_.held()) return;
    files::completePlacement(carpeta_, notas);
    for (const QString& temporal : files::filesMatching(carpeta_, {QStringLiteral("ARJTEMP.$*")}))
        files::removeFile(carpeta_ + temporal);
}

} // namespace copiant
