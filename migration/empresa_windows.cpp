/*
 * Fills a company's code and name boxes from the companies table. One routine copies the row the
 * table stands on. The other settles the code first, seeks it in the table and on a match hands
 * over to the first, so that a code that is found is shown as the table holds it.
 */
#include "migration/empresa_windows.h"

#include "store/schema/campos.h"
#include "store/session/sesion.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/forms/control.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"

namespace traspaso {

namespace E = campos::Empresas;

void MuestraEmpresaWindows(store::Sesion& sesion, forms::Control& codigo, forms::Control& nombre) {
    dao::Recordset& empresas = sesion.tablaAbierta(ranuras::Empresas);
    codigo.setProp("Text", general::QuitaNulo(empresas.value(E::campo0)));
    nombre.setProp("Text", general::QuitaNulo(empresas.value(E::campo5)));
}

void DejaEmpresaWindows(store::Sesion& sesion, forms::Control& codigo, forms::Control& nombre,
                        const QString& propuesta) {
    const QString inexistente = QStringLiteral("Empresa Inexistente");
    // A box whose figure is 0 counts as empty, so "00000" takes the proposal as a blank one does.
    if (rt::Val(forms::figureText(dynamic_cast<forms::TextBox&>(codigo))) == 0)
        codigo.setProp("Text", propuesta);
    const store::Tabla& empresas = sesion.tabla(ranuras::Empresas);
    if (!empresas || empresas->RecordCount() == 0) {
        nombre.setProp("Text", inexistente);
        return;
    }
    empresas->setIndex(QStringLiteral("Icampo0"));
    // Seek works on the index set just before and leaves the table on the row it finds, which
    // MuestraEmpresaWindows then reads; after a miss there is no current row to read.
    empresas->Seek(QStringLiteral("="), codigo.prop("Text").toString());
    dao::DBEngine::Idle();
    if (empresas->NoMatch())
        nombre.setProp("Text", inexistente);
    else
        MuestraEmpresaWindows(sesion, codigo, nombre);
}

} // namespace traspaso
