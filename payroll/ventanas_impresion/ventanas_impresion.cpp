/*
 * Opens the payslip printing and transfer windows and the lookup, and supplies the callbacks that
 * carry payslip texts between a window's boxes and the printers' sheet. Each dialog is a local of
 * the function that opens it. The same EstadoImpresion goes by reference into each printing
 * window, and the callbacks returned for the two print buttons keep that reference, so it has to
 * outlive them.
 */
#include "payroll/ventanas_impresion/ventanas_impresion.h"

#include "general/ui/consulta_vistor.h"
#include "payroll/impresion/impresion_calculo.h"
#include "payroll/ventanas_impresion/impr_nomina.h"
#include "payroll/ventanas_impresion/nom_impresion.h"
#include "payroll/ventanas_impresion/trasp_nomina.h"

#include "payroll/ventanas/registro_nomina.h"
#include "store/schema/campos.h"

#include "platform/forms/modal.h"
#include "platform/printer/pdf_printer.h"

#include <QCoreApplication>

namespace rendak {

void ImprimeNominaPantalla(EstadoImpresion& impresion, std::function<void(ModeloNomina&)> carga) {
    ImprNomina dialogo(impresion);
    dialogo.Abre({QStringLiteral("Nomina"), {}, std::move(carga)});
}

void AbreNomImpresion(EstadoImpresion& impresion, std::function<void(const HojaNomina&)> muestra) {
    NomImpresion ventana(impresion, std::move(muestra));
    forms::showModal(ventana);
}

Nomina::Impresion BotonesImpresionNomina(EstadoImpresion& impresion) {
    namespace N = campos::Nomina;
    return {[&impresion](Nomina& nomina) {
                ImprimeNominaPantalla(impresion, [&nomina](ModeloNomina& hoja) {
                    // Both ends of the range are included. An index without a text box on the
                    // sheet is skipped, so nothing is written for it.
                    for (int i = N::campo0; i <= N::campo180; ++i)
                        if (hoja.Text1(i)) hoja.PonTexto(i, nomina.caja(i));
                });
            },
            [&impresion](Nomina& nomina) {
                AbreNomImpresion(impresion, [&nomina](const HojaNomina& hoja) {
                    RegistroNomina registro;
                    // An index without a text box is read from its list instead, so each field in
                    // the range gets a value in the record.
                    for (int i = N::campo0; i <= N::campo180; ++i)
                        registro[i] = hoja.Text1(i) ? hoja.texto(i) : hoja.lista(i);
                    // These two codes are cleaned to their field's own width before the record is
                    // shown; after MuestraRegistro the change would no longer reach the window
                    // through this call.
                    registro[N::campo7] = QuitaBarrasCodigo(registro[N::campo7], N::campo7.ancho);
                    registro[N::campo11] = QuitaBarrasCodigo(registro[N::campo11], N::campo11.ancho);
                    nomina.MuestraRegistro(registro);
                });
            }};
}

void ImprimeCalculo(EstadoImpresion& impresion, const MatrizConceptosNomina& matriz,
                    std::function<bool()> selecciona, std::function<void(ImpresionNomina&)> calcula) {
    ImprNomina dialogo(impresion);
    dialogo.Abre({QStringLiteral("MCalculoNomina"),
                  [&](ImprNomina& d) {
                      // A refused selection leaves before Hide, so the dialog stays up and nothing
                      // is calculated.
                      if (!selecciona()) return;
                      d.Hide();
                      // The dialog's choices are read at the press, after the selection is
                      // accepted. The sheet and the printer are declared before porNomina, which
                      // is built over them, so they are destroyed after it.
                      HojaNomina hoja(d.Moneda(), impresion.ventanas.sesion.empresa().cambioEuro);
                      ImpresoraNominas impresora = d.Impresora();
                      ImpresionCalculo porNomina(impresora, matriz, hoja, d.TextoCopias(), d.PapelEnBlanco());
                      // The run's payslips are one document, a page each.
                      calcula(porNomina);
                      impresion.TerminaDocumento();
                  },
                  {}});
}

void AbreTraspNomina(EstadoImpresion& impresion) {
    TraspNomina ventana(impresion.ventanas);
    forms::showModal(ventana);
}

QString ConsultaVistor(store::Sesion& sesion, const std::vector<rt::Variant>& columnas, const QString& sql,
                       const QString& fichero, const QString& titulo) {
    const QString devuelto =
        general::ConsultaTabla(sesion, sesion.OrdenLista, columnas, sql, fichero, titulo);
    // Waiting events are handled before the chosen text goes back, so other handlers may run
    // before the caller continues.
    QCoreApplication::processEvents();
    return devuelto;
}

} // namespace rendak
