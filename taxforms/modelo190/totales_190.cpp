/*
 * Adds up the payee rows of one company into three totals and gives them as formatted text.
 * AnualesPerceptor turns each matching row into its yearly amounts, Totales190 gathers them, and
 * the sums are then formatted under the fiscal rounding rule.
 */
#include "taxforms/modelo190/totales_190.h"

#include "taxforms/modelo190/registros_190.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/recordset.h"

namespace modelo190 {

std::optional<std::array<QString, 3>> TotalesResumen190(dao::Recordset& perceptores, const QString& codigo) {
    // Leaves before MoveFirst, which needs a row; a company without rows gets formatted zeros
    // instead.
    if (perceptores.RecordCount() == 0) return std::nullopt;
    const std::shared_ptr<dao::Recordset> tabla = perceptores.Clone();
    Totales190 totales;
    for (tabla->MoveFirst(); !tabla->Eof(); tabla->MoveNext())
        if (general::QuitaNulo(tabla->value(campos::Man190::campo0)) == codigo)
            totales.suma(AnualesPerceptor(*tabla));
    const auto unidades = [](double total) {
        return general::FormateaImporte(12, total, QStringLiteral("100 N"), general::ReglaRedondeo::Fiscal);
    };
    return std::array<QString, 3>{unidades(totales.perceptores), unidades(totales.percepciones),
                                  unidades(totales.retenciones)};
}

} // namespace modelo190
