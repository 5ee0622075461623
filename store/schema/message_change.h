#pragma once

#include "store/schema/file_change.h"

#include <QString>
#include <functional>

namespace schema {

// A new RED affiliation message put in place of the earlier ones of the data folder: `viejo` is the file
// number the RED keys record held, `nuevo` the message's own; the moves set every earlier message aside and
// give the new one, written beside, its name. It lands with its number in the record.
inline const QString kNotaMensaje = QStringLiteral(".MENSAJE.RED");

// Runs the change as EjecutaCambio does, `grabaNumero` storing the new number in the RED keys record: after
// any stop the folder holds the earlier messages and number, or the new message and number.
void EjecutaCambioMensaje(const QString& rutaDatos, const CambioFicheros& cambio,
                          const std::function<void()>& grabaNumero);

// Completes, as CompletaCambio does, the message a stopped program left half put in place; then the one an
// earlier version of the write left, whose set-aside messages ("IN*.AFI.anterior") had no note: they go
// when the message of the stored number stands, or take their names back, the unnumbered new one going.
// Returns what CompletaCambio returns.
QString CompletaMensajePendiente(const QString& rutaDatos);

} // namespace schema
