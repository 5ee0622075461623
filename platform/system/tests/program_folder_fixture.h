#pragma once

#include "platform/system/program_folder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets an empty program folder of its own.
class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        sys::setProgramFolder(folder_.path());
    }
    void TearDown() override { sys::setProgramFolder({}); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};
