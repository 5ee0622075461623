#pragma once

// The public class of the employment-documents library Escrivo, ClsEscrivo: the module-library entry
// (session::ModuleLibrary) with the windows of the employment documents. Create it with
// com::CreateObject<session::ModuleLibrary>(kClsEscrivoClassId) for one call.
namespace escrivo {

inline constexpr const char* kClsEscrivoClassId = "{0D489864-832F-4382-870E-4865B0859923}";
inline constexpr const char* kClsEscrivoProgId = "Escrivo.ClsEscrivo";

} // namespace escrivo
