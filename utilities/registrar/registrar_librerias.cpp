#include "utilities/registrar/registrar_librerias.h"

#include "platform/com/registration.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace registrar {
namespace {

constexpr int NoEsLibreriaDeClases = 48;
constexpr int RutaNoEncontrada = 76;

QString finalError(const rt::Error& error) {
    return QStringLiteral(" ERROR (%1 %2)").arg(error.number()).arg(error.description());
}

} // namespace

QStringList RegistrarLibrerias(const QString& carpeta) {
    QStringList registro;
    if (!QFileInfo(carpeta).isDir() || !QFileInfo(carpeta).isReadable())
        return {QStringLiteral("Carpeta ") + QDir::toNativeSeparators(carpeta) +
                finalError(rt::Error(RutaNoEncontrada, rt::errorText(RutaNoEncontrada)))};
    for (const QString& fichero : files::filesMatching(carpeta, {QStringLiteral("*.so")})) {
        if (fichero.compare(QLatin1String("libprogram.so"), Qt::CaseInsensitive) == 0) continue;
        const QString linea = QStringLiteral("Registrando ") + fichero + QStringLiteral("...");
        try {
            // The path goes whole, blanks and all, where PonerComillas quoted it for a command line.
            com::registerLibrary(carpeta, QDir(carpeta).filePath(fichero));
            registro << linea + QStringLiteral(" OK");
        } catch (const rt::Error& error) {
            if (error.number() == NoEsLibreriaDeClases) continue;
            registro << linea + finalError(error);
        }
    }
    return registro;
}

} // namespace registrar
