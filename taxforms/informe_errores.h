#pragma once

#include <QString>

namespace fiscarn {

// Whether the error report of one of the tax agency's programs is there: a program leaves it exactly when it
// found errors.
bool HayInformeErrores(const QString& ruta);

// The error report of one of the tax agency's programs in the text editor, unless the editor this program
// started is still open.
void MuestraInformeErrores(const QString& ruta);

// After a run that left its error report: "Visualizar fichero de errores", No by default; Yes shows it.
void OfreceInformeErrores(const QString& ruta);

} // namespace fiscarn
