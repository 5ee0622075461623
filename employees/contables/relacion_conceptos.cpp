/*
 * Lists the concepts within a range of codes: the walk over the slot's table keeps the rows
 * between the second and fourth boxes, turns each amount into text in the display currency and
 * gathers them in memory. Rellena then writes them through ClonListado, which therefore has to be
 * set first, and Resultado joins the outcome with the title and columns.
 */
#include "employees/contables/relaciones.h"
#include "employees/contables/relaciones_comun.h"

#include "employees/listados/comprueba_contables.h"

namespace obrant::contables {

Informe GeneraRelConceptos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, int ranura) {
    static const std::vector<lookup::GridColumn> columnas{{QStringLiteral(" Número."), 1, 1000},
                                                          {QStringLiteral("Concepto"), 0, 6500},
                                                          {QStringLiteral("Importe"), 1, 1500}};
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo, kIndiceTrabajo);
    const auto moneda = MonedaInforme(sesion, e, Moneda::Conversion::UnSentido, Moneda::Codigo::Cuatro);
    if (!moneda) return Aviso(kSinCambio);
    dao::Recordset& conceptos = sesion.tablaAbierta(ranura);
    // An empty table ends with an empty result; a table with rows but none in range still goes on
    // to Resultado.
    if (conceptos.RecordCount() < 1) return {};
    std::vector<lookup::ListingRow> filas;
    Recorre(conceptos, [&] {
        const rt::Variant codigo = Campo(conceptos, "campo0");
        if (!EntreTextos(codigo, e.cajas[1], e.cajas[3])) return;
        // The amount is stored in pesetas, with a decimal comma as every amount of these tables.
        filas.push_back({codigo, Campo(conceptos, "campo1"),
                         moneda->Texto(moneda->DePesetas(Importe(conceptos, "campo2")))});
    });
    return Resultado(Rellena(*cursores.ClonListado, filas),
                     LineaTitulo(QStringLiteral("Relación de Conceptos"), sesion.FechaTrabajo), columnas, true);
}

} // namespace obrant::contables
