#include "platform/system/program_commands.h"

#include "platform/files/ini_file.h"
#include "platform/system/program_folder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace sys {
namespace {

struct ProgramEntry {
    const char* key;
    // The usual programs of the kind, in order of preference.
    QStringList candidates;
    // What the user is told the program is.
    const char* description;
};

ProgramEntry entryOf(Programa programa) {
    switch (programa) {
    case Programa::Calculadora:
        return {"Calculadora",
                {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "qalculate-qt",
                 "xcalc"},
                "la calculadora"};
    case Programa::EditorTexto:
        return {"EditorTexto",
                {"mousepad", "gnome-text-editor", "gedit", "kwrite", "kate", "pluma", "xed", "featherpad"},
                "el editor de textos"};
    case Programa::Archivador:
        return {"Archivador", {"arj"}, "el archivador arj"};
    case Programa::Modelo190:
        return {"Modelo190", {}, "el programa de la Agencia Tributaria para el modelo 190"};
    case Programa::Modelo110:
        return {"Modelo110", {}, "el programa de la Agencia Tributaria para el modelo 110"};
    case Programa::Validacion190:
        return {"Validacion190", {}, "el programa de validación de la Agencia Tributaria para el modelo 190"};
    case Programa::VisorAyuda:
        return {"VisorAyuda", {"xdg-open"}, "el visor de la ayuda"};
    }
    return {"", {}, ""};
}

QString settingsKey(const ProgramEntry& entry) {
    return QStringLiteral("Programas/") + QString::fromLatin1(entry.key);
}

QStringList installedDefault(const ProgramEntry& entry) {
    for (const QString& candidate : entry.candidates)
        if (!QStandardPaths::findExecutable(candidate).isEmpty()) return {candidate};
    return {};
}

} // namespace

QStringList programCommand(Programa programa) {
    const ProgramEntry entry = entryOf(programa);
    const QVariant configured =
        files::iniValues(QDir(programFolder()).filePath(kProgramsFile)).value(settingsKey(entry));
    if (configured.isValid()) return QProcess::splitCommand(configured.toString());
    return installedDefault(entry);
}

QStringList requiredCommand(Programa programa) {
    const QStringList command = programCommand(programa);
    if (command.isEmpty() || QStandardPaths::findExecutable(command.first()).isEmpty())
        throw programNotFound(programa, command);
    return command;
}

QString setProgramCommand(Programa programa, const QString& commandLine) {
    return files::setIniValue(QDir(programFolder()).filePath(kProgramsFile), settingsKey(entryOf(programa)),
                              commandLine);
}

QString programDescription(Programa programa) {
    return QString::fromUtf8(entryOf(programa).description);
}

rt::Error programNotFound(Programa programa, const QStringList& command) {
    const ProgramEntry entry = entryOf(programa);
    const QString what = programDescription(programa);
    const QString problem =
        command.isEmpty()
            ? QStringLiteral("No se encuentra en este equipo %1.").arg(what)
            : QStringLiteral("No se puede iniciar %1 con la orden «%2».").arg(what, command.join(u' '));
    return rt::Error(53,
                     problem + QStringLiteral(" Indique la orden que se debe usar en el archivo %1 de la "
                                              "carpeta del programa, apartado [Programas], clave %2.")
                                   .arg(QString::fromLatin1(kProgramsFile), QString::fromLatin1(entry.key)));
}

} // namespace sys
