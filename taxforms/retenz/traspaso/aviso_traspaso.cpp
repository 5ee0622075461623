/*
 * Builds the closing message of a transfer from its result, which it only reads. The first line
 * tells whether the transfer ended or stopped. The lines that follow depend on which lists of the
 * result hold something, and newlines join them all.
 */
#include "taxforms/retenz/traspaso/aviso_traspaso.h"

#include "general/core/recuento.h"

#include <QStringList>

namespace retenz {

QString AvisoTraspaso(const ResultadoTraspaso& r, const QString& desde, const QString& hasta,
                      const QString& anio) {
    QStringList lineas;
    if (r.error)
        lineas << QStringLiteral("El traspaso se ha detenido por un error en la empresa %1, que conserva sus "
                                 "perceptores como estaban; las empresas siguientes no se han traspasado.")
                      .arg(r.empresaError);
    else
        lineas << QStringLiteral("Traspaso terminado.");
    // The filler saying that no company has payslips needs both company lists empty and no error:
    // after an error, nothing written does not prove that there was nothing to write. Giving all
    // the texts to one arg call fills the places at once, so a "%1" inside a company list or a
    // path is not taken for a place.
    if (!r.traspasadas.isEmpty())
        lineas << QStringLiteral("%1 %2 de %3 (%4) en el Modelo 190 de %5, en %6.")
                      .arg(r.perceptores == 1 ? QStringLiteral("Se ha escrito")
                                              : QStringLiteral("Se han escrito"),
                           general::Cuenta(r.perceptores, QStringLiteral("perceptor"),
                                           QStringLiteral("perceptores")),
                           general::Cuenta(int(r.traspasadas.size()), QStringLiteral("empresa"),
                                           QStringLiteral("empresas")),
                           r.traspasadas.join(QStringLiteral(", ")), anio, r.fichero);
    else if (r.conservadas.isEmpty() && !r.error)
        lineas << QStringLiteral("No se ha escrito ningún perceptor: ninguna empresa de la %1 a la %2 tiene "
                                 "nóminas de %3.")
                      .arg(desde, hasta, anio);
    if (!r.conservadas.isEmpty())
        lineas << QStringLiteral("Conservan sus perceptores, sin traspasar: %1.")
                      .arg(r.conservadas.join(QStringLiteral(", ")));
    if (!r.omitidos.isEmpty()) lineas << QStringLiteral("Quedan sin traspasar:\n") + r.omitidos.join(u'\n');
    return lineas.join(u'\n');
}

} // namespace retenz
