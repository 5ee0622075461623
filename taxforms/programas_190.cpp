/*
 * Prepares and runs the two form 190 programs, one that prints and one that validates the diskette
 * file. Both runs go the same way: work out the paths, check that the program is there, open the
 * year's summary sheets, put the tables on the company, build the text lines, and only then delete
 * the old report, write the files and start the program. Whatever can be refused while reading is
 * therefore refused before a file changes. The outcome is the one EjecutaProgramaAgencia gives,
 * which depends on the error report named in the last argument.
 */
#include "taxforms/programas_190.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/fichero_hacienda.h"
#include "taxforms/modelo190/caratula_190.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/modelo190/programas_190.h"
#include "taxforms/programa_agencia.h"

#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"
#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"

#include <QDir>

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;

// The summary sheets of the year the sheet names, from that year's database.
TablaEjercicio resumenesDelEjercicio(const store::Sesion& sesion, const QString& cajaAnio,
                                     const QString& paso) {
    const QString ejercicio = EjercicioDeLaCaja(sesion, cajaAnio);
    TablaEjercicio resumenes = TablaDelEjercicio(sesion, ejercicio, ranuras::C190);
    // A year without its database is error 3024. The caller's `paso` is added to the message so
    // that the user also reads what was left undone.
    if (!resumenes.tabla) throw rt::Error(3024, SinBaseDelEjercicio(sesion, ejercicio) + paso);
    return resumenes;
}

// The summary sheet and the company row of the code, current in their tables.
void buscaResumen(store::Sesion& sesion, dao::Recordset& resumenes, const QString& codigo) {
    // Both tables are sought with the same code and left on the rows found, which is where the
    // line builders read. The summary sheet is looked for first, so a company missing from both
    // tables is reported as having no summary sheet.
    dao::Recordset& empresas = sesion.tablaAbierta(ranuras::EmpresasModelos);
    const auto busca = [&](dao::Recordset& tabla) {
        tabla.Seek(QStringLiteral("="), {codigo});
        dao::DBEngine::Idle(dao::dbFreeLocks);
        return !tabla.NoMatch();
    };
    // A blank code is refused before any seek, so neither table has moved when this is raised.
    if (codigo.trimmed().isEmpty()) throw rt::Error(3021, QStringLiteral("Es preciso seleccionar empresa"));
    if (!busca(resumenes))
        throw rt::Error(3021, QStringLiteral("La empresa %1 no tiene grabada la hoja resumen del modelo 190.")
                                  .arg(codigo.trimmed()));
    if (!busca(empresas))
        throw rt::Error(
            3021, QStringLiteral("La empresa %1 no está en el fichero de empresas.").arg(codigo.trimmed()));
}

// The setting is read at the moment of the run, so a change in the general settings counts from
// the next run on.
QString copiaInteresado(const store::Sesion& sesion) {
    return generales::CopiaInteresado.lee(sesion.RegDatosGenerales);
}

} // namespace

QString InformeLaser190(const store::Sesion& sesion) {
    return modelo190::InformeErrores190(modelo190::CarpetaLaser190(sesion.RutaPrograma));
}

QString InformeValidacion190(const store::Sesion& sesion) {
    return modelo190::InformeErrores190(sesion.RutaPrograma);
}

