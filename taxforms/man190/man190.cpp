/*
 * Maps payee boxes to table fields, totals the year's social security, and finds or saves rows by
 * key. A successful search leaves the row current, which the save needs before Edit.
 */
#include "taxforms/man190/man190.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/dao.h"

namespace man190 {

int CampoDeCaja(int caja) {
    // The highest range is tested first because box 98 would also pass the next test: 98 gives
    // campo92, 95 gives campo98.
    if (caja >= 98) return campos::Man190::campo92 + (caja - 98);
    if (caja >= 93) return campos::Man190::campo96 + (caja - 93);
    return campos::Man190::campo0 + (caja - 1);
}

QString GastosDeducibles(const std::function<QString(int mes)>& seguridadSocial) {
    double gastos = 0;
    for (int mes = 1; mes <= 12; ++mes) gastos += general::ConvierteNumero(seguridadSocial(mes));
    // Rounding to whole units applies to the year's sum, not month by month.
    return general::FormateaImporte(12, gastos, QStringLiteral("100 N"), general::ReglaRedondeo::Fiscal);
}

std::vector<rt::Variant> Clave::valores() const {
    return {empresa, nif, anio, clave, subclave, relacion};
}

bool BuscaPerceptor(dao::Recordset& tabla, const Clave& clave) {
    tabla.Seek(QStringLiteral("="), clave.valores());
    dao::DBEngine::Idle(dao::dbFreeLocks);
    return !tabla.NoMatch();
}

void GrabaPerceptor(dao::Recordset& tabla, const Clave& clave, const std::function<void()>& escribeCampos) {
    // An empty table needs no search: the row is new.
    if (tabla.RecordCount() > 0 && BuscaPerceptor(tabla, clave))
        tabla.Edit();
    else
        tabla.AddNew();
    try {
        escribeCampos();
        tabla.Update();
    } catch (...) {
        // Drops the pending edit or new row, whether the callback or Update threw.
        tabla.CancelUpdate();
        throw;
    }
}

} // namespace man190
