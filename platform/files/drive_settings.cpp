#include "drive_settings.h"

#include "folders.h"
#include "shared_access.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace files {

namespace {

const QString section = QStringLiteral("Unidades");

QString settingsFile() {
    return programFolder() + QString::fromLatin1(kDrivesFile);
}

} // namespace

QString defaultDriveFolder(QChar drive) {
    const QChar letra = drive.toUpper();
    if (letra != u'A' && letra != u'B') return {};
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Tovel/Disquete ") + letra;
}

DriveMap configuredDrives() {
    DriveMap drives;
    for (const QChar letra : {u'A', u'B'}) drives.setFolder(letra, defaultDriveFolder(letra));
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(section);
    for (const QString& key : settings.childKeys())
        if (key.size() == 1 && key[0].isLetter()) drives.setFolder(key[0], settings.value(key).toString());
    return drives;
}

void setConfiguredDrive(QChar drive, const QString& folder) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(QString(drive.toUpper()), QDir::cleanPath(folder));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) rt::raise(75);
    // Every user of the program folder reads the drives from it.
    widenWrittenFile(settingsFile());
}

void makeDefaultDriveFolder(const DriveMap& drives, QChar drive) {
    const QString folder = defaultDriveFolder(drive);
    if (!folder.isEmpty() && drives.folder(drive) == folder + u'/') QDir().mkpath(folder);
}

QString readyDriveFolder(const DriveMap& drives, const QString& unidad) {
    const QString letter = unidad.trimmed().left(1);
    if (letter.isEmpty() || !letter[0].isLetter() || drives.folder(letter[0]).isEmpty())
        throw driveWithoutFolder(letter.isEmpty() ? QChar(u' ') : letter[0]);
    makeDefaultDriveFolder(drives, letter[0]);
    const QString folder = drives.folder(letter[0]);
    if (!QFileInfo(folder).isDir()) rt::raise(71);
    return folder;
}

rt::Error driveWithoutFolder(QChar drive) {
    return rt::Error(68,
                     QStringLiteral("%1: la unidad %2: no tiene carpeta. Elija la suya en Utilidades › Datos "
                                    "Generales, en Carpetas de las unidades.")
                         .arg(rt::errorText(68), QString(drive.toUpper())));
}

QString diskettePath(const DriveMap& drives, const QString& drive, const QString& name) {
    readyDriveFolder(drives, drive);
    return drives.resolve(drive.trimmed().left(1) + u':' + name);
}

} // namespace files
