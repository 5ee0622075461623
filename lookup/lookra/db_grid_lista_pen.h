#pragma once

#include "lookup/core/listing_print.h"
#include "platform/forms/ventana.h"

#include <memory>

namespace dao {
class Recordset;
}
namespace forms {
class Data;
class DataGrid;
} // namespace forms

namespace lookup {

struct LookraState;

// The listing window: a title, an optional subtitle, the data-bound grid over the listing table, and a
// bottom bar with the print button, the paper kind, the printer and font lists, the two order options and
// the exit button. The grid shows the recordset of the data control Data1 (hidden), the recordset the order
// options and the print work on. Loading it builds the pending-returns list when the library holds a
// request.
class DbGridListaPen : public forms::Ventana {
public:
    static constexpr int kWidth = 9600;

    explicit DbGridListaPen(LookraState& state);

    forms::DataGrid& grid() const;
    forms::Data& data() const;
    // Binds the table to Data1: the grid shows it, and the order options and the print work on it.
    void bind(std::shared_ptr<dao::Recordset> table);
    std::shared_ptr<dao::Recordset> shown() const;
    // The title panel's text, which the title bar shows too: the window has no caption of its own.
    void setTitle(const QString& title);

    // The print button.
    void Imprimir();
    // The exit button and Escape.
    void Salir();

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyPress(int& keyAscii) override;

private:
    void applyOrder(const QString& index);
    void fillPrinters();
    void fillFonts();
    void GeneraListadoPendientes();
    ListingLayout printedLayout() const;

    LookraState& state_;
};

} // namespace lookup
