/*
 * Makes a temporary folder, points the two program folder settings at it and puts the earlier
 * values back on destruction. The path methods build on programFolder(), so the file helpers work
 * inside that folder by relative path. Objects that overlap must end in the reverse order of their
 * making, since each restores the folders it found.
 */
#include "temp_program_folder.h"

#include "platform/files/folders.h"
#include "platform/system/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testkit {

TempProgramFolder::TempProgramFolder(DataFolder where)
    : dir_(QDir::tempPath() + QStringLiteral("/tovel-XXXXXX")),
      previousProgramFolder_(files::programFolder()), previousSettingsFolder_(sys::programFolder()),
      linked_(where == DataFolder::BehindLink) {
    // The real folder is made before the link that leads to it, and the link's own path goes
    // without its final "/". On a throw the program folders are still untouched, and `dir_`
    // removes what was made.
    if (!dir_.isValid() || !QDir().mkpath(realDataFolder()) ||
        (linked_ && !QFile::link(realDataFolder().chopped(1), dataFolder().chopped(1))))
        throw std::runtime_error("cannot create a temporary program folder");
    files::setProgramFolder(dir_.path());
    // The settings beside the program (the outside programs' commands among them) move with it, so that
    // test programs running side by side never read each other's.
    sys::setProgramFolder(dir_.path());
}

// The body runs before the members are destroyed, so the folders are set back before `dir_`
// deletes its own.
TempProgramFolder::~TempProgramFolder() {
    files::setProgramFolder(previousProgramFolder_);
    sys::setProgramFolder(previousSettingsFolder_);
}

QString TempProgramFolder::programFolder() const {
    return dir_.path() + '/';
}

QString TempProgramFolder::dataFolder() const {
    return programFolder() + QStringLiteral("DATOS/");
}

QString TempProgramFolder::realDataFolder() const {
    return linked_ ? programFolder() + QStringLiteral("disco/DATOS/") : dataFolder();
}

QString TempProgramFolder::path(const QString& relativePath) const {
    return programFolder() + relativePath;
}

QString TempProgramFolder::writeFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString target = path(relativePath);
    QFile file(target);
    // Opening a file makes no folders, so they come first; an existing file is cut to nothing and
    // rewritten.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + target.toStdString());
    return target;
}

QByteArray TempProgramFolder::readFile(const QString& relativePath) const {
    QFile file(path(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempProgramFolder::exists(const QString& relativePath) const {
    return QFileInfo::exists(path(relativePath));
}

} // namespace testkit
