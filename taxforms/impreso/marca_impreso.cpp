/*
 * Marks a return's current row as printed, repeating the whole edit for as long as the row is
 * locked and the user chooses Retry. Success, Cancel or any other error ends the loop.
 */
#include "taxforms/impreso/marca_impreso.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"

namespace fiscarn {
namespace {

constexpr int RegistroBloqueado = 3260;

} // namespace

bool MarcaImpreso(dao::Recordset& modelo, dao::Recordset& empresas, const QString& periodo) {
    for (;;) {
        try {
            modelo.Edit();
            modelo.setValue(QStringLiteral("campo0"), rt::Variant(QStringLiteral("I")));
            modelo.Update();
            dao::DBEngine::Idle();
            return true;
        } catch (const rt::Error& error) {
            // A failed Update leaves the edit pending, and it must be dropped before the next
            // Edit. If Edit itself failed, the mode is 0 and there is nothing to cancel.
            if (modelo.EditMode() != 0) modelo.CancelUpdate();
            if (error.number() != RegistroBloqueado) {
                general::MuestraError(error);
                return false;
            }
            const QString aviso =
                QStringLiteral("Otro usuario tiene bloqueado el modelo que se pretende imprimir. Empresa: ") +
                general::QuitaNulo(empresas.value(QStringLiteral("campo0"))) + QStringLiteral(" Periodo: ") +
                periodo;
            if (forms::MsgBox(aviso, forms::vbCritical + forms::vbRetryCancel) != forms::vbRetry)
                return false;
        }
    }
}

} // namespace fiscarn
