/*
 * Picks a substitute family by name and builds a font sized in pixels.
 */
#include "platform/system/font_map.h"

#include <algorithm>
#include <cmath>

namespace sys {

QString mappedFontFamily(const QString& originalName) {
    // Lower case serves the matching only; an unmatched name is returned trimmed, in its own case.
    const QString name = originalName.trimmed().toLower();
    if (name == u"arial" || name == u"ms sans serif" || name == u"helvetica")
        return QStringLiteral("Liberation Sans");
    if (name == u"times new roman" || name == u"ms serif" || name == u"times")
        return QStringLiteral("Liberation Serif");
    if (name == u"courier new" || name == u"courier") return QStringLiteral("Liberation Mono");
    // The original's bitmap face for tiny sizes: a narrow sans keeps its compact width.
    if (name == u"small fonts") return QStringLiteral("Liberation Sans Narrow");
    return originalName.trimmed();
}

QFont mappedFont(const QString& originalName, double pointSize, bool bold, bool italic, bool underline) {
    QFont font(mappedFontFamily(originalName));
    // 8.25 points give 11 pixels. Tiny sizes are raised to 1 because Qt needs a positive pixel
    // size; zero or less keeps the default size.
    if (pointSize > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96 / 72))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace sys
