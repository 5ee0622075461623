#pragma once

#include "lookup/listing_table.h"
#include "platform/runtime/figure.h"
#include "store/schema/campo.h"
#include "store/schema/ranuras.h"

#include <QString>
#include <optional>
#include <vector>

namespace basteo {

// A box of a master-file window, Text1(i) for the i-th of its window's boxes: the field it shows and edits,
// and the picture its text is rewritten in as the box is left (none: kept as typed; a text that is empty or
// no number is kept too). A right-aligned box of the layout has its figure.
struct CajaFicha {
    schema::Campo campo;
    QString mascara = {};
    // The figure the box takes as typed or pasted (FieldRow::figure); none: any text.
    std::optional<rt::Figure> cifra = {};
};

// How the navigation buttons find the record they move from.
enum class Navegacion {
    // The table's current record, wherever the last seek, move, lookup or listing left it.
    DesdeActual,
    // The record the buttons reached last (Marca), whatever was sought since; the table's current record
    // until a button has been used.
    DesdeMarca,
};

// How a lookup carries the line chosen into the boxes.
enum class CopiaConsulta {
    AsignaEntidad,         // the name and the code as the line gives them, into boxes 2 and 1
    CargaEpigrafe,         // the record of the code at characters 53 to 55, shown whole
    CargaRegistroConsulta, // the record of the code at characters 33 to 35, shown whole
};

// What tells one master-file window from another: the window, its table and its texts. Box 1 is the key, a
// code of digits with leading zeros; box 2 the description that a record needs besides its key.
struct FichaMaestra {
    QString nombre;         // the window's name
    QString layout;         // its layout file's name (m_entidades)
    QString titulo;         // the caption bar's text
    int contextoAyuda;      // F1's help context; 0 for none
    ranuras::Ranura ranura; // the window's table, which the lookup lists by its own name
    QString ayudaGrabar;    // tooltips of the save, delete and listing buttons
    QString ayudaBorrar;
    QString ayudaPendientes;
    std::vector<CajaFicha> cajas;
    QString mascaraClave;     // the key's picture, as long as the key ("000;; ")
    QString faltaClave;       // what a save without a valid key says
    QString faltaDescripcion; // and without a description; empty where a record needs none
    Navegacion navegacion;
    // Until the buttons have reached a record, going back from the first record shows the last one.
    bool anteriorDaLaVuelta = false;
    // Leaving any box makes the code index current again (which puts the table on its first record).
    bool indiceAlDejar;
    CopiaConsulta copia;
    // The listing: the table's fields written into the listing table's first fields, in order, and the
    // columns the grid shows of them, under its title.
    std::vector<schema::Campo> camposListado;
    std::vector<lookup::GridColumn> columnas;
    QString tituloListado;
    // The bar's listing and calculator buttons.
    bool listadoYCalculadora = true;
    // The icon of the window's messages; 0 for none.
    int iconoAvisos = 0;
    // A window that does not remember which box had the focus: the browsing buttons leave it in this box,
    // every other step in the key box. 0: the focus goes back to the box that had it last.
    int cajaTrasNavegar = 0;
};

} // namespace basteo
