/*
 * Builds the two incident listings, one of dated incidents and one of a month's variable ones.
 * Both generators read a snapshot for a range of workers, blank the keys that repeat from row to
 * row, and pass the finished rows to escribe. That step replaces ListadosNOM in the company
 * database and returns what is needed to show it. Both use the same table and title, so each run
 * overwrites the listing of the one before.
 */
#include "employees/listados/listado_incidencias.h"

#include "general/core/bas_general.h"
#include "lookup/listing_table.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace obrant::listados {
namespace {

namespace It = campos::TincidenciasIT;
namespace Var = campos::TIncidenciasVar;

const QString kListado = QStringLiteral("ListadosNOM");
const QString kTitulo = QStringLiteral("Relación Numerica de Incidencias ");
// A key column left empty on the rows that repeat it.
const rt::Variant kVacio{QString()};

// Used for comparing keys and decoding types, where a null has to become plain text; `valor` below
// keeps the stored Variant for the cells.
QString texto(dao::Recordset& fila, const schema::Campo& campo) {
    return general::QuitaNulo(fila.value(QLatin1String(campo.nombre)));
}

rt::Variant valor(dao::Recordset& fila, const schema::Campo& campo) {
    return fila.value(QLatin1String(campo.nombre));
}

// Opens the company database itself, whichever database the rows came from: GeneraIncidenciasVar
// reads from the company-year one. It is called only once all rows are in memory.
Listado escribe(const store::Sesion& sesion, const std::vector<lookup::ListingRow>& filas,
                const std::vector<lookup::GridColumn>& columnas) {
    const QString ruta = schema::activeDatabasePath(sesion, schema::DatabaseKind::Company);
    const auto base = dao::DBEngine::OpenDatabase(ruta);
    lookup::rewriteListing(*base, kListado, filas);
    return {ruta, kListado, lookup::gridDescription(columnas, kTitulo, false), long(filas.size())};
}

} // namespace

QString CargaTiposIT(const QString& tipo) {
    static const char* const nombres[] = {"Enfermedad", "Maternidad", "Accidente", "Recaida de Enfermedad",
                                          "Recaidad de Accidente"};
    // Any text that is not one character long becomes 0, which also avoids reading tipo[0] of an
    // empty text. "3" gives 3 and so nombres[2], "3 Accidente"; a letter such as "A" gives 17 and
    // is rejected by the range check.
    const int n = tipo.size() == 1 ? tipo[0].unicode() - '0' : 0;
    if (n < 1 || n > 5) return {};
    return tipo + QLatin1Char(' ') + QLatin1String(nombres[n - 1]);
}

// The whole text is compared, so "01" gets the empty text, not the vacation name.
QString CargaTiposEspeciales(const QString& tipo) {
    if (tipo == QLatin1String("1")) return QStringLiteral("1 Vacaciones");
    if (tipo == QLatin1String("2")) return QStringLiteral("2 Huelga");
    return {};
}

Listado GeneraTablaPen(const store::Sesion& sesion, Modo modo, const QString& desde, const QString& hasta) {
    const bool bajas = modo == Modo::MIncidencias;
    const auto base =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    // Only the table name varies in the SQL, and it is one of two constants; the bounds are bound
    // as values. Both tables are read through the same five field names, which is why the It
    // fields serve for either.
    const auto seleccion = base->OpenRecordset(
        QStringLiteral(
            "SELECT campo0, campo1, campo2, campo3, campo4 FROM %1 WHERE campo0 >= ? AND campo0 <= ? "
            "ORDER BY campo0, campo3")
            .arg(bajas ? QLatin1String("TincidenciasIT") : QLatin1String("TincidenciasESP")),
        dao::dbOpenSnapshot, {desde, hasta});
    std::vector<lookup::ListingRow> filas;
    Agrupa trabajador;
    for (; !seleccion->Eof(); seleccion->MoveNext()) {
        const bool repite = trabajador.repite(texto(*seleccion, It::campo0));
        // An unknown type leaves its cell empty, but the row is still listed.
        const QString tipo = texto(*seleccion, It::campo2);
        filas.push_back({repite ? kVacio : valor(*seleccion, It::campo0),
                         repite ? kVacio : valor(*seleccion, It::campo1),
                         bajas ? CargaTiposIT(tipo) : CargaTiposEspeciales(tipo),
                         valor(*seleccion, It::campo3), valor(*seleccion, It::campo4)});
    }
    return escribe(sesion, filas,
                   {{QStringLiteral("Nº Empleado"), 1, 1100},
                    {QStringLiteral("Nombre"), 0, 4000},
                    {QStringLiteral("Incidencia"), 0, 2000},
                    {QStringLiteral("Fecha Inicio"), 0, 1000},
                    {QStringLiteral("Fecha Fin"), 0, 800}});
}

Listado GeneraIncidenciasVar(const store::Sesion& sesion, const QString& mes, const QString& desde,
                             const QString& hasta) {
    const auto ejercicio =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::CompanyYear));
    const auto seleccion = ejercicio->OpenRecordset(
        QStringLiteral(
            "SELECT campo0, campo1, campo2, campo3, campo4, campo5, campo6, campo7 FROM TIncidenciasVar "
            "WHERE campo0 = ? AND campo1 >= ? AND campo1 <= ? ORDER BY campo1, campo3, campo4"),
        dao::dbOpenSnapshot, {mes, desde, hasta});
    std::vector<lookup::ListingRow> filas;
    Agrupa trabajador;
    Agrupa situacion;
    for (; !seleccion->Eof(); seleccion->MoveNext()) {
        const bool otroTrabajador = !trabajador.repite(texto(*seleccion, Var::campo1));
        // The situation has to be forgotten when the worker changes. If worker 00007 ends with
        // situation 001 and 00008 begins with 001, the second would otherwise show none.
        if (otroTrabajador) situacion.olvida();
        const bool mismaSituacion = situacion.repite(texto(*seleccion, Var::campo3));
        // `filas` is still empty while the first row is being built, so the month appears there
        // alone; the query fixes campo0 to one month, so it holds for all rows.
        filas.push_back({filas.empty() ? valor(*seleccion, Var::campo0) : kVacio,
                         otroTrabajador ? valor(*seleccion, Var::campo1) : kVacio,
                         otroTrabajador ? valor(*seleccion, Var::campo2) : kVacio,
                         mismaSituacion ? kVacio : valor(*seleccion, Var::campo3),
                         valor(*seleccion, Var::campo4), valor(*seleccion, Var::campo5),
                         valor(*seleccion, Var::campo6), valor(*seleccion, Var::campo7)});
    }
    return escribe(sesion, filas,
                   {{QStringLiteral("Mes"), 1, 700},
                    {QStringLiteral("Nº Trabajador"), 1, 1100},
                    {QStringLiteral("Nombre Trabajador"), 0, 3000},
                    {QStringLiteral("Situación"), 1, 800},
                    {QStringLiteral("NºConcepto"), 1, 1000},
                    {QStringLiteral("Concepto"), 0, 1200},
                    {QStringLiteral("Importe"), 1, 700},
                    {QStringLiteral("Unidades"), 1, 800}});
}

} // namespace obrant::listados
