#pragma once

// The public class of the master-files library Basteo, ClsManFijo: the module-library entry
// (session::ModuleLibrary) with the windows of the accident-insurance entities "MEntidades", the
// accident-rate headings "MEpigrafes", the payment methods "MFPago", the sections "MSecciones", the work
// centres "MCentros", the contract clauses "Clausulas" and the company's payslip layouts "MParamNomina"
// (official model) and "ParNFactura" (invoice style). Create it with
// com::CreateObject<session::ModuleLibrary>(kClsManFijoClassId) for one call.
namespace basteo {

inline constexpr const char* kClsManFijoClassId = "{3C76D6E0-CBD0-44C8-809F-1E5C45A2489A}";
inline constexpr const char* kClsManFijoProgId = "Basteo.ClsManFijo";

} // namespace basteo
