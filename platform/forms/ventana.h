#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_spec.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <functional>
#include <span>
#include <vector>

class QKeyEvent;

namespace forms {

// A box: a control the user types data into (a text box that is not locked, a list). A window opens on the
// first box in its tab order that can take the focus, or on its first control when it has none.
bool isBox(const Control& control);

// The base of every window: a dialog shown modally or not, built from its layout file with
// handlers attached by control name, sizes in twips, key preview with the original key codes and
// the Load / Unload / Resize / Activate steps.
//
//   class MiVentana : public forms::Ventana {
//   public:
//       MiVentana() : Ventana("MiVentana") {
//           build("miventana"); // :/layouts/miventana.layout
//           on("Grabar", Evento::Click, &MiVentana::grabar);
//       }
//   };
class Ventana : public QDialog {
    Q_OBJECT
public:
    using Handler = std::function<void(EventArgs&)>;
    using Procedure = std::function<rt::Variant(std::vector<rt::Variant>&)>;

    explicit Ventana(const QString& name, QWidget* parent = nullptr);
    ~Ventana() override;

    QString Name() const { return objectName(); }
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

    // --- Layout -------------------------------------------------------------------------------
    // Adds the controls of the layout `:/layouts/<name>.layout` (see layout_file.h).
    void build(const QString& layoutName);
    void build(std::span<const ControlSpec> table);
    Control& add(const ControlSpec& spec);

    // --- Controls by name and index, without regard to case ------------------------------------
    Control* findControl(const QString& name, int index = -1) const;
    // Raises 340 for a member that does not exist, 424 for an unknown name.
    Control& control(const QString& name, int index = -1) const;
    template <class T> T& get(const QString& name, int index = -1) const;
    // The indexes of a control array, ascending (empty for an unknown name).
    QList<int> indexes(const QString& name) const;
    // Every control, in creation order.
    const QList<Control*>& controls() const { return controls_; }

    // --- Handlers -------------------------------------------------------------------------------
    // One handler per control name and event: raises 424 for a name the window has no control of, and 457
    // for a second handler of the same control and event.
    void on(const QString& controlName, Evento evento, Handler handler);
    template <class W> void on(const QString& controlName, Evento evento, void (W::*method)(EventArgs&)) {
        on(controlName, evento, [this, method](EventArgs& a) { (static_cast<W*>(this)->*method)(a); });
    }

    // --- Public procedures called by name (without regard to case) ------------------------------
    void defineProcedure(const QString& name, Procedure procedure);
    // Raises 438 when the window has no such procedure.
    rt::Variant callByName(const QString& name, std::vector<rt::Variant> args = {});

    // --- Lifecycle ------------------------------------------------------------------------------
    // Runs the load step once; later calls do nothing until the window is unloaded.
    void Load();
    // Runs the unload step; false when the step cancelled it. The window hides; its controls stay.
    bool Unload();
    bool isLoaded() const { return loaded_; }
    // Loads and shows: modal (1) waits until the window is unloaded.
    int Show(int modal = 0);
    void Hide() { hide(); }

