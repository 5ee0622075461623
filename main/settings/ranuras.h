#pragma once

namespace settings {

// Slots of the recordset array that the settings windows read.
inline constexpr int RanuraDelegaciones = 1;
inline constexpr int RanuraEmpresas = 400;
inline constexpr int RanuraEmpresasNom = 401;

} // namespace settings
