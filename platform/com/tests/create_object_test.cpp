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
#include <sys/stat.h>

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

// The text that goes with 429 when a class cannot be created.
QString notCreatedText(const QString& id, const QString& module = {}) {
    try {
        com::CreateObject(id, module);
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 429);
        return error.description();
    }
    ADD_FAILURE() << "created " << id.toStdString();
    return {};
}

// Each class that cannot be created raises 429 with a text that names the module missing and why, in the
// caller's words when it gives the module's name.
TEST_F(CreateObjectTest, ClassesThatCannotBeCreatedRaise429NamingTheModule) {
    // A class the registry names but the library does not hold.
    com::RegistryFile(folder_.programFolder())
        .registerClasses(TEST_CLASSES_LIBRARY, {{"{1B4E28BA-2FA1-11D2-883F-0016D3CCA429}", "ComTest.Ghost"}});
    // A registry entry whose file is no class library.
    com::RegistryFile(folder_.programFolder())
        .registerClasses(TEST_PLAIN_LIBRARY, {{"{1B4E28BA-2FA1-11D2-883F-0016D3CCA430}", "ComTest.Plain"}});

    const QString noRegistrado = QStringLiteral("no figura entre los módulos registrados del programa. ");
    const struct {
        const char* id;
        const char* module;
        QString text;
    } cases[] = {
        {"{00000000-0000-0000-0000-000000000000}", "Rendak", "el módulo Rendak: " + noRegistrado},
        {"{00000000-0000-0000-0000-000000000000}", "",
         "el módulo de la clase {00000000-0000-0000-0000-000000000000}: " + noRegistrado},
        {"Nobody.clsNobody", "", "el módulo Nobody: " + noRegistrado},
        {"", "", "el módulo de la clase : " + noRegistrado},
        {"{1B4E28BA}", "", "el módulo de la clase {1B4E28BA}: " + noRegistrado},
        {"ComTest.Ghost", "",
         "el módulo ComTest: su archivo " TEST_CLASSES_LIBRARY
         " no crea la clase pedida; puede ser de otra versión. "},
        {"ComTest.Plain", "Avisos",
         "el módulo Avisos: su archivo " TEST_PLAIN_LIBRARY " no es un módulo de este programa. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(notCreatedText(c.id, c.module),
                  "No está instalado " + c.text + "Vuelva a instalar el programa.");
    }
}

TEST_F(CreateObjectTest, RegisteredLibraryWhoseFileIsGoneRaises429) {
    QString copy = folder_.path("libcopy.so");
    ASSERT_TRUE(QFile::copy(TEST_CLASSES_LIBRARY, copy));
    com::registerLibrary(folder_.programFolder(), copy);
    ASSERT_TRUE(QFile::remove(copy));

    EXPECT_EQ(notCreatedText("ComTest.Counter"), "No está instalado el módulo ComTest: falta su archivo " +
                                                     copy + ". Vuelva a instalar el programa.");
}

// A registry is a text anyone with the folder can edit: a library it names is judged before it is loaded,
// so the initialisers of a refused one never run.
TEST_F(CreateObjectTest, LibrariesOutsideTheProgramFolderOrNotNamedAsOursAreNeverLoaded) {
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("libTrace.so");
    ASSERT_TRUE(QFile::copy(TEST_TRACE_LIBRARY, outside));
    ASSERT_TRUE(QFile::link(outside, folder_.path("libEnlace.so")));
    ASSERT_TRUE(QFile::copy(TEST_TRACE_LIBRARY, folder_.path("DATOS/libTrace.so")));
    ASSERT_TRUE(QFile::copy(TEST_TRACE_LIBRARY, folder_.path("trace.bin")));
    ASSERT_TRUE(QFile::copy(TEST_TRACE_LIBRARY, folder_.path("libTrace.so.1")));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder_.path("libCola.so")).constData(), 0600),
              0); // would block a load

    const QString outsideFolder = QStringLiteral("no está en la carpeta del programa");
    const QString notOurs = QStringLiteral("no es un módulo de este programa");
    const struct {
        QString file;
        QString refusal;
    } cases[] = {
        {outside, outsideFolder},
        {folder_.path("libEnlace.so"), outsideFolder},
        {folder_.path("DATOS/libTrace.so"), outsideFolder},
        {folder_.path("trace.bin"), notOurs},
        {folder_.path("libTrace.so.1"), notOurs},
        {folder_.path("libCola.so"), notOurs},
    };
    const QString id = "{1B4E28BA-2FA1-11D2-883F-0016D3CCA431}";
    unsetenv("COM_TEST_TRACE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        com::RegistryFile(folder_.programFolder()).registerClasses(c.file, {{id, "ComTest.Trace"}});
        EXPECT_EQ(notCreatedText("ComTest.Trace"), "No está instalado el módulo ComTest: su archivo " +
                                                       c.file + " " + c.refusal +
                                                       ". Vuelva a instalar el programa.");
        EXPECT_EQ(getenv("COM_TEST_TRACE"), nullptr) << "its initialiser ran";
    }

    // The same library in the program folder is loaded: the trace shows when it is.
    ASSERT_TRUE(QFile::copy(TEST_TRACE_LIBRARY, folder_.path("libTrace.so")));
    com::RegistryFile(folder_.programFolder())
        .registerClasses(folder_.path("libTrace.so"), {{id, "ComTest.Trace"}});
    notCreatedText("ComTest.Trace");
    EXPECT_NE(getenv("COM_TEST_TRACE"), nullptr);
    unsetenv("COM_TEST_TRACE");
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
