/*
 * Reads and writes record 1 of a configuration file, opening the file anew for each call with the
 * length its FicheroRegistro gives.
 */
#include "fichero_registro.h"

#include "platform/files/path_lookup.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"

namespace records {
namespace {

QString ruta(const QString& rutaDatos, const FicheroRegistro& fichero) {
    return files::findPath(rutaDatos + QString::fromLatin1(fichero.nombre));
}

} // namespace

files::Record leeRegistro(const QString& rutaDatos, const FicheroRegistro& fichero) {
    return files::RecordFile(ruta(rutaDatos, fichero), fichero.longitud).read(1);
}

void grabaRegistro(const QString& rutaDatos, const FicheroRegistro& fichero, const files::Record& registro) {
    // Refuses a record too short to fill the file's length before the file is opened.
    if (registro.length() < fichero.longitud) rt::raise(5);
    // A longer record is cut: with a longitud of 128, only the first 128 of 200 bytes are written.
    const files::Record propio(registro.bytes().left(fichero.longitud), fichero.longitud,
                               registro.codePage());
    files::RecordFile(ruta(rutaDatos, fichero), fichero.longitud).write(1, propio);
}

} // namespace records
