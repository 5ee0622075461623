#include "clave_local.h"

#include "cripto.h"
#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {
namespace {

constexpr mode_t SoloPropietario = S_IRUSR | S_IWUSR;
constexpr mode_t CarpetaPropietario = S_IRWXU;
const char* const NombreFichero = "claves-red.key";
const char* const NombreCerrojo = "claves-red.lock";

[[noreturn]] void falloClave(const QString& ruta) {
    throw rt::Error(75, rt::errorText(75) + QStringLiteral(": ") + ruta);
}

void aseguraCarpeta(const QString& carpeta) {
    if (!QDir().mkpath(carpeta)) rt::raise(76);
    if (::chmod(QFile::encodeName(carpeta).constData(), CarpetaPropietario) != 0) falloClave(carpeta);
}

// The key the file holds; nothing when it holds fewer bytes than a key, as a write cut short leaves it.
std::optional<QByteArray> leeEntero(int fd, const QString& ruta) {
    QByteArray clave(ClaveLocal::Longitud + 1, '\0');
    qsizetype leidos = 0;
    while (leidos < clave.size()) {
        const ssize_t n = ::read(fd, clave.data() + leidos, static_cast<size_t>(clave.size() - leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falloClave(ruta);
        if (n == 0) break;
        leidos += n;
    }
    if (leidos < ClaveLocal::Longitud) return std::nullopt;
    if (leidos > ClaveLocal::Longitud) falloClave(ruta);
    clave.truncate(ClaveLocal::Longitud);
    return clave;
}

bool escribeEntero(int fd, const QByteArray& datos) {
    qsizetype escritos = 0;
    while (escritos < datos.size()) {
        const ssize_t n =
            ::write(fd, datos.constData() + escritos, static_cast<size_t>(datos.size() - escritos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        escritos += n;
    }
    return ::fsync(fd) == 0;
}

// Writes the key under a name of its own and then gives it the file's name in one step, so that the file
// holds a whole key or the one it held before, whenever the process stops.
void colocaClave(const QString& ruta, const QByteArray& clave) {
    const QByteArray destino = QFile::encodeName(ruta);
    const QByteArray nueva = destino + ".nueva";
    ::unlink(nueva.constData()); // left by a write that was cut short
    const int fd =
        ::open(nueva.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, SoloPropietario);
    if (fd < 0) falloClave(ruta);
    const bool escrita = escribeEntero(fd, clave);
    ::close(fd);
    if (!escrita || ::rename(nueva.constData(), destino.constData()) != 0) {
        ::unlink(nueva.constData());
        falloClave(ruta);
    }
    const int carpeta =
        ::open(QFile::encodeName(QFileInfo(ruta).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }
}

} // namespace

ClaveLocal::ClaveLocal()
    : ClaveLocal(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/tovel")) {}

ClaveLocal::ClaveLocal(QString carpeta) : carpeta_(std::move(carpeta)) {}

QString ClaveLocal::rutaFichero() const {
    return carpeta_ + QLatin1Char('/') + QLatin1String(NombreFichero);
}

std::optional<QByteArray> ClaveLocal::obten() const {
    const QString ruta = rutaFichero();
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        falloClave(ruta);
    }
    struct stat estado {};
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_uid != ::geteuid()) {
        ::close(fd);
        falloClave(ruta);
    }
    if ((estado.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(fd, SoloPropietario) != 0) {
        ::close(fd);
        falloClave(ruta);
    }
    try {
        std::optional<QByteArray> clave = leeEntero(fd, ruta);
        ::close(fd);
        return clave;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

QByteArray ClaveLocal::obtenOCrea() const {
    if (std::optional<QByteArray> existente = obten()) return *existente;
    aseguraCarpeta(carpeta_);
    // Two processes that find no key make one between them: the second uses the first one's.
    files::PosixFile cerrojo(carpeta_ + QLatin1Char('/') + QLatin1String(NombreCerrojo),
                             files::PosixFile::Mode::Update);
    cerrojo.lock(files::LockWait::Save);
    if (std::optional<QByteArray> hecha = obten()) return *hecha;
    QByteArray clave(Longitud, '\0');
    if (cripto().randBytes(reinterpret_cast<unsigned char*>(clave.data()), Longitud) != 1) rt::raise(5);
    colocaClave(rutaFichero(), clave);
    return clave;
}

} // namespace records
