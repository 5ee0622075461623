#pragma once

// The public class of the transfer library Retenz, ClsRetenz: the module-library entry
// (session::ModuleLibrary) with the window "Traspaso190", the transfer of the payroll withholdings to form
// 190. Create it with com::CreateObject<session::ModuleLibrary>(kClsRetenzClassId) for one call.
namespace retenz {

inline constexpr const char* kClsRetenzClassId = "{A8DCF3A5-7935-4363-9FFA-3AE5254709B7}";
inline constexpr const char* kClsRetenzProgId = "Retenz.ClsRetenz";

} // namespace retenz
