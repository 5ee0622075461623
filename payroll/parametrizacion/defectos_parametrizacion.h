#pragma once

#include <QString>
#include <QStringList>

// The shipped default payslip layouts, built from their readable sources: a ".rec" file per layout (see
// store/templates/template_sources.h), named as the layout file it gives with ".rec" for ".DAT".
namespace rendak {

// The files built: the official and old official models, then the invoice style.
QStringList ficherosDefecto();

// The layout text of a source: for the official models one record of the editor's 200 boxes, for the
// invoice style one record of its 128 boxes and a second of the five column starts. A source that gives a
// field the layout does not have, or a value that does not fit, raises templates::SourceError naming it.
QString textoDefecto(const QString& rutaFuente);

// Builds every default layout of the sources folder into the output folder.
void construyeDefectos(const QString& carpetaFuentes, const QString& carpetaSalida);

} // namespace rendak
