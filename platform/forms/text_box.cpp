#include "platform/forms/text_box.h"

#include "platform/forms/figure_entry.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/numbers.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QValidator>

namespace forms {
namespace {

bool typesPrintable(const QKeyEvent& event) {
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
}

// Before a typed character goes in: with insert off, nothing selected and the caret before the end,
// the character after the caret is selected so that the typed one replaces it.
// Overtyping an amount (a figure with decimals), a character typed in front of it starts it anew: the whole
// figure goes. A whole number is of a fixed width (an account, an affiliation, a code) and is overtyped one
// character at a time, as any text.
class OvertypeLine : public QLineEdit {
public:
    explicit OvertypeLine(TextBox& box) : QLineEdit(&box), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (typesPrintable(*event) && !insertMode() && !isReadOnly() && !hasSelectedText() &&
            cursorPosition() < text().size()) {
            if (box_.Figure() && box_.Figure()->decimals > 0 && cursorPosition() == 0)
                selectAll();
            else
                setSelection(cursorPosition(), 1);
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    const TextBox& box_;
};

class OvertypeArea : public QPlainTextEdit {
public:
    explicit OvertypeArea(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QTextCursor cursor = textCursor();
        if (typesPrintable(*event) && !insertMode() && !isReadOnly() && !cursor.hasSelection() &&
            !cursor.atEnd()) {
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

} // namespace

// Judges the line edit's text after every edit by the user, which the line edit undoes when this answers
// Invalid. The program's own text answers Intermediate when the figure refuses it: the line edit then judges
// the next edit instead of taking any edit of a text that was already refused.
class RuleValidator : public QValidator {
public:
    RuleValidator(const TextBox& box, QObject* parent) : QValidator(parent), box_(box) {}

    State validate(QString& input, int& caret) const override {
        if (input == box_.assigned_) return box_.fits(input) && box_.Takes(input) ? Acceptable : Intermediate;
        const QString typed = input;
        box_.shapeFigure(input, caret);
        // An edit that leaves nothing else than the box held, such as a blank typed, is no edit.
        if (input == box_.held_ && typed != box_.held_) return Invalid;
        return box_.fits(input) && box_.Takes(input) ? Acceptable : Invalid;
    }

private:
    const TextBox& box_;
};

namespace {

// The texts the boxes of this thread hand out, by their data.
QHash<const QChar*, TextBox*>& handedTexts() {
    thread_local QHash<const QChar*, TextBox*> texts;
    return texts;
}

Qt::Alignment horizontal(int alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

TextBox::TextBox(QWidget* parent) : QWidget(parent), Control(this) {
    rt::setNumberReadObserver(&markReadAsNumber);
    buildEditor(false);
}

TextBox::~TextBox() {
    if (!handed_.isNull()) handedTexts().remove(handed_.constData());
}

TextBox* TextBox::handing(const QString& text) {
    if (text.isNull()) return nullptr;
    TextBox* box = handedTexts().value(text.constData());
    return box && box->handed_.constData() == text.constData() ? box : nullptr;
}

QWidget* TextBox::editor() const {
    if (area_) return area_;
    return line_;
}

void TextBox::buildEditor(bool multiLine) {
    const QString text = line_ || area_ ? Text() : QString();
    delete line_;
    delete area_;
    line_ = nullptr;
    area_ = nullptr;
    if (multiLine) {
        area_ = new OvertypeArea(this);
        area_->setTabChangesFocus(true);
        // As the original's box without scroll bars: none, and the text right inside the border, so that a
        // box one line high shows its first line whole.
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->document()->setDocumentMargin(1);
        connect(area_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    } else {
        line_ = new OvertypeLine(*this);
        connect(line_, &QLineEdit::textEdited, this, [this] { unconfirmed_ = false; });
        connect(line_, &QLineEdit::textChanged, this, [this] { textEdited(); });
        // A key or a paste the box refuses sounds, as one past MaxLength does.
        connect(line_, &QLineEdit::inputRejected, this, [this] { Refuse(); });
    }
    editor()->setGeometry(rect());
    editor()->show();
    setFocusProxy(editor());
    setFocusPolicy(Qt::StrongFocus);
    applySettings();
    const QSignalBlocker quiet(editor());
    SetText(text);
}

void TextBox::applySettings() {
    if (line_) {
        // A box of a figure or a code judges its length itself, so that a paste too long is refused rather
        // than cut.
        const bool judged = figure_ || code_;
        line_->setMaxLength(maxLength_ > 0 && !judged ? maxLength_ : 32767);
        if (judged && !line_->validator()) line_->setValidator(new RuleValidator(*this, line_));
        if (!fits(line_->text())) SetText(line_->text());
        line_->setAlignment(horizontal(alignment_) | Qt::AlignVCenter);
        line_->setReadOnly(locked_);
        line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    } else {
        area_->setReadOnly(locked_);
        QTextOption option = area_->document()->defaultTextOption();
        option.setAlignment(horizontal(alignment_));
        area_->document()->setDefaultTextOption(option);
        if (maxLength_ > 0 && area_->toPlainText().size() > maxLength_) SetText(area_->toPlainText());
    }
}

void TextBox::textEdited() {
    if (line_) held_ = line_->text();
    // The plain-text editor has no length limit of its own: what goes past MaxLength is cut at once.
    if (area_ && maxLength_ > 0 && !cutting_ && area_->toPlainText().size() > maxLength_) {
        cutting_ = true;
        QTextCursor cursor = area_->textCursor();
        const int caret = cursor.position();
        const int excess = static_cast<int>(area_->toPlainText().size()) - maxLength_;
        cursor.setPosition(caret - excess);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cutting_ = false;
    }
    if (!cutting_) guarded([this] { fire(Evento::Change); });
}

QString TextBox::Text() const {
    const QString now = line_ ? line_->text() : area_->toPlainText();
    if (handed_.isNull() || now != handed_) {
        auto& texts = handedTexts();
        if (!handed_.isNull()) texts.remove(handed_.constData());
        // A deep copy, room for one character when empty, so that the data is this box's alone.
        handed_ = QString();
        handed_.reserve(std::max<qsizetype>(now.size(), 1));
        handed_.append(now);
        texts.insert(handed_.constData(), const_cast<TextBox*>(this));
    }
    return handed_;
}

void TextBox::SetText(const QString& text) {
    unconfirmed_ = false;
    if (line_) {
        assigned_ = maxLength_ > 0 ? text.left(maxLength_) : text;
        line_->setText(assigned_);
        // A box away from the focus shows the start of a text too long for it, not its end.
        if (!line_->hasFocus()) line_->setCursorPosition(0);
        return;
    }
    const QString cut = maxLength_ > 0 ? text.left(maxLength_) : text;
    if (cut == area_->toPlainText()) return;
    area_->setPlainText(cut);
}

void TextBox::SetMultiLine(bool on) {
    if (on != MultiLine()) buildEditor(on);
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    applySettings();
}

void TextBox::SetAlignment(int alignment) {
    alignment_ = alignment;
    applySettings();
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    applySettings();
}

void TextBox::Refuse() {
    ++refused_;
    Beep();
}

void TextBox::SetFigure(const rt::Figure& figure) {
    figure_ = figure;
    applySettings();
}

void TextBox::SetCode(std::function<bool(const QString&)> takes) {
    code_ = std::move(takes);
    applySettings();
}

void TextBox::shapeFigure(QString& text, int& caret) const {
    if (!figure_) return;
    text.replace(u'.', u',');
    // A comma typed over the figure, ahead of the one it held, is where the decimals start now: that one
    // goes.
    if (caret > 0 && caret <= text.size() && text.at(caret - 1) == u',' && text.count(u',') == 2 &&
        text.indexOf(u',') == caret - 1)
        text.remove(text.lastIndexOf(u','), 1);
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
    text.remove(0, blanks);
    caret = std::clamp(caret - int(blanks), 0, int(text.size()));
}

void TextBox::SetPasswordChar(const QString& c) {
    passwordChar_ = c.left(1);
    applySettings();
}

int TextBox::SelStart() const {
    if (area_) return area_->textCursor().selectionStart();
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

void TextBox::SetSelStart(int start) {
    if (area_) {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(std::clamp(start, 0, static_cast<int>(area_->toPlainText().size())));
        area_->setTextCursor(cursor);
        return;
    }
    line_->deselect();
    line_->setCursorPosition(start);
}

int TextBox::SelLength() const {
    return static_cast<int>(SelText().size());
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
    SetSelStart(start);
    if (length <= 0) return;
    if (line_) {
        line_->setSelection(start, length);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(std::min(start + length, static_cast<int>(area_->toPlainText().size())),
                       QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

QString TextBox::SelText() const {
    if (line_) return line_->selectedText();
    return area_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void TextBox::SetSelText(const QString& text) {
    if (line_)
        line_->insert(text);
    else
        area_->insertPlainText(text);
}

void TextBox::forwardKey(QKeyEvent* event) {
    // Keys sent to the box itself go on to its editor, and from there to the parents as usual;
    // a key the editor leaves comes back here on its way up and passes by.
    if (forwarding_) {
        event->ignore();
        return;
    }
    forwarding_ = true;
    QCoreApplication::sendEvent(editor(), event);
    forwarding_ = false;
    event->accept();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    forwardKey(event);
}
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    forwardKey(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    editor()->setGeometry(rect());
}

} // namespace forms
