#pragma once

#include "general/ui/banner.h"
#include "platform/forms/ventana.h"

namespace fiscarn {

class DbGridPendientes;
struct ModuloFiscarn;

// The range window of the pending-returns list: the companies from "De" to "A" in the order the grid shows
// (by code: the code boxes Text1(1) and Text1(3) are typed into; by name: the name boxes Text1(2) and
// Text1(4)), the paper kind, the printer and its font. Each end always shows a company of the list, with
// its code and name: an end that matches no company is emptied and the user told. Its print lists the range
// as the grid shows it.
class Relaciones : public forms::Ventana {
public:
    Relaciones(ModuloFiscarn& modulo, DbGridPendientes& lista);

    // Stands RsPendientes on the row the last lookup chose: true when it is there.
    bool LeePendientes();
    // Empties the two boxes of the end of range box `indice` (1 to 4).
    void LimpiaExtremo(int indice);
    // The current row of RsPendientes into the two boxes of the end of range box `indice` (1 to 4).
    void PoneExtremo(int indice);
    // The print button: the range on the printer.
    void Imprimir();
    void Salir();

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    bool porNombre() const;
    void compruebaExtremo(int indice);
    void consulta(int imagen);
    void llenaImpresoras();
    void llenaFuentes();
    void imprime();

    ModuloFiscarn& modulo_;
    DbGridPendientes& lista_;
    general::Banner banner_;
    // The range box that had the focus last.
    int CampoActivo = 1;
};

} // namespace fiscarn
