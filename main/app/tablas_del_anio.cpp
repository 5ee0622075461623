/*
 * Warns that the working year has no reference data, naming the years that have a template. The
 * session remembers the last year told, which keeps repeated openings of the databases from
 * repeating the box.
 */
#include "main/app/tablas_del_anio.h"

#include "platform/runtime/dates.h"
#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include <QDir>
#include <QRegularExpression>

namespace app {
namespace {

constexpr int kExclamacion = 48;

// True when each reference table is open and without records. One closed table is enough for
// false: nothing is known of its contents, so no warning is due.
bool tablasVacias(SesionPrograma& sesion) {
    for (const schema::SlotOpening& tabla : schema::yearReferenceTables()) {
        const store::Tabla& abierta = sesion.tabla(tabla.slot);
        if (!abierta || abierta->RecordCount() > 0) return false;
    }
    return true;
}

QString anioCompleto(const QString& anio) {
    return QString::number(rt::expandYear(anio.toInt(), 2));
}

// The years of the templates in the data folder, in full and in order: "2001 y 2002".
QString aniosConPlantilla(const QString& rutaDatos) {
    static const QRegularExpression nombre(QStringLiteral("^TNOMINA(\\d\\d)\\.MDB$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList anios;
    for (const QString& fichero : QDir(rutaDatos).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch partes = nombre.match(fichero);
        if (partes.hasMatch()) anios << anioCompleto(partes.captured(1));
    }
    // Sorted again after expansion, because file names order by two digits: 01 comes before 99,
    // though 1999 comes before 2001.
    anios.sort();
    // No year gives an empty text and one stands alone; three give "2000, 2001 y 2002".
    if (anios.size() < 2) return anios.join(QString());
    return anios.mid(0, anios.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + anios.last();
}

} // namespace

void avisaAnioSinTablas(SesionPrograma& sesion, Pantalla& pantalla) {
    // The year is compared first, which spares counting records once it has been told.
    if (sesion.anioSinTablasAvisado == sesion.AnioTrabajo || !tablasVacias(sesion)) return;
    sesion.anioSinTablasAvisado = sesion.AnioTrabajo;
    const QString conPlantilla = aniosConPlantilla(sesion.RutaDatos);
    // Both markers are filled in one call; without templates the second becomes nothing and the
    // sentence still reads whole.
    pantalla.mensaje(
        QStringLiteral(
            "El año de trabajo %1 no tiene tablas de contratos, cotización ni I.R.P.F.%2, así que las "
            "consultas y los cálculos sobre ellas no encontrarán nada. Elija un año que las tenga en "
            "Utilidades, \"Selección de Empresa, año y fecha activos\", o traspase las del año "
            "anterior en Utilidades, \"Actualización datos y traspaso de años anteriores\".")
            .arg(anioCompleto(sesion.AnioTrabajo),
                 conPlantilla.isEmpty()
                     ? QString()
                     : QStringLiteral(" (el programa las trae para %1)").arg(conPlantilla)),
        kExclamacion);
}

} // namespace app
