#pragma once

// The public class of the company-data library Firmex, ClsFirmex: the module-library entry
// (session::ModuleLibrary) with the company window "EmpMa01" and the payroll-history window "MHistorico".
// Create it with com::CreateObject<session::ModuleLibrary>(kClsFirmexClassId) for one call.
namespace firmex {

inline constexpr const char* kClsFirmexClassId = "{E3F934D4-5E4F-4A93-9199-8574C8713C08}";
inline constexpr const char* kClsFirmexProgId = "Firmex.ClsFirmex";

} // namespace firmex
