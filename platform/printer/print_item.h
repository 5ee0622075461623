#pragma once

#include <QString>
#include <variant>

namespace printer {

// Tab(n): move to print column n (columns are the current font's average character width; column 1 is the
// left edge); when the position is already past it, to that column of the next line.
struct Tab {
    int column = 1;
};

// ";" keeps the position right after the text, "," moves to the next print zone of 14 columns.
// A separator at the end of a Print leaves the line open.
enum class Separator { Next, Zone };

// One item of a Print statement.
class PrintItem {
public:
    PrintItem(const QString& text) : value_(text) {}
    PrintItem(const char* text) : value_(QString::fromUtf8(text)) {}
    PrintItem(Tab tab) : value_(tab) {}
    PrintItem(Separator separator) : value_(separator) {}

    const std::variant<QString, Tab, Separator>& value() const { return value_; }

private:
    std::variant<QString, Tab, Separator> value_;
};

} // namespace printer
