#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"

namespace rendak {

// The printing of a payroll run: the hidden payslip window that the run fills for each payslip, the print
// dialog's number of copies and layout, and its printers over the run's concept matrix.
class ImpresionCalculo : public ImpresionNomina {
public:
    // `matriz`: the concept matrix of the run's working state; `copias`: the dialog's count as typed.
    ImpresionCalculo(ImpresoraNominas& impresora, const MatrizConceptosNomina& matriz, HojaNomina& hoja,
                     QString copias, bool papelEnBlanco)
        : impresora_(impresora), matriz_(matriz), hoja_(hoja), copias_(std::move(copias)),
          papelEnBlanco_(papelEnBlanco) {}

    void PonCasilla(int caja, const QString& texto) override { hoja_.PonTexto(caja, texto); }
    QString NumeroCopias() const override { return copias_; }
    bool PapelEnBlanco() const override { return papelEnBlanco_; }
    void Asignar_Matriz() override { impresora_.Asignar_Matriz(matriz_, hoja_); }
    void Blanco() override { impresora_.Blanco(hoja_); }
    void Imp_Parametros() override { impresora_.Imp_Parametros(hoja_); }

private:
    ImpresoraNominas& impresora_;
    const MatrizConceptosNomina& matriz_;
    HojaNomina& hoja_;
    QString copias_;
    bool papelEnBlanco_;
};

} // namespace rendak
