/*
 * Stores and deletes payslips together with their payroll history. The functions share the
 * session's open Nomina table: ExisteNomina places it on the row of a key, and GrabaNomina and
 * BorraNomina then act on that current row, each inside a transaction that also covers the
 * history.
 */
#include "payroll/ventanas/guarda_nomina.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/ventanas/historico_pantalla.h"
#include "platform/dao/transaction.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace rendak {
namespace {

namespace en = campos::EmpresasNom;

} // namespace

QString LeeMonedaEmpresa(const store::Sesion& sesion) {
    const auto general =
        dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::General));
    const auto fila =
        general->OpenRecordset(QStringLiteral("SELECT campo14 FROM EmpresasNom WHERE campo0 = ?"),
                               dao::dbOpenSnapshot, {sesion.empresa().codigo});
    return fila->Eof() ? QString() : general::QuitaNulo(fila->value(0));
}

bool ExisteNomina(const store::Sesion& sesion, const std::vector<rt::Variant>& clave) {
    dao::Recordset& nominas = sesion.tablaAbierta(ranuras::Nomina);
    // An empty table has nothing to seek.
    if (nominas.RecordCount() == 0) return false;
    nominas.Seek(QStringLiteral("="), clave);
    dao::DBEngine::Idle();
    return !nominas.NoMatch();
}

void GrabaNomina(const store::Sesion& sesion, const RegistroNomina& registro, const QString& moneda) {
    dao::Recordset& nominas = sesion.tablaAbierta(ranuras::Nomina);
    dao::inTransaction([&] {
        // Must come right before Edit, which changes the row the seek has just found.
        if (ExisteNomina(sesion, registro.clave()))
            nominas.Edit();
        else
            nominas.AddNew();
        try {
            registro.graba(nominas);
            nominas.Update();
        } catch (...) {
            // The table stays open in the session, so the pending edit is dropped before the error
            // goes on and makes the transaction undo the rest.
            nominas.CancelUpdate();
            throw;
        }
        GuardaHistorico(sesion, registro, moneda);
    });
}

void BorraNomina(const store::Sesion& sesion, const std::vector<rt::Variant>& clave) {
    dao::Recordset& nominas = sesion.tablaAbierta(ranuras::Nomina);
    dao::inTransaction([&] {
        // Without a payslip its history is left alone too.
        if (!ExisteNomina(sesion, clave)) return;
        nominas.Delete();
        BorraHistorico(sesion, clave);
    });
}

} // namespace rendak
