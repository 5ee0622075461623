// The form-190 listing of the on-screen listing window: the company's payees over the period's months.
#include "taxforms/db_grid_pendientes.h"
#include "taxforms/impr_mant.h"
#include "taxforms/listados/listado_190.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"

namespace fiscarn {

void ImprMant::Genera190(DbGridPendientes& grid) {
    try {
        renuevaPendientes();
        if (!modulo_.RsListado) rt::raise(91);
        dao::Recordset& perceptores = *modulo_.RsListado;
        if (perceptores.RecordCount() == 0) return;
        const std::optional<listados::Meses> meses = listados::MesesPeriodo(texto(4));
        if (!meses) {
            forms::MsgBox(QStringLiteral("El periodo ha de ser un mes (1 a 12), un trimestre (1T a 4T) o el año "
                                         "(0A)."),
                          forms::vbExclamation);
            return;
        }
        dao::Recordset& pendientes = *modulo_.RsPendientes;
        bool hayFilas = false;
        dao::inTransaction([&] {
            listados::VaciaPendientes(pendientes);
            hayFilas = listados::Suma190(perceptores, pendientes, texto(1), *meses);
        });
        constexpr int Izquierda = 0;
        constexpr int Derecha = 1;
        muestraPendientes(grid, hayFilas, listados::TituloListado190,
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
                          9);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace fiscarn
