#include "migration/dos/fichero_dos.h"

#include "platform/files/drive_settings.h"
#include "platform/files/path_lookup.h"
#include "platform/files/record_file.h"
#include "platform/files/safe_names.h"

#include <QFileInfo>

namespace traspaso {
namespace {

constexpr QChar UnidadDos = u'C';
constexpr int PathNotFound = 76;

} // namespace

QString RutaDos(const QString& codigoPrograma) {
    if (codigoPrograma == QLatin1String("04")) return QStringLiteral("\\Druvel\\");
    if (codigoPrograma == QLatin1String("05")) return QStringLiteral("\\Tolvaran\\");
    return {};
}

CarpetaDos CarpetaDos::local(const QString& carpeta) {
    CarpetaDos c(carpeta);
    c.local_ = carpeta;
    return c;
}

QString CarpetaDos::ruta(const QString& nombre) const {
    if (!local_.isEmpty()) return files::plainNameIn(local_, nombre);
    const files::DriveMap unidades = files::configuredDrives();
    if (unidades.folder(UnidadDos).isEmpty()) throw files::driveWithoutFolder(UnidadDos);
    return files::plainNameIn(unidades.resolve(QString(UnidadDos) + u':' + rutaDos_), nombre);
}

std::vector<RegistroDos> CarpetaDos::lee(const FicheroDos& fichero) const {
    const files::RecordFile dos(ruta(fichero.nombre), fichero.longitud, files::CodePage::Cp850);
    std::vector<files::Record> leidos;
    try {
        leidos = dos.readLeading(fichero.leidos);
    } catch (const rt::Error& error) {
        if (error.number() == PathNotFound && !noEncontrados_.contains(fichero.nombre))
            noEncontrados_ << fichero.nombre;
        throw;
    }
    std::vector<RegistroDos> registros;
    registros.reserve(leidos.size());
    for (const files::Record& r : leidos) registros.emplace_back(r.field(0, fichero.leidos));
    return registros;
}

bool CarpetaDos::existe(const FicheroDos& fichero) const {
    return QFileInfo(files::findPath(ruta(fichero.nombre))).isFile();
}

QString CarpetaDos::avisoNoEncontrados() const {
    return QStringLiteral("No se encuentra en %1: %2")
        .arg(rutaDos_, noEncontrados_.join(QStringLiteral(", ")));
}

} // namespace traspaso
