#pragma once

// The public class of the fixed-term-contract library Plazen, ClsPlazen: the module-library entry
// (session::ModuleLibrary) with the windows of the temporary contract for disabled workers (model 02) and of
// the full-time contract of limited duration (model 14). Create it with
// com::CreateObject<session::ModuleLibrary>(kClsPlazenClassId) for one call.
namespace plazen {

inline constexpr const char* kClsPlazenClassId = "{D8932449-BB56-4172-8FA0-F04390076D65}";
inline constexpr const char* kClsPlazenProgId = "Plazen.ClsPlazen";

} // namespace plazen
