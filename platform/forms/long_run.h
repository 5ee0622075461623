#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace forms {

class Control;
class Ventana;

// A run that lets pending events through (its progress bar, its status line, a wait on another program)
// ignores a second start of itself until it ends: while it runs, the controls that start it are disabled,
// and a start that reaches its handler anyway (a click queued before the disable, a key, a call by name)
// finds the run going and is told so by started().
//
//   forms::LongRun run(*this, "PasoW", {&control("PasoW")});
//   if (!run.started()) return;
//
// The run is known by its name on its window, so two windows of one kind run apart. The controls get back
// the Enabled state they had when the run began, whatever the run did on the way out of every path. A starter
// that had the focus keeps it: the focus is not handed on to the next box while the run goes (whose enter
// and leave steps would then run in the middle of the run and after it), unless the run put it elsewhere.
// A run that works on its window's state to its end refuses the window's closing meanwhile (the close box,
// Esc, an Unload by name); one that ends by unloading its own window allows it.
class LongRun {
public:
    enum class Closing { Allowed, Refused };
    LongRun(Ventana& window, const QString& name, std::initializer_list<Control*> starters = {},
            Closing closing = Closing::Allowed);
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // False when a run of this name on this window was already going: this one does nothing.
    bool started() const { return started_; }

    // True while a run of this name is going on the window.
    static bool running(const Ventana& window, const QString& name);
    // True while a run that refuses the window's closing is going on it.
    static bool holdsOpen(const Ventana& window);

private:
    struct Starter {
        Control* control;
        bool wasEnabled;
    };
    QPointer<Ventana> window_;
    QByteArray property_;
    bool started_ = false;
    std::vector<Starter> starters_;
    QPointer<QWidget> focused_;
};

} // namespace forms
