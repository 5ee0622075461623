#pragma once

#include <QFont>
#include <QString>

namespace sys {

// The installed family that stands in for a font the original named (metric twins where they exist).
// Names are matched without regard to case; a family we have no twin for is returned unchanged.
QString mappedFontFamily(const QString& originalName);

// A font in points with the mapped family, for windows and printing alike.
QFont mappedFont(const QString& originalName, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace sys
