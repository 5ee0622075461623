#pragma once

#include <QFont>
#include <QString>

namespace sys {

// The installed family that stands in for a font the original named (metric twins where they exist).
// Names are matched without regard to case; a family we have no twin for is returned unchanged.
QString mappedFontFamily(const QString& originalName);

// A window's font: the mapped family at the pixel size the original's 96-dpi screen gave `pointSize`, so text
// takes the room the windows' twips were drawn for whatever this screen's resolution. Printing sizes its
// fonts in points itself.
QFont mappedFont(const QString& originalName, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace sys
