#include "taxforms/core/cerrojo_disco.h"

#include "platform/files/file_steps.h"
#include "platform/files/held_locks.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace fiscarn {
namespace {

const QString kSufijo = QStringLiteral(".en-uso");

// The lock's file: the name hidden beside the file, in capitals, as names are matched without regard to case.
QString ficheroDe(const QString& ruta) {
    const QFileInfo info(ruta);
    return QDir::cleanPath(info.absolutePath()) + QStringLiteral("/.") + info.fileName().toUpper() + kSufijo;
}

files::HeldLocks& tomados() {
    static files::HeldLocks nombres;
    return nombres;
}

// The lock's file opened and locked; none when another program holds it. A holder letting it go removes the
// file before it lets the lock go: a lock taken on a file no longer under its name is taken again.
std::unique_ptr<files::PosixFile> toma(const QString& fichero) {
    for (;;) {
        auto abierto = std::make_unique<files::PosixFile>(fichero, files::PosixFile::Mode::Shared);
        if (!abierto->tryLock()) return nullptr;
        if (abierto->isAt(fichero)) return abierto;
    }
}

} // namespace

CerrojoDisco::CerrojoDisco(const QString& ruta, Intento) {
    const QString fichero = ficheroDe(ruta);
    if (tomados().acquire(fichero, [&] { return toma(fichero); })) fichero_ = fichero;
}

CerrojoDisco::CerrojoDisco(const QString& ruta) : CerrojoDisco(ruta, Intento{}) {
    if (!tomado())
        throw rt::Error(70,
                        QStringLiteral("El fichero %1 está en uso: otro usuario está grabando en él. No se "
                                       "ha grabado nada.")
                            .arg(QDir::toNativeSeparators(ruta)));
}

std::unique_ptr<CerrojoDisco> CerrojoDisco::intenta(const QString& ruta) {
    std::unique_ptr<CerrojoDisco> cerrojo(new CerrojoDisco(ruta, Intento{}));
    return cerrojo->tomado() ? std::move(cerrojo) : nullptr;
}

CerrojoDisco::~CerrojoDisco() {
    if (!tomado()) return;
    tomados().release(fichero_, [this] {
        try {
            files::removeFile(fichero_);
        } catch (const rt::Error&) {
            // The next holder takes the file as it is; quitaAbandonados removes it.
        }
    });
}

void CerrojoDisco::quitaAbandonados(const QString& carpeta) {
    const QDir dir(carpeta);
    const QStringList nombres = dir.entryList({QStringLiteral(".*") + kSufijo},
                                              QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nombre : nombres) {
        const QString fichero = QDir::cleanPath(dir.absoluteFilePath(nombre));
        if (tomados().held(fichero)) continue;
        try {
            files::PosixFile abierto(fichero, files::PosixFile::Mode::Read);
            if (abierto.tryLock() && abierto.isAt(fichero)) files::removeFile(fichero);
        } catch (const rt::Error&) {
            // One that cannot be opened or removed is left; a holder still takes it.
        }
    }
}

} // namespace fiscarn
