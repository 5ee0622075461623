#pragma once

// The library side: each library declares its creatable classes once, in one source file:
//
//   TOVEL_COM_LIBRARY(
//       TOVEL_COM_CLASS(ClsEstadolObject, kClsEstadolClassId, "Estadol.ClsEstadol"));
//
// which defines its four entry points over that table.

#include "entry_points.h"

#include <atomic>
#include <memory>
#include <span>

namespace com::server {

int registerServer(std::span<const ClassFactory> classes, const char* programFolder,
                   const char* libraryFile) noexcept;
int unregisterServer(std::span<const ClassFactory> classes, const char* programFolder) noexcept;
const ClassFactory* findClass(std::span<const ClassFactory> classes, const char* classId) noexcept;

// Counts the library's objects handed out by its factories, for its can-unload-now answer.
class LiveObjects {
public:
    template <class T> rt::ObjectRef make() {
        auto object = std::make_unique<T>();
        ++count_;
        return std::shared_ptr<T>(object.release(), [this](T* done) {
            delete done;
            --count_;
        });
    }

    bool none() const { return count_.load() == 0; }

private:
    std::atomic<long> count_{0};
};

} // namespace com::server

#define TOVEL_COM_EXPORT extern "C" __attribute__((visibility("default")))

#define TOVEL_COM_CLASS(Type, classId, progId)                                                               \
    ::com::ClassFactory {                                                                                    \
        classId, progId, []() -> ::rt::ObjectRef { return tovelLiveObjects.make<Type>(); }                   \
    }

#define TOVEL_COM_LIBRARY(...)                                                                               \
    namespace {                                                                                              \
    ::com::server::LiveObjects tovelLiveObjects;                                                             \
    const ::com::ClassFactory tovelClasses[] = {__VA_ARGS__};                                                \
    }                                                                                                        \
    TOVEL_COM_EXPORT int TovelRegisterServer(const char* programFolder, const char* libraryFile) {           \
        return ::com::server::registerServer(tovelClasses, programFolder, libraryFile);                      \
    }                                                                                                        \
    TOVEL_COM_EXPORT int TovelUnregisterServer(const char* programFolder) {                                  \
        return ::com::server::unregisterServer(tovelClasses, programFolder);                                 \
    }                                                                                                        \
    TOVEL_COM_EXPORT const ::com::ClassFactory* TovelGetClassObject(const char* classId) {                   \
        return ::com::server::findClass(tovelClasses, classId);                                              \
    }                                                                                                        \
    TOVEL_COM_EXPORT int TovelCanUnloadNow() {                                                               \
        return tovelLiveObjects.none() ? 1 : 0;                                                              \
    }                                                                                                        \
    static_assert(sizeof(tovelClasses) > 0)
