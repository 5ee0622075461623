#pragma once

// The public class of the tax-forms library Fiscarn, ClsFiscarn: the tax-forms entry
// (session::TaxFormsLibrary) that opens the returns 110 and 111, the payee records of form 190 and the
// withholding certificates by name. Create it with
// com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId) for one call.
namespace fiscarn {

inline constexpr const char* kClsFiscarnClassId = "{79E6CD77-2F35-4B32-8D25-09218D677DAE}";
inline constexpr const char* kClsFiscarnProgId = "Fiscarn.ClsFiscarn";

} // namespace fiscarn
