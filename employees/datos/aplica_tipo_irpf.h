#pragma once

#include "employees/datos/datos_retencion.h"
#include "store/session/sesion.h"

#include <QString>

// The stores of the withholding buttons of the employee window: the computed percentage into the worker's
// situation, and a regularisation's amounts into the worker's record with it. Both work on the session's
// employee tables (slots 402 and 442) and find the rows by the trimmed worker and situation numbers.
namespace obrant {

// What the window says when the worker or the situation has not been stored yet.
inline const QString MensajeTrabajadorSinRegistrar =
    QStringLiteral("Para aplicar el tipo calculado antes debe registrar el trabajador");

enum class TipoAplicado {
    Aplicado,
    SinRegistrar, // the company has no situation stored at all: the window shows the message
    SinSituacion, // this situation is not stored: the window says nothing
};

// The percentage into field 44 of the situation. Nothing is written unless it answers Aplicado.
TipoAplicado AplicaTipoIRPF(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                            const QString& tipo);

// A regularisation accepted: the annual pay, irregular-income reduction and expenses and the accumulated pay
// and withholding of `importes`, as typed, into fields 75, 76, 77, 81 and 82 of the worker's record, and the
// percentage into field 44 of the situation, both or neither. False, with nothing written, when the worker
// or the situation is not stored (the window then shows MensajeTrabajadorSinRegistrar).
bool AplicaRegularizacion(store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                          const DatosRetencion& importes, const QString& tipo);

} // namespace obrant
