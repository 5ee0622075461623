#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <memory>

namespace com {

// Creates an object of a class of the program folder's registry (files::programFolder()), by class
// identifier ("{…}") or by programmatic identifier ("Publicidad.clsPublicidad"). The class's library is
// loaded once and stays loaded while any of its objects lives. A class that is not registered, or whose
// library is missing or is no class library, raises 429 with a text that names the module not installed:
// `module` when the caller knows it, else the programmatic identifier's first part ("Publicidad") or the
// library's file.
rt::ObjectRef CreateObject(const QString& classIdOrProgId, const QString& module = {});

// The same, seen through the interface the caller expects of the class; 13 when the object lacks it.
template <class Interface>
std::shared_ptr<Interface> CreateObject(const QString& classIdOrProgId, const QString& module = {}) {
    auto object = std::dynamic_pointer_cast<Interface>(CreateObject(classIdOrProgId, module));
    if (!object) rt::raise(13);
    return object;
}

// Whether the program folder's registry names a library for the class (by class or programmatic
// identifier): a component installed apart from the program is absent when it does not.
bool IsRegistered(const QString& classIdOrProgId);

// Unloads the libraries that have no living object and that say they can be unloaded.
void FreeUnusedLibraries();

} // namespace com
