#pragma once

#include <QString>

namespace rt {

// The figure a field of amounts, percentages, hours, days or codes holds, as text with a decimal comma: ASCII
// digits, a comma followed by no more decimals than the field keeps, a minus in front only where the value
// can be negative, and no value above the highest. The field's width bounds its digits.
struct Figure {
    int decimals = 0;
    bool negative = false;
    double highest = 0;          // 0: no bound but the width
    const char* words = nullptr; // what the messages call a figure of another kind that has this shape
};

// Whether a box of the figure may hold the text while it is typed: blanks at either end around it, and a
// figure still on its way (the empty text, a lone minus or comma) pass.
bool FigureTakes(const Figure& figure, const QString& text);
// Whether the text, blanks aside, is nothing or a figure whole: at least one digit.
bool FigureWhole(const Figure& figure, const QString& text);
// The figure as a message tells it: "una cifra sin signo, con dos decimales como mucho, de 0 a 100", or its
// own words.
QString FigureInWords(const Figure& figure);

} // namespace rt
