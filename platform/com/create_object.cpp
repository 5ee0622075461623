#include "create_object.h"

#include "entry_points.h"
#include "registry_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <mutex>

namespace com {
namespace {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const QString& file) : library_(file) {}
    ~LoadedLibrary() {
        if (library_.isLoaded()) library_.unload();
    }

    bool load() {
        if (!library_.load()) return false;
        getClassObject_ = reinterpret_cast<GetClassObjectFunction>(library_.resolve(kGetClassObjectSymbol));
        canUnloadNow_ = reinterpret_cast<CanUnloadNowFunction>(library_.resolve(kCanUnloadNowSymbol));
        return getClassObject_ && canUnloadNow_;
    }

    const ClassFactory* factory(const QString& classId) const {
        return getClassObject_(classId.toUtf8().constData());
    }
    bool canUnloadNow() const { return canUnloadNow_() != 0; }

private:
    QLibrary library_;
    GetClassObjectFunction getClassObject_ = nullptr;
    CanUnloadNowFunction canUnloadNow_ = nullptr;
};

// What a handed-out reference owns: the object, then its library, so the library's code outlives the
// object's destruction.
struct ObjectWithLibrary {
    std::shared_ptr<LoadedLibrary> library;
    rt::ObjectRef object;
};

struct Loader {
    std::mutex mutex;
    QString folder;
    std::map<QString, std::shared_ptr<LoadedLibrary>> libraries; // by canonical file path
};

Loader& loader() {
    static Loader instance;
    return instance;
}

QString runningProgramFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

std::shared_ptr<LoadedLibrary> libraryLocked(Loader& state, const QString& file) {
    QString key = QFileInfo(file).canonicalFilePath();
    if (key.isEmpty()) rt::raise(429); // missing file
    auto found = state.libraries.find(key);
    if (found != state.libraries.end()) return found->second;
    auto library = std::make_shared<LoadedLibrary>(key);
    if (!library->load()) rt::raise(429);
    state.libraries.emplace(key, library);
    return library;
}

} // namespace

void setRegistryFolder(const QString& folder) {
    std::lock_guard lock(loader().mutex);
    loader().folder = folder;
}

QString registryFolder() {
    std::lock_guard lock(loader().mutex);
    return loader().folder.isEmpty() ? runningProgramFolder() : loader().folder;
}

rt::ObjectRef CreateObject(const QString& classIdOrProgId) {
    RegistryFile registry(registryFolder());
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
