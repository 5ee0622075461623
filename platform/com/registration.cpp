#include "registration.h"

#include "entry_points.h"

#include "platform/runtime/error.h"

#include <QFileInfo>
#include <QLibrary>

namespace com {
namespace {

[[noreturn]] void raiseNotALibrary(const QString& file) {
    throw rt::Error(48, QStringLiteral("Error al cargar la DLL '%1'").arg(file));
}

// Calls one entry point of the library with the library loaded only for the call.
template <class Function, class Call>
void callEntryPoint(const QString& libraryFile, const char* symbol, Call call) {
    QFileInfo info(libraryFile);
    if (!info.isFile()) rt::raise(53);
    QLibrary library(info.absoluteFilePath());
    if (!library.load()) raiseNotALibrary(libraryFile);
    auto entry = reinterpret_cast<Function>(library.resolve(symbol));
    int failure = entry ? call(entry, info.absoluteFilePath()) : -1;
    library.unload();
    if (failure < 0) raiseNotALibrary(libraryFile);
    if (failure > 0) rt::raise(failure);
}

} // namespace

void registerLibrary(const QString& programFolder, const QString& libraryFile) {
    callEntryPoint<RegisterServerFunction>(
        libraryFile, kRegisterServerSymbol, [&](RegisterServerFunction entry, const QString& absolute) {
            return entry(programFolder.toUtf8().constData(), absolute.toUtf8().constData());
        });
}

void unregisterLibrary(const QString& programFolder, const QString& libraryFile) {
    callEntryPoint<UnregisterServerFunction>(libraryFile, kUnregisterServerSymbol,
                                             [&](UnregisterServerFunction entry, const QString&) {
                                                 return entry(programFolder.toUtf8().constData());
                                             });
}

} // namespace com
