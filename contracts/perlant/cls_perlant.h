#pragma once

// The public class of the permanent-contract library Perlant, ClsPerlant: the module-library entry
// (session::ModuleLibrary) with the windows of the permanent-contract models 01, 21, 21a and 21b. Create it
// with com::CreateObject<session::ModuleLibrary>(kClsPerlantClassId) for one call.
namespace perlant {

inline constexpr const char* kClsPerlantClassId = "{730FA32C-1B73-499B-8804-32BE3DC56685}";
inline constexpr const char* kClsPerlantProgId = "Perlant.ClsPerlant";

} // namespace perlant
