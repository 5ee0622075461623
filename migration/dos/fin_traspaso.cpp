/*
 * Turns what a run has collected into the Spanish text the user reads at its end.
 * FinTraspaso::texto joins blocks that its owner has already filled in, so it reads no data
 * itself; estilo picks the icon from the same lists. The free functions prepare pieces beforehand:
 * one shortens long lists, one opens a year's database to look for a work centre, and one adds the
 * folder to a refused write.
 */
#include "migration/dos/fin_traspaso.h"

#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"

#include <QFileInfo>

namespace traspaso {
namespace {

constexpr int TablaQueFalta = 3011;
constexpr int SoloLectura = 3027;
constexpr int PermisoDenegado = 70;
constexpr int ErrorDeAcceso = 75;
constexpr int NoSePuedeAbrir = 3051;

QString lineas(const QStringList& lista) {
    return QStringLiteral("- ") + lista.join(QStringLiteral("\n- "));
}

} // namespace

// With 12 elements and a limit of 10, ten are named and " y 2 más" follows; with 10 or fewer there
// is no tail.
QString ListaCorta(const QStringList& elementos, int nombrados) {
    QString texto = elementos.mid(0, nombrados).join(QStringLiteral(", "));
    if (elementos.size() > nombrados) texto += QStringLiteral(" y %1 más").arg(elementos.size() - nombrados);
    return texto;
}

QString AvisoSinCentro(const general::EstadoGeneral& estado, const QString& empresa, const QString& anio,
                       bool activa) {
    const QString base = schema::databasePath(estado, schema::DatabaseKind::CompanyYear, empresa, anio);
    // A database that does not exist leads to the same notice as one whose table is empty.
    if (schema::databaseExists(base)) {
        try {
            if (dao::DBEngine::OpenDatabase(base)
                    ->OpenRecordset(QStringLiteral("Centros"), dao::dbOpenTable)
                    ->RecordCount() > 0)
                return {};
        } catch (const rt::Error& error) {
            // A year's database without the table has no centre either.
            if (error.number() != TablaQueFalta) throw;
        }
    }
    return QStringLiteral("La empresa %1 no tiene ningún centro de trabajo en el año %2: antes de abrir sus "
                          "trabajadores o su histórico, %3dé de alta un centro en Archivos › Centros.")
        .arg(empresa, anio, activa ? QString() : QStringLiteral("active la empresa y "));
}

rt::Error ConCarpetaDeDatos(const rt::Error& error, const QString& rutaDatos) {
    const int n = error.number();
    const bool denegado = n == PermisoDenegado || n == ErrorDeAcceso || n == NoSePuedeAbrir;
    // Number 3027 is enough by itself. The other three can have other causes, so they count only
    // when the folder also proves not to be writable.
    if (n != SoloLectura && !(denegado && !QFileInfo(rutaDatos).isWritable())) return error;
    QString texto = error.description().trimmed();
    if (!texto.endsWith(u'.')) texto += u'.';
    // The number is kept, so a caller that tests it still recognises the error.
    return rt::Error(
        n, texto + QStringLiteral(" No se pueden escribir los datos en %1: la carpeta o sus ficheros son "
                                  "de sólo lectura.")
                       .arg(rutaDatos));
}

QString FinTraspaso::texto() const {
    QStringList partes;
    // Only faltas makes the run incomplete; cambios changes the icon but not this heading.
    const QString& como = faltas.isEmpty() ? terminado : incompleto;
    if (traido.isEmpty())
        partes << como + QStringLiteral(": no se ha escrito ningún dato.");
    else
        partes << como + QStringLiteral(". Datos escritos en ") + donde + QStringLiteral(":\n") +
                      lineas(traido);
    if (!faltas.isEmpty()) partes << QStringLiteral("Faltan datos:\n") + lineas(faltas);
    if (!cambios.isEmpty()) partes << QStringLiteral("Avisos:\n") + lineas(cambios);
    if (!centro.isEmpty()) partes << centro;
    return partes.join(QStringLiteral("\n\n"));
}

int FinTraspaso::estilo() const {
    return faltas.isEmpty() && cambios.isEmpty() ? forms::vbInformation : forms::vbExclamation;
}

} // namespace traspaso
