#pragma once

#include "session/module_library.h"

namespace rendak {

// The public class of the payroll library Rendak: the payroll run dialog "MCalculoNomina", the payslip
// window "Nomina" and the payslip transfer "TraspNomina".
inline constexpr const char* kClsRendakClassId = "{64A97009-546C-4308-9062-802E154A5212}";
inline constexpr const char* kClsRendakProgId = "Rendak.ClsRendak";

// It is the module libraries' entry: create it with com::CreateObject<rendak::ClsRendak>(kClsRendakClassId)
// for one call.
using ClsRendak = session::ModuleLibrary;

} // namespace rendak
