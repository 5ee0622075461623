/*
 * Writes a withholding percentage into a worker's situation, alone or together with the amounts of
 * a regularisation in the worker's record. Each public function first seeks its rows in the
 * session's tables and returns false when one is missing. The edit then acts on the record the
 * seek left current, so nothing may move those tables between the seek and Edit.
 */
#include "employees/datos/aplica_tipo_irpf.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"

namespace obrant {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

bool buscaSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion) {
    // Seek works on the current index, so it is set on each call instead of relying on the one the
    // session's table was left with.
    situaciones.setIndex(QStringLiteral("ICampo0_1"));
    situaciones.Seek(QStringLiteral("="), rt::Trim(trabajador), rt::Trim(situacion));
    return !situaciones.NoMatch();
}

} // namespace

bool AplicaTipoIRPF(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                    const QString& tipo) {
    dao::Recordset& situaciones = sesion.tablaAbierta(ranuras::TrabajadoresVar);
    if (situaciones.RecordCount() == 0 || !buscaSituacion(situaciones, trabajador, situacion)) return false;
    situaciones.Edit();
    situaciones.setValue(V::campo44, tipo);
    situaciones.Update();
    return true;
}

bool AplicaRegularizacion(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                          const DatosRetencion& importes, const QString& tipo) {
    dao::Recordset& trabajadores = sesion.tablaAbierta(ranuras::TrabajadoresFijo);
    dao::Recordset& situaciones = sesion.tablaAbierta(ranuras::TrabajadoresVar);
    trabajadores.setIndex(QStringLiteral("ICampo0"));
    trabajadores.Seek(QStringLiteral("="), rt::Trim(trabajador));
    if (trabajadores.NoMatch() || !buscaSituacion(situaciones, trabajador, situacion)) return false;
    // Both rows are found before the transaction opens, so only the two updates remain inside it,
    // and they are kept or undone together.
    dao::inTransaction([&] {
        trabajadores.Edit();
        trabajadores.setValue(F::campo75, importes.retribucionAnual);
        trabajadores.setValue(F::campo76, importes.reduccionIrregulares);
        trabajadores.setValue(F::campo77, importes.gastosAnuales);
        trabajadores.setValue(F::campo81, importes.retribucionAcumulada);
        trabajadores.setValue(F::campo82, importes.retencionAcumulada);
        trabajadores.Update();
        situaciones.Edit();
        situaciones.setValue(V::campo44, tipo);
        situaciones.Update();
    });
    return true;
}

} // namespace obrant
