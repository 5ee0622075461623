#include "platform/system/single_instance.h"
#include "program_folder_fixture.h"

#include <memory>

using SingleInstanceTest = ProgramFolderTest;

TEST_F(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<sys::SingleInstance>("Tovel.lck");
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the lock";
    EXPECT_TRUE(QFile::exists(path("Tovel.lck")));

    sys::SingleInstance second("Tovel.lck");
    EXPECT_FALSE(second.acquire());

    first.reset();
    EXPECT_TRUE(second.acquire());
}
