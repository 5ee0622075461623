/*
 * Turns a class or programmatic identifier into a living object: the registry names the library
 * file, the cached or newly loaded library gives the factory, and the factory makes the object.
 * The reference handed out owns the library as well, so the use count of a cached library shows
 * whether anything still depends on it. One mutex guards the cache while libraries are looked up,
 * loaded and dropped, but not while an object is created.
 */
#include "create_object.h"

#include "entry_points.h"
#include "registry_file.h"
#include "shared_library.h"
#include "trusted_library.h"

#include "platform/files/folders.h"

#include <QFileInfo>
#include <map>
#include <mutex>

namespace com {
namespace {

// A loaded library with the two entry points used here. Either pointer may be null after
// construction, so isClassLibrary() has to be true before factory() or canUnloadNow() is called;
// libraryLocked checks it before caching.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const QString& file)
        : library_(file), getClassObject_(library_.resolve<GetClassObjectFunction>(kGetClassObjectSymbol)),
          canUnloadNow_(library_.resolve<CanUnloadNowFunction>(kCanUnloadNowSymbol)) {}

    bool isClassLibrary() const { return getClassObject_ && canUnloadNow_; }

    const ClassFactory* factory(const QString& classId) const {
        return getClassObject_(classId.toUtf8().constData());
    }
    bool canUnloadNow() const { return canUnloadNow_() != 0; }

private:
    // Declared first because members are initialised in this order and the two pointers below are
    // resolved from it.
    SharedLibrary library_;
    GetClassObjectFunction getClassObject_;
    CanUnloadNowFunction canUnloadNow_;
};

// What a handed-out reference owns: the object, then its library, so the library's code outlives the
// object's destruction.
struct ObjectWithLibrary {
    // Members are destroyed in reverse order, so the library has to stay declared before the
    // object.
    std::shared_ptr<LoadedLibrary> library;
    rt::ObjectRef object;
};

struct Loader {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<LoadedLibrary>> libraries; // by canonical file path
};

Loader& loader() {
    static Loader instance;
    return instance;
}

[[noreturn]] void notInstalled(const QString& module, const QString& why) {
    throw rt::Error(429, QStringLiteral("No está instalado el módulo %1: %2. Vuelva a instalar el programa.")
                             .arg(module, why));
}

// The module as the user knows it: the caller's name for it, the first part of a programmatic identifier, the
// library's file name without "lib" and extension, or the class identifier.
QString moduleName(const QString& given, const QString& requested, const QString& classId,
                   const QString& file) {
    if (!given.isEmpty()) return given;
    if (canonicalClassId(requested).isEmpty() && requested.contains(u'.'))
        return requested.section(u'.', 0, 0);
    if (!file.isEmpty()) {
        // Only the last extension is cut: "libnomina.so" gives "nomina", while "libnomina.1.so"
        // gives "nomina.1".
        const QString base = QFileInfo(file).completeBaseName();
        return base.startsWith(QLatin1String("lib")) ? base.mid(3) : base;
    }
    return QStringLiteral("de la clase ") + (classId.isEmpty() ? requested : classId);
}

// The caller holds state.mutex. The file is checked on each call, even when its library is already
// loaded, so a file that has gone missing since then still raises 429.
std::shared_ptr<LoadedLibrary> libraryLocked(Loader& state, const QString& file, const QString& module) {
    const LibraryFile checked = checkLibraryFile(file, files::programFolder());
    if (checked.path.isEmpty()) notInstalled(module, QStringLiteral("falta su archivo ") + file);
    if (!checked.refusal.isEmpty())
        notInstalled(module, QStringLiteral("su archivo %1 %2").arg(file, checked.refusal));
    auto found = state.libraries.find(checked.path);
    if (found != state.libraries.end()) return found->second;
    auto library = std::make_shared<LoadedLibrary>(checked.path);
    // Tested before the library enters the map, so one lacking an entry point is released as the
    // error unwinds and is not found there later.
    if (!library->isClassLibrary())
        notInstalled(module, QStringLiteral("su archivo %1 no es un módulo de este programa").arg(file));
    state.libraries.emplace(checked.path, library);
    return library;
}

} // namespace

namespace {

// The class identifier of a class or programmatic identifier, and the library the registry names for it.
std::pair<QString, QString> registeredLibrary(const RegistryFile& registry, const QString& classIdOrProgId) {
    // Text in the form of a class identifier is taken as one and not looked up as a programmatic
    // identifier. An unknown name gives an empty pair.
    QString classId = canonicalClassId(classIdOrProgId);
    if (classId.isEmpty()) classId = registry.classIdFor(classIdOrProgId);
    return {classId, classId.isEmpty() ? QString() : registry.libraryFor(classId)};
}

} // namespace

// Only the registry is consulted: the answer can be true although the library file is missing.
bool IsRegistered(const QString& classIdOrProgId) {
    return !registeredLibrary(RegistryFile(files::programFolder()), classIdOrProgId).second.isEmpty();
}

rt::ObjectRef CreateObject(const QString& classIdOrProgId, const QString& module) {
    const auto [classId, file] = registeredLibrary(RegistryFile(files::programFolder()), classIdOrProgId);
    const QString name = moduleName(module, classIdOrProgId, classId, file);
    if (file.isEmpty())
        notInstalled(name, QStringLiteral("no figura entre los módulos registrados del programa"));

    Loader& state = loader();
    std::shared_ptr<LoadedLibrary> library;
    {
        // The lock covers only the lookup and loading, so a constructor that itself calls
        // CreateObject does not block on this mutex. The local `library` keeps the use count above
        // one meanwhile, so FreeUnusedLibraries cannot drop it.
        std::lock_guard lock(state.mutex);
        library = libraryLocked(state, file, name);
    }
    const ClassFactory* factory = library->factory(classId);
    rt::ObjectRef object = factory ? factory->createInstance() : nullptr;
    if (!object)
        notInstalled(
            name,
            QStringLiteral("su archivo %1 no crea la clase pedida; puede ser de otra versión").arg(file));
    auto owner = std::make_shared<ObjectWithLibrary>(ObjectWithLibrary{std::move(library), object});
    // The reference points at the object but shares the owner's count, so the last copy to go
    // releases the object and then its hold on the library.
    return rt::ObjectRef(owner, object.get());
}

void FreeUnusedLibraries() {
    Loader& state = loader();
    std::lock_guard lock(state.mutex);
    // A count of one means that only the map holds the library, and CreateObject cannot take
    // another reference while the lock is held. The library is asked only then, and erasing the
    // entry unloads it.
    std::erase_if(state.libraries, [](const auto& entry) {
        return entry.second.use_count() == 1 && entry.second->canUnloadNow();
    });
}

} // namespace com
