#pragma once

#include "taxforms/modelo190/disco_190.h"

// The form-415 file of the diskette ("OP" and the year): one company's declarant and declared-party records
// (the individual presentation), or a presenter record followed by the companies of one or more
// generations of a collective presentation. It is written as the form-190 file is
// (modelo190::GrabaGeneracion), from the companies (slot 3), the form-415 summaries (C415) and the declared
// parties (Man415); it has no exit step and its run counts nothing.
namespace modelo415 {

// Generadisco415: the companies from `desde` to `hasta` that have a summary row, in code order, each with
// its declarant record (boxes 05 and 06 as stored, each group's count and amount those of its party records
// as written) and a record for each of its declared parties from the key "C" on, in key order.
// `administracion` is the presenter's administration code of the general settings. Refusals as
// modelo190::GrabaGeneracion's and the records' own. Answers the companies written.
int Generadisco415(const modelo190::TablasDisco& tablas, const files::Record& presentador,
                   const QString& administracion, const QString& ruta,
                   const modelo190::PeticionDisco& peticion, modelo190::RunDisco& run);

} // namespace modelo415
