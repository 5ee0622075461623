#include "ini_file.h"

#include "locked_replace.h"
#include "posix_file.h"
#include "shared_access.h"
#include "step_note.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace files {

namespace {

constexpr int kNotAFile = 75;

// The bits the mask of this process leaves of a new file's 0666, as any program's new file gets them; read
// rather than set, which would change it for every thread meanwhile.
mode_t maskedFileBits() {
    QFile status(QStringLiteral("/proc/self/status"));
    mode_t mask = 022;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    return 0666 & ~mask;
}

// Qt's settings over a copy of `text` in a folder of this user's own, which no one else's lock shares, given
// to `use`: the copy's bytes afterwards, or none when Qt's settings cannot read it.
std::optional<QByteArray> onSettingsOf(const QByteArray& text, const std::function<void(QSettings&)>& use) {
    const QTemporaryDir work;
    if (!work.isValid()) rt::raise(kNotAFile);
    const QString copy = work.filePath(QStringLiteral("ajustes.ini"));
    {
        PosixFile before(copy, PosixFile::Mode::Replace);
        before.append(text);
        before.close();
    }
    QSettings settings(copy, QSettings::IniFormat);
    // Read in full before it is judged: Qt's settings read a file at its first use.
    settings.allKeys();
    if (settings.status() != QSettings::NoError) return std::nullopt;
    use(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) rt::raise(kNotAFile);
    const PosixFile after(copy, PosixFile::Mode::Read);
    return after.readAt(0, after.size());
}

// The text of the open settings file when it is no larger than this program's (kLongestSettingsFile); none,
// unread, otherwise.
std::optional<QByteArray> settingsText(const PosixFile& file) {
    return readNoteText(file, kLongestSettingsFile, kLongestSettingsFile);
}

// Puts the settings file at `path`, which is none of this program's, out of the way, and the sentence that
// tells it.
QString setSettingsAside(const QString& path, bool tooLong) {
    const QString file = QDir::toNativeSeparators(path);
    const QString aside =
        QFileInfo(
            putAsideOrRefuse(
                path, QStringLiteral("el archivo de ajustes %1, que no es de este programa,").arg(file)))
            .fileName();
    return tooLong
               ? QStringLiteral("El archivo de ajustes %1 es mayor que ninguno que escriba este programa: no "
                                "se ha leído y se ha apartado como %2.")
                     .arg(file, aside)
               : QStringLiteral("El archivo de ajustes %1 no se puede leer como tal (está dañado, o no lo ha "
                                "escrito este programa): se ha apartado como %2.")
                     .arg(file, aside);
}

} // namespace

QVariantMap iniValues(const QString& path) {
    QVariantMap values;
    std::optional<QByteArray> text;
    try {
        const std::optional<PosixFile> file = PosixFile::openIfPresent(path);
        if (file) text = settingsText(*file);
    } catch (const rt::Error&) {
        // No plain file, or one this user may not read: as Qt's settings read such a file, nothing.
        return values;
    }
    if (!text) return values;
    onSettingsOf(*text, [&](QSettings& settings) {
        for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    });
    return values;
}

QString setIniValue(const QString& path, const QString& key, const QVariant& value) {
    bool made = false;
    QString setAside;
    const auto set = [&](QSettings& settings) { settings.setValue(key, value); };
    replaceUnderLock(path, [&](const PosixFile* current, PosixFile& copy) {
        made = current == nullptr;
        const std::optional<QByteArray> text = current ? settingsText(*current) : QByteArray();
        std::optional<QByteArray> edited = text ? onSettingsOf(*text, set) : std::nullopt;
        if (!edited) {
            // What is there stays whole under another name, and the setting goes into a new file.
            setAside = setSettingsAside(path, !text);
            edited = onSettingsOf({}, set);
        }
        copy.append(edited.value());
    });
    // Every user of the program folder reads it: a new one as the settings library made it, then as wide as
    // its folder.
    struct stat info {};
    if (made && ::stat(QFile::encodeName(path).constData(), &info) == 0)
        ::chmod(QFile::encodeName(path).constData(), (info.st_mode & 07777) | maskedFileBits());
    widenWrittenFile(path);
    return setAside;
}

} // namespace files
