#include "platform/com/create_object.h"
#include "platform/com/dispatch.h"
#include "platform/com/registration.h"
#include "platform/com/registry_file.h"

#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const char* const kCounter = "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}";
const char* const kPlain = "{1B4E28BA-2FA1-11D2-883F-0016D3CCA428}";

bool isLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

class CreateObjectTest : public ::testing::Test {
protected:
    void SetUp() override { com::registerLibrary(folder_.programFolder(), TEST_CLASSES_LIBRARY); }
    void TearDown() override { com::FreeUnusedLibraries(); }

    testkit::TempProgramFolder folder_;
};

TEST_F(CreateObjectTest, CreatesByClassIdOrProgIdInAnySpelling) {
    for (QString id :
         {kCounter, "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}", "ComTest.Counter", "COMTEST.counter"}) {
        SCOPED_TRACE(id.toStdString());
        rt::ObjectRef object = com::CreateObject(id);
        com::letProperty(object, "Value", 7);
        EXPECT_EQ(com::getProperty(object, "Value").toLong(), 7);
    }
}

TEST_F(CreateObjectTest, EachCreationGivesANewObject) {
    rt::ObjectRef first = com::CreateObject(kCounter);
    rt::ObjectRef second = com::CreateObject("ComTest.Counter");
    com::letProperty(first, "Value", 5);
    EXPECT_EQ(com::getProperty(second, "Value").toLong(), 0);
}

TEST_F(CreateObjectTest, TypedCreationChecksTheInterface) {
    EXPECT_NE(com::CreateObject<com::Dispatch>(kCounter), nullptr);
    EXPECT_RAISES(com::CreateObject<com::Dispatch>(kPlain), 13);
}

TEST_F(CreateObjectTest, ClassesThatCannotBeCreatedRaise429) {
    // A class the registry names but the library does not hold.
    com::RegistryFile(folder_.programFolder())
        .registerClasses(TEST_CLASSES_LIBRARY, {{"{1B4E28BA-2FA1-11D2-883F-0016D3CCA429}", "ComTest.Ghost"}});
    // A registry entry whose file is no class library.
    com::RegistryFile(folder_.programFolder())
        .registerClasses(TEST_PLAIN_LIBRARY, {{"{1B4E28BA-2FA1-11D2-883F-0016D3CCA430}", "ComTest.Plain"}});

    for (const char* id : {"{00000000-0000-0000-0000-000000000000}", "Nobody.clsNobody", "", "{1B4E28BA}",
                           "ComTest.Ghost", "ComTest.Plain"}) {
        SCOPED_TRACE(id);
        EXPECT_RAISES(com::CreateObject(id), 429);
    }
}

TEST_F(CreateObjectTest, RegisteredLibraryWhoseFileIsGoneRaises429) {
    QString copy = folder_.path("libcopy.so");
    ASSERT_TRUE(QFile::copy(TEST_CLASSES_LIBRARY, copy));
    com::registerLibrary(folder_.programFolder(), copy);
    ASSERT_TRUE(QFile::remove(copy));

    EXPECT_RAISES(com::CreateObject("ComTest.Counter"), 429);
}

TEST_F(CreateObjectTest, LibraryIsLoadedOnceAndUnloadedWhenItsLastObjectIsGone) {
    ASSERT_FALSE(isLoaded(TEST_CLASSES_LIBRARY));
    rt::ObjectRef first = com::CreateObject(kCounter);
    rt::ObjectRef second = com::CreateObject(kCounter);
    EXPECT_EQ(com::getProperty(second, "Created").toLong(), 2);

    first.reset();
    com::FreeUnusedLibraries();
    EXPECT_TRUE(isLoaded(TEST_CLASSES_LIBRARY)) << "an object of the library still lives";
    rt::ObjectRef copy = second;
    second.reset();
    com::FreeUnusedLibraries();
    EXPECT_TRUE(isLoaded(TEST_CLASSES_LIBRARY)) << "a copy of the reference still lives";

    copy.reset();
    com::FreeUnusedLibraries();
    EXPECT_FALSE(isLoaded(TEST_CLASSES_LIBRARY));
    EXPECT_EQ(com::getProperty(com::CreateObject(kCounter), "Created").toLong(), 1) << "a fresh load";
}

} // namespace
