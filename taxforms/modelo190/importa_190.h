#pragma once

#include <QString>
#include <utility>
#include <vector>

// The import of a form-190 file written for a collective submission, for the presenter's summary sheet:
// the presenter's identification and the collective counts from its first record, and the totals of all its
// declarant records.
namespace modelo190 {

// What the import puts into the boxes of the summary window, box by box in this order.
using CajasImportadas = std::vector<std::pair<int, QString>>;

// Reads the whole file (records of 252 bytes, the texts as their Windows bytes, trailing blanks kept) before
// anything goes to a box: boxes 7 to 16, 18 and 36 from the first record, boxes 30 and 31 its counts in plain
// decimal form, "X" into boxes 21 and 35, and, when the file holds a declarant record, boxes 27 and 28 the
// payees and payments totals in plain decimal form and box 29 the withholdings as whole units. Each total is
// kept in whole units from one declarant to the next. A missing file raises 53 naming it, and nothing is
// made; an amount wider than 12 digits raises 6.
CajasImportadas LeeFichero190(const QString& ruta);

} // namespace modelo190
