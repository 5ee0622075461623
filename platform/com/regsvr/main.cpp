// tovel-regsvr [-u] <program folder> <library>...
// Registers (or with -u unregisters) class libraries in the class registry of a program folder.

#include "platform/com/registration.h"
#include "platform/files/posix_file.h"
#include "platform/runtime/error.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    int first = 1;
    bool unregister = argc > 1 && QString::fromLocal8Bit(argv[1]) == "-u";
    if (unregister) ++first;
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: tovel-regsvr [-u] <program folder> <library>...\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[first]);
    int status = 0;
    for (int i = first + 1; i < argc; ++i) {
        QString library = QString::fromLocal8Bit(argv[i]);
        try {
            if (unregister)
                com::unregisterLibrary(folder, library);
            else
                com::registerLibrary(folder, library);
        } catch (const rt::Error& error) {
            std::fprintf(stderr, "tovel-regsvr: %s: %d %s\n", argv[i], error.number(), error.what());
            status = 1;
            // The libraries after it would wait as long for the same holder.
            if (dynamic_cast<const files::LockHeld*>(&error)) return com::kRegistryLockHeld;
        }
    }
    return status;
}
