#include "server.h"

#include "error_info.h"
#include "registry_file.h"

#include <new>

namespace com::server {
namespace {

std::vector<ClassEntry> entriesOf(std::span<const ClassFactory> classes) {
    std::vector<ClassEntry> entries;
    for (const ClassFactory& factory : classes)
        entries.push_back({QString::fromUtf8(factory.classId), QString::fromUtf8(factory.progId)});
    return entries;
}

// Entry points cross a C boundary: every failure comes back as the runtime error number, 0 for success, the
// error itself kept for the caller (setErrorInfo).
template <class Step> int errorNumberOf(Step step) noexcept {
    try {
        step();
        return 0;
    } catch (const rt::Error& error) {
        setErrorInfo(std::current_exception());
        return error.number();
    } catch (const std::bad_alloc&) {
        return 7;
    } catch (...) {
        return 5;
    }
}

} // namespace

int registerServer(std::span<const ClassFactory> classes, const char* programFolder,
                   const char* libraryFile) noexcept {
    return errorNumberOf([&] {
        RegistryFile(QString::fromUtf8(programFolder))
            .registerClasses(QString::fromUtf8(libraryFile), entriesOf(classes));
    });
}

int unregisterServer(std::span<const ClassFactory> classes, const char* programFolder) noexcept {
    return errorNumberOf(
        [&] { RegistryFile(QString::fromUtf8(programFolder)).unregisterClasses(entriesOf(classes)); });
}

const ClassFactory* findClass(std::span<const ClassFactory> classes, const char* classId) noexcept {
    QString wanted = canonicalClassId(QString::fromUtf8(classId));
    if (wanted.isEmpty()) return nullptr;
    for (const ClassFactory& factory : classes)
        if (canonicalClassId(QString::fromUtf8(factory.classId)) == wanted) return &factory;
    return nullptr;
}

} // namespace com::server
