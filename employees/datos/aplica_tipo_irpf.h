#pragma once

#include "employees/datos/datos_retencion.h"
#include "store/session/sesion.h"

#include <QString>

// The stores of the withholding buttons of the employee window: the computed percentage into the worker's
// situation, and a regularisation's amounts into the worker's record with it. Both work on the session's
// employee tables (slots 402 and 442) and find the rows by the trimmed worker and situation numbers.
namespace obrant {

// The percentage into field 44 of the situation. False, with nothing written, when the situation is not
// stored yet: the window then puts it into its box, for the worker's save to store.
bool AplicaTipoIRPF(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                    const QString& tipo);

// A regularisation accepted: the annual pay, irregular-income reduction and expenses and the accumulated pay
// and withholding of `importes`, as typed, into fields 75, 76, 77, 81 and 82 of the worker's record, and the
// percentage into field 44 of the situation, both or neither. False, with nothing written, when the worker
// or the situation is not stored (the window then puts them into its boxes, for the save to store).
bool AplicaRegularizacion(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                          const DatosRetencion& importes, const QString& tipo);

} // namespace obrant
