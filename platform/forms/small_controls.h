#pragma once

#include "platform/forms/control.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace forms {

// Timer: raises Timer every Interval milliseconds while Enabled and Interval is above 0.
class Timer : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
public:
    explicit Timer(QWidget* parent);

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override;

private:
    void restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
public:
    explicit ProgressBar(QWidget* parent);

    int Min() const { return minimum(); }
    void SetMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void SetMax(int max) { setMaximum(max); }
    int Value() const { return value(); }
    // A value outside Min..Max raises 380.
    void SetValue(int value);
};

// Spin button: two arrows raising SpinUp and SpinDown.
class SpinButton : public QWidget, public Control {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent);
    void SpinUp() { fire(Evento::SpinUp); }
    void SpinDown() { fire(Evento::SpinDown); }
};

// The keyboard-state control of the windows: Value is the application's insert state.
class KeyState : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
public:
    explicit KeyState(QWidget* parent);
    bool Value() const;
    void SetValue(bool insert);
};

} // namespace forms
