/*
 * Lays out the payslip grid from the shared column table, before any line is written.
 */
#include "payroll/calculo/rejilla_nomina.h"

namespace rendak {

void PreparaRejillaNomina(RejillaNomina& rejilla) {
    constexpr int AltoCabecera = 200;
    rejilla.SetRowHeight(0, AltoCabecera);
    rejilla.SetRow(0);
    for (int columna = 0; columna < static_cast<int>(kColumnasRejillaNomina.size()); ++columna) {
        const ColumnaRejillaNomina& c = kColumnasRejillaNomina[columna];
        // The text goes to the current cell, so the column must be selected before SetText; row 0
        // stays selected throughout.
        rejilla.SetCol(columna);
        rejilla.SetColWidth(columna, c.ancho);
        rejilla.SetColAlignment(columna, c.alineacion);
        rejilla.SetText(QString::fromUtf16(c.cabecera));
    }
    rejilla.SetRows(kFilasRejillaNomina);
    rejilla.Refresh();
}

} // namespace rendak
