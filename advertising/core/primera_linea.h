#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>

namespace publicidad {

// The first line of one of the component's scrambled files, unscrambled with the component's key: up to the
// first CR LF, or the whole file without one. An empty file raises 62 (input past the end of the file), as
// reading a line there did; a missing one 53.
QString PrimeraLinea(const EstadoPublicidad& estado, const QString& ruta);

// The first line that switches the advertising off.
inline constexpr const char* kPublicidadApagada = "%%__%%__";

// The distributor's text, the first line of distribuidor<code>.dat; empty without the file or with an empty
// one.
QString TextoDistribuidor(const EstadoPublicidad& estado);

} // namespace publicidad
