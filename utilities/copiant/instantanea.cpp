#include "utilities/copiant/instantanea.h"

#include "platform/dao/dao.h"
#include "platform/dao/database_copy.h"
#include "platform/files/file_error.h"
#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>

namespace copiant {

bool esBase(const QString& nombre) {
    return nombre.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
}

namespace {

// The threads that check the copies: more would only queue for the disk and the processor.
constexpr std::size_t Hilos = 4;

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

// Each copy given the engine's full check, on a few threads at once, each through a handle of its own: the
// check reads all of a copy, and a data folder holds many. What each check raised, in the order of the
// copies.
std::vector<std::exception_ptr> compruebaCopias(const QString& carpeta, const QStringList& bases) {
    std::vector<std::exception_ptr> fallos(std::size_t(bases.size()));
    std::atomic<qsizetype> siguiente{0};
    const auto comprueba = [&] {
        for (qsizetype i; (i = siguiente++) < bases.size();) {
            try {
                dao::DBEngine::CheckDatabase(carpeta + bases[i]);
            } catch (...) {
                fallos[std::size_t(i)] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> hilos;
    try {
        while (hilos.size() + 1 < std::min<std::size_t>(Hilos, std::size_t(bases.size())))
            hilos.emplace_back(comprueba);
    } catch (const std::system_error&) {
        // Fewer threads: this one checks what they leave.
    }
    comprueba();
    for (std::thread& hilo : hilos) hilo.join();
    return fallos;
}

} // namespace

Instantanea::Instantanea(const QString& carpetaDatos, const QStringList& ficheros)
    : dir_(carpetaDatos, QString::fromLatin1(files::kBackupCopies)) {
    // A database found damaged is left out; any other failure ends the backup, naming the file.
    const auto falla = [&](const QString& nombre, const rt::Error& error) {
        if (esBase(nombre) && error.number() == dao::kDamagedDatabase) {
            danadas_ << nombre;
            return;
        }
        throw rt::Error(error.number(), QStringLiteral("No se puede copiar %1: %2")
                                            .arg(nativa(carpetaDatos + nombre), error.description()));
    };
    QStringList copiadas;
    for (const QString& nombre : ficheros) {
        const QString ruta = carpetaDatos + nombre;
        const QString destino = carpeta() + nombre;
        try {
            if (!esBase(nombre)) {
                copia(files::PosixFile(ruta, files::PosixFile::Mode::ReadOwn), destino);
                continue;
            }
            dao::SnapshotDatabase(ruta, destino);
            tomaFecha(ruta, destino);
            copiadas << nombre;
        } catch (const rt::Error& error) {
            falla(nombre, error);
        }
    }
    // What goes into the archive is checked, not the file, which its writers may use meanwhile.
    const std::vector<std::exception_ptr> fallos = compruebaCopias(carpeta(), copiadas);
    for (qsizetype i = 0; i < copiadas.size(); ++i) {
        if (!fallos[std::size_t(i)]) continue;
        try {
            std::rethrow_exception(fallos[std::size_t(i)]);
        } catch (const rt::Error& error) {
            falla(copiadas[i], error);
        }
    }
    // In the order of the files, as the user is told them.
    std::sort(danadas_.begin(), danadas_.end(),
              [&](const QString& a, const QString& b) { return ficheros.indexOf(a) < ficheros.indexOf(b); });
}

} // namespace copiant
