#pragma once

// The public class of the employees library Obrant, ClsObrant: the module-library entry
// (session::ModuleLibrary) with the employee window "Trabajadores" and the incident windows "MIncidencias",
// "MIncidenciasESP" and "MIncidenciasVAR". Create it with
// com::CreateObject<session::ModuleLibrary>(kClsObrantClassId) for one call.
namespace obrant {

inline constexpr const char* kClsObrantClassId = "{B38F7B2A-E307-4FEF-A7B1-47468F672D6D}";
inline constexpr const char* kClsObrantProgId = "Obrant.ClsObrant";

} // namespace obrant
