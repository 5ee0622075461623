#pragma once

#include <QString>

namespace com {

// One reference to a shared library held open by the dynamic loader, which counts references itself, so
// every holder may load and unload the same file independently.
class SharedLibrary {
public:
    explicit SharedLibrary(const QString& file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    // Why the loader refused the file (a dependency missing, a damaged file); empty once loaded.
    const QString& loadError() const { return loadError_; }
    // The address of an exported symbol, cast to its function type; nullptr when missing.
    template <class Function> Function resolve(const char* symbol) const {
        return reinterpret_cast<Function>(address(symbol));
    }

private:
    void* address(const char* symbol) const;

    void* handle_ = nullptr;
    QString loadError_;
};

} // namespace com
