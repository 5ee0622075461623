#pragma once

#include <QString>

namespace copiant {

// Repairs the database at `ruta` in place with the engine's repair (its check, its indexes rebuilt, its space
// given back). Refused, under ExclusionDatos, while the payroll program runs.
void ReparaBase(const QString& carpetaDatos, const QString& ruta);

// Compacts the database at `ruta`: the engine's compacted copy is made under a fresh hidden name beside it
// (so no copy an earlier failure left stands in the way), checked, and then put in its place in one step, so
// that whatever fails or stops the file holds the database before or after the compaction. A copy left by a
// stop goes at the next compaction. Refused as the repair is.
void CompactaBase(const QString& carpetaDatos, const QString& ruta);

} // namespace copiant
