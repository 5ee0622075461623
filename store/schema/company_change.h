#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace schema {

// A file of the data folder given another name of it; plain names.
struct Movimiento {
    QString desde;
    QString hasta;
    // Set aside: removed once the change is done, put back when it is undone.
    bool aparte = false;
};

// A change of a company that moves its data files with its rows: the change of its code or its deletion.
struct CambioEmpresa {
    QString viejo; // the code whose rows go
    QString nuevo; // the code whose rows come; empty for a deletion
    std::vector<Movimiento> movimientos;
};

// The note of a change in progress in the data folder.
inline const QString kNotaCambio = QStringLiteral(".EMPRESA.CAMBIO");

// Runs the change, `filas` changing the rows in one transaction, so that all of it lands or none however the
// program stops. To be run under the data folder's lock, with the files chosen after CompletaCambioPendiente.
// A move whose new name is taken (in any letter case) raises 58 naming it before anything changes. The
// change is then written down in the note, made durable before the first move; the files move, `filas` runs,
// and the files set aside go with the note. When a move or `filas` fails, every file moved goes back and the
// note goes; a file that cannot go back is named in the error raised, and the note stays for the next
// opening. A file set aside that cannot be removed raises 75 naming it, the change being done.
void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas);

// Completes the change whose note a stopped program left in the data folder, under the folder's lock, as its
// rows say: when they changed (the new code is on file, or the deleted one is no longer), every file takes
// its new name and those set aside are removed; otherwise every file moved goes back. Then the note goes.
// Nothing without a note. A file that cannot be moved raises its error and the note stays.
void CompletaCambioPendiente(const QString& rutaDatos);

} // namespace schema
