/*
 * Builds the SQL condition and the parameters that pick the payslips to transfer.
 * `ConstruyeCondicion` starts from the payroll-kind clause of `CondicionTipoNomina` and appends
 * the payment-method range, then either the arrears ordering or the month and its ordering.
 * Parameters must be added in the order of their question marks.
 */
#include "listings/transferencias/condicion_transferencia.h"

namespace relavo {
QString CondicionTipoNomina(const QString& origen, bool paga, SubtipoNomina subtipo) {
    const QString tipo = origen + QStringLiteral(".Campo0");
    const QString normal = tipo + (paga ? QStringLiteral(" = '2 '") : QStringLiteral(" = '1 '"));
    const QString atrasos = paga ? tipo + QStringLiteral(" >= '50' AND ") + tipo + QStringLiteral(" <= '59'")
                                 : tipo + QStringLiteral(" >= '30' AND ") + tipo + QStringLiteral(" <= '39'");
    switch (subtipo) {
    case SubtipoNomina::Normal:
        return QStringLiteral(" AND ") + normal;
    case SubtipoNomina::Atrasos:
        return QStringLiteral(" AND ") + atrasos;
    case SubtipoNomina::Conjunta:
        break;
    }
    // The outer parentheses matter: AND binds tighter than OR, so without them the arrears branch
    // would escape the conditions around it.
    return QStringLiteral(" AND (") + normal + QStringLiteral(" OR (") + atrasos + QStringLiteral("))");
}

void ConstruyeCondicion(const SeleccionTransferencia& seleccion, EstadoTransferencia& estado) {
    const QString empresa = seleccion.empresa.trimmed();
    // A blank company leaves `BaseEmpresa` as it was; "12" gives "Nom12.MDB".
    if (!empresa.isEmpty()) estado.BaseEmpresa = QStringLiteral("Nom") + empresa + QStringLiteral(".MDB");
    CondicionListado& c = estado.condicion;
    c.sql = CondicionTipoNomina(QStringLiteral("CHistorico"), seleccion.paga,
                                seleccion.atrasos ? SubtipoNomina::Atrasos : SubtipoNomina::Normal) +
            QStringLiteral(" AND TrabajadoresFijo.Campo89 >= ? AND TrabajadoresFijo.Campo89 <= ?");
    c.parametros = {seleccion.formaPagoDesde.trimmed(), seleccion.formaPagoHasta.trimmed()};
    if (seleccion.atrasos) {
        c.sql +=
            QStringLiteral(" ORDER BY TrabajadoresFijo.Campo0, TrabajadoresVar.Campo1, CHistorico.Campo1, "
                           "CHistorico.Campo0");
        // Arrears end here with two placeholders and two parameters, since no month is filtered.
        return;
    }
    c.sql += QStringLiteral(
        " AND CHistorico.Campo1 = ? ORDER BY TrabajadoresFijo.Campo89, TrabajadoresFijo.Campo5");
    c.parametros.push_back(seleccion.mes.trimmed());
}

} // namespace relavo
