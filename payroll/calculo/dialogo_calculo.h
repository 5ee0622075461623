#pragma once

#include "payroll/calculo/rejilla_nomina.h"

#include <QString>

namespace rendak {

// The on-screen payslip viewer as the calculation fills it: its boxes Text1(1) to Text1(29) and its grid.
// The viewer window implements it; every payslip calculated overwrites what the previous one left.
class VisorNomina {
public:
    virtual ~VisorNomina() = default;
    static constexpr int kCajas = 29;
    virtual void PonTexto(int caja, const QString& texto) = 0;
    // Empties every cell of the grid.
    virtual void LimpiaRejilla() = 0;
    virtual RejillaNomina& Rejilla() = 0;
};

// What the printing of a payslip needs: the hidden payslip window Nomina that carries it (its boxes Text1,
// whose own change handling keeps box 155 as box 118 less box 154) and the print dialog's choices and
// prints, which place the concept lines of the state's concept matrix and print the window's contents.
class ImpresionNomina {
public:
    virtual ~ImpresionNomina() = default;
    virtual void PonCasilla(int caja, const QString& texto) = 0;
    // The print dialog's "Número de copias", as typed.
    virtual QString NumeroCopias() const = 0;
    // "Papel en Blanco" is chosen, rather than one of the pre-printed models.
    virtual bool PapelEnBlanco() const = 0;
    virtual void Asignar_Matriz() = 0;
    virtual void Blanco() = 0;
    virtual void Imp_Parametros() = 0;
};

// What a payroll run reads of the window that started it and hands back to it. The run dialog implements
// it; tests and batch runs give their own, so the run needs no window.
class DialogoCalculo {
public:
    virtual ~DialogoCalculo() = default;
    // The run was started from the print button: payslips are printed, not shown.
    virtual bool Imprimir() const = 0;
    // The dialog shows its range of workers, so the run needs workers with a situation in its period.
    virtual bool RangoTrabajadores() const = 0;
    // "Fecha de Recibo", "dd/mm/yy" as typed.
    virtual QString FechaRecibo() const = 0;
    // A message box with an OK button.
    virtual void Aviso(const QString& texto) = 0;
    // A question with Yes and No buttons, Yes the default unless `noPorDefecto`; true for Yes.
    virtual bool Pregunta(const QString& texto, bool noPorDefecto = false) = 0;
    virtual VisorNomina& Visor() = 0;
    virtual ImpresionNomina& Impresion() = 0;
};

} // namespace rendak
