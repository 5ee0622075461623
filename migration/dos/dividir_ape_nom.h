#pragma once

#include <QString>

namespace traspaso {

// Splits a DOS full name into first surname, second surname and first name: surnames first, with or without a
// comma before the first name ("GARCIA LOPEZ, JUAN", "GARCIA LOPEZ JUAN"); the particles DE, DO, DEL, LA,
// LAS, LO and LOS (in any case) join the word that follows them. Nomb holds the full name on entry and the
// first name on return. At most two surnames are taken; a name of two words without a comma is a first
// surname and a first name; a surname equal to the first name, when the scans reached the end, is dropped.
// Blanks are the space alone. A full name with leading blanks is cut where its words are, past those blanks.
void DividirApeNom(QString& Ape1, QString& Ape2, QString& Nomb);

} // namespace traspaso
