#pragma once

#include "masters/ventana_maestra.h"

namespace basteo {

// "Clausulas": the contract clauses common to every company (Clausulas): a code of three digits, a title and
// ten lines of text that the contract windows paste into a contract. Every field is stored without the
// blanks around it; a clause needs its code only. The lookup lists the clauses by title. Escape saves a
// clause with its code and title and closes the window; a save refused keeps it open.
class Clausulas : public VentanaMaestra {
    Q_OBJECT
public:
    explicit Clausulas(general::SesionLibreria& sesion);

protected:
    void completaFila(QStringList& fila) override;
    void teclaEscape() override;

private:
    // The lookup asked from box `caja`: only the code box looks a clause up; the focus goes back to `caja`.
    void consulta(int caja);
};

} // namespace basteo
