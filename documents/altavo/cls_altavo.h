#pragma once

// The public class of the affiliation library Altavo, ClsAltavo: the module-library entry
// (session::ModuleLibrary) with the TA.2 window. Create it with
// com::CreateObject<session::ModuleLibrary>(kClsAltavoClassId) for one call.
namespace altavo {

inline constexpr const char* kClsAltavoClassId = "{4C348B5B-EB57-456A-9EFE-A4214E060E89}";
inline constexpr const char* kClsAltavoProgId = "Altavo.ClsAltavo";

} // namespace altavo
