#include "documents/escrivo/mfiniquito.h"

#include "contracts/modelo/cajas_modelo.h"
#include "documents/escrivo/finiquito/importe_en_letras.h"
#include "documents/escrivo/finiquito/nomina_finiquito.h"
#include "documents/escrivo/relleno_documentos.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace escrivo {
namespace {

namespace V = campos::TrabajadoresVar;

enum Caja {
    NombreEmpresa = 4,
    Importe,
    Motivo,
    Lugar,
    Dia,
    Mes,
    Anio,
    NombreTrabajador,
};

// The net pay of the payslip that settled the worker's leaving from the situation, in words with that
// payslip's currency; empty without a leaving date or such a payslip, or when the history cannot be read
// (a year database without its history): the user then writes the amount.
QString importeFiniquito(store::Sesion& s, const QString& trabajador, const QString& situacion) {
    dao::Recordset& situaciones = tablaAbierta(s, ranuras::TrabajadoresVar);
    if (situaciones.RecordCount() == 0) return QString();
    situaciones.Seek(QStringLiteral("="), trabajador, situacion);
    if (situaciones.NoMatch()) return QString();
    const rt::Variant baja = situaciones.value(V::campo6);
    if (baja.isNull() || baja.isEmpty()) return QString();
    try {
        const std::optional<NominaFiniquito> nomina =
            BuscaNominaFiniquito(s, s.empresa().codigo, trabajador, situacion, baja.toDate());
        return nomina ? ImporteEscrito(nomina->neto, nomina->moneda) : QString();
    } catch (const rt::Error&) {
        return QString();
    }
}

// The whole receipt proposed for the worker: his name, his latest situation and its reason for leaving, the
// settlement in words, the company and its town, and today's date for the signing.
void rellenaFiniquito(mudral::CajasModelo& cajas, int) {
    store::Sesion& s = cajas.sesion();
    const QString trabajador = cajas.texto(1);
    const auto empresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
    if (!trabajador.isEmpty()) {
        const auto fijo = empresa->OpenRecordset(
            QStringLiteral("select campo1, campo2, campo3 from TrabajadoresFijo where campo0 = ?"),
            dao::dbOpenSnapshot, {rt::Variant(trabajador)});
        if (!fijo->Eof()) cajas.ponTexto(NombreTrabajador, nombreDocumento(*fijo));
    }

    tablaAbierta(s, ranuras::TrabajadoresVar).setIndex(QStringLiteral("ICampo0_1"));
    proponSituacion(cajas, *empresa);
    const QString situacion = cajas.texto(2);
    if (!trabajador.isEmpty()) {
        const auto motivo = empresa->OpenRecordset(
            QStringLiteral("select campo7 from TrabajadoresVar where campo0 = ? and campo1 = ?"),
            dao::dbOpenSnapshot, {rt::Variant(trabajador), rt::Variant(situacion)});
        if (!motivo->Eof())
            cajas.ponTexto(Motivo, general::QuitaNulo(motivo->value(QStringLiteral("campo7"))));
    }
    cajas.ponTexto(Importe, importeFiniquito(s, trabajador, situacion));

    if (!trabajador.isEmpty()) {
        const auto generales =
            dao::DBEngine::OpenDatabase(schema::databasePath(s, schema::DatabaseKind::General));
        const auto empresas = generales->OpenRecordset(QStringLiteral("select campo0, campo13 from Empresas"),
                                                       dao::dbOpenSnapshot);
        if (!empresas->Eof()) cajas.ponTexto(NombreEmpresa, s.empresa().nombre);
        for (; !empresas->Eof(); empresas->MoveNext())
            if (general::QuitaNulo(empresas->value(QStringLiteral("campo0"))) == s.empresa().codigo)
                cajas.ponTexto(Lugar, general::QuitaNulo(empresas->value(QStringLiteral("campo13"))));
    }

    const rt::Date hoy = rt::Today();
    cajas.ponTexto(Dia, rt::Format(hoy, QStringLiteral("dd")));
    cajas.ponTexto(Mes, rt::MonthName(rt::Month(hoy)).toUpper());
    cajas.ponTexto(Anio, rt::Format(hoy, QStringLiteral("yy")));
}

} // namespace

const mudral::ModelSpec& MFINIQUITO() {
    static const mudral::ModelSpec modelo{
        .nombre = "MFINIQUITO",
        .layout = "mfiniquito",
        .titulo = "Finiquito",
        .tabla = ranuras::MFINIQUITO,
        .cajas = 11,
        .campos = {{1, 11, 0}},
        .estrechas = {},
        .paginas = {{1, 11}},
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
        .rellenoPropio = rellenaFiniquito,
        .desconocidoVacia = false,
        .grabarOlvidaTrabajador = true,
        // The receipt's date: day, month and year.
        .fechasEnPartes = {{8, 9, 10}},
    };
    return modelo;
}

} // namespace escrivo
