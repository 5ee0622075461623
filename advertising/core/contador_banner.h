#pragma once

#include <QDate>
#include <QString>

namespace publicidad {

// A banner's counter file: one record of 12 bytes, its impressions today (5) and in total (5), as decimal
// text left-aligned, then CR LF as the loader made it. Only the first 10 bytes are read and rewritten; a
// rewrite puts a changed copy of the file in its place.
struct ContadorBanner {
    QString VecesHoy;
    QString VecesTotal;
};

ContadorBanner LeeContador(const QString& ruta);

// Makes the file ready for `hoy`: ten blanks and CR LF when it is missing; `VecesHoy` blanked when the file
// was last written on another day.
void PreparaContador(const QString& ruta, const QDate& hoy);

// One impression more in both counts.
void SumaImpresionContador(const QString& ruta);

} // namespace publicidad
