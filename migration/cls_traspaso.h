#pragma once

// The public class of the migration library Traspaso, ClsTraspaso: the module-library entry
// (session::ModuleLibrary) with the migration window "TrasNom". Create it with
// com::CreateObject<session::ModuleLibrary>(kClsTraspasoClassId) for one call.
namespace traspaso {

inline constexpr const char* kClsTraspasoClassId = "{06BB1624-2DE9-41B9-96D5-F83103AAE911}";
inline constexpr const char* kClsTraspasoProgId = "Traspaso.ClsTraspaso";

} // namespace traspaso
