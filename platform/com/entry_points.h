#pragma once

#include "platform/runtime/variant.h"

namespace com {

// What a library hands out for one of its classes.
struct ClassFactory {
    const char* classId;
    const char* progId; // empty when the class has none
    rt::ObjectRef (*createInstance)();
};

// The four entry points every library exports with C linkage (declared by TOVEL_COM_LIBRARY).
// Register and unregister write the class registry of a program folder and answer 0, or the number of
// the error that stopped them.
using RegisterServerFunction = int (*)(const char* programFolder, const char* libraryFile);
using UnregisterServerFunction = int (*)(const char* programFolder);
// The factory of a class of the library, or nullptr when the library has no such class.
using GetClassObjectFunction = const ClassFactory* (*)(const char* classId);
// Nonzero when no object of the library is alive any more.
using CanUnloadNowFunction = int (*)();

inline constexpr const char* kRegisterServerSymbol = "TovelRegisterServer";
inline constexpr const char* kUnregisterServerSymbol = "TovelUnregisterServer";
inline constexpr const char* kGetClassObjectSymbol = "TovelGetClassObject";
inline constexpr const char* kCanUnloadNowSymbol = "TovelCanUnloadNow";

} // namespace com
