/*
 * Supplies what the print window needs from its printing library. The variant picks the layout,
 * the companies slot that empresas() reads and whether the banner follows the window. The session,
 * job, font, tables and printer belong to the library and so outlast each window that AbreImprimir
 * opens.
 */
#include "formprint/imprimir/libreria_imprimir.h"

#include "formprint/imprimir/imprimir.h"
#include "general/core/bas_general.h"
#include "store/schema/ranuras.h"

#include "platform/dao/engine.h"
#include "platform/forms/modal.h"

namespace tipral {

VarianteImprimir varianteTipral() {
    return {.disposicion = QStringLiteral("imprimir_tipral"),
            .ancho = 9600,
            .alto = 7200,
            .bordes = 3,
            .ranuraEmpresas = ranuras::Empresas,
            .publicidad = true,
            .compruebaConsulta = true,
            .iconosConsulta = false};
}

VarianteImprimir varianteImpresion() {
    return {.disposicion = QStringLiteral("imprimir_impresion"),
            .ancho = 9528,
            .alto = 6900,
            .bordes = 4,
            .ranuraEmpresas = ranuras::EmpresasModelos,
            .publicidad = false,
            .compruebaConsulta = false,
            .iconosConsulta = true};
}

LibreriaImprimir::LibreriaImprimir(VarianteImprimir v) : variante(std::move(v)) {}

void LibreriaImprimir::ventanaAbierta(general::VentanaEstandar& ventana) {
    if (variante.publicidad) banner_.ventanaAbierta(ventana);
}

void LibreriaImprimir::ventanaCerrada(general::VentanaEstandar& ventana) {
    if (variante.publicidad)
        banner_.ventanaCerrada(ventana);
    else
        dao::DBEngine::Idle();
}

printer::Printer& LibreriaImprimir::impresora() {
    // Built on first use and then kept, so that the pages sent by ImprimePagina and the EndDoc
    // that closes the run reach the same printer.
    if (!impresora_) impresora_ = std::make_unique<printer::Printer>();
    return *impresora_;
}

dao::Recordset& LibreriaImprimir::empresas() const {
    return sesion.tablaAbierta(variante.ranuraEmpresas);
}

QString textoCampo(dao::Recordset& tabla, const char* campo) {
    return general::QuitaNulo(tabla.value(QString::fromLatin1(campo)));
}

void AbreImprimir(LibreriaImprimir& libreria) {
    // The window is local to this call and refers to the library, which must therefore live until
    // the modal window has closed.
    Imprimir ventana(libreria);
    forms::showModal(ventana);
}

} // namespace tipral
