#include "shared_library.h"

#include <QFile>
#include <dlfcn.h>

namespace com {

SharedLibrary::SharedLibrary(const QString& file)
    : handle_(dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        if (const char* why = dlerror()) loadError_ = QString::fromLocal8Bit(why);
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::address(const char* symbol) const {
    return handle_ ? dlsym(handle_, symbol) : nullptr;
}

} // namespace com
