#pragma once

#include "advertising/core/estado_publicidad.h"
#include "advertising/core/imagenes_enlace.h"

#include <QString>

namespace publicidad {

// The favourites file favor<code>.dat: scrambled lines, the first five filling the favourites bar's images:
// identifier (20), picture (50), address (250), tooltip (250), each used trimmed; the image's tag takes the
// address and its second text the identifier. Returns "0" when the file is missing (no image touched), "1"
// once the images are filled, else the error number, a blank and its description (53 for a missing picture,
// 481 for a file that is no picture), the images filled before it keeping their new content.
QString CargarFavoritos(const EstadoPublicidad& estado, ImagenesEnlace& imagenes);

// One click more for the link in the click counter file allfavor<code>.dat: in its first line whose first
// 20 characters, trimmed, are the identifier, the five characters before the last ten count the clicks; the
// line keeps its length and the file every other byte, rewritten whole under another name and renamed. A
// missing file stays missing; nothing is reported.
void SumarVisita(const EstadoPublicidad& estado, const QString& Identificador);

} // namespace publicidad
