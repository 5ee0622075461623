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
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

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

// A file of the data folder that could not be copied, named.
rt::Error noCopiado(const QString& ruta, const rt::Error& error) {
    return rt::Error(error.number(),
                     QStringLiteral("No se puede copiar %1: %2").arg(nativa(ruta), error.description()));
}

} // namespace

Instantanea::Instantanea(const QString& carpetaDatos, const QStringList& ficheros)
    : carpetaDatos_(carpetaDatos), dir_(carpetaDatos, QString::fromLatin1(files::kBackupCopies)) {
    std::vector<dao::DatabaseCopy> copias;
    for (const QString& nombre : ficheros) {
        if (esBase(nombre)) {
            bases_ << nombre;
            copias.push_back({carpetaDatos + nombre, carpeta() + nombre});
            continue;
        }
        try {
            copia(files::PosixFile(carpetaDatos + nombre, files::PosixFile::Mode::ReadOwn),
                  carpeta() + nombre);
        } catch (const rt::Error& error) {
            throw noCopiado(carpetaDatos + nombre, error);
        }
    }
    const std::vector<std::optional<rt::Error>> copiadas = dao::SnapshotDatabases(copias);
    fallos_.resize(copiadas.size());
    for (qsizetype i = 0; i < bases_.size(); ++i) {
        const QString ruta = carpetaDatos + bases_[i];
        try {
            if (const std::optional<rt::Error>& fallo = copiadas[std::size_t(i)]) throw *fallo;
            tomaFecha(ruta, carpeta() + bases_[i]);
        } catch (const rt::Error& error) {
            // A database found damaged as it is copied is told with those whose copies are.
            if (error.number() != dao::kDamagedDatabase) throw noCopiado(ruta, error);
            fallos_[std::size_t(i)] = std::current_exception();
        }
    }
    try {
        while (hilos_.size() < std::min<std::size_t>(Hilos, std::size_t(bases_.size())))
            hilos_.push_back(std::async(std::launch::async, [this] { comprueba(); }));
    } catch (const std::system_error&) {
        // Fewer threads: danadas() checks what they leave.
    }
}

Instantanea::~Instantanea() {
    for (std::future<void>& hilo : hilos_) hilo.wait();
}

void Instantanea::comprueba() {
    // Each copy through a handle of its own: the check reads all of a copy, and a data folder holds many.
    for (qsizetype i; (i = siguiente_++) < bases_.size();) {
        if (fallos_[std::size_t(i)]) continue;
        try {
            dao::DBEngine::CheckDatabase(carpeta() + bases_[i]);
        } catch (...) {
            fallos_[std::size_t(i)] = std::current_exception();
        }
    }
}

QStringList Instantanea::danadas(const QStringList& ficheros) {
    for (std::future<void>& hilo : hilos_) hilo.wait();
    comprueba();
    QStringList dichas;
    for (const QString& nombre : ficheros) {
        const qsizetype i = bases_.indexOf(nombre);
        if (i < 0 || !fallos_[std::size_t(i)]) continue;
        try {
            std::rethrow_exception(fallos_[std::size_t(i)]);
        } catch (const rt::Error& error) {
            if (error.number() != dao::kDamagedDatabase) throw noCopiado(carpetaDatos_ + nombre, error);
            dichas << nombre;
        }
    }
    return dichas;
}

} // namespace copiant
