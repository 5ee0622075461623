#pragma once

#include "listings/listados/seleccion_listado.h"
#include "listings/transferencias/extrae_transferencias.h"

#include "platform/runtime/variant.h"

namespace relavo {

// The three contract lines of a situation as the end-of-contract listing weighs them: each line's type and
// its bonus start and end dates (line 3's end date plays no part). A date is a Date, or Null or Empty.
struct LineasContrato {
    QString tipo2, tipo3;
    rt::Variant inicio1, fin1, inicio2, fin2, inicio3;
};

// Obtener_Bonificacion's choice of the contract line in force on `ultimoDia`: 1, 2 or 3, or 0 when none is.
// Line 1 when one of its dates is missing or its bonus lasts to that day; else line 2 when its bonus is open
// (a type without a start date, or no end date) or runs over that day; else line 3 when it has a type and no
// start date, or its bonus has started by then. A line with neither type nor start date is not in use.
int LineaContratoVigente(const LineasContrato& lineas, rt::Date ultimoDia);

// GeneraListadoFinContrato, after SeleccionFinContrato: the situations whose leaving date falls within the
// month, each the worker's latest situation (by start date) with a contract line in force on the month's
// last day: worker, name (second surname, first surname, given name), contract number, the line's modality
// and the registration and leaving dates, written into ListadosNOM all at once. None says so.
Extraccion GeneraListadoFinContrato(const store::Sesion& sesion, const EstadoListado& estado,
                                    AvisosTransferencia& avisos);

// The listing grid's column array of the end-of-contract listing.
std::vector<rt::Variant> ColumnasFinContrato();

} // namespace relavo
