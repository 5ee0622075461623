// The class registry file under libFuzzer: each input is the program folder's registry.ini. Classes are
// looked up and created through it as the program creates them, and a library is registered over it as an
// installer registers one; the program folder holds no library, so nothing may ever be loaded.
#include "fuzz/fuzz_support.h"
#include "platform/com/create_object.h"
#include "platform/com/registry_file.h"
#include "platform/files/folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::errorsAllowed;
using fuzz::require;

// Identifiers the seed corpus names, and one it never does.
const char* const kClassIds[] = {"{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}",
                                 "{00000000-0000-0000-0000-000000000001}"};
const char* const kProgIds[] = {"Estadol.ClsEstadol", "Publicidad.clsPublicidad", "ComTest.Counter"};
const QString kNueva = QStringLiteral("{99999999-8888-7777-6666-555555555555}");

struct Fixture {
    QTemporaryDir folder;
    com::RegistryFile registry{folder.path()};

    Fixture() { files::setProgramFolder(folder.path()); }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = fixture();
    QFile file(f.registry.path());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
            "the fuzz input is written as the registry");
    file.close();

    for (const char* id : kClassIds) {
        f.registry.libraryFor(QString::fromLatin1(id));
        errorsAllowed([&] { com::CreateObject(QString::fromLatin1(id)); });
    }
    for (const char* progId : kProgIds) {
        f.registry.classIdFor(QString::fromLatin1(progId));
        errorsAllowed([&] { com::CreateObject(QString::fromLatin1(progId)); });
    }

    // Whatever the file held, a registration lands in it and reads back.
    const QString library = f.folder.filePath(QStringLiteral("libNueva.so"));
    f.registry.registerClasses(library, {{kNueva, QStringLiteral("Nueva.ClsNueva")}});
    require(f.registry.libraryFor(kNueva) == library, "a registered library reads back");
    require(f.registry.classIdFor(QStringLiteral("nueva.clsnueva")) == kNueva,
            "a registered class reads back");
    return 0;
}