FinAgencia ImprimeLaser190(forms::Ventana& ventana, store::Sesion& sesion, const QString& codigo,
                           const QString& cajaAnio) {
    const modelo190::FicherosLaser ficheros = modelo190::FicherosLaser190(sesion.RutaPrograma, cajaAnio);
    // Raises when the program is not there, before any table is opened or any file is written.
    sys::requiredCommand(sys::Programa::Modelo190);
    // The sheet and the payees of the year the sheet names, from that year's database.
    const QString sinBase = QStringLiteral(": no se ha escrito el modelo 190 para el programa de la Agencia "
                                           "Tributaria, y la hoja resumen no se ha marcado como impresa.");
    const TablaEjercicio resumenes = resumenesDelEjercicio(sesion, cajaAnio, sinBase);
    buscaResumen(sesion, *resumenes.tabla, codigo);
    const QString ejercicio = EjercicioDeLaCaja(sesion, cajaAnio);
    // The payees come from the same year's database as the summary sheet. They are opened only
    // after the company has been found, and a missing table raises with the same ending as a
    // missing summary sheet.
    const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(sesion, ejercicio);
    if (!perceptores.tabla) throw rt::Error(3024, SinBaseDelEjercicio(sesion, ejercicio) + sinBase);
    // These are references to the tables buscaResumen has just positioned. Moving either one
    // before the lines are built would put another company's data in the files.
    dao::Recordset& empresa = sesion.tablaAbierta(ranuras::EmpresasModelos);
    dao::Recordset& resumen = *resumenes.tabla;
    // The declaration and the carrier line are both complete in memory before the folder is
    // created, so an amount that a record refuses leaves the files of the previous run as they
    // were.
    const QStringList declaracion =
        modelo190::LineasDeclaracion190(empresa, resumen, *perceptores.tabla, cajaAnio);
    const QString caratula = modelo190::LineaCaratula(modelo190::Caratula::Laser, empresa, resumen, cajaAnio);
    modelo190::CreaCarpetaLaser190(ficheros.carpeta);
    // The old report has to go before the program starts: EjecutaProgramaAgencia takes a report
    // found at this path afterwards as this run's, and a leftover one would turn a good print into
    // ConErrores.
    files::removeFile(ficheros.errores);
    EscribeFicheroHacienda(ficheros.declaracion, declaracion);
    EscribeFicheroHacienda(ficheros.caratula, {caratula});
    return EjecutaProgramaAgencia(
        ventana, sys::Programa::Modelo190, modelo190::ArgumentosLaser190(ficheros, copiaInteresado(sesion)),
        ficheros.carpeta,
        {QStringLiteral("Impresión en láser del modelo 190"),
         QStringLiteral("la hoja resumen está grabada, pero no se ha marcado como impresa"),
         ficheros.errores});
}

FinAgencia ValidaDisco190(forms::Ventana& ventana, store::Sesion& sesion, const QString& codigo,
                          const QString& cajaAnio, const files::DriveMap& unidades) {
    // The diskette drive comes from the general settings and is resolved through `unidades`, so
    // the file to be validated depends on both as well as on the year in the box.
    const modelo190::FicherosValidacion ficheros = modelo190::FicherosValidacion190(
        sesion.RutaPrograma, unidades, generales::UnidadDisquete.lee(sesion.RegDatosGenerales), cajaAnio);
    sys::requiredCommand(sys::Programa::Validacion190);
    const TablaEjercicio resumenes = resumenesDelEjercicio(
        sesion, cajaAnio,
        QStringLiteral(": no se ha comprobado el fichero %1").arg(QDir::toNativeSeparators(ficheros.disco)));
    // The position matters for both tables, since the carrier line below is built from the company
    // row and the summary row together.
    buscaResumen(sesion, *resumenes.tabla, codigo);
    const QString caratula =
        modelo190::LineaCaratula(modelo190::Caratula::Validacion,
                                 sesion.tablaAbierta(ranuras::EmpresasModelos), *resumenes.tabla, cajaAnio);
    // Deleted for the same reason as in ImprimeLaser190. The diskette file itself is not written
    // here, only named in the messages and passed on with the other paths.
    files::removeFile(ficheros.errores);
    EscribeFicheroHacienda(ficheros.caratula, {caratula});
    return EjecutaProgramaAgencia(
        ventana, sys::Programa::Validacion190,
        modelo190::ArgumentosValidacion190(ficheros, copiaInteresado(sesion)), QString(),
        {QStringLiteral("Validación del disco del modelo 190"),
         QStringLiteral("no se ha comprobado el fichero %1").arg(QDir::toNativeSeparators(ficheros.disco)),
         ficheros.errores});
}

} // namespace fiscarn
