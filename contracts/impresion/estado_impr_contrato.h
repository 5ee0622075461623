#pragma once

#include "platform/printer/device.h"
#include "platform/printer/font.h"

#include <QString>
#include <optional>

namespace mudral {

// The width of continuous paper, in millimetres.
inline constexpr int AnchoPapelContinuo = 210;
// A document's or the certificate's page on continuous paper is 300 mm high.
inline constexpr double AltoDocumentoContinuo = 300;

// The contract print dialog as its page printers read and share it: the user's choices, and the state that
// lives while the dialog is open and passes from one printer, pass, copy and print to the next.
struct EstadoImprContrato {
    // Papel(1) "&Papel continuo"; otherwise Papel(0) "&Hojas sueltas".
    bool papelContinuo = true;
    // The printer chosen in List1(0).
    printer::DevicePtr impresora;
    // List1(1)'s selected index: a font of that printer's list (-1: none chosen).
    int indiceFuente = -1;
    // The general settings' version marker; "3.10" leaves the printer's paper size alone.
    QString marcaVersion;

    // DesplazamientoTag: 0 reads a tag's first position pair, 12 its second; only a "C" or "D" flag changes
    // it.
    int desplazamientoTag = 0;
    // AltoPagina and AnchoPagina, millimetres: the page on continuous paper. On loose sheets every page is
    // the printer's own sheet, whatever these hold.
    double altoPagina = 0;
    int anchoPagina = 0;
    // AjusteVertical: millimetres every text of the sheet in progress prints above the Y of its tag.
    double ajusteVertical = 0;
    // How far the sheet in progress stands lower than its tags and frames put it, in millimetres, so that its
    // highest text keeps MargenHoja from the top edge.
    double bajadaHoja = 0;
    // The font object the printers share once one of them has used it.
    std::optional<printer::Font> fuenteCompartida;

    // AltoPagina and AnchoPagina of continuous paper `altoContinuo` mm high.
    void paginaContinua(double altoContinuo) {
        altoPagina = altoContinuo;
        anchoPagina = AnchoPapelContinuo;
    }
};

// The height the printed texts are raised by: 12.700000002 mm, not 12.7.
inline constexpr double AjusteVerticalContratos = 12.700000002;
// How far inside the sheet's top edge its highest text stands at least, in millimetres: a common printer
// prints nothing nearer the edge, and a file printed on one would lose it.
inline constexpr double MargenHoja = 5;

} // namespace mudral
