#pragma once

#include "platform/forms/ventana.h"

#include <QStringList>
#include <functional>

// A small data window written the way the suite's windows are: a layout file plus handlers.
// Four fields Text1(1..4) on a page panel, a button bar docked at the bottom with Grabar and Salir,
// the keyboard-state control, and the usual keys: Enter moves on, Esc leaves (or saves when the
// first field is filled). Every event it sees is written to `log`.
class DemoWindow : public forms::Ventana {
public:
    DemoWindow();

    QStringList log;
    int saves = 0;
    bool refuseUnload = false;
    // What a test adds to the window's own handling of a field's focus and of Grabar's click (a control
    // takes one handler per event).
    std::function<void(forms::EventArgs&)> afterGotFocus;
    std::function<void(forms::EventArgs&)> afterLostFocus;
    std::function<void(forms::EventArgs&)> afterGrabar;

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(int& cancel) override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;

private:
    void record(const QString& what, const forms::EventArgs& args);
};
