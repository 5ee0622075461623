#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>

namespace publicidad {

// The user's query for the maker's support, CONSUL<code>.DAT of the banner folder: three records of 3000
// bytes, a header (program code, creation and last-save date and time), one never written again, and the
// text. `Programa` names the file.

// The saved text, trimmed of blanks; empty without the file. Before the start, when the component has no
// banner folder, raises 76 and touches no file.
QString LeeConsulta(const EstadoPublicidad& estado, const QString& Programa);
// Saves the text, cut or padded to 3000 characters: a new file gets the running component's code and now as
// its creation and last save, an existing one keeps its creation, its reserved bytes and its second record.
// The three records are written whole beside the old file and then put in its place. Before the start, 76.
void GrabaConsulta(const EstadoPublicidad& estado, const QString& Programa, const QString& nuevo);

// The members of the component's class: the text read or "1", else the error's number and description.
QString LeerConsultas(const EstadoPublicidad& estado, const QString& Programa);
QString GrabarConsultas(const EstadoPublicidad& estado, const QString& Programa, const QString& nuevo);

} // namespace publicidad
