/*
 * Lists the workers whose leaving date falls in the chosen period, with the contract line that
 * applies at its end. The state must already have been filled by SeleccionFinContrato, whose
 * condition completes the query here. For each record the worker's latest situation is read apart;
 * a record of an older situation is dropped, and LineaContratoVigente chooses which of three
 * contract lines supplies the modality. The rows then go to EscribeListado, and an error on the
 * way is shown and becomes Fallo.
 */
#include "listings/listados/fin_contrato.h"

#include "listings/transferencias/tabla_listados.h"
#include "lookup/listing_table.h"

#include "general/core/bas_general.h"

#include "platform/files/safe_names.h"
#include "platform/runtime/format.h"

namespace relavo {
namespace {

// Null, an unset value and an empty text all count as missing. The date helpers ask this before
// converting, so a missing date never reaches toDate.
bool vacia(const rt::Variant& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toString().isEmpty());
}

// A date on or before the day; a missing date is neither before nor after any day.
bool hasta(const rt::Variant& fecha, rt::Date dia) {
    return !vacia(fecha) && fecha.toDate().serial <= dia.serial;
}

bool desde(const rt::Variant& fecha, rt::Date dia) {
    return !vacia(fecha) && fecha.toDate().serial >= dia.serial;
}

// The listing query's columns: worker, surnames and name, situation, contract, the three modalities, the
// registration and leaving dates.
enum Columna {
    Codigo,
    Apellido1,
    Apellido2,
    NombrePila,
    Situacion,
    Contrato,
    Modalidad1,
    // Positions 7 and 8 are the second and third modalities, reached by counting on from
    // Modalidad1.
    Registro = 9,
    Baja
};

// Ends inside the WHERE clause, so that a condition starting with " AND" can follow directly.
const QString Consulta = QStringLiteral(
    "SELECT TrabajadoresFijo.Campo0, TrabajadoresFijo.Campo1, TrabajadoresFijo.Campo2, "
    "TrabajadoresFijo.Campo3, "
    "TrabajadoresVar.Campo1, TrabajadoresVar.Campo19, TrabajadoresVar.Campo21, TrabajadoresVar.Campo27, "
    "TrabajadoresVar.Campo33, TrabajadoresVar.Campo5, TrabajadoresVar.Campo6 FROM TrabajadoresVar, "
    "TrabajadoresFijo WHERE TrabajadoresVar.Campo0 = TrabajadoresFijo.Campo0");

// The worker's latest situation, by start date, and its contract lines.
struct UltimaSituacion {
    QString numero;
    LineasContrato lineas;
};

UltimaSituacion ultimaSituacion(dao::Database& base, const QString& trabajador) {
    const auto situaciones = base.OpenRecordset(
        QStringLiteral("SELECT Campo1, Campo24, Campo25, Campo26, Campo30, Campo31, Campo32, Campo36 FROM "
                       "TrabajadoresVar WHERE Campo0 = ? ORDER BY Campo3, Campo1"),
        dao::dbOpenSnapshot, {trabajador.trimmed()});
    UltimaSituacion u;
    // Each row overwrites the one before, so the last in the order remains; with equal start dates
    // that is the highest Campo1. A worker without situations leaves the number empty.
    for (; !situaciones->Eof(); situaciones->MoveNext()) {
        const auto v = [&](int i) { return situaciones->value(i); };
        // The indexes are positions in the SELECT, not field numbers: v(3) is Campo26 and v(6) is
        // Campo32. The dates stay as variants so that a missing one can still be recognised.
        u = {general::QuitaNulo(v(0)),
             {general::QuitaNulo(v(3)), general::QuitaNulo(v(6)), v(1), v(2), v(4), v(5), v(7)}};
    }
    return u;
}

QString fecha(const rt::Variant& valor) {
    return vacia(valor) ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy"));
}

} // namespace

// The tests run in order and the first that holds decides. For the last day 29/02/24, a first line
// ended on 31/01/24 and a second from 01/02/24 to 31/07/24 give 2. If the second ended on 15/02/24
// and the third starts on 20/02/24, the result is 3; if the third starts on 01/03/24 it is 0, no
// line.
int LineaContratoVigente(const LineasContrato& l, rt::Date ultimoDia) {
    if (vacia(l.fin1) || vacia(l.inicio1) || desde(l.fin1, ultimoDia)) return 1;
    // A second line without an end counts as still running, and so does one that has a type but no
    // start.
    if ((vacia(l.inicio2) && !l.tipo2.isEmpty()) || vacia(l.fin2)) return 2;
    if (hasta(l.inicio2, ultimoDia) && desde(l.fin2, ultimoDia)) return 2;
    if (vacia(l.inicio3) && !l.tipo3.isEmpty()) return 3;
    if (hasta(l.inicio3, ultimoDia)) return 3;
    return 0;
}

Extraccion GeneraListadoFinContrato(const store::Sesion& sesion, const EstadoListado& estado,
                                    AvisosTransferencia& avisos) {
    try {
        const auto base =
            dao::DBEngine::OpenDatabase(files::plainNameIn(sesion.RutaDatos, estado.BaseEmpresa));
        const auto consulta = base->OpenRecordset(Consulta + estado.condicion.sql, dao::dbOpenSnapshot,
                                                  estado.condicion.parametros);
        std::vector<QStringList> filas;
        for (; !consulta->Eof(); consulta->MoveNext()) {
            const auto texto = [&](int i) { return general::QuitaNulo(consulta->value(i)); };
            const UltimaSituacion ultima = ultimaSituacion(*base, texto(Codigo));
            // The query can return several situations of one worker; only the latest one may be
            // listed.
            if (ultima.numero != texto(Situacion)) continue;
            const int linea = LineaContratoVigente(ultima.lineas, estado.FechaHasta);
            if (linea == 0) continue;
            QStringList& fila = filas.emplace_back(QStringList(ColumnasListadosNom));
            fila[0] = texto(Codigo);
            fila[1] = (texto(Apellido2) + u' ' + texto(Apellido1) + u' ' + texto(NombrePila))
                          .left(AnchoListadosNom);
            fila[2] = texto(Contrato);
            fila[3] = texto(Modalidad1 + linea - 1);
            fila[4] = fecha(consulta->value(Registro));
            fila[5] = fecha(consulta->value(Baja));
        }
        return EscribeListado(*base, filas, avisos);
    } catch (const rt::Error& error) {
        // The error is shown here, so the caller only learns of it through the result.
        avisos.MuestraError(error);
        return Extraccion::Fallo;
    }
}

std::vector<rt::Variant> ColumnasFinContrato() {
    // The six columns follow the order of cells 0 to 5 filled in GeneraListadoFinContrato.
    return lookup::gridDescription({{QStringLiteral("NºTrabajador"), 1, 700},
                                    {QStringLiteral("Nombre Trabajador"), 0, 3000},
                                    {QStringLiteral("Cod.Contrato"), 1, 1200},
                                    {QStringLiteral("Modalidad"), 0, 1500},
                                    {QStringLiteral("F.Inicio"), 0, 1000},
                                    {QStringLiteral("F.Fin"), 1, 1000}},
                                   QStringLiteral("Listado de Finalización de Contrato"), false);
}

} // namespace relavo
