#pragma once

#include "agreements/modulo_pactor.h"

#include "general/ui/ventana_campos.h"

namespace pactor {

// The agreement transfer window "Traspaso de Convenio": the company (Text1(1), its name in Text1(2)), the
// month (Text1(3), its name in Text1(4)) and the first and last employees (Text1(5) and Text1(7), their names
// beside them). A company left empty is the active one; a company typed is checked and its tables opened into
// the library's slots, and the active company's come back when the window closes. A month left empty is the
// working date's, employees left empty the company's lowest and highest. TrasladarDatos brings the company
// agreement into every employee month of the range, asking before it replaces stored lines, and tells how
// many it wrote.
class TP : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit TP(SesionPactor& sesion);

    // False when company, month and both employees are filled in; true after telling the first missing one,
    // the focus on its box.
    bool ValidaDatos();
    // Empties the boxes Text1(primero) to Text1(ultimo).
    void LimpiaCampos(int primero, int ultimo);

protected:
    void onLoad() override;
    void onResize() override { CenterOnScreen(); }
    void onUnload(int& cancel) override;

private:
    store::Sesion& estado() const { return sesion_.modulo.sesion; }
    std::vector<forms::FieldRow> filas();
    void dejaEmpresa();
    void dejaMes();
    void dejaTrabajador(int caja);
    void sinEmpresa();
    void sinTrabajador(int caja);
    void teclaMes(forms::EventArgs& a);
    void consultaEmpresa();
    void consultaMes();
    void consultaTrabajador(int caja);
    void TrasladarDatos_Click();
    void traspasa();
    void Cancela_Click();

    SesionPactor& sesion_;
    // The company whose tables the check opened into the library's slots; empty while they are the active
    // company's.
    QString empresaAbierta_;
};

} // namespace pactor
