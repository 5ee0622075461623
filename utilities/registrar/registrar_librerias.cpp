/*
 * Registers the libraries of a folder, running the registration program once for each, one after
 * another, and turns how each process ended into a line of the log. A library that crashes while
 * loading takes down its own process and not this one. RegistrarLibrerias walks the folder and
 * starts the processes; final waits for each and words its result.
 */
#include "utilities/registrar/registrar_librerias.h"

#include "platform/com/registration.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstring>

namespace registrar {
namespace {

constexpr int ErrorDeCarga = 48;
constexpr int NoEsLibreriaDeClases = 453;
constexpr int ProgramaNoEncontrado = 53;
constexpr int RutaNoEncontrada = 76;
// A registration loads one library and writes one small file: far less than this.
constexpr int LimiteRegistro = 30000;

// finalError(76, "x") gives " ERROR (76 x)". The text goes in last, so a "%1" or "%2" within it is
// not replaced.
QString finalError(int numero, const QString& texto) {
    return QStringLiteral(" ERROR (%1 %2)").arg(numero).arg(texto);
}

// The ending of a library's line from how its registration process ended. The program reports a failure as
// "<program>: <library>: <number> <text>" on its error output.
QString final(QProcess& proceso, const QString& ruta) {
    if (!proceso.waitForStarted())
        return finalError(ProgramaNoEncontrado,
                          QStringLiteral("No se puede iniciar el programa de registro %1")
                              .arg(QDir::toNativeSeparators(ProgramaRegistro())));
    if (!proceso.waitForFinished(LimiteRegistro)) {
        // The second wait lets the killed process end before its QProcess is destroyed. The
        // message then says 30 seconds, from 30000 / 1000.
        proceso.kill();
        proceso.waitForFinished(LimiteRegistro);
        return finalError(ErrorDeCarga,
                          QStringLiteral("el registro no terminó en %1 segundos y se ha detenido")
                              .arg(LimiteRegistro / 1000));
    }
    // Tested before the exit code, which after a crash holds the signal's number on Unix: 11 is
    // worded as a segmentation fault.
    if (proceso.exitStatus() == QProcess::CrashExit)
        return finalError(ErrorDeCarga, QStringLiteral("%1: la librería terminó el proceso de registro (%2)")
                                            .arg(rt::errorText(ErrorDeCarga),
                                                 QString::fromLocal8Bit(strsignal(proceso.exitCode()))));
    if (proceso.exitCode() == 0) return QStringLiteral(" OK");
    const QString dicho = QString::fromUtf8(proceso.readAllStandardError());
    const QString prefijo = QStringLiteral(": ") + ruta + QStringLiteral(": ");
    // The library's path is the landmark, so blanks or colons in it do no harm. From "<program>:
    // /p/a.so: 53 No existe", error is "53 No existe", cual is 53 and the line ends " ERROR (53 No
    // existe)". Without a leading number, the last line of the output is quoted instead.
    const qsizetype en = dicho.indexOf(prefijo);
    if (en >= 0) {
        const QString error = dicho.mid(en + prefijo.size()).section(u'\n', 0, 0);
        bool numero = false;
        const int cual = error.section(u' ', 0, 0).toInt(&numero);
        if (numero && cual == NoEsLibreriaDeClases)
            return QStringLiteral(" OMITIDA (no es una librería de clases)");
        if (numero) return finalError(cual, error.section(u' ', 1));
    }
    // Ended by a fault the program itself caught: its last words say what.
    const QString ultima = dicho.trimmed().section(u'\n', -1);
    return finalError(ErrorDeCarga, QStringLiteral("%1: el proceso de registro terminó con el código %2%3")
                                        .arg(rt::errorText(ErrorDeCarga))
                                        .arg(proceso.exitCode())
                                        .arg(ultima.isEmpty() ? QString() : QStringLiteral(": ") + ultima));
}

bool esProgramaAjeno(const QString& fichero) {
    return fichero.compare(QLatin1String("program.so"), Qt::CaseInsensitive) == 0 ||
           fichero.compare(QLatin1String("libprogram.so"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Looked for beside the running program, not in the folder being registered nor on the search
// path.
QString ProgramaRegistro() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tovel-regsvr"));
}

QStringList RegistrarLibrerias(const QString& carpeta) {
    QStringList registro;
    if (!QFileInfo(carpeta).isDir() || !QFileInfo(carpeta).isReadable())
        return {QStringLiteral("Carpeta ") + QDir::toNativeSeparators(carpeta) +
                finalError(RutaNoEncontrada, rt::errorText(RutaNoEncontrada))};
    for (const QString& fichero : files::filesMatching(carpeta, {QStringLiteral("*.so")})) {
        // Passed over without a line in the log.
        if (esProgramaAjeno(fichero)) continue;
        // The same string is the program's argument and what final searches for in its error
        // output, so both must keep one form.
        const QString ruta = QDir(carpeta).filePath(fichero);
        QProcess proceso;
        // A process that reads its input gets end of file at once and does not wait for text that
        // nobody sends.
        proceso.setStandardInputFile(QProcess::nullDevice());
        // The path goes whole, blanks and all, as one argument, where PonerComillas quoted it for a command
        // line.
        proceso.start(ProgramaRegistro(), {carpeta, ruta});
        registro << QStringLiteral("Registrando ") + fichero + QStringLiteral("...") + final(proceso, ruta);
        // With the registry lock held, this library's line is kept and the remaining ones are not
        // tried. The exit status is checked as well, because a crash's signal number could equal
        // the code.
        if (proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == com::kRegistryLockHeld)
            break;
    }
    return registro;
}

} // namespace registrar
