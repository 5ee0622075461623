/*
 * Lists the issued invoices of the active company's yearly database between two dates, for one
 * client or a range of them. Each invoice gets its base and total by a lookup in the session's
 * income table, which holds pesetas, and the rows are gathered in memory with a closing sum before
 * Rellena writes them through ClonListado. The income table's index has to be set before the first
 * lookup.
 */
#include "employees/contables/relaciones.h"
#include "employees/contables/relaciones_comun.h"

#include "employees/listados/comprueba_contables.h"
#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/format.h"

namespace obrant::contables {
namespace {

// The clients of the first box: one code, or the range "desde/hasta" of its characters 1-5 and 7-11.
struct Clientes {
    QString desde, hasta;
    bool rango;
    // With "01234/05678", desde is "01234" and hasta "05678"; the sixth character is skipped
    // whatever it is. Five characters or fewer mean one exact code.
    explicit Clientes(const QString& caja)
        : desde(caja.left(5)), hasta(caja.size() > 5 ? caja.mid(6, 5) : caja), rango(caja.size() > 5) {}
    bool incluye(const rt::Variant& cliente) const {
        if (rango) return EntreTextos(cliente, desde, hasta);
        return !cliente.isNull() && cliente.toString() == desde;
    }
};

// The invoice date as listed: a date of 2099 shows its two-digit year after "19".
QString fechaFactura(const rt::Variant& fecha) {
    const QString texto = rt::Format(fecha, QStringLiteral("dd/mm/yyyy"));
    if (!texto.endsWith(QLatin1String("2099"))) return texto;
    // 31/12/2099 comes out as 31/12/1999.
    return rt::Format(fecha, QStringLiteral("dd/mm/")) + QStringLiteral("19") + rt::Format(fecha, QStringLiteral("yy"));
}

} // namespace

Informe GeneraRelFacturas(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    static const std::vector<lookup::GridColumn> columnas{
        {QStringLiteral("Número."), 1, 800},  {QStringLiteral("Fecha"), 0, 1050},
        {QStringLiteral("nº Cliente"), 0, 1000}, {QStringLiteral("Cliente"), 0, 2900},
        {QStringLiteral("N.I.F."), 0, 1100},  {QStringLiteral("Base Imponible"), 1, 1200},
        {QStringLiteral("Total Factura"), 1, 1200}};
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo, kIndiceTrabajo);
    const store::EmpresaActiva empresa = sesion.empresa();
    const store::BaseDatos base =
        AbreContable(sesion, QStringLiteral("E") + empresa.codigo + empresa.anio + QStringLiteral(".MDB"));
    if (!base) return {};
    const auto facturas = base->OpenRecordset(
        QStringLiteral("SELECT * From MAse_facimpresas ORDER BY MAse_facimpresas.campo2"), dao::dbOpenDynaset);
    if (sesion.tablaAbierta(ranura).RecordCount() < 1) return {};
    const auto moneda = MonedaInforme(sesion, e, Moneda::Conversion::UnSentido, Moneda::Codigo::Cuatro);
    if (!moneda) return Aviso(kSinCambio);
    const auto desde = FechaCaja(e.cajas[3]);
    const auto hasta = FechaCaja(e.cajas[5]);
    const Clientes elegidos(e.cajas[1]);
    dao::Recordset& importes = sesion.tablaAbierta(listados::FacturasIngresos);
    importes.setIndex(QStringLiteral("ICampo0_4_2_3"));
    const auto importe = [&](const char* campo) { return moneda->Texto(moneda->DePesetas(Importe(importes, campo))); };
    std::vector<lookup::ListingRow> filas;
    double suma = 0;
    for (; !facturas->Eof(); facturas->MoveNext()) {
        const rt::Variant fecha = Campo(*facturas, "campo2");
        // A null date ends the whole report with error 94, invalid use of null, instead of
        // skipping the invoice.
        if (fecha.isNull()) rt::raise(94);
        // An unreadable date box stops the report as a type mismatch here, before the two optional
        // dates are dereferenced below.
        if (!desde || !hasta) rt::raise(13);
        // Compared by its two-digit year, as the dialog's date boxes hold them: 2099 stands for 1999.
        if (!EntreFechas(*FechaCaja(FechaCorta(fecha)), *desde, *hasta)) continue;
        if (!elegidos.incluye(Campo(*facturas, "campo3"))) continue;
        QString baseImponible, total;
        // The values follow the order of the index parts. An invoice without a matching income row
        // is still listed, with both amounts empty.
        if (listados::Busca(importes, QStringLiteral("="),
                            {Campo(*facturas, "campo0"), fecha, QStringLiteral("   "), Campo(*facturas, "campo1")})) {
            baseImponible = importe("campo30");
            total = importe("campo31");
        }
        // Adds the total as shown, after rounding, so the closing sum agrees with the column; an
        // empty total counts as zero.
        suma += general::ConvierteNumero(total);
        filas.push_back({Campo(*facturas, "campo1"), fechaFactura(fecha), Campo(*facturas, "campo3"),
                         Campo(*facturas, "campo4"), Campo(*facturas, "campo9"), baseImponible, total});
    }
    // The number 999999 places the sum after the invoices; the row is added even when no invoice
    // was selected.
    filas.push_back({QStringLiteral("999999"), rt::Null, rt::Null,
                     QStringLiteral("Suma Total ") + QString(33, QLatin1Char('.')), rt::Null, rt::Null,
                     moneda->Texto(suma)});
    return Resultado(Rellena(*cursores.ClonListado, filas),
                     LineaTitulo(QStringLiteral("Relación de Facturas Emitidas"), sesion.FechaTrabajo), columnas,
                     true);
}

} // namespace obrant::contables
