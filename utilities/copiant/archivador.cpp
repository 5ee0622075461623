#include "utilities/copiant/archivador.h"

#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"
#include "platform/system/processes.h"

#include <QFileInfo>

namespace copiant {
namespace {

// The lines of the archiver's output worth showing: its progress figures dropped, the last few kept.
QString finDeSalida(const QByteArray& salida) {
    QStringList lineas;
    for (QString linea : QString::fromLocal8Bit(salida).split(u'\n')) {
        const qsizetype retroceso = linea.lastIndexOf(u'\b');
        if (retroceso >= 0) linea = linea.mid(retroceso + 1);
        linea = linea.trimmed();
        if (!linea.isEmpty()) lineas << linea;
    }
    constexpr qsizetype Mostradas = 6;
    return lineas.mid(std::max<qsizetype>(0, lineas.size() - Mostradas)).join(u'\n');
}

void ejecuta(Orden orden, const QString& archivo, const QStringList& ficheros, const QString& carpeta,
             const QString& nombre) {
    const sys::ProcessTracker::Ended fin = sys::processes().run(
        sys::Programa::Archivador, ArgumentosArchivador(orden, archivo, ficheros), carpeta);
    if (fin.exitCode == 0) return;
    const QString dicho = finDeSalida(fin.output);
    throw rt::Error(75,
                    QStringLiteral("No se pudo %1 la copia %2 (el archivador terminó con el código %3)%4")
                        .arg(orden == Orden::Extrae ? QStringLiteral("restaurar") : QStringLiteral("hacer"),
                             nombre, QString::number(fin.exitCode),
                             dicho.isEmpty() ? QString() : QStringLiteral(":\n") + dicho));
}

} // namespace

QStringList InterruptoresArchivador() {
    return {QStringLiteral("-jyokv"), QStringLiteral("-va")};
}

QStringList ArgumentosArchivador(Orden orden, const QString& archivo, const QStringList& ficheros) {
    static const char* const comandos[] = {"a", "A", "E", "T"};
    return QStringList{QString::fromLatin1(comandos[int(orden)]), archivo} + ficheros +
           InterruptoresArchivador();
}

bool CreaArchivo(Orden orden, const QString& carpeta, const QStringList& mascaras, const QString& archivo) {
    const QStringList ficheros = files::filesMatching(carpeta, mascaras);
    if (ficheros.isEmpty()) return false;
    const QString nombre = QFileInfo(archivo).fileName();
    ejecuta(orden, archivo, ficheros, carpeta, nombre);
    ejecuta(Orden::Prueba, archivo, {}, carpeta, nombre);
    return true;
}

void ExtraeArchivo(const QString& archivo, const QString& carpeta) {
    ejecuta(Orden::Extrae, archivo, {}, carpeta, QFileInfo(archivo).fileName());
}

} // namespace copiant
