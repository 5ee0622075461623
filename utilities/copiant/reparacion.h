#pragma once

#include <QString>
#include <QStringList>

namespace copiant {

// Repairs the database at `ruta` in place with the engine's repair (its check, its indexes rebuilt, its space
// given back; a damaged one made again from what can be read of it). Refused, under ExclusionDatos, while the
// payroll program runs. Returns what could not be read, told (dao::DBEngine::RepairDatabase).
QStringList ReparaBase(const QString& carpetaDatos, const QString& ruta);

// Compacts the database at `ruta` in its place (dao::DBEngine::CompactInPlace): the engine's compacted copy
// is made under a fresh hidden name beside it (so no copy an earlier failure left stands in the way),
// checked, and then put in its place in one step, so that whatever fails or stops the file holds the
// database before or after the compaction. A copy left by a stop goes at the next compaction. A damaged
// database is made again from what can be read of it, as the repair does. Refused as the repair is;
// returns what could not be read.
QStringList CompactaBase(const QString& carpetaDatos, const QString& ruta);

} // namespace copiant
