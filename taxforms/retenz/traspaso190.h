#pragma once

#include "taxforms/retenz/modulo_retenz.h"

#include "general/ui/ventana_campos.h"

namespace retenz {

// Traspaso190: the transfer of the payroll withholdings to form 190 over a range of companies. Each company
// box, as it is left, is checked to have payroll history for the working year and shows the company's name;
// left empty, it takes the first (or last) company that has. The save button runs the transfer.
class Traspaso190 : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit Traspaso190(ModuloRetenz& modulo);

    // Fills the empty company box `indice` and the name beside it with the first company (`extremo` 1) or
    // the last one (2) of the companies table that has payroll history for the working year; the lowest box
    // is checked once more when both now name one company. 2 when there are no companies at all, 0 when
    // none has history (both after telling so), 1 or 3 (the two boxes name different companies or the same
    // one) otherwise; the caller needs none of them.
    int PonerRangos(int indice, int extremo);
    // The contract letter as form 190's type of relation, into the letter and as the result.
    QString PonerTC(QString& letra);
    // The save button: the range checked, then the transfer of every company of it, asking before it
    // replaces a company's payees, and what it wrote told; the boxes are emptied afterwards, unless an error
    // stopped it. While it runs the window takes no input and does not close; a press is ignored.
    void Grabar_Click();
    void Cancela_Click();

protected:
    void onLoad() override;

private:
    void dejaEmpresa(int indice);
    void sinDatos(int indice);
    void consultaEmpresas(int indice);
    int ValidaRangoEmpresas();
    void VaciaTextos(int primero, int ultimo);
    void progreso(bool visible);
    // The transfer of the range of the boxes, told; false when an error stopped it.
    bool traspasa();
    bool preguntaReemplazo(const QString& empresa, int perceptores);
    store::Sesion& estado() const { return modulo_.sesion; }

    ModuloRetenz& modulo_;
};

} // namespace retenz
