#pragma once

// The public class of the training-contract library Aprenz, ClsAprenz: the module-library entry
// (session::ModuleLibrary) with the windows of the training contract (model 85) and of the contract for
// unemployed workers in social exclusion (model 95). Create it with
// com::CreateObject<session::ModuleLibrary>(kClsAprenzClassId) for one call.
namespace aprenz {

inline constexpr const char* kClsAprenzClassId = "{14BC59FA-7ED0-4016-8316-AEA566F0BB07}";
inline constexpr const char* kClsAprenzProgId = "Aprenz.ClsAprenz";

} // namespace aprenz
