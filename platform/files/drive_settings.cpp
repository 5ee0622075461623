#include "drive_settings.h"

#include "folders.h"

#include <QSettings>

namespace files {

namespace {
const QString section = QStringLiteral("Unidades");
}

DriveMap configuredDrives() {
    QSettings settings(programFolder() + QString::fromLatin1(kDrivesFile), QSettings::IniFormat);
    DriveMap drives;
    settings.beginGroup(section);
    for (const QString& key : settings.childKeys())
        if (key.size() == 1 && key[0].isLetter()) drives.setFolder(key[0], settings.value(key).toString());
    return drives;
}

rt::Error driveWithoutFolder(QChar drive) {
    return rt::Error(
        68, QStringLiteral("%1: la unidad %2: no tiene carpeta. Indique la suya en el archivo %3 de la "
                           "carpeta del programa, apartado [%4], clave %2.")
                .arg(rt::errorText(68), QString(drive.toUpper()), QString::fromLatin1(kDrivesFile), section));
}

} // namespace files
