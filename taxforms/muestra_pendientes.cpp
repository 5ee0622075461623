/*
 * Asks the lookup library for the pending returns of one return table and shows them in a modal
 * grid. Periodicity, model window and working date come from the module. The resulting recordset
 * stays in the module's RsPendientes, which the Relaciones window also seeks in.
 */
#include "taxforms/muestra_pendientes.h"

#include "taxforms/db_grid_pendientes.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/core/listing_grid.h"
#include "lookup/core/pending_returns.h"

#include "platform/forms/data_control.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace fiscarn {

void MuestraPendientes(ModuloFiscarn& modulo, std::int16_t numTabla) {
    try {
        lookup::PendingReturnsRequest pedido;
        pedido.modelo = numTabla;
        pedido.tipoPeriodo = modulo.Periodicidad;
        pedido.callingWindow = modulo.FormularioModelo ? modulo.FormularioModelo->Name() : QString();
        pedido.companies = ranuras::EmpresasModelos;
        pedido.titleDate = modulo.sesion.FechaTrabajo;
        const auto lista = lookup::GeneraListadoPendientes(pedido, modulo.sesion.MiT, DbGridPendientes::kAncho);
        // With no list the function returns here, before RsPendientes is replaced.
        if (!lista) {
            forms::MsgBox(QStringLiteral("No hay declaraciones de este modelo."), forms::vbInformation);
            return;
        }
        modulo.RsPendientes = lista->table;
        DbGridPendientes ventana(modulo);
        ventana.Load();
        ventana.setTitulo(lista->title);
        // The grid needs its recordset before its columns are set and widened, and all of it
        // before showModal, which holds this call until the window closes.
        ventana.data().SetRecordset(modulo.RsPendientes);
        if (lista->columns) lookup::setGridColumns(ventana.grid(), *lista->columns);
        lookup::widenColumn(ventana.grid());
        forms::showModal(ventana);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace fiscarn
