#pragma once

#include "formprint/paginas/pasadas_fijas.h"

#include <QStringList>
#include <optional>

namespace tipral {

// What the print window tells a fixed-layout printer: the row chosen in its "Tipo de Impreso" list (the
// administration that issues the form; none chosen), the paper and the top margin.
struct EleccionFija {
    std::optional<int> administracion;
    bool continuo = false;
    double margenSuperior = 12.7;
};

// The rows of the "Tipo de Impreso" list of a model with a fixed layout, in the order of its printer's
// cases (row n prints the layout of the administration the list shows at n); none for another model.
QStringList AdministracionesModelo(const QString& modelo);

// The fixed-layout printers of the models 600, 610, 620, 650 and 651 (ImpresionModelo600,
// ImpresionModelo610, ImpresionModelo620, ImpresionModelo650, ImpresionModelo651): the layout method of the
// case (administration, first or later page, paper) is called on the page window and the case's passes print
// it. A row the model has no case for, and a later page of 620, 650 and 651, print nothing. They neither
// start nor end pages. False for a model that has no fixed layout, which prints nothing.
bool ImpresionModeloFijo(const QString& modelo, printer::Printer& impresora, const TablasPosicion& tablas,
                         const PaginaFija& pagina, const EleccionFija& eleccion);

} // namespace tipral
