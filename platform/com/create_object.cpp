#include "create_object.h"

#include "entry_points.h"
#include "registry_file.h"
#include "shared_library.h"

#include "platform/files/folders.h"

#include <QFileInfo>
#include <map>
#include <mutex>

namespace com {
namespace {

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
    SharedLibrary library_;
    GetClassObjectFunction getClassObject_;
    CanUnloadNowFunction canUnloadNow_;
};

// What a handed-out reference owns: the object, then its library, so the library's code outlives the
// object's destruction.
struct ObjectWithLibrary {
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

std::shared_ptr<LoadedLibrary> libraryLocked(Loader& state, const QString& file) {
    QString key = QFileInfo(file).canonicalFilePath();
    if (key.isEmpty()) rt::raise(429); // missing file
    auto found = state.libraries.find(key);
    if (found != state.libraries.end()) return found->second;
    auto library = std::make_shared<LoadedLibrary>(key);
    if (!library->isClassLibrary()) rt::raise(429);
    state.libraries.emplace(key, library);
    return library;
}

} // namespace

rt::ObjectRef CreateObject(const QString& classIdOrProgId) {
    RegistryFile registry(files::programFolder());
    QString classId = canonicalClassId(classIdOrProgId);
    if (classId.isEmpty()) classId = registry.classIdFor(classIdOrProgId);
    QString file = classId.isEmpty() ? QString() : registry.libraryFor(classId);
    if (file.isEmpty()) rt::raise(429);

    Loader& state = loader();
    std::shared_ptr<LoadedLibrary> library;
    {
        std::lock_guard lock(state.mutex);
        library = libraryLocked(state, file);
    }
    const ClassFactory* factory = library->factory(classId);
    if (!factory) rt::raise(429);
    rt::ObjectRef object = factory->createInstance();
    if (!object) rt::raise(429);
    auto owner = std::make_shared<ObjectWithLibrary>(ObjectWithLibrary{std::move(library), object});
    return rt::ObjectRef(owner, object.get());
}

void FreeUnusedLibraries() {
    Loader& state = loader();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.libraries, [](const auto& entry) {
        return entry.second.use_count() == 1 && entry.second->canUnloadNow();
    });
}

} // namespace com
