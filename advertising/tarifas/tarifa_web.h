#pragma once

#include <QString>

namespace tarifas {

// Opens the address with the desktop's own handler (the user's web browser); the handler's answer is not
// looked at. "1", or the error's number and description when the address cannot be handed over.
QString AbrirEnlace(const QString& direccion);

} // namespace tarifas