    // --- Geometry in twips ----------------------------------------------------------------------
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width = -1, int height = -1);
    void SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
    void SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
    int ScaleWidth() const { return Width(); }
    int ScaleHeight() const { return Height(); }
    void CenterOnScreen();

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The title the window shows while its caption is empty (the title its frame paints); the caption
    // stays empty.
    void setFallbackTitle(const QString& title);
    // 0 where Move put it, 1 centred on the window that opens it, 2 centred on the screen: applied each
    // time the window is shown.
    int StartUpPosition() const { return startUpPosition_; }
    void SetStartUpPosition(int position) { startUpPosition_ = position; }
    // The border: 0 none, 1 fixed single, 2 sizable (the default), 3 fixed dialog, 4 fixed tool window, 5
    // sizable tool window. A window with a fixed border keeps the size the program gives it: the user can
    // neither drag its edges nor maximise it. Raises 380 for another value.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    // A window whose Enabled is off takes no mouse, key or close request, and keeps its look.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::uint32_t BackColor() const;
    void SetBackColor(std::uint32_t ole);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // F1 in the window asks the help file for this context, unless a handler took the key; 0 asks nothing.
    int HelpContextID() const { return helpContextId_; }
    void SetHelpContextID(int context) { helpContextId_ = context; }
    // 0 default pointer, 11 hourglass.
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);

    // --- Focus ----------------------------------------------------------------------------------
    Control* ActiveControl() const { return current_; }
    // The focus to the first box in tab order that stands in `area` (the window or a part of it) and can
    // take it, or to its first control when it holds no box; nothing when it holds neither. False when the
    // control being left kept the focus, or its leave rule sent it out of `area`.
    bool focusFirstBox(const QWidget& area);
    // A box whose leave rule refused what it holds while the focus could not come back to it (the page that
    // holds it turned away as it was left): the focus move under way reports that it kept the focus, and
    // takeFocusBack gives it the focus once it can take it again.
    void keepFocus(Control& box) { kept_ = &box; }
    void takeFocusBack();
    // A focus move from the user begins: no box has kept the focus from it yet.
    void forgetKeptFocus() { kept_ = nullptr; }
    // Whether the control entering now took the focus from a mouse click on it, so that it stands where the
    // user saw it; not when a handler sent the focus on from there.
    bool focusFromClick() const { return clickTarget_ && clickTarget_ == current_; }
    // The Tab / Shift+Tab move: next control in tab order that is a Tab stop and can take the focus now,
    // wrapping round.
    void tabToNext(bool backwards);
    // Whether Tab stops at the control once it is shown and enabled: its TabStop is on, it takes the focus,
    // and it takes what is typed (a locked box does not: the keys typed there would be lost).
    static bool isTabStop(const Control& control);

    // The window that was activated last and is still loaded (the one keystrokes go to).
    static Ventana* activeWindow();

signals:
    // The user typed into a control: a character, Backspace or Delete reached it, whatever its handlers then
    // made of the key.
    void keyTyped(forms::Control* control);

protected:
    virtual void onLoad() {}
    // Runs once the load step has ended with the window still loaded: the window as it opens.
    virtual void afterLoad() {}
    virtual void onUnload(int& cancel) { (void)cancel; }
    virtual void onResize() {}
    virtual void onActivate() {}
    // Key preview: run before the control's own handlers when KeyPreview is on.
    virtual void onKeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void onKeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void onKeyUp(int& keyCode, int shift) { (void)keyCode, (void)shift; }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    friend class Control;
    friend class KeyRouter;
    friend int showModal(Ventana&);

    void fire(Control& control, Evento evento, EventArgs& args);
    void moveFocus(Control* target);
    void focusArrived(QWidget* widget, bool fromClick);
    void routeKey(QWidget* target, QKeyEvent* event);
    void routeKeyRelease(QWidget* target, Control* control, QKeyEvent* event);
    void markActive();
    // Shows the window where its start-up position puts it, makes it the active one and gives the focus to
    // its first control.
    void present();
    void placeForShow();
    Control* controlOf(QWidget* widget) const;
    QWidget* containerFor(const QString& parent);
    void layoutAligned();
    bool fixedBorder() const;
    // The size the program gives the window; a fixed border makes it the only size the window takes.
    void applySize(QSize size);
    int tabPlace(const Control& control) const { return static_cast<int>(tabOrder_.indexOf(&control)); }
    void setTabPlace(Control& control, int place);

    QString tag_;
    QString caption_;
    QString fallbackTitle_;
    int startUpPosition_ = 0;
    int borderStyle_ = 2;
    bool enabled_ = true;
    bool loaded_ = false;
    bool keyPreview_ = false;
    int helpContextId_ = 0;
    int mousePointer_ = 0;
    Control* kept_ = nullptr;
    QList<Control*> controls_;
    QList<Control*> tabOrder_;
    QHash<QWidget*, Control*> byWidget_;
    QHash<QString, Handler> handlers_;
    QHash<QString, Procedure> procedures_;
    Control* current_ = nullptr;
    bool currentEntered_ = false;    // GotFocus of current_ has run
    Control* clickTarget_ = nullptr; // the control a mouse click is giving the focus to
};

template <class T> T& Ventana::get(const QString& name, int index) const {
    T* typed = dynamic_cast<T*>(&control(name, index));
    if (!typed) rt::raise(13);
    return *typed;
}

// Shown in place of an error that escaped a handler, so it never unwinds through the window engine:
// the error number, two blanks and its text.
void showUnhandledError(const rt::Error& error);

// Runs a handler reached from a Qt signal or event, where an error may not unwind through Qt.
template <class F> void guarded(F&& handler) {
    try {
        handler();
    } catch (const rt::Error& e) {
        showUnhandledError(e);
    }
}

} // namespace forms
