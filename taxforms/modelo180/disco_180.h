#pragma once

#include "taxforms/modelo190/disco_190.h"

// The form-180 file of the diskette ("RTPA" and the year): one company's declarant and lessor records (the
// individual presentation), or a presenter record followed by the companies of one or more generations of a
// collective presentation, whose counts the exit step writes into the presenter record. It is written as
// the form-190 file is (modelo190::GrabaGeneracion), from the companies (slot 3), the form-180 summaries
// (C180) and the lessors (Man180).
namespace modelo180 {

// Generadisco180: the companies from `desde` to `hasta` that have a summary row, in code order, each with its
// declarant record and a record for each of its lessors from the key "1" on, in key order; the declarant's
// count and totals are those of its lessor records as written. Refusals as modelo190::GrabaGeneracion's and
// the records' own. Answers the companies written.
int Generadisco180(const modelo190::TablasDisco& tablas, const files::Record& presentador,
                   const QString& ruta, const modelo190::PeticionDisco& peticion, modelo190::RunDisco& run);

// DSalir180: the counts of the run written into its presenter record, which holds them where the form-190
// one does (positions 110-123). Answers whether it wrote them.
bool DSalir180(modelo190::RunDisco& run);

} // namespace modelo180
