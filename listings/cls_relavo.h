#pragma once

// The public class of the listings library Relavo, ClsRelavo: the module-library entry
// (session::ModuleLibrary) with the transfer window "LisTransferencia" and the payroll listing window
// "ListadosNom", which lists the kind last written through NumBas (1 contribution bases, 2 sick leave, 3
// income tax, 4 end of contract, 5 costs). Create it with
// com::CreateObject<session::ModuleLibrary>(kClsRelavoClassId) for one call.
namespace relavo {

inline constexpr const char* kClsRelavoClassId = "{011CBC14-736B-416A-A42C-812CFE4AA651}";
inline constexpr const char* kClsRelavoProgId = "Relavo.ClsRelavo";

} // namespace relavo
