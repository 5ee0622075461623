#pragma once

#include "platform/forms/control.h"
#include "platform/runtime/figure.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace forms {

// Text box. Typing overwrites the character under the caret unless the application's insert state is on;
// MaxLength (0: no limit) cuts typed and assigned text alike; Change follows every change of the text.
// A MultiLine box wraps its text over several lines.
class TextBox : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE SetSelLength)
    Q_PROPERTY(QString SelText READ SelText WRITE SetSelText)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
public:
    explicit TextBox(QWidget* parent);
    ~TextBox() override;

    // The text, a copy of one the box keeps while it holds that text, so that a number conversion that reads
    // it knows the box it came from (handing).
    QString Text() const;
    void SetText(const QString& text);
    bool MultiLine() const { return area_ != nullptr; }
    // Chosen when the window is laid out; the text and the other settings carry over.
    void SetMultiLine(bool on);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);
    QString PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(const QString& c);

    // The figure a single-line box holds: an edit by the user (a key, a paste, a drop) that would leave a
    // text that is not that figure on its way, or one longer than MaxLength, is refused whole, and the box
    // keeps its text. Before it is judged, a "." typed or pasted is the decimal comma, a comma typed ahead of
    // the one the text holds takes that one's place, and blanks at either end are dropped. Overtyping, a
    // character typed in front of an amount (a figure with decimals) starts it anew; a whole number, of a
    // fixed width, is overtyped one character at a time. What the program puts into the box is not judged,
    // but an edit of it is.
    void SetFigure(const rt::Figure& figure);
    const std::optional<rt::Figure>& Figure() const { return figure_; }
    // The rule of a code that is no figure ("1T", "mm/yy") read as a number: the texts the box may hold while
    // it is typed, an edit by the user that would leave another refused whole as one a figure refuses. The
    // window's key handler makes the code; a key it discards without changing the text sounds.
    void SetCode(std::function<bool(const QString&)> takes);
    bool HasCode() const { return bool(code_); }
    // Whether the box's figure or code takes the text while it is typed; any text for a box without either.
    bool Takes(const QString& text) const {
        return figure_ ? rt::FigureTakes(*figure_, text) : !code_ || code_(text);
    }
    // The user's edits that a single-line box refused, each with a beep, since the count was last forgotten;
    // Refuse() counts one more that the window refused the box, and sounds it.
    int Refused() const { return refused_; }
    void ForgetRefused() { refused_ = 0; }
    void Refuse();
    // A figure the user was told is not what was typed and did not keep, until the user edits it or the
    // program puts another text in.
    bool Unconfirmed() const { return unconfirmed_; }
    void SetUnconfirmed(bool unconfirmed) { unconfirmed_ = unconfirmed; }

    // The box whose Text() handed out the text, or a copy of it, while the box still holds it; null for any
    // other text.
    static TextBox* handing(const QString& text);

    // The Qt editor inside (a line edit, or a plain-text edit when MultiLine).
    QWidget* editor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildEditor(bool multiLine);
    void applySettings();
    void textEdited();
    void forwardKey(QKeyEvent* event);
    bool fits(const QString& text) const { return maxLength_ <= 0 || text.size() <= maxLength_; }
    // The user's edit of a figure as it is judged: the decimal comma, one comma, no blanks at the ends.
    void shapeFigure(QString& text, int& caret) const;

    friend class RuleValidator;

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    int maxLength_ = 0;
    int alignment_ = 0;
    bool locked_ = false;
    QString passwordChar_;
    std::optional<rt::Figure> figure_;
    std::function<bool(const QString&)> code_;
    // The text the program put in last, which stands however the figure reads it, and the text the box holds.
    QString assigned_;
    QString held_;
    // The text Text() hands out: data of its own, even when empty, that no other box's text shares.
    mutable QString handed_;
    int refused_ = 0;
    bool unconfirmed_ = false;
    bool cutting_ = false;
    bool forwarding_ = false;
};

} // namespace forms
