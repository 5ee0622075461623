#pragma once

#include "platform/forms/control.h"

#include <QLineEdit>

namespace forms {

// Text box. Typing overwrites the character under the caret unless the application's insert state is on;
// MaxLength (0: no limit) cuts typed and assigned text alike; Change follows every change of the text.
class TextBox : public QLineEdit, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE SetSelLength)
    Q_PROPERTY(QString SelText READ SelText WRITE SetSelText)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
public:
    explicit TextBox(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString& text) { insert(text); }
    QString PasswordChar() const { return echoMode() == Normal ? QString() : QStringLiteral("*"); }
    void SetPasswordChar(const QString& c) { setEchoMode(c.isEmpty() ? Normal : Password); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int maxLength_ = 0;
    int alignment_ = 0;
};

} // namespace forms
