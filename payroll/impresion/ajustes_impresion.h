#pragma once

#include "payroll/parametrizacion/fichero_parametros.h"
#include "platform/printer/device.h"

#include <QString>

namespace rendak {

// What the payslip print dialog hands the printers: its choices and its parameter boxes as typed, the
// company's currency and the general settings' version marker, and where the company's layouts are.
struct AjustesImpresion {
    printer::DevicePtr impresora; // the printer chosen
    QString fuente;               // a font of its list
    bool reducido = true;         // "Texto concepto": the layout's short texts, or the catalogue's names
    AjustesPapel oficial;         // " Parámetros  modelo oficial": Text1(3), Text1(2), Text1(1)
    AjustesPapel factura;         // " Parámetros modelo tipo factura": Text1(4), Text1(6), Text1(5)
    QString moneda;               // "E" euros, "P" pesetas, empty when the company has no payroll data
    QString marcaVersion;         // "3.10" leaves the paper as the printer has it
    QString rutaDatos;
    QString codigoEmpresa; // the active company, whose layout files are used
};

} // namespace rendak
