#pragma once

#include "general/ui/banner.h"
#include "lookup/core/listing_print.h"
#include "platform/forms/ventana.h"

namespace forms {
class Data;
class DataGrid;
} // namespace forms

namespace fiscarn {

struct ModuloFiscarn;

// The grid window of the work table PendientesMensual: a title, an optional subtitle, the data-bound grid over
// RsPendientes, and a bar with the print button, the banner, the two order options and the exit button.
// The opener sets the title, the recordset, the columns and, for a listing, the subtitle and the hidden
// order options, then shows it modally. Leaving it empties the work table.
class DbGridPendientes : public forms::Ventana {
public:
    static constexpr int kAncho = 9600;

    explicit DbGridPendientes(ModuloFiscarn& modulo);

    forms::DataGrid& grid() const;
    forms::Data& data() const;
    // The title panel's text, which the title bar shows too: the window has no caption of its own.
    void setTitulo(const QString& titulo);
    QString titulo() const;
    // Shows the subtitle panel with its text.
    void setSubtitulo(const QString& subtitulo);
    // A listing of a form's records: no order options, and the print prints the whole listing itself.
    void ocultaOrden();
    // Whether the rows are in name order (the option "Ordenado por &Nombre").
    bool porNombre() const;

    // The print button: with the order options shown, the range window Relaciones; without them, the whole
    // listing on the printer, font and paper chosen in the listing window that opened it.
    void Imprimir();
    // The exit button and Escape: the window closes and the work table is emptied.
    void Salir();

protected:
    void onLoad() override;
    void onResize() override;
    void onActivate() override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    void ordena(const QString& indice);
    void imprimeRango();
    void imprimeListado();
    lookup::ListingLayout diseno() const;

    ModuloFiscarn& modulo_;
    general::Banner banner_;
};

} // namespace fiscarn
