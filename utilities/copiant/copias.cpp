#include "utilities/copiant/copias.h"

#include "utilities/copiant/exclusion_datos.h"

#include "platform/files/folder_lock.h"
#include "platform/files/folder_placement.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QFileInfo>
#include <functional>

namespace copiant {
namespace {

// Runs the steps that fill a folder's work folder and places it; after a failure the work folder goes, and
// the failure is what the user is told.
void llenaYColoca(const QString& carpeta, const std::function<void(const QString&)>& llena) {
    const QString obra = files::freshWorkFolder(carpeta);
    try {
        llena(obra);
        files::placeWorkFolder(carpeta);
    } catch (const rt::Error&) {
        try {
            files::completePlacement(carpeta);
        } catch (const rt::Error&) {
            // The next run or start clears it.
        }
        throw;
    }
}

} // namespace

CopiasHechas HazCopias(const QString& carpetaDatos, const QString& carpetaUnidad,
                       const std::vector<Copia>& copias) {
    CopiasHechas resultado;
    QStringList nombres;
    llenaYColoca(carpetaUnidad, [&](const QString& obra) {
        for (const Copia& c : copias) {
            if (CreaArchivo(c.orden, carpetaDatos, c.mascaras, obra + c.archivo))
                nombres << c.archivo;
            else
                resultado.sinFicheros << c.archivo;
        }
    });
    for (const QString& nombre : nombres) resultado.hechas << files::findPath(carpetaUnidad + nombre);
    return resultado;
}

CopiasEnUnidad BuscaCopias(const QString& carpetaUnidad, const QStringList& nombres) {
    CopiasEnUnidad encontradas;
    for (const QString& nombre : nombres) {
        const QString ruta = files::findPath(carpetaUnidad + nombre);
        if (QFileInfo(ruta).isFile())
            encontradas.presentes << ruta;
        else
            encontradas.ausentes << nombre;
    }
    return encontradas;
}

void RestauraCopias(const QString& carpetaDatos, const QStringList& archivos) {
    const ExclusionDatos exclusion(carpetaDatos, QStringLiteral("restaurar"));
    llenaYColoca(carpetaDatos, [&](const QString& obra) {
        for (const QString& archivo : archivos) ExtraeArchivo(archivo, obra);
    });
}

void CompletaPendientes(const QString& carpetaDatos, const QString& carpetaUnidad) {
    if (QFileInfo(carpetaDatos).isDir()) {
        const files::FolderLock cerrojo(carpetaDatos);
        files::completePlacement(carpetaDatos);
    }
    if (!carpetaUnidad.isEmpty() && QFileInfo(carpetaUnidad).isDir()) files::completePlacement(carpetaUnidad);
}

} // namespace copiant
