/*
 * Builds a temporary program folder by reading the list of shipped libraries and hard-linking each
 * file from the build under the same relative name. A list that cannot be read or a file that
 * cannot be linked throws, so a constructed object holds every file asked for. Folder paths end in
 * a slash because names are joined straight onto them.
 */
#include "installed_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

namespace testkit {
namespace {

// The test programs run from the build's program folder.
QString builtProgramFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

QStringList shippedLibraries() {
    QFile list(QStringLiteral(TOVEL_SHIPPED_LIBRARIES));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the list of the shipped libraries " TOVEL_SHIPPED_LIBRARIES);
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void linkBuilt(const QString& name, const QString& folder) {
    const QString target = folder + name;
    // For "plantillas/TNOMINA02.MDB" the folder plantillas is made first; link() fails on a target
    // that exists, so a name given twice throws.
    if (!QDir().mkpath(QFileInfo(target).path()) ||
        ::link(QFile::encodeName(builtProgramFolder() + name).constData(),
               QFile::encodeName(target).constData()) != 0)
        throw std::runtime_error("cannot put the build's " + name.toStdString() +
                                 " in an installed program folder");
}

} // namespace

InstalledProgram::InstalledProgram(const QStringList& otherFiles)
    : dir_(builtProgramFolder() + QStringLiteral("../programa-instalado-XXXXXX")),
      libraries_(shippedLibraries()) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create an installed program folder");
    folder_ = QDir::cleanPath(dir_.path()) + u'/';
    // If a link throws, dir_ is already built and its destructor removes the folder.
    for (const QString& name : libraries_ + otherFiles) linkBuilt(name, folder_);
    // QTemporaryDir makes a folder that only its owner can enter, so group and others are let in
    // here.
    QFile::setPermissions(folder_, QFile::permissions(folder_) | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
}

} // namespace testkit
