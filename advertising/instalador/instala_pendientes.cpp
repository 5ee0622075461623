#include "advertising/instalador/instala_pendientes.h"

#include "advertising/instalador/lista_firmada.h"

#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace publicidad {
namespace {

constexpr qint64 Trozo = 1 << 20;

// Copies the waiting file beside its target and puts it in place once its bytes match the digest; false,
// with the target untouched, when they do not. A failing step raises.
bool instala(const QString& espera, const QString& destino, const QByteArray& digesto) {
    const files::PosixFile origen(espera, files::PosixFile::Mode::Read);
    files::PosixFile copia = files::PosixFile::createBeside(destino);
    QCryptographicHash resumen(QCryptographicHash::Sha256);
    for (qint64 desde = 0;; desde += Trozo) {
        const QByteArray bytes = origen.readAt(desde, Trozo);
        if (bytes.isEmpty()) break;
        resumen.addData(bytes);
        copia.append(bytes);
    }
    if (resumen.result() != digesto) return false;
    // A program file keeps the permissions of the one it replaces (a new one takes the update's); neither is
    // left read-only.
    const std::optional<files::PosixFile> anterior = files::PosixFile::openIfPresent(destino);
    copia.takeAccessOf(anterior ? *anterior : origen);
    copia.replace(destino);
    copia.close();
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
    return true;
}

} // namespace

void InstalaPendientes(const QString& carpetaAplicacion, const QString& codigoPrograma) {
    const QString aplicacion = QDir::cleanPath(carpetaAplicacion) + u'/';
    const QString espera = aplicacion + QStringLiteral("temp") + codigoPrograma + u'/';
    const QStringList ficheros = QDir(espera).entryList(QDir::Files, QDir::Name);
    if (ficheros.isEmpty()) return;
    const QMap<QString, QByteArray> digestos = DigestosFirmados(espera, aplicacion);
    try {
        // The copies that a run stopped before it put them in place.
        files::PosixFile::removeAbandoned(aplicacion);
        for (const QString& nombre : ficheros) {
            if (nombre == QLatin1String(kListaDigestos) || nombre == QLatin1String(kFirmaLista)) continue;
            const auto digesto = digestos.constFind(nombre);
            if (digesto == digestos.constEnd()) continue;
            QFile::setPermissions(espera + nombre,
                                  QFile::permissions(espera + nombre) | QFileDevice::WriteOwner);
            instala(espera + nombre, aplicacion + nombre, *digesto);
        }
    } catch (const rt::Error&) {
        // A target in use or a folder that cannot be written: what is left waits for the next start or stop.
    }
}

} // namespace publicidad
