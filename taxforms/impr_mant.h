#pragma once

#include "general/ui/banner.h"
#include "lookup/core/listing_print.h"
#include "platform/forms/field_table.h"
#include "platform/forms/ventana.h"
#include "taxforms/listados/listado_190.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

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
    void Genera349(DbGridPendientes& grid);
    void Genera415(DbGridPendientes& grid);
    void Genera347MA01(DbGridPendientes& grid);
    void Genera347MA02(DbGridPendientes& grid);
    void Genera193(DbGridPendientes& grid);
    void Genera194(DbGridPendientes& grid);
    void Genera180(DbGridPendientes& grid);

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    std::unique_ptr<forms::FieldTable> cajas_;
    const RamaListado& rama() const;
    void entra(int indice);
    void deja(int indice);
    void teclaCaja(int indice, int& keyAscii);
    void consulta();
    void llenaFuentes();
    QString texto(int indice) const;
    // Every listing: RsPendientes on a new copy of the work table (on `indice`, or in the order the rows are
    // written), nothing at all when RsListado holds no record, then `previo` (false: it has told the user
    // why not), the work table emptied and filled by `llena` in one transaction, and the grid over it, titled
    // with the working date after `titulo`, its columns laid out (the ones not given hidden, column `ancha`
    // taking what the others leave), shown modally; when `llena` wrote no row, the user told instead.
    // Errors go to the standard error box.
    void generaListado(DbGridPendientes& grid, const QString& titulo,
                       std::vector<lookup::ListingColumn> columnas, int ancha,
                       const std::function<bool(dao::Recordset& modelo, dao::Recordset& pendientes)>& llena,
                       const QString& indice = {}, const std::function<bool()>& previo = {});
    // The months of the period box; none after telling the user that it is no period.
    std::optional<listados::Meses> mesesDelPeriodo();
    // Characters 2 to 4 of the calling window's name, the model number some titles end with.
    QString numeroModelo() const;

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    // The text box that had the focus last; 0 before any.
    int CampoActual = 0;
};

} // namespace fiscarn
