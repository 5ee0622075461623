#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testkit {

// Where a test's data folder lies: in the program folder, or on a disk mounted elsewhere (the program
// folder's "disco/DATOS"), reached through the link "DATOS" of the program folder.
enum class DataFolder { InProgramFolder, BehindLink };

// A program folder of its own for one test: made under the system's temporary folder with its data folder
// "DATOS", set as the program folder (of the files and of the settings beside the program) while it lives, and removed with everything in it afterwards, when the
// program folder in use before it is set again.
class TempProgramFolder {
public:
    explicit TempProgramFolder(DataFolder where = DataFolder::InProgramFolder);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // Both end in "/".
    QString programFolder() const;
    QString dataFolder() const;
    // Where the data folder's files lie, ending in "/": the folder its link leads to, or the data folder.
    QString realDataFolder() const;

    // The path of a file given relative to the program folder ("DATOS/IMPM0999.DAT").
    QString path(const QString& relativePath) const;
    // Writes a file relative to the program folder, making its folders; returns its path.
    QString writeFile(const QString& relativePath, const QByteArray& bytes) const;
    // The bytes of a file relative to the program folder; empty when it is missing.
    QByteArray readFile(const QString& relativePath) const;
    bool exists(const QString& relativePath) const;

private:
    QTemporaryDir dir_;
    QString previousProgramFolder_;
    QString previousSettingsFolder_;
    bool linked_;
};

} // namespace testkit
