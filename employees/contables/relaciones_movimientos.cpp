/*
 * Produces three listings from the movement table: movements by number, movements of one client
 * between dates, and balances per client. All three call abre, which prepares the work table and
 * the currency and may end the report early, then walk the movements with Recorre, filter them by
 * range and key, and gather rows in memory for Rellena to write. The balances listing makes two
 * walks: it first totals the movements by client, then goes through the balance clients and picks
 * up those totals.
 */
#include "employees/contables/relaciones.h"
#include "employees/contables/relaciones_comun.h"

#include "employees/listados/comprueba_contables.h"
#include "general/core/bas_general.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <QHash>

namespace obrant::contables {
namespace {

using lookup::GridColumn;
using lookup::ListingRow;

// The movement table of the report's slot, and the currency of its amounts, flagged "E" or "P": none when
// the table is empty (the report ends without a word) or the rate is missing (it says so).
struct Movimientos {
    dao::Recordset* tabla = nullptr;
    std::optional<Moneda> moneda;
    // Set when the report is already over. Callers return it before using tabla or moneda, since a
    // missing rate leaves both unset.
    std::optional<Informe> fin;
};

Movimientos abre(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    Movimientos m;
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo, kIndiceTrabajo);
    // Amounts may be flagged in either currency, so the rate is needed whichever one is displayed.
    // It is checked before the table, so a missing rate is told even when there are no movements.
    m.moneda = MonedaInforme(sesion, e, Moneda::Conversion::DosSentidos);
    if (!m.moneda) {
        m.fin = Aviso(kSinCambio);
        return m;
    }
    m.tabla = &sesion.tablaAbierta(ranura);
    if (m.tabla->RecordCount() < 1) m.fin = Informe{};
    return m;
}

} // namespace

Informe GeneraRelMovimientos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    static const std::vector<GridColumn> columnas{
        {QStringLiteral("Nº Mov."), 0, 700},         {QStringLiteral("Fecha"), 1, 750},
        {QStringLiteral("Nº Fac."), 1, 650},         {QStringLiteral("Nº Cli."), 1, 550},
        {QStringLiteral("Nombre Cliente"), 0, 2200}, {QStringLiteral("Concepto"), 0, 2000},
        {QStringLiteral("Facturado"), 1, 1100},      {QStringLiteral("Ingresado"), 1, 1100}};
    const Movimientos m = abre(sesion, e, cursores, ranura);
    if (m.fin) return *m.fin;
    dao::Recordset& mov = *m.tabla;
    std::vector<ListingRow> filas;
    Recorre(mov, [&] {
        const rt::Variant numero = Campo(mov, "campo1");
        // Returning from the lambda only skips this movement; the walk goes on.
        if (!EntreTextos(numero, e.cajas[1], e.cajas[3]) || !DeLaClave(mov, e.clave)) return;
        filas.push_back({numero, FechaCorta(Campo(mov, "campo3")), Campo(mov, "campo2"), Campo(mov, "campo4"),
                         Campo(mov, "campo5"), Campo(mov, "campo6"), ImporteMarcado(*m.moneda, mov, "campo7"),
                         ImporteMarcado(*m.moneda, mov, "campo8")});
    });
    return Resultado(Rellena(*cursores.ClonListado, filas),
                     LineaTitulo(QStringLiteral("Relación numérica de Movimientos"), sesion.FechaTrabajo),
                     columnas, true);
}

