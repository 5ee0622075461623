#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>

namespace publicidad {

// What the hidden banner window leaves when it closes, `tag` being its banner's ("1" a banner on show, "0"
// the blank picture, empty before the first): IndiceBanner moved back onto the banner on show; the
// last-banner file ULTIMO<code>.DAT holding the first 15 characters of a rotating banner's picture, or
// removed after a fixed one (left alone without banners); the run-log line of EJECUC<code>.DAT. A step that
// fails is passed over without a word; each file is written whole.
void GrabaCierre(EstadoPublicidad& estado, const QString& tag);

// The run-log line: the load's date (ddmmyy) in 8 characters, its time (hhmm), the close's date (ddmmyyyy)
// and time.
QString LineaEjecucion(const DatosPublicidad& datos, const QDateTime& cierre);

} // namespace publicidad
