#pragma once

#include "advertising/core/estado_publicidad.h"
#include "advertising/core/imagenes_enlace.h"

#include <QString>

namespace publicidad {

// Loads the banner data file public<code>.dat of the banner folder into the state's DatosPublicidad: each
// line unscrambled and split (ConvierteLinea); lines out of date, with a date that is no date, or whose
// picture is missing are passed over. Banners ("02", mode f or r) go to TablaBanners and get their counter
// file ready for today; fixed links ("01", f) fill the bar's first images, as many as it has; rotating links
// ("01", r) go to TablaEnlaces and fill the images after the fixed ones. The last-banner file gives
// PosicionUltimo. Returns "1"; "2 no existe la ruta o el fichero de publicidad" when the data file is
// missing; else the number of the error that ended the reading, a blank and its description, the tables
// keeping what was read before.
QString CargaPublicidad(EstadoPublicidad& estado, BarraEnlaces& barra);

} // namespace publicidad
