#include "listings/transferencias/condicion_transferencia.h"

namespace relavo {
namespace {

// The payroll kinds of each type and subtype: "1 " a normal payroll, "2 " an extra pay, "3x" and "5x" their
// arrears.
QString condicionTipo(const SeleccionTransferencia& s) {
    if (s.atrasos)
        return s.paga ? QStringLiteral(" AND CHistorico.Campo0 >= '50' AND CHistorico.Campo0 <= '59'")
                      : QStringLiteral(" AND CHistorico.Campo0 >= '30' AND CHistorico.Campo0 <= '39'");
    return s.paga ? QStringLiteral(" AND CHistorico.Campo0 = '2 '")
                  : QStringLiteral(" AND CHistorico.Campo0 = '1 '");
}

} // namespace

void ConstruyeCondicion(const SeleccionTransferencia& seleccion, EstadoTransferencia& estado) {
    const QString empresa = seleccion.empresa.trimmed();
    if (!empresa.isEmpty()) estado.BaseEmpresa = QStringLiteral("Nom") + empresa + QStringLiteral(".MDB");
    CondicionListado& c = estado.condicion;
    c.sql = condicionTipo(seleccion) +
            QStringLiteral(" AND TrabajadoresFijo.Campo89 >= ? AND TrabajadoresFijo.Campo89 <= ?");
    c.parametros = {seleccion.formaPagoDesde.trimmed(), seleccion.formaPagoHasta.trimmed()};
    if (seleccion.atrasos) {
        c.sql +=
            QStringLiteral(" ORDER BY TrabajadoresFijo.Campo0, TrabajadoresVar.Campo1, CHistorico.Campo1, "
                           "CHistorico.Campo0");
        return;
    }
    c.sql += QStringLiteral(
        " AND CHistorico.Campo1 = ? ORDER BY TrabajadoresFijo.Campo89, TrabajadoresFijo.Campo5");
    c.parametros.push_back(seleccion.mes.trimmed());
}

} // namespace relavo
