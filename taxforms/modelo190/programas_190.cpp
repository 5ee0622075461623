/*
 * Works out the paths and command-line arguments for the agency's printing and validation
 * programs. Paths are gathered into a struct first, and a separate function turns that struct into
 * the argument list, so both sides share the same names. The one function here that changes the
 * disk creates the printing folder.
 */
#include "taxforms/modelo190/programas_190.h"

#include "platform/files/drive_map.h"
#include "platform/files/drive_settings.h"
#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"
#include "platform/files/shared_access.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modelo190 {
namespace {

constexpr int PermisoDenegado = 70;

// Just a capital "S" asks for the copy; an empty text or "s" counts as no.
bool conCopia(const QString& copiaInteresado) {
    return copiaInteresado == u"S";
}

} // namespace

QString InformeErrores190(const QString& carpeta) {
    return files::findPath(files::plainNameIn(carpeta, QStringLiteral("ERRORES.TXT")));
}

// The name is joined on directly, so the program path must end in its separator: "C:/APP/" gives
// "C:/APP/IPDF2000".
QString CarpetaLaser190(const QString& rutaPrograma) {
    return files::findPath(rutaPrograma + QStringLiteral("IPDF2000"));
}

void CreaCarpetaLaser190(const QString& carpeta) {
    const QFileInfo info(carpeta);
    if (info.isDir()) return;
    // Refusals in this function leave through here, so the caller sees error 76 with the folder's
    // name whatever the cause was.
    const auto rechaza = [&](const QString& motivo) {
        throw rt::Error(76, rt::errorText(76) +
                                QStringLiteral(": la carpeta %1 del programa de impresión del modelo 190 %2.")
                                    .arg(QDir::toNativeSeparators(carpeta), motivo));
    };
    // A link whose target is gone does not count as existing in Qt, hence the second test;
    // otherwise it would go on to the creation step.
    if (info.exists() || info.isSymLink()) rechaza(QStringLiteral("no es una carpeta"));
    // Every user of the program folder prints into it: it takes the program folder's group and mode.
    try {
        files::makeSharedFolder(carpeta);
    } catch (const rt::Error& error) {
        rechaza(error.number() == PermisoDenegado ? QStringLiteral("no está, y no hay permiso para crearla")
                                                  : QStringLiteral("no está, y no se ha podido crear"));
    }
}

FicherosLaser FicherosLaser190(const QString& rutaPrograma, const QString& cajaAnio) {
    const QString carpeta = CarpetaLaser190(rutaPrograma);
    const auto en = [&](const QString& nombre) {
        return files::findPath(files::plainNameIn(carpeta, nombre));
    };
    // Values follow the member order of FicherosLaser: folder, return, carrier sheet, report.
    // Swapping two would still compile, as they are all strings.
    return {carpeta, en(QStringLiteral("TP") + cajaAnio), en(QStringLiteral("CART190")),
            InformeErrores190(carpeta)};
}

// The report goes before the carrier sheet here, the reverse of the struct's order. A switch and
// its path are separate list elements, whereas "/C:S" is a single one.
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

// The three paths carry no switch, so their position alone tells them apart. No copy means leaving
// "-A" out, unlike the printing program, which is told "/C:N".
QStringList ArgumentosValidacion190(const FicherosValidacion& ficheros, const QString& copiaInteresado) {
    QStringList argumentos{ficheros.disco, ficheros.errores, ficheros.caratula};
    if (conCopia(copiaInteresado)) argumentos << QStringLiteral("-A");
    return argumentos << QStringLiteral("-P0");
}

} // namespace modelo190
