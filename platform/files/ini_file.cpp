#include "ini_file.h"

#include "locked_replace.h"
#include "posix_file.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QSettings>
#include <QTemporaryDir>

namespace files {

void setIniValue(const QString& path, const QString& key, const QVariant& value) {
    replaceUnderLock(path, [&](const PosixFile* current, PosixFile& copy) {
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
    // Every user of the program folder reads it.
    widenWrittenFile(path);
}

} // namespace files
