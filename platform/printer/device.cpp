/*
 * Gives devices that override neither method a fixed list of faces completed from the installed
 * ones, and a printable area that covers the whole sheet.
 */
#include "device.h"

#include <QFontDatabase>

namespace printer {

QStringList Device::fonts() const {
    QStringList names{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif"),
                      QStringLiteral("Small Fonts"), QStringLiteral("Times New Roman")};
    // Case is ignored, so an installed "ARIAL" adds no second entry.
    for (const QString& family : QFontDatabase::families())
        if (!names.contains(family, Qt::CaseInsensitive)) names.append(family);
    return names;
}

QRectF Device::printableArea(const PageSetup& setup) const {
    return QRectF(QPointF(0, 0), setup.pageSizeTwips());
}

} // namespace printer
