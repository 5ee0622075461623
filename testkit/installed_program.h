#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testkit {

// A program folder as an installation lays it out, made of the build's own files: every library the build
// ships and the other files named, as hard links in a folder on the build's disk, so that a program run from
// it and one run from the build (the registration program) load each library once. Readable by every user;
// removed with all it holds when it goes. Nothing else is in it: no class registry, no data folder.
class InstalledProgram {
public:
    // `otherFiles`: files of the build's program folder besides the libraries ("Tovel",
    // "plantillas/TNOMINA02.MDB"), each at the same place.
    explicit InstalledProgram(const QStringList& otherFiles = {});

    // Ends in "/".
    QString folder() const { return folder_; }
    // The file names of the libraries it holds.
    const QStringList& libraries() const { return libraries_; }

private:
    QTemporaryDir dir_;
    QString folder_;
    QStringList libraries_;
};

} // namespace testkit
