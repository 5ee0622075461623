#pragma once

#include "store/schema/file_change.h"

#include <QString>
#include <functional>

namespace schema {

// A change of a company that moves its data files with its rows: the change of its code or its deletion.
// `viejo` is the code whose rows go, `nuevo` the code whose rows come (empty for a deletion).
using CambioEmpresa = CambioFicheros;

// The note of a change in progress in the data folder.
inline const QString kNotaCambio = QStringLiteral(".EMPRESA.CAMBIO");

// Runs the change as EjecutaCambio does, `filas` changing the rows in one transaction: the change lands with
// its rows (the new code is on file, or the deleted one no longer is).
void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas);

// Completes what a stopped program left half done in the data folder, under its lock, as CompletaCambio
// does: a change of a company, and a RED message put in place of the earlier ones (message_change.h).
void CompletaCambioPendiente(const QString& rutaDatos);

} // namespace schema
