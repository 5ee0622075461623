#pragma once

#include "payroll/impresion/ajustes_impresion.h"
#include "payroll/impresion/impresora_nominas.h"

#include "general/ui/ventana_campos.h"
#include "payroll/ventanas_impresion/estado_impresion.h"

#include <functional>

namespace rendak {

// The payslip print dialog ImprNomina: printer and font, copies, layout, concept texts, and the paper and
// page offsets of the official and invoice-style layouts, which it reads from the company's layout files as
// it opens and writes back when it is closed with its exit button or Escape. Its print button prints for
// the window that opened it: the payroll run and the stored-payslip selection print through their own
// routine with the dialog's settings; any other window hands over the payslip on its screen, which is
// printed once per copy in the layout chosen, as one document.
class ImprNomina : public general::VentanaCampos {
    Q_OBJECT
public:
    // The window that opened the dialog (FormularioLlamador), by its name, and what printing is for it.
    struct Llamador {
        QString nombre;
        // "MCalculoNomina" and "NomImpresion": their printing, with the dialog's settings.
        std::function<void(ImprNomina&)> imprime;
        // Any other: puts the payslip on its screen into the carrier the printers read.
        std::function<void(ModeloNomina&)> carga;
    };

    explicit ImprNomina(EstadoImpresion& impresion);

    // Shows the dialog modally for the window given. For a payroll run, the choices of the run printed
    // before come back; its print keeps the choices for the next one.
    void Abre(Llamador llamador);

    // The printers with the dialog's settings as they stand.
    ImpresoraNominas Impresora();
    // The number of copies: "Número de copias" read as a number.
    int Copias() const;
    QString TextoCopias() const;
    bool PapelEnBlanco() const;
    // MonedaEmpresa: the company's currency flag read as the dialog opened.
    const QString& Moneda() const { return moneda_; }
    // Closes the dialog without writing the layout settings, as the stored-payslip print does.
    void CierraSinGuardar();

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    void llenaImpresoras();
    void llenaFuentes();
    void cargaParametros();
    void guardaParametros();
    void eligeModelo(int opcion);
    void imprime();
    void imprimePantalla();
    void cambiaCopias(int paso);
    AjustesImpresion ajustes() const;
    QString rutaParametros(const FormatoParametros& formato) const;
    EleccionImpresion eleccion() const;
    void restablece(const EleccionImpresion& e);
    bool esCalculo() const;

    EstadoImpresion& impresion_;
    general::SesionLibreria& sesion_;
    printer::Printer& impresora_;
    Llamador llamador_;
    QString moneda_;
    AjustesImpresion ajustes_;
    bool guardarAlCerrar_ = true;
};

} // namespace rendak
