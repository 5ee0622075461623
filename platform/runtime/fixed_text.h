#pragma once

#include <QString>
#include <utility>

namespace rt {

// A fixed-length text of the original ("String * 5"): always exactly `width` characters. A new one holds
// `width` characters of code 0; an assignment pads with blanks on the right or cuts to the width, and nothing
// is trimmed.
class FixedText {
public:
    explicit FixedText(qsizetype width) : text_(width, QChar(0)) {}
    FixedText(qsizetype width, const QString& value) : FixedText(width) { assign(value); }

    FixedText& operator=(const QString& value) {
        assign(value);
        return *this;
    }
    void assign(const QString& value) {
        const qsizetype width = text_.size();
        text_ = value.size() >= width ? value.left(width) : value + QString(width - value.size(), ' ');
    }

    qsizetype width() const { return text_.size(); }
    const QString& text() const& { return text_; }
    QString text() && { return std::move(text_); }
    // By value, so that a temporary never leaves a dangling reference behind.
    operator QString() const { return text_; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }

private:
    QString text_;
};

} // namespace rt
