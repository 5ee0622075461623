#pragma once

#include "platform/dao/dao.h"

#include <QString>

namespace rendak {

// Texto_Concepto: the normal text (30 characters) of a concept in the concept catalogue ConceptosNOM, by
// its number written as three digits; the empty text for an empty number or one the catalogue lacks.
QString TextoConcepto(dao::Recordset& conceptosNom, const QString& numero);

} // namespace rendak
