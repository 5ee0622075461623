#pragma once

#include "platform/forms/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

// Command button (also the 3-D one). Default answers Enter and Cancel answers Esc in its window.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
public:
    explicit CommandButton(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Default() const { return default_; }
    void SetDefault(bool on) { default_ = on; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }
    QString Picture() const { return picture_; }
    void SetPicture(const QString& file);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    QString picture_;
};

// Option button: one of a group per container; setting Value on raises Click.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
public:
    explicit OptionButton(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Off as well as on: a program may leave a group with no button on, which a click never does.
    void SetValue(bool on);
};

// Check box: Value 0 unchecked, 1 checked, 2 greyed; a change of Value raises Click.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
public:
    explicit CheckBox(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    int Value() const;
    void SetValue(int value);
};

} // namespace forms
