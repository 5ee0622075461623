#include "utilities/copiant/instantanea.h"

#include "platform/dao/dao.h"
#include "platform/dao/read_group.h"
#include "platform/files/file_error.h"
#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace copiant {

bool esBase(const QString& nombre) {
    return nombre.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
}

namespace {

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

// The copy keeps the time of last change of the file it copies, which the archive holds.
void tomaFecha(const QString& origen, const QString& destino) {
    struct stat info {};
    if (::stat(QFile::encodeName(origen).constData(), &info) != 0) files::raiseReadError(errno, origen);
    const timespec fechas[2] = {info.st_atim, info.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(destino).constData(), fechas, AT_SYMLINK_NOFOLLOW) != 0)
        files::raiseWriteError(errno, destino);
}

// Copies the open file into `destino`, with its time of last change.
void copia(const files::PosixFile& origen, const QString& destino) {
    files::PosixFile hecha(destino, files::PosixFile::Mode::Replace);
    constexpr qint64 Bloque = 1 << 20;
    for (qint64 leido = 0;;) {
        const QByteArray bytes = origen.readAt(leido, Bloque);
        if (bytes.isEmpty()) break;
        hecha.append(bytes);
        leido += bytes.size();
    }
    hecha.close();
    tomaFecha(origen.path(), destino);
}

// A database copied inside one read transaction: its first read takes the engine's read lock on the file,
// held until the group ends.
void copiaBase(const QString& ruta, const QString& destino) {
    // Declared in this order so that the lock goes before the handle, and the handle before this descriptor
    // of the file: closing a descriptor of a file lets go of every lock the process holds on it.
    std::optional<files::PosixFile> origen;
    std::shared_ptr<dao::Database> base = dao::DBEngine::OpenDatabase(ruta, false, true);
    const dao::ReadGroup lectura;
    if (base->TableDefs().Count() > 0) {
        const auto cuenta =
            base->OpenRecordset(QStringLiteral("SELECT Count(*) FROM [%1]").arg(base->TableDefs()(0)->Name()),
                                dao::dbOpenSnapshot);
        (void)cuenta->value(0);
    }
    origen.emplace(ruta, files::PosixFile::Mode::ReadOwn);
    copia(*origen, destino);
}

} // namespace

Instantanea::Instantanea(const QString& carpetaDatos, const QStringList& ficheros)
    : dir_(carpetaDatos, QString::fromLatin1(files::kBackupCopies)) {
    for (const QString& nombre : ficheros) {
        const QString ruta = carpetaDatos + nombre;
        const QString destino = carpeta() + nombre;
        try {
            if (!esBase(nombre)) {
                copia(files::PosixFile(ruta, files::PosixFile::Mode::ReadOwn), destino);
                continue;
            }
            copiaBase(ruta, destino);
            // What goes into the archive is checked, not the file, which its writers may use meanwhile.
            dao::DBEngine::CheckDatabase(destino);
        } catch (const rt::Error& error) {
            if (esBase(nombre) && error.number() == dao::kDamagedDatabase) {
                danadas_ << nombre;
                continue;
            }
            throw rt::Error(
                error.number(),
                QStringLiteral("No se puede copiar %1: %2").arg(nativa(ruta), error.description()));
        }
    }
}

} // namespace copiant
