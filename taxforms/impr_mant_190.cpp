// The form-190 listing of the on-screen listing window: the company's payees over the period's months.
#include "taxforms/impr_mant.h"
#include "taxforms/listados/listado_190.h"

namespace fiscarn {

// Hands generaListado the column layout and two callbacks that share the local meses. The previo
// callback fills it from the period box and stops the listing when there are no months, so the
// fill callback, which runs later, can dereference it. Both capture by reference, which holds
// because generaListado returns only after the grid closes. Column 9, Ing.Reper., takes the spare
// width.
void ImprMant::Genera190(DbGridPendientes& grid) {
    std::optional<listados::Meses> meses;
    constexpr int Izquierda = 0;
    constexpr int Derecha = 1;
    generaListado(
        grid, listados::TituloListado190,
        {{QStringLiteral("Nif"), 950, Izquierda},
         {QStringLiteral("Nombre"), 2000, Izquierda},
         {QStringLiteral("Cl"), 400, Izquierda},
         {QStringLiteral("Sub"), 425, Izquierda},
         {QStringLiteral("Rel"), 425, Izquierda},
         {QStringLiteral("Percepción"), 950, Derecha},
         {QStringLiteral("Retención"), 850, Derecha},
         {QStringLiteral("Valoración"), 850, Derecha},
         {QStringLiteral("Ing.Efect."), 850, Derecha},
         {QStringLiteral("Ing.Reper."), 900, Derecha},
         {QStringLiteral("Seg.Soc."), 800, Derecha}},
        9,
        [&](dao::Recordset& perceptores, dao::Recordset& pendientes) {
            return listados::Suma190(perceptores, pendientes, texto(1), *meses);
        },
        {}, [&] { return (meses = mesesDelPeriodo()).has_value(); });
}

} // namespace fiscarn
