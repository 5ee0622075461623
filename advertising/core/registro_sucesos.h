#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>

namespace publicidad {

// The event log IMPACT<code>.DAT: a first line of 24 blanks, then one scrambled line of 33 characters for
// each event (date ddmmyyyy, time hhmm, identifier in 20, kind), each followed by CR LF; only ever appended.
// The counter files of the banners. None of the three reports a failure: a log line or a count that cannot
// be written is lost, after three tries when the file's access is refused.

// A banner stood its whole time, or was clicked: a line of kind "3", then one more in both counts of the
// counter file named after `Imagen`.
void RegistraImpresion(const EstadoPublicidad& estado, const QString& Imagen, const QString& Identificador);
// A click on the banner: a line of kind "2".
void RegistraPulsacion(const EstadoPublicidad& estado, const QString& Identificador);
// A click on a link of the link bar or the favourites bar: a line of kind "1".
void RegistraEnlace(const EstadoPublicidad& estado, const QString& Identificador);

// The 33 characters of an event before scrambling; `fecha` and `hora` are two readings of the clock.
QString RegistroImpacto(const QDateTime& fecha, const QDateTime& hora, const QString& Identificador,
                        QChar TipoSuceso);

} // namespace publicidad
