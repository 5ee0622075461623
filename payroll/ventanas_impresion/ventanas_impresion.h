#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "payroll/ventanas/nomina.h"
#include "payroll/ventanas_impresion/estado_impresion.h"

#include <functional>

// The payslip printing and transfer windows of the payroll library, as its entry and its other windows open
// them. The library keeps one EstadoImpresion in its module state.
namespace rendak {

class ImprNomina;

// The payslip window's ImpPantalla: the print dialog over the payslip on its screen, which `carga` puts into
// the printers' carrier.
void ImprimeNominaPantalla(EstadoImpresion& impresion, std::function<void(ModeloNomina&)> carga);

// The payslip window's Impresora: the print of stored payslips; `muestra` puts the payslip printed last on
// the payslip window.
void AbreNomImpresion(EstadoImpresion& impresion, std::function<void(const HojaNomina&)> muestra);

// The two print buttons of the payslip window: the payslip on its screen, and stored payslips, after which
// it shows the payslip printed last.
Nomina::Impresion BotonesImpresionNomina(EstadoImpresion& impresion);

// The payroll run's print button: the print dialog, with the choices of the run printed before. Its print
// button has `selecciona` fill the run's selection (false: no run), hides the dialog and has `calcula` run
// it, printing each payslip through the run's printing over the concept matrix of the run's working state;
// the document is ended when the run has finished.
void ImprimeCalculo(EstadoImpresion& impresion, const MatrizConceptosNomina& matriz,
                    std::function<bool()> selecciona, std::function<void(ImpresionNomina&)> calcula);

// The entry's "TraspNomina": the copy of stored payslips between months.
void AbreTraspNomina(EstadoImpresion& impresion);

// A lookup in the payroll lookup dialog over a database file: the line chosen, or the empty text.
QString ConsultaVistor(store::Sesion& sesion, const std::vector<rt::Variant>& columnas, const QString& sql,
                       const QString& fichero, const QString& titulo);

} // namespace rendak
