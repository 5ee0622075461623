#pragma once

#include "store/schema/file_change.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace schema {

// A change of a company that moves its data files with its rows: the change of its code or its deletion.
// `viejo` is the code whose rows go, `nuevo` the code whose rows come (empty for a deletion).
using CambioEmpresa = CambioFicheros;

// The note of a change in progress in the data folder.
inline const QString kNotaCambio = QStringLiteral(".EMPRESA.CAMBIO");
// The note of an overwrite of a company in progress.
inline const QString kNotaSobrescritura = QStringLiteral(".EMPRESA.SOBRESCRITURA");

// Each file set aside under a hidden name of its own, to go when the change of the company's rows is done.
std::vector<Movimiento> apartados(const QStringList& ficheros);

// Runs the change as EjecutaCambio does, `filas` changing the rows in one transaction: the change lands with
// its rows (the new code is on file, or the deleted one no longer is). Each file that moves is closed first
// in every handle of the process (dao::Workspace::CloseFile), as for an overwrite.
void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas);

// The fingerprint of a company's rows: its row of Empresas and its row of EmpresasNom, every field as text.
QString HuellaFilasEmpresa(const QStringList& empresa, const QStringList& nominas);

// Writes company `codigo` over, the code staying on file, with the files of `movimientos` set aside to go:
// `filas` rewrites its two rows in one transaction, those whose fingerprint is `huella`, and the change
// lands with them (the code's rows are then those of the fingerprint). Each file set aside is closed first in
// every handle of the process. As EjecutaCambio otherwise.
void EjecutaSobrescrituraEmpresa(const QString& rutaDatos, const QString& codigo, const QString& huella,
                                 const std::vector<Movimiento>& movimientos,
                                 const std::function<void()>& filas);

// Completes what a stopped program left half done in the data folder, under its lock, as CompletaCambio
// does: a change of a company, an overwrite of one, and a RED message put in place of the earlier ones
// (message_change.h). Returns the sentences that tell each note set aside instead.
QStringList CompletaCambiosPendientes(const QString& rutaDatos);
// The same before a step that changes the data folder's files: notes set aside are raised (75), told, so
// that the step runs only on a folder in order, and runs when asked again.
void CompletaCambioPendiente(const QString& rutaDatos);

} // namespace schema
