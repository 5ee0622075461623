#pragma once

#include "general/ui/banner.h"
#include "lookup/core/listing_print.h"
#include "platform/forms/ventana.h"

#include <vector>

namespace fiscarn {

class DbGridPendientes;
struct ModuloFiscarn;
struct RamaListado;

// ImprMant: the on-screen listing of a record window's records (FormularioListado, whose table RsListado
// clones). The user gives the company, the key and the period the calling window's listing reads, and the
// printer, font and paper the grid's print uses; the show button builds the listing into the work table and
// shows it in the grid window. The calling window's name chooses the key rule, the period rule, the first
// focus and the listing (impr_mant_ramas.cpp); the calling window stays disabled while this one is open.
class ImprMant : public forms::Ventana {
public:
    explicit ImprMant(ModuloFiscarn& modulo);

    // The show button: the boxes checked, the grid prepared and the calling window's listing run.
    void Impresora_Click();
    // The exit button and Escape.
    void Salir();
    // -1 after telling a visible blank box ("Es preciso especificar " and its label) and giving it the focus;
    // 0 otherwise.
    int CompruebaCampo(int indice);

    // The listings, one for each calling window: each fills the work table from RsListado and shows it in
    // `grid`, or says that there is nothing to show.
    void Genera190(DbGridPendientes& grid);

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    const RamaListado& rama() const;
    void entra(int indice);
    void deja(int indice);
    void teclaCaja(int indice, int& keyAscii);
    void consulta();
    void llenaFuentes();
    QString texto(int indice) const;
    // RsPendientes on a new copy of the work table, in the order the listing writes its rows.
    void renuevaPendientes();
    // The grid over RsPendientes, titled with the working date after `titulo`, its columns laid out (the
    // ones not given hidden, column `ancha` taking what the others leave), shown modally; with no row, the
    // user told instead.
    void muestraPendientes(DbGridPendientes& grid, bool hayFilas, const QString& titulo,
                           std::vector<lookup::ListingColumn> columnas, int ancha);

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    // The text box that had the focus last; 0 before any.
    int CampoActual = 0;
};

} // namespace fiscarn
