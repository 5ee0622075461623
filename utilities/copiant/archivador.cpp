/*
 * Packs, tests and extracts backup archives by running an outside archiver. CreaArchivo and
 * ExtraeArchivo estimate the bytes to be read, from which `marcha` gives the wait, and ejecuta
 * runs the command and turns any outcome but exit code 0 into an error. The archiver's last lines
 * of output go into the message when it ends by itself with a failure.
 */
#include "utilities/copiant/archivador.h"

#include "platform/runtime/error.h"
#include "platform/system/processes.h"

#include <QFileInfo>

namespace copiant {
namespace {

// The lines of the archiver's output worth showing: its progress figures dropped, the last few kept.
QString finDeSalida(const QByteArray& salida) {
    QStringList lineas;
    for (QString linea : QString::fromLocal8Bit(salida).split(u'\n')) {
        // Progress is overwritten with backspaces, so only what follows the last one counts:
        // "10%\b\b\bOK" leaves "OK". A line that ends in a backspace becomes empty and is dropped.
        const qsizetype retroceso = linea.lastIndexOf(u'\b');
        if (retroceso >= 0) linea = linea.mid(retroceso + 1);
        linea = linea.trimmed();
        if (!linea.isEmpty()) lineas << linea;
    }
    constexpr qsizetype Mostradas = 6;
    // Of 10 lines it starts at 4 and keeps 6; with 3 lines the start is held at 0 and all are
    // kept.
    return lineas.mid(std::max<qsizetype>(0, lineas.size() - Mostradas)).join(u'\n');
}

// What the archiver is given to read: the files it packs, or an archive it unpacks or tests, which holds up
// to some four times its size.
qint64 tamanoDe(const QString& carpeta, const QStringList& ficheros) {
    qint64 bytes = 0;
    // The folder and the name are simply joined, so `carpeta` must end in "/". A missing file
    // counts as 0 bytes.
    for (const QString& fichero : ficheros) bytes += QFileInfo(carpeta + fichero).size();
    return bytes;
}
constexpr qint64 Descomprimido = 4;

void ejecuta(Orden orden, const QString& archivo, const QStringList& ficheros, const QString& carpeta,
             qint64 bytes, const Marcha& marcha) {
    using How = sys::ProcessTracker::Ended::How;
    const sys::ProcessTracker::Wait espera = marcha.espera(bytes);
    const sys::ProcessTracker::Ended fin = sys::processes().run(
        sys::Programa::Archivador, ArgumentosArchivador(orden, archivo, ficheros), carpeta, espera);
    if (fin.how == How::Exited && fin.exitCode == 0) return;
    if (fin.how == How::Cancelled) rt::raise(18);
    const QString nombre = QFileInfo(archivo).fileName();
    // A failed test also reads "hacer", since testing is part of making the copy.
    const QString verbo = orden == Orden::Extrae ? QStringLiteral("restaurar") : QStringLiteral("hacer");
    // The limit counts milliseconds, so 1500 is shown as 1.5 seconds.
    if (fin.how == How::TimedOut)
        throw rt::Error(
            75, QStringLiteral("No se pudo %1 la copia %2: el archivador no terminó en %3 segundos y se "
                               "ha detenido.")
                    .arg(verbo, nombre, QString::number(espera.limit.count() / 1000.0)));
    const QString dicho = finDeSalida(fin.output);
    throw rt::Error(75, QStringLiteral("No se pudo %1 la copia %2 (el archivador terminó con el código %3)%4")
                            .arg(verbo, nombre, QString::number(fin.exitCode),
                                 dicho.isEmpty() ? QString() : QStringLiteral(":\n") + dicho));
}

} // namespace

QStringList InterruptoresArchivador() {
    return {QStringLiteral("-jyokv"), QStringLiteral("-va")};
}

QStringList ArgumentosArchivador(Orden orden, const QString& archivo, const QStringList& ficheros) {
    // Indexed by the value of Orden, so both must keep the same order: Extrae is 2 and gives "E".
    static const char* const comandos[] = {"a", "A", "E", "T"};
    return QStringList{QString::fromLatin1(comandos[int(orden)]), archivo} + ficheros +
           InterruptoresArchivador();
}

void CreaArchivo(Orden orden, const QString& carpeta, const QStringList& ficheros, const QString& archivo,
                 const Marcha& marcha) {
    ejecuta(orden, archivo, ficheros, carpeta, tamanoDe(carpeta, ficheros), marcha);
    // Reached only when packing succeeded, since ejecuta throws otherwise; the archive's size can
    // be read only now. The empty list names no files, so the whole archive is tested.
    ejecuta(Orden::Prueba, archivo, {}, carpeta, QFileInfo(archivo).size() * Descomprimido, marcha);
}

void ExtraeArchivo(const QString& archivo, const QString& carpeta, const Marcha& marcha) {
    ejecuta(Orden::Extrae, archivo, {}, carpeta, QFileInfo(archivo).size() * Descomprimido, marcha);
}

} // namespace copiant
