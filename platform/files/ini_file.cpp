#include "ini_file.h"

#include "locked_replace.h"
#include "posix_file.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace files {

namespace {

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

} // namespace

void setIniValue(const QString& path, const QString& key, const QVariant& value) {
    bool made = false;
    replaceUnderLock(path, [&](const PosixFile* current, PosixFile& copy) {
        made = current == nullptr;
        // The change is made by Qt's own settings on a copy of this user's own, whose lock no one shares.
        const QTemporaryDir work;
        if (!work.isValid()) rt::raise(75);
        const QString edited = work.filePath(QStringLiteral("ajustes.ini"));
        {
            PosixFile before(edited, PosixFile::Mode::Replace);
            if (current) before.append(current->readAt(0, current->size()));
            before.close();
        }
        QSettings settings(edited, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError) rt::raise(75);
        const PosixFile after(edited, PosixFile::Mode::Read);
        copy.append(after.readAt(0, after.size()));
    });
    // Every user of the program folder reads it: a new one as the settings library made it, then as wide as
    // its folder.
    struct stat info {};
    if (made && ::stat(QFile::encodeName(path).constData(), &info) == 0)
        ::chmod(QFile::encodeName(path).constData(), (info.st_mode & 07777) | maskedFileBits());
    widenWrittenFile(path);
}

} // namespace files
