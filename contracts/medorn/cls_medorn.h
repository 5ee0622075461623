#pragma once

// The public class of the part-time contract library Medorn, ClsMedorn: the module-library entry
// (session::ModuleLibrary) with the windows of the part-time models 03 and 04 and of the annex on
// complementary hours. Create it with com::CreateObject<session::ModuleLibrary>(kClsMedornClassId) for one
// call.
namespace medorn {

inline constexpr const char* kClsMedornClassId = "{150DE2BB-8A4C-4593-8838-EDFAC07A2995}";
inline constexpr const char* kClsMedornProgId = "Medorn.ClsMedorn";

} // namespace medorn
