#pragma once

// The public class of the conversion-contract library Mudral, ClsMudral: the module-library entry
// (session::ModuleLibrary) with the windows of model 11 of the conversion of a temporary contract into a
// permanent one. Create it with com::CreateObject<session::ModuleLibrary>(kClsMudralClassId) for one call.
namespace mudral {

inline constexpr const char* kClsMudralClassId = "{AA74E967-9276-4C73-9893-63E42F5A7F60}";
inline constexpr const char* kClsMudralProgId = "Mudral.ClsMudral";

} // namespace mudral
