#pragma once

#include "testkit/temp_program_folder.h"

#include <QStringList>

namespace testkit {

// The file of a class library built in this build tree, by its target name ("Estadol").
QString builtLibrary(const QString& target);

// A temporary program folder (see TempProgramFolder) whose class registry names the given class libraries
// of the build tree, so a test creates their classes by identifier as the program does.
class TempRegistry : public TempProgramFolder {
public:
    explicit TempRegistry(const QStringList& libraryTargets, DataFolder where = DataFolder::InProgramFolder);
};

} // namespace testkit
