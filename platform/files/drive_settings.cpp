#include "drive_settings.h"

#include "folders.h"
#include "ini_file.h"
#include "posix_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace files {

namespace {

const QString section = QStringLiteral("Unidades");

QString settingsFile() {
    return programFolder() + QString::fromLatin1(kDrivesFile);
}

// The folders chosen in this run that their settings file could not keep, by that file: they hold until
// the program ends, over what the file says.
struct SessionChoices {
    QMutex mutex;
    QMap<QString, DriveMap> byFile;
};

SessionChoices& sessionChoices() {
    static SessionChoices instance;
    return instance;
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
    SessionChoices& kept = sessionChoices();
    QMutexLocker lock(&kept.mutex);
    const DriveMap chosen = kept.byFile.value(settingsFile());
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        if (!chosen.folder(letra).isEmpty()) drives.setFolder(letra, chosen.folder(letra));
    return drives;
}

std::optional<QString> setConfiguredDrive(QChar drive, const QString& folder) {
    const QString file = settingsFile();
    const QString chosen = QDir::cleanPath(folder);
    bool kept = true;
    // A lock held past any save is told as it stands: whose it is says what to do.
    QString why;
    try {
        setIniValue(file, section + u'/' + drive.toUpper(), chosen);
    } catch (const LockHeld& held) {
        kept = false;
        why = u' ' + held.description();
    } catch (const rt::Error&) {
        kept = false;
    }
    SessionChoices& choices = sessionChoices();
    QMutexLocker lock(&choices.mutex);
    choices.byFile[file].setFolder(drive, kept ? QString() : chosen);
    if (kept) return std::nullopt;
    return QStringLiteral("No se puede escribir el archivo de ajustes %1, donde el programa guarda la carpeta "
                          "de cada unidad.%4 La carpeta %2 elegida para la unidad %3: se usará solo hasta que "
                          "se cierre el programa.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(chosen), QString(drive.toUpper()), why);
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
