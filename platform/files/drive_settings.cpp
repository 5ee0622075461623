/*
 * Combines three sources into one drive map, each overriding the one before: the default folders,
 * the settings file and the choices this run could not save. Saving a letter updates both the file
 * and those choices, so a later read gives the latest folder either way. The functions that
 * prepare a path for a diskette file take such a map, make a default folder when it is missing and
 * raise an error when the letter cannot be used.
 */
#include "drive_settings.h"

#include "folders.h"
#include "ini_file.h"
#include "posix_file.h"
#include "shared_access.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QStandardPaths>

namespace files {

namespace {

constexpr int kPermissionDenied = 70;
const QString section = QStringLiteral("Unidades");

QString settingsFile() {
    return programFolder() + QString::fromLatin1(kDrivesFile);
}

// The folders chosen in this run that their settings file could not keep, by that file: they hold until
// the program ends, over what the file says.
struct SessionChoices {
    // Guards byFile; it is held while the map is read or changed, not while the settings file is.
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
    const QVariantMap settings = iniValues(settingsFile());
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        // Keys arrive as "Unidades/A": the part before the first "/" is the section, the rest the
        // key. Anything longer than one letter is passed over.
        const QString key = it.key().section(u'/', 1);
        if (it.key().section(u'/', 0, 0) == section && key.size() == 1 && key[0].isLetter())
            drives.setFolder(key[0], it.value().toString());
    }
    SessionChoices& kept = sessionChoices();
    QMutexLocker lock(&kept.mutex);
    const DriveMap chosen = kept.byFile.value(settingsFile());
    // Only letters with a folder are laid over the file's, so the others keep what the file or the
    // defaults gave.
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        if (!chosen.folder(letra).isEmpty()) drives.setFolder(letra, chosen.folder(letra));
    return drives;
}

std::optional<QString> setConfiguredDrive(QChar drive, const QString& folder) {
    const QString file = settingsFile();
    const QString chosen = QDir::cleanPath(folder);
    bool kept = true;
    // A lock held past any save, a link or what is no file at the file's name, and another user's file there
    // are told as they stand: whose it is, or what it is, says what to do. A folder that refuses this user
    // its files is what the notice says.
    QString why;
    QString setAside;
    try {
        setAside = setIniValue(file, section + u'/' + drive.toUpper(), chosen);
    } catch (const LockHeld& held) {
        kept = false;
        why = held.description();
    } catch (const rt::Error& error) {
        kept = false;
        // A plain refusal leaves the reason empty, because the notice's first sentence already
        // tells it; another user's file is still named.
        if (error.number() != kPermissionDenied || !otherOwnerOf(file).isEmpty()) why = error.description();
    }
    // The leading space and the final full stop let the reason follow the notice's first sentence
    // directly, or vanish when empty.
    if (!why.isEmpty()) why = u' ' + why + (why.endsWith(u'.') ? "" : ".");
    SessionChoices& choices = sessionChoices();
    QMutexLocker lock(&choices.mutex);
    // A successful save passes an empty folder, which drops any earlier unsaved choice; left
    // there, it would hide the new value in the file.
    choices.byFile[file].setFolder(drive, kept ? QString() : chosen);
    if (kept) return setAside.isEmpty() ? std::nullopt : std::optional(setAside);
    // All the texts go in one call to arg, so a "%1" inside a folder's name is not taken for a
    // place to fill.
    return QStringLiteral(
               "No se puede escribir el archivo de ajustes %1, donde el programa guarda la carpeta "
               "de cada unidad.%4 La carpeta %2 elegida para la unidad %3: se usará solo hasta que "
               "se cierre el programa.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(chosen), QString(drive.toUpper()), why);
}

void makeDefaultDriveFolder(const DriveMap& drives, QChar drive) {
    const QString folder = defaultDriveFolder(drive);
    // The map's folders end in "/", hence the one added to compare. A letter given another folder
    // does not match, and nothing is made for it.
    if (!folder.isEmpty() && drives.folder(drive) == folder + u'/') QDir().mkpath(folder);
}

QString readyDriveFolder(const DriveMap& drives, const QString& unidad) {
    const QString letter = unidad.trimmed().left(1);
    if (letter.isEmpty() || !letter[0].isLetter() || drives.folder(letter[0]).isEmpty())
        throw driveWithoutFolder(letter.isEmpty() ? QChar(u' ') : letter[0]);
    makeDefaultDriveFolder(drives, letter[0]);
    const QString folder = drives.folder(letter[0]);
    // Checked after the default folder is made, so this also catches one that could not be made.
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
    // Called for its errors and for making the default folder; the path itself comes from resolve,
    // which gets "A:DISCO.TXT" for drive "A:" and name "DISCO.TXT".
    readyDriveFolder(drives, drive);
    return drives.resolve(drive.trimmed().left(1) + u':' + name);
}

} // namespace files
