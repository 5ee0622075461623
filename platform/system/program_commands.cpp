#include "platform/system/program_commands.h"

#include "platform/system/program_folder.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

namespace sys {
namespace {

struct ProgramEntry {
    const char* key;
    const char* defaultCommand;
};

ProgramEntry entryOf(Programa programa) {
    switch (programa) {
    case Programa::Calculadora:
        return {"Calculadora", "gnome-calculator"};
    case Programa::EditorTexto:
        return {"EditorTexto", "mousepad"};
    case Programa::Archivador:
        return {"Archivador", "arj"};
    case Programa::Modelo190:
        return {"Modelo190", ""};
    case Programa::Modelo110:
        return {"Modelo110", ""};
    case Programa::VisorAyuda:
        return {"VisorAyuda", "xdg-open"};
    }
    return {"", ""};
}

QSettings openSettings() {
    return QSettings(QDir(programFolder()).filePath(kProgramsFile), QSettings::IniFormat);
}

} // namespace

QStringList programCommand(Programa programa) {
    const ProgramEntry entry = entryOf(programa);
    QSettings settings = openSettings();
    const QString line =
        settings.value(QStringLiteral("Programas/") + entry.key, QString::fromUtf8(entry.defaultCommand))
            .toString();
    return QProcess::splitCommand(line);
}

void setProgramCommand(Programa programa, const QString& commandLine) {
    QSettings settings = openSettings();
    settings.setValue(QStringLiteral("Programas/") + entryOf(programa).key, commandLine);
    settings.sync();
}

} // namespace sys
