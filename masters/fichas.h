#pragma once

#include "masters/ficha_maestra.h"

// The master-file windows that are their ficha and their layout, and no code of their own.
namespace basteo {

// "MEntidades": the accident-insurance entities (EntidadesACC), a code of four digits and a name.
const FichaMaestra& FichaEntidades();
// "MSecciones": the company's sections (Secciones), a number of three digits and a description.
const FichaMaestra& FichaSecciones();
// "MEpigrafes": the accident-rate headings (Epigrafes), a number of three digits, a description and the two
// rates, I.L.T. and I.M.S.
const FichaMaestra& FichaEpigrafes();

} // namespace basteo
