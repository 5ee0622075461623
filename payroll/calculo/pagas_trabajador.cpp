/*
 * Finds the worker's row and returns the session's own table, so a later move on that table
 * changes the row the caller sees.
 */
#include "payroll/calculo/pagas_trabajador.h"

#include "payroll/calculo/bases_datos_calculo.h"

namespace rendak {

dao::Recordset* BuscaPagasTrabajador(const store::Sesion& sesion, const EstadoCalculo& estado) {
    dao::Recordset& pagas = sesion.tablaAbierta(ranuras::ConTrabajadorPagas);
    if (!TieneFilas(pagas)) return nullptr;
    // Seek searches the current index, so this comes first.
    PonIndice(pagas, QStringLiteral("ICampo0_1_2"));
    pagas.Seek(QStringLiteral("="), estado.MesCalculo.text(), estado.TrabajadorCalculo.text(),
               estado.SituacionCalculo.text());
    return pagas.NoMatch() ? nullptr : &pagas;
}

} // namespace rendak
