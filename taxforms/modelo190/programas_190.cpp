#include "taxforms/modelo190/programas_190.h"

#include "platform/files/drive_map.h"
#include "platform/files/drive_settings.h"
#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"

namespace modelo190 {
namespace {

bool conCopia(const QString& copiaInteresado) {
    return copiaInteresado == u"S";
}

} // namespace

QString InformeErrores190(const QString& carpeta) {
    return files::findPath(files::plainNameIn(carpeta, QStringLiteral("ERRORES.TXT")));
}

QString CarpetaLaser190(const QString& rutaPrograma) {
    return files::findPath(rutaPrograma + QStringLiteral("IPDF2000"));
}

FicherosLaser FicherosLaser190(const QString& rutaPrograma, const QString& cajaAnio) {
    const QString carpeta = CarpetaLaser190(rutaPrograma);
    const auto en = [&](const QString& nombre) {
        return files::findPath(files::plainNameIn(carpeta, nombre));
    };
    return {carpeta, en(QStringLiteral("TP") + cajaAnio), en(QStringLiteral("CART190")),
            InformeErrores190(carpeta)};
}

QStringList ArgumentosLaser190(const FicherosLaser& ficheros, const QString& copiaInteresado) {
    return {QStringLiteral("/E:"),
            ficheros.declaracion,
            QStringLiteral("/R:"),
            ficheros.errores,
            QStringLiteral("/A:"),
            ficheros.caratula,
            conCopia(copiaInteresado) ? QStringLiteral("/C:S") : QStringLiteral("/C:N")};
}

QString FicheroDisco190(const files::DriveMap& unidades, const QString& unidad, const QString& cajaAnio) {
    return files::diskettePath(unidades, unidad, QStringLiteral("RT") + cajaAnio);
}

FicherosValidacion FicherosValidacion190(const QString& rutaPrograma, const files::DriveMap& unidades,
                                         const QString& unidad, const QString& cajaAnio) {
    return {FicheroDisco190(unidades, unidad, cajaAnio),
            files::findPath(files::plainNameIn(rutaPrograma, QStringLiteral("CART190"))),
            InformeErrores190(rutaPrograma)};
}

QStringList ArgumentosValidacion190(const FicherosValidacion& ficheros, const QString& copiaInteresado) {
    QStringList argumentos{ficheros.disco, ficheros.errores, ficheros.caratula};
    if (conCopia(copiaInteresado)) argumentos << QStringLiteral("-A");
    return argumentos << QStringLiteral("-P0");
}

} // namespace modelo190
