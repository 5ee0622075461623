#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/calculo/estado_calculo.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

#include <functional>

namespace forms {
class FlexGrid;
}

namespace rendak {

// The on-screen payslip viewer mcdnomina of a screen run: the payslip laid out with its company and worker,
// its lines with accruals and deductions, its contribution bases and net pay. It calculates nothing: the
// payroll calculation fills its boxes and grid. Its bar pages through the run's selection, each payslip
// calculated afresh for the row reached; the first and the last row stay put at the ends.
class McdNomina : public general::VentanaCampos, public VisorNomina, private RejillaNomina {
    Q_OBJECT
public:
    // `estado`: the run's working state, whose selection the bar moves and whose run key it sets; `calcula`:
    // calculates the payslip of the run key into this window.
    McdNomina(general::SesionLibreria& sesion, EstadoCalculo& estado, std::function<void()> calcula);

    // VisorNomina.
    void PonTexto(int caja, const QString& texto) override;
    void LimpiaRejilla() override;
    RejillaNomina& Rejilla() override { return *this; }

    // The bar: "Inicio", "Anterior", "Siguiente" or "Fin".
    void Pagina(const QString& boton);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;

private:
    // RejillaNomina over the flexible grid Grid1; alignments are the grid's codes (0 to 2 left, 3 to 5
    // centre, 6 to 8 right).
    void SetRowHeight(int fila, int twips) override;
    void SetRow(int fila) override;
    void SetCol(int columna) override;
    void SetColWidth(int columna, int twips) override;
    void SetColAlignment(int columna, int alineacion) override;
    void SetText(const QString& texto) override;
    void SetRows(int filas) override;
    void Refresh() override;
    forms::FlexGrid& rejilla() const;

    EstadoCalculo& estado_;
    std::function<void()> calcula_;
};

} // namespace rendak
