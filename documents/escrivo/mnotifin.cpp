#include "documents/escrivo/mnotifin.h"

#include "contracts/modelo/cajas_modelo.h"
#include "documents/escrivo/relleno_documentos.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/format.h"

#include <QStringList>

namespace escrivo {
namespace {

namespace E = campos::Empresas;

enum Caja {
    NombreEmpresa = 4,
    DomicilioEmpresa,
    LocalidadEmpresa,
    NombreTrabajador,
    DomicilioTrabajador,
    LocalidadTrabajador,
    Contrato = 17,
    Modalidad,
    FechaAlta,
    FechaBaja,
};

QString fecha(const rt::Variant& valor) {
    return valor.isNull() ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy"));
}

// The worker, the company and the contract of the situation the notice is for: box 2 takes the worker's
// latest situation, and the contract boxes come from that situation. The free boxes (the end day, the place
// and date of signing) keep what they showed. A company not on file ends the fill after the worker.
void rellenaNotificacion(mudral::CajasModelo& cajas, int) {
    store::Sesion& s = cajas.sesion();
    const QString trabajador = cajas.texto(1);
    const auto empresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
    if (!trabajador.isEmpty()) {
        const auto fijo = empresa->OpenRecordset(
            QStringLiteral(
                "select campo1, campo2, campo3, campo10, campo15 from TrabajadoresFijo where campo0 = ?"),
            dao::dbOpenSnapshot, {rt::Variant(trabajador)});
        if (!fijo->Eof()) {
            cajas.ponTexto(NombreTrabajador, nombreDocumento(*fijo));
            cajas.ponTexto(DomicilioTrabajador, general::QuitaNulo(fijo->value(QStringLiteral("campo10"))));
            cajas.ponTexto(LocalidadTrabajador, general::QuitaNulo(fijo->value(QStringLiteral("campo15"))));
        }
    }

    if (!buscaEmpresaActiva(s)) return;
    dao::Recordset& empresas = tablaAbierta(s, ranuras::Empresas);
    QStringList domicilio;
    for (const schema::Campo& campo : {E::campo6, E::campo7, E::campo8, E::campo9, E::campo10, E::campo11})
        domicilio << general::QuitaNulo(empresas.value(campo));
    cajas.ponTexto(DomicilioEmpresa, domicilio.join(u' '));
    cajas.ponTexto(LocalidadEmpresa, general::QuitaNulo(empresas.value(E::campo13)));
    cajas.ponTexto(NombreEmpresa, s.empresa().nombre);

    proponSituacion(cajas, *empresa);
    const QString situacion = cajas.texto(2);
    if (trabajador.isEmpty() || situacion.trimmed().isEmpty()) return;
    const auto contrato = empresa->OpenRecordset(
        QStringLiteral("select campo19, campo21, campo5, campo6 from TrabajadoresVar where campo0 = ? and "
                       "campo1 = ?"),
        dao::dbOpenSnapshot, {rt::Variant(trabajador), rt::Variant(situacion)});
    if (contrato->Eof()) return;
    cajas.ponTexto(Contrato, general::QuitaNulo(contrato->value(QStringLiteral("campo19"))));
    cajas.ponTexto(Modalidad, general::QuitaNulo(contrato->value(QStringLiteral("campo21"))));
    cajas.ponTexto(FechaAlta, fecha(contrato->value(QStringLiteral("campo5"))));
    cajas.ponTexto(FechaBaja, fecha(contrato->value(QStringLiteral("campo6"))));
}

} // namespace

const mudral::ModelSpec& MNOTIFIN() {
    static const mudral::ModelSpec modelo{
        .nombre = "MNOTIFIN",
        .layout = "mnotifin",
        .titulo = "Notificación de fin de contrato",
        .tabla = ranuras::MNOTFINCON,
        .cajas = 20,
        .campos = {{1, 20, 0}},
        .estrechas = {},
        .paginas = {{1, 20}},
        .rotulosDePantalla = {5, 6, 7, 8},
        .primeraClausula = 0,
        .ultimaClausula = 0,
        .relleno = {},
        .topeDesplazamiento = 200,
        // Beyond the last box: no box glides the document to its foot.
        .ultimoCampoDeslizamiento = 70,
        .bajaCajaDeArriba = true,
        .grabar = mudral::LugarGrabar::ComoEnElDiseno,
        .escape = {},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60002,
        .marco = "ventana_documento",
        .teclasSegunAspecto = true,
        .tercera = mudral::TerceraCaja::FechaDeEdicion,
        .rellenoPropio = rellenaNotificacion,
        .trabajadorNuevoVacia = false,
        // The contract's end and the signature, each typed as day, month and year.
        .fechasEnPartes = {{10, 11, 12}, {14, 15, 16}},
    };
    return modelo;
}

} // namespace escrivo
