#pragma once

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/nominas_guardadas.h"
#include "payroll/ventanas_impresion/estado_impresion.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

#include <functional>

namespace rendak {

class ImprNomina;

// NomImpresion: the print of stored payslips of the active year, without calculating anything again. The
// user chooses a range of companies, or, by giving the same company at both ends, one company with a range
// of work centres and of workers; then the month and the payslip type. The print dialog gives printer,
// copies and layout: blank paper, or the official model for any other choice.
class NomImpresion : public general::VentanaCampos {
    Q_OBJECT
public:
    // `muestra`: shows the payslip printed last on the payslip window that opened this one.
    explicit NomImpresion(EstadoImpresion& impresion, std::function<void(const HojaNomina&)> muestra = {});

    // Imprimir_Datos: prints the selection through the dialog's printers, ends the document and closes the
    // dialog. A failure of a one-company print is told here and the end follows; a failure of a range print
    // reaches the dialog, which tells it and stays open.
    void Imprimir_Datos(ImprNomina& dialogo);
    // The selection as the boxes hold it; its check, telling the first fault and giving its box the focus.
    SeleccionNominas Seleccion() const;
    bool CompruebaSeleccion();
    bool UnaEmpresa() const { return unaEmpresa_; }

protected:
    void onLoad() override;

private:
    void deja(forms::Control& caja);
    bool dejaMes(forms::Control& caja);
    void pasaAUnaEmpresa();
    void consulta(int indice);
    void nombre(int indice);
    QString anio() const;
    bool hayDatos(const QString& codigo) const;
    void imprime();

    general::SesionLibreria& sesion_;
    EstadoImpresion& impresion_;
    std::function<void(const HojaNomina&)> muestra_;
    bool unaEmpresa_ = false;
};

} // namespace rendak