Informe GeneraRelMovCliente(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    static const std::vector<GridColumn> columnas{
        {QStringLiteral("Fecha"), 0, 900},     {QStringLiteral("Nº Mov."), 1, 800},
        {QStringLiteral("Nº Fac."), 1, 800},   {QStringLiteral("Concepto"), 0, 2900},
        {QStringLiteral("Facturado"), 1, 1300}, {QStringLiteral("Ingresado"), 1, 1300},
        {QStringLiteral("Saldo"), 1, 1300}};
    const auto desde = FechaCaja(e.cajas[3]);
    // Both dates are checked before abre, so a wrong one is reported without preparing the work
    // table.
    if (!desde) return AvisoFecha(3);
    const auto hasta = FechaCaja(e.cajas[5]);
    if (!hasta) return AvisoFecha(5);
    const Movimientos m = abre(sesion, e, cursores, ranura);
    if (m.fin) return *m.fin;
    dao::Recordset& mov = *m.tabla;
    std::vector<ListingRow> filas;
    double total = 0;
    Recorre(mov, [&] {
        const rt::Variant cliente = Campo(mov, "campo4");
        // The client must equal the box exactly, as text; a null client never matches.
        if (cliente.isNull() || cliente.toString() != e.cajas[1] ||
            !EntreFechas(Campo(mov, "campo3"), *desde, *hasta) || !DeLaClave(mov, e.clave))
            return;
        const QString facturado = ImporteMarcado(*m.moneda, mov, "campo7");
        const QString ingresado = ImporteMarcado(*m.moneda, mov, "campo8");
        // The balance of the amounts as shown.
        const double saldo = general::ConvierteNumero(ingresado) - general::ConvierteNumero(facturado);
        // The sign is received minus invoiced: "100,00" invoiced and "60,00" received add -40.
        total += saldo;
        filas.push_back({FechaCorta(Campo(mov, "campo3")), Campo(mov, "campo1"), Campo(mov, "campo2"),
                         Campo(mov, "campo6"), facturado, ingresado, rt::CStr(saldo)});
    });
    // Added even when no movement was selected, with a total of 0. The 99999 stands in the date
    // column to bring the row last.
    filas.push_back({QStringLiteral("99999"), rt::Null, rt::Null, QStringLiteral("Total Saldo"), rt::Null, rt::Null,
                     rt::CStr(total)});
    const QString titulo = QStringLiteral("Relación de Movimiento por Cliente y fechas  Cliente ..: ") +
                           e.cajas[1] + QStringLiteral("  ") + rt::dateText(sesion.FechaTrabajo);
    return Resultado(Rellena(*cursores.ClonListado, filas), titulo, columnas, true);
}

Informe GeneraRelSaldos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    static const std::vector<GridColumn> columnas{
        {QStringLiteral("Nº Cliente"), 0, 1000},      {QStringLiteral("Nombre Cliente"), 0, 3500},
        {QStringLiteral("Total Facturado"), 1, 1700}, {QStringLiteral("Total Ingresado"), 1, 1700},
        {QStringLiteral("Total Saldo"), 1, 1300}};
    const Movimientos m = abre(sesion, e, cursores, ranura);
    if (m.fin) return *m.fin;
    dao::Recordset& mov = *m.tabla;
    const Moneda& moneda = *m.moneda;
    // The totals of every client in the range, in one walk of the movements in their index order: each
    // partial total rounded to the currency and held as text before the next movement is added.
    struct Totales {
        QString facturado = QStringLiteral("0");
        QString ingresado = QStringLiteral("0");
    };
    QHash<QString, Totales> totales;
    // Reads the running text back as a number, adds the converted amount and rounds again. In
    // euros, two movements of 0,004 flagged "E" leave the total empty, since each step rounds to
    // nothing, while an unrounded sum would show 0,01.
    const auto suma = [&](const QString& total, const char* campo) {
        return moneda.Texto(general::ConvierteNumero(total) +
                            moneda.Convierte(Importe(mov, campo), listados::TextoContable(mov, "campo9")));
    };
    Recorre(mov, [&] {
        const rt::Variant cliente = Campo(mov, "campo4");
        if (!EntreTextos(cliente, e.cajas[1], e.cajas[3]) || !DeLaClave(mov, e.clave)) return;
        // The first movement of a client creates its entry with both totals at "0".
        Totales& t = totales[cliente.toString()];
        t.facturado = suma(t.facturado, "campo7");
        t.ingresado = suma(t.ingresado, "campo8");
    });
    dao::Recordset& saldos = sesion.tablaAbierta(listados::ClientesSaldos);
    dao::Recordset& clientes = sesion.tablaAbierta(listados::ClientesContables);
    std::vector<ListingRow> filas;
    Recorre(saldos, [&] {
        const rt::Variant numero = Campo(saldos, "campo0");
        if (!EntreTextos(numero, e.cajas[1], e.cajas[3]) || !DeLaClave(saldos, e.clave, "campo1")) return;
        // value() gives a default entry without inserting one, so a client with no movements is
        // listed with "0" in both totals.
        const Totales t = totales.value(numero.toString());
        // A client missing from the client table keeps its row, with a null name.
        const rt::Variant nombre =
            listados::Busca(clientes, QStringLiteral("="), {numero}) ? Campo(clientes, "campo1") : rt::Null;
        // Taken from the rounded texts, so the three figures of the row agree with each other.
        filas.push_back({numero, nombre, t.facturado, t.ingresado,
                         rt::CStr(general::ConvierteNumero(t.ingresado) - general::ConvierteNumero(t.facturado))});
    });
    return Resultado(Rellena(*cursores.ClonListado, filas),
                     LineaTitulo(QStringLiteral("Relación de Saldos"), sesion.FechaTrabajo), columnas, true);
}

} // namespace obrant::contables
