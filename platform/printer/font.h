#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace printer {

// A printer font as the printouts set it: face name as the original named it, size in points, styles.
struct Font {
    QString name = QStringLiteral("Arial");
    float size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    // The letters' width, in percent of the face's own: below 100 a text narrowed to fit where it stands.
    int stretch = 100;

    friend bool operator==(const Font&, const Font&) = default;
};

// The Qt font that draws `font` with the installed face standing in for its name.
QFont toQFont(const Font& font);

// Metrics of a text in twips, measured on a 1440 dpi reference so that every backend agrees.
double textWidthTwips(const Font& font, const QString& text);
double lineHeightTwips(const Font& font);
double ascentTwips(const Font& font);
double averageCharWidthTwips(const Font& font);

} // namespace printer
