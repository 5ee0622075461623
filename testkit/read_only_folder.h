#pragma once

#include "testkit/acting_user.h"
#include "testkit/temp_program_folder.h"

#include <QFileDevice>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace testkit {

// A folder of a temporary program folder, or one file of it, that this thread may read and not write while
// the object lives, as a user finds a data folder or a file that is not his to write: the write permissions
// of the folder and of all it holds, or of the file, are taken away. The superuser is not bound by them, so a
// test run as root works meanwhile as an unprivileged user (the thread's file-system identity), to whom the
// program folder is given for the time. The refusal is checked to be real; everything is given back
// afterwards.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const TempProgramFolder& program, const QString& relativePath = "DATOS");
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void restore();

    QString program_;
    std::vector<std::pair<QString, QFileDevice::Permissions>> permissions_;
    bool asAnotherUser_ = false;
    std::optional<ActingUser> actingUser_;
};

} // namespace testkit
