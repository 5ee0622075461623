#pragma once

// The public class of the agreements library Pactor, ClsPactor: the module-library entry
// (session::ModuleLibrary) with the concept catalogue, the agreement windows, the formula editors and the
// agreement transfer. Create it with com::CreateObject<session::ModuleLibrary>(kClsPactorClassId) for one
// call.
namespace pactor {

inline constexpr const char* kClsPactorClassId = "{E72D9720-0846-4583-BF5D-76472D023DCD}";
inline constexpr const char* kClsPactorProgId = "Pactor.ClsPactor";

} // namespace pactor
