/*
 * Registers or unregisters a class library by loading it, calling one of its entry points and
 * letting it go again. Both public functions pass through callEntryPoint, which turns the returned
 * number, and the error kept on this thread, back into an exception.
 */
#include "registration.h"

#include "entry_points.h"
#include "error_info.h"
#include "shared_library.h"

#include "platform/runtime/error.h"

#include <QFileInfo>

namespace com {
namespace {

[[noreturn]] void raiseNotLoaded(const QString& file, const QString& why) {
    throw rt::Error(48, QStringLiteral("Error al cargar la DLL '%1': %2").arg(file, why));
}

[[noreturn]] void raiseNotAClassLibrary(const QString& file, const char* symbol) {
    throw rt::Error(453, QStringLiteral("No se encontró el punto de entrada de DLL %1 en '%2'")
                             .arg(QString::fromLatin1(symbol), file));
}

// Calls one entry point of the library with the library loaded only for the call. A failure raises the error
// the entry point kept (takeErrorInfo), as it raised it; its number alone when it kept none.
template <class Function, class Call>
void callEntryPoint(const QString& libraryFile, const char* symbol, Call call) {
    QFileInfo info(libraryFile);
    // A folder at this path is refused with 53 too, not only a missing file.
    if (!info.isFile()) rt::raise(53);
    int failure = 0;
    std::exception_ptr why;
    {
        SharedLibrary library(info.absoluteFilePath());
        if (!library.isLoaded()) raiseNotLoaded(libraryFile, library.loadError());
        auto entry = library.resolve<Function>(symbol);
        if (!entry) raiseNotAClassLibrary(libraryFile, symbol);
        // Empties the slot first, so an error left by an earlier call on this thread is not taken
        // for this one's.
        takeErrorInfo();
        failure = call(entry, info.absoluteFilePath());
        why = takeErrorInfo();
    }
    // The number alone decides: with 0, an error kept during the call is dropped. With 75 and
    // nothing kept, a plain 75 is raised. Either way the block above has already released the
    // library.
    if (failure == 0) return;
    if (why) std::rethrow_exception(why);
    rt::raise(failure);
}

} // namespace

void registerLibrary(const QString& programFolder, const QString& libraryFile) {
    callEntryPoint<RegisterServerFunction>(
        libraryFile, kRegisterServerSymbol, [&](RegisterServerFunction entry, const QString& absolute) {
            // The UTF-8 buffers are temporaries that last only until the entry point returns.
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
