#pragma once

#include "platform/forms/control.h"

#include <QWidget>
#include <functional>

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

    // What the user may leave in a single-line box: an edit (a key, a paste, a drop) that would leave a text
    // the rule refuses, or one longer than MaxLength, is refused whole and the box keeps its text. What the
    // program puts into the box is not judged, but an edit of it is.
    void SetRule(std::function<bool(const QString&)> rule);
    // Whether the box's rule takes the text; any text for a box without one.
    bool Takes(const QString& text) const { return !rule_ || rule_(text); }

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

    friend class RuleValidator;

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    int maxLength_ = 0;
    int alignment_ = 0;
    bool locked_ = false;
    QString passwordChar_;
    std::function<bool(const QString&)> rule_;
    // The text the program put in last, which stands however the rule reads it.
    QString assigned_;
    bool cutting_ = false;
    bool forwarding_ = false;
};

} // namespace forms
