#pragma once

#include "listings/listados/definicion_listado.h"
#include "listings/listados/seleccion_listado.h"
#include "listings/transferencias/extrae_transferencias.h"

#include "platform/runtime/variant.h"

namespace relavo {

// The build of a history listing, after its filter: the company's currency, the saved history queries of
// the session year's company-year database (one left behind by an interrupted listing is replaced; they go
// when the build ends, however it ends), the listing query over them and the company's workers with the
// filter's condition, and its rows, written into the company's work table ListadosNOM all at once. Nothing
// found empties the table and says so; a failure is shown and leaves the table as it was. Over the
// definitions of definicion_listado.h it is GeneraListadoBasesSS, GeneraListadoIT, GeneraListadoIRPF and
// GeneraListadoCostes.
Extraccion GeneraListadoHistorico(const store::Sesion& sesion, const DefinicionListado& definicion,
                                  const SeleccionListado& seleccion, EstadoListado& estado,
                                  AvisosTransferencia& avisos);

// The listing grid's column array: the number of columns, then each column's caption, alignment and width,
// the title, and False (no order options). By month the first three columns are the month, the worker's
// number and the name.
std::vector<rt::Variant> ColumnasRejilla(const DefinicionListado& definicion, bool porMes);

} // namespace relavo
