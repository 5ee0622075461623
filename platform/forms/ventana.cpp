/*
 * Runs a window from its layout table to its unloading. Controls are created, placed and
 * registered by name, widget and tab order, and handlers can then be attached to the names that
 * exist. Show runs the load step once, places and activates the window and gives the focus to a
 * first control; Unload undoes the loaded state and ends a modal wait. Key presses go through
 * routeKey and focus changes through focusArrived and moveFocus; both end in fire, which finds the
 * handler by control name and event. Handlers can move the focus or unload the window, so state is
 * read again after they run.
 */
#include "platform/forms/ventana.h"

#include "platform/forms/buttons.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/disabled_input.h"
#include "platform/forms/key_router.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/units.h"
#include "platform/system/font_map.h"
#include "platform/system/help.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace forms {
namespace {

// Shared by all windows. markActive sets it, and Unload and the destructor clear it, so it does
// not outlive the window it points at.
Ventana* lastActive = nullptr;

// The index is not part of the key, so the members of a control array share one handler and are
// told apart by args.index.
QString handlerKey(const QString& name, Evento evento) {
    return name.toLower() + u'#' + QString::number(static_cast<int>(evento));
}

QString eventName(Evento evento) {
    // Indexed by the numeric value of the event, so the order must follow the Evento enum, and a
    // new event needs its name here.
    static const char* const names[] = {"Click",     "DblClick",   "Change",      "GotFocus",  "LostFocus",
                                        "KeyDown",   "KeyUp",      "KeyPress",    "MouseDown", "MouseUp",
                                        "MouseMove", "Scroll",     "Timer",       "SpinUp",    "SpinDown",
                                        "DateClick", "GetDayBold", "RowColChange"};
    return QString::fromLatin1(names[static_cast<int>(evento)]);
}

// "Name", "Name(25)" or "Name/2" (page 2 of a tab control).
struct ParentRef {
    QString name;
    // -1 stands for a control outside any array, as in findControl.
    int index = -1;
    int page = 0;
};

// The page is cut off first, so that the bracket stands at the end when the index is looked for:
// "Fichas(3)/2" gives page 2, then index 3, then the name "Fichas". Text that is no number reads
// as 0.
ParentRef parseParent(const QString& text) {
    ParentRef ref;
    QString rest = text.trimmed();
    if (const qsizetype slash = rest.indexOf(u'/'); slash >= 0) {
        ref.page = rest.mid(slash + 1).toInt();
        rest = rest.left(slash);
    }
    if (const qsizetype open = rest.indexOf(u'('); open >= 0 && rest.endsWith(u')')) {
        ref.index = rest.mid(open + 1, rest.size() - open - 2).toInt();
        rest = rest.left(open);
    }
    ref.name = rest.trimmed();
    return ref;
}

} // namespace

bool isBox(const Control& control) {
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) return !box->Locked();
    return dynamic_cast<const ComboBox*>(&control) != nullptr;
}

void showUnhandledError(const rt::Error& error) {
    MsgBox(QString::number(error.number()) + QStringLiteral("  ") + error.description());
}

Ventana::Ventana(const QString& name, QWidget* parent) : QDialog(parent) {
    KeyRouter::install();
    setObjectName(name);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The original's default face, which the controls take unless their layout names another.
    setFont(sys::mappedFont(QStringLiteral("MS Sans Serif"), 8.25));
}

Ventana::~Ventana() {
    if (lastActive == this) lastActive = nullptr;
    // The controls are Qt children and go with the widget; nothing may reach them through us meanwhile.
    byWidget_.clear();
    current_ = nullptr;
}

void Ventana::build(const QString& layoutName) {
    build(loadLayout(layoutName).controls);
}

void Ventana::build(std::span<const ControlSpec> table) {
    // The order of the table matters: add looks for the parent among the controls already made, so
    // a container must come before what it holds. The same order gives the first tab order and
    // decides which aligned control takes its edge first.
    for (const ControlSpec& spec : table) add(spec);
}

Control& Ventana::add(const ControlSpec& spec) {
    ParentRef ref = parseParent(spec.parent);
    QWidget* container = ref.name.isEmpty() ? this : control(ref.name, ref.index).childArea(ref.page);
    // Raised before anything is created, so a failed add leaves no half-registered control behind.
    if (!container) rt::raise(424);
    Control* created = createControl(spec.tipo, container);
    created->form_ = this;
    created->name_ = spec.name;
    created->index_ = spec.index;
    created->tag_ = spec.tag;
    // A member of an array carries its index in the object name, such as "Texto(3)", while name_
    // stays bare because lookups compare name and index separately.
    created->widget()->setObjectName(spec.index < 0 ? spec.name
                                                    : spec.name + u'(' + QString::number(spec.index) + u')');
    // Registered before Move and setProp run, so whatever they reach in the window already finds
    // the control.
    controls_.append(created);
    if (spec.tipo != Tipo::Timer) tabOrder_.append(created);
    byWidget_.insert(created->widget(), created);
    created->Move(spec.left, spec.top, spec.width, spec.height);
    created->widget()->show(); // shown with its window unless a property hides it
    if (!spec.caption.isEmpty()) {
        // The widget's own Qt properties decide where the text goes: to Caption where it declares
        // one, else to Text.
        const bool hasCaption = created->widget()->metaObject()->indexOfProperty("Caption") >= 0;
        created->setProp(hasCaption ? QStringLiteral("Caption") : QStringLiteral("Text"), spec.caption);
    }
    // Applied last and in the order listed, so a property that repeats a size or a caption wins
    // over the one set above.
    for (const auto& [property, value] : spec.props) created->setProp(property, value);
    return *created;
}

Control* Ventana::findControl(const QString& name, int index) const {
    // The index must match exactly: asking for an array by name alone, with -1, finds none of its
    // members.
    for (Control* c : controls_)
        if (c->index_ == index && c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

Control& Ventana::control(const QString& name, int index) const {
    if (Control* c = findControl(name, index)) return *c;
    // The name belongs to an array that lacks this index. A single control asked for with an index
    // gets 424 instead, since indexes() leaves out controls that have none.
    if (!indexes(name).isEmpty()) rt::raise(340);
    rt::raise(424);
}

QList<int> Ventana::indexes(const QString& name) const {
    QList<int> found;
    for (const Control* c : controls_)
        if (c->index_ >= 0 && c->name_.compare(name, Qt::CaseInsensitive) == 0) found.append(c->index_);
    std::sort(found.begin(), found.end());
    return found;
}

void Ventana::on(const QString& controlName, Evento evento, Handler handler) {
    // Handlers can only be attached after the controls are built; one member of an array is enough
    // to make its name known.
    const bool known = std::any_of(controls_.cbegin(), controls_.cend(), [&](const Control* c) {
        return c->name_.compare(controlName, Qt::CaseInsensitive) == 0;
    });
    if (!known)
        throw rt::Error(424, QStringLiteral("Se requiere un objeto: la ventana %1 no tiene el control %2")
                                 .arg(Name(), controlName));
    const QString key = handlerKey(controlName, evento);
    // Checked first because insert would silently replace the earlier handler.
    if (handlers_.contains(key))
        throw rt::Error(457,
                        QStringLiteral("El control %1 de la ventana %2 ya tiene un procedimiento para %3")
                            .arg(controlName, Name(), eventName(evento)));
    handlers_.insert(key, std::move(handler));
}

// The handler works on the caller's own args, which is how a changed keyCode or keyAscii gets back
// to routeKey. With no handler the call only fills in the control and its index.
void Ventana::fire(Control& control, Evento evento, EventArgs& args) {
    args.control = &control;
    args.index = control.index_;
    const auto found = handlers_.constFind(handlerKey(control.name_, evento));
    if (found != handlers_.constEnd()) (*found)(args);
}

void Ventana::defineProcedure(const QString& name, Procedure procedure) {
    // A second definition under the same name replaces the first, unlike on(), which raises.
    procedures_.insert(name.toLower(), std::move(procedure));
}

rt::Variant Ventana::callByName(const QString& name, std::vector<rt::Variant> args) {
    const auto found = procedures_.constFind(name.toLower());
    if (found == procedures_.constEnd()) rt::raise(438);
    // The procedure may change the arguments, but they are this call's own copy and the changes do
    // not reach the caller.
    return (*found)(args);
}

// --- Lifecycle ----------------------------------------------------------------------------------

void Ventana::Load() {
    if (loaded_) return;
    // Set before onLoad, so that a Load reached from inside the step returns at once and an Unload
    // there takes effect. After such an Unload the flag is false again and afterLoad is skipped.
    loaded_ = true;
    onLoad();
    if (loaded_) afterLoad();
}

bool Ventana::Unload() {
    if (!loaded_) return true;
    // Asked before the unload step, so that onUnload does not run for a window that has to stay
    // open.
    if (LongRun::holdsOpen(*this)) return false;
    int cancel = 0;
    onUnload(cancel);
    if (cancel) return false;
    // Cleared before done() hides the window, so that focus and activation events arising from the
    // hiding are ignored. The control that had the focus is simply forgotten and gets no
    // LostFocus.
    loaded_ = false;
    current_ = nullptr;
    currentEntered_ = false;
    if (lastActive == this) lastActive = nullptr;
    done(0); // hides, and ends a modal wait
    return true;
}

int Ventana::Show(int modal) {
    Load();
    if (!loaded_) return 0; // the load step unloaded the window
    // Qt applies a new modality only to a hidden window, so this comes before present().
    if (modal) setWindowModality(Qt::ApplicationModal);
    present();
    // Activation and focus handlers run inside present() and may unload the window; exec() would
    // then show it again and wait.
    return modal && loaded_ ? exec() : 0;
}

void Ventana::present() {
    // Placed while lastActive still names the window that opened this one; markActive below
    // overwrites it.
    placeForShow();
    show();
    // The window just opened takes the keys, also where it opens over another that keeps working under it.
    activateWindow();
    // Whichever comes first, this call or the activation event, runs onActivate; the other finds
    // the window already marked.
    markActive();
    // A control chosen by the load or activation step keeps the focus, as does the current one of
    // a window hidden and shown again without being unloaded.
    if (current_) return;
    (void)focusFirstBox(*this);
}

// What is typed first goes into the first box, wherever the buttons stand in the tab order.
bool Ventana::focusFirstBox(const QWidget& area) {
    const auto in = [&area](const Control* c) {
        return &area == c->widget() || area.isAncestorOf(c->widget());
    };
    // Two passes over the tab order, boxes first and then whatever can take the focus. With a
    // button, a locked text box and an open one in that order, the first pass picks the third.
    auto first = std::find_if(tabOrder_.cbegin(), tabOrder_.cend(),
                              [&](const Control* c) { return in(c) && isBox(*c) && c->canTakeFocus(); });
    if (first == tabOrder_.cend())
        first = std::find_if(tabOrder_.cbegin(), tabOrder_.cend(),
                             [&](const Control* c) { return in(c) && c->canTakeFocus(); });
    // With nothing to focus, no control refused to let go, so this counts as success.
    if (first == tabOrder_.cend()) return true;
    moveFocus(*first);
    // moveFocus runs handlers, so the outcome is read afterwards: a box may have kept the focus,
    // or current_ may be a control outside the area.
    return !kept_ && current_ && in(current_);
}

void Ventana::takeFocusBack() {
    // Emptied before the move, so that a refusal during it can record a box anew.
    Control* box = std::exchange(kept_, nullptr);
    if (box && box != current_ && box->canTakeFocus()) moveFocus(box);
}

void Ventana::placeForShow() {
    if (startUpPosition_ == 2) return CenterOnScreen();
    // Position 0, like any value other than 1 and 2, leaves the window where it is.
    if (startUpPosition_ != 1) return;
    // The window that opens this one is its parent, or else the one active until it shows.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : lastActive;
    if (!owner || owner == this || !owner->isVisible()) return CenterOnScreen();
    // A window not yet shown has no frame: it will take one like its owner's.
    const QSize frame =
        isVisible() ? frameGeometry().size() : size() + owner->frameGeometry().size() - owner->size();
    QRect placed({}, frame);
    placed.moveCenter(owner->frameGeometry().center());
    // Kept on the owner's screen whole where it fits.
    const QRect screen = owner->screen()->availableGeometry();
    // The outer max wins, so a window wider than the screen keeps its left edge in view and runs
    // over on the right. On a screen from 0 to 1919, a window 400 wide wanted at 1700 is moved to
    // 1520; the + 1 is there because QRect's right() is the last pixel inside.
    placed.moveLeft(std::max(screen.left(), std::min(placed.left(), screen.right() + 1 - placed.width())));
    placed.moveTop(std::max(screen.top(), std::min(placed.top(), screen.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

void Ventana::markActive() {
    if (lastActive == this) return;
    // Set before onActivate, so that an activation event arriving during it does not run it again.
    lastActive = this;
    onActivate();
}

Ventana* Ventana::activeWindow() {
    return lastActive;
}

bool Ventana::event(QEvent* event) {
    // Activation counts only between our windows: coming back from another program raises nothing.
    if (event->type() == QEvent::WindowActivate && loaded_) markActive();
    return QDialog::event(event);
}

void Ventana::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Aligned controls are placed first, so that onResize sees them where they now stand. Before
    // the load step only this layout runs.
    layoutAligned();
    if (loaded_) onResize();
}

void Ventana::closeEvent(QCloseEvent* event) {
    // A disabled window refuses to close: the window in front of it has its own work to finish first.
    if (enabled_ && Unload())
        event->accept();
    else
        event->ignore();
}

void Ventana::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A maximise that reaches a fixed window anyway (a window manager's own command) is undone.
    constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && fixedBorder() && (windowState() & enlarged))
        setWindowState(windowState() & ~enlarged);
}

void Ventana::reject() {
    // The base class would close the dialog outright; going through Unload lets onUnload cancel
    // and clears the loaded state.
    Unload();
}

void Ventana::keyPressEvent(QKeyEvent* event) {
    // A key no control took: Enter presses the focused button, else the Default one, and Esc the Cancel one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // The focused button comes before the Default one for Enter. A disabled one is passed over,
    // and the search below goes on to the Default button.
    if (auto* focused = dynamic_cast<CommandButton*>(current_); enter && focused && focused->Enabled()) {
        focused->click();
        return;
    }
    // The first match in creation order is pressed and ends the search, since its handler may have
    // unloaded the window.
    for (Control* c : controls_) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (button && button->Enabled() && ((enter && button->Default()) || (escape && button->Cancel()))) {
            button->click();
            return;
        }
    }
    // QDialog's own key handling is not called, so Esc does not close a window that has no enabled
    // Cancel button.
    event->ignore();
}

// --- Geometry -----------------------------------------------------------------------------------

int Ventana::Left() const {
    // Counted in whole pixels, so the value read can differ from the one given to Move: 100 twips
    // become 7 pixels and read back as 105.
    return pixelsToTwips(x());
}
int Ventana::Top() const {
    return pixelsToTwips(y());
}
int Ventana::Width() const {
    // The size leaves out the window frame, while x() and y() give the frame's corner.
    return pixelsToTwips(width());
}
int Ventana::Height() const {
    return pixelsToTwips(height());
}

void Ventana::Move(int left, int top, int width, int height) {
    move(twipsToPixels(left), twipsToPixels(top));
    // One negative measure is enough to leave both as they are; the defaults of -1 make Move a
    // plain change of place.
    if (width >= 0 && height >= 0) applySize(QSize(twipsToPixels(width), twipsToPixels(height)));
    layoutAligned(); // a hidden window gets its resize event only when shown
}

void Ventana::CenterOnScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a primary screen of 1920 by 1080 starting at 0, a window of 600 by 400 goes to 660, 340.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void Ventana::SetCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption_.isEmpty() ? fallbackTitle_ : caption_);
}

void Ventana::setFallbackTitle(const QString& title) {
    fallbackTitle_ = title;
    // Sets the same caption again to refresh the title, which changes only while the caption is
    // empty.
    SetCaption(caption_);
}

void Ventana::SetBorderStyle(int style) {
    if (style < 0 || style > 5) rt::raise(380);
    borderStyle_ = style;
    if (fixedBorder()) {
        applySize(size());
    } else {
        // Lifts the limits a fixed border set earlier; without this, later resizes would stay
        // clamped to the old size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool Ventana::fixedBorder() const {
    return borderStyle_ != 2 && borderStyle_ != 5;
}

void Ventana::applySize(QSize size) {
    // Equal least and greatest sizes tell the window manager the window is not to be resized or maximised.
    if (fixedBorder())
        setFixedSize(size);
    else
        resize(size);
}

void Ventana::SetEnabled(bool enabled) {
    // Qt's own enabled state is left alone, since it would grey the controls; closeEvent reads
    // this flag instead.
    enabled_ = enabled;
    if (!enabled) DisabledInput::install();
}

std::uint32_t Ventana::BackColor() const {
    return oleFromColor(palette().color(QPalette::Window));
}

void Ventana::SetBackColor(std::uint32_t ole) {
    QPalette p = palette();
    // A system colour is resolved here once, so BackColor later returns its RGB value and not the
    // index.
    p.setColor(QPalette::Window, colorFromOle(ole));
    setPalette(p);
    setAutoFillBackground(true);
}

void Ventana::SetMousePointer(int pointer) {
    // Other values are remembered and read back, but show the default pointer.
    mousePointer_ = pointer;
    if (pointer == 11)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Ventana::layoutAligned() {
    // The part of the window still free; an aligned control takes a strip of it, in creation
    // order. In a window of 400 by 300, a top bar 30 high takes rows 0 to 29, and a left panel
    // created after it starts at row 30 and is 270 high.
    QRect free = rect();
    for (Control* c : controls_) {
        // Controls standing inside another container are not aligned here and use up none of the
        // window's room.
        if (c->align_ == 0 || c->widget()->parentWidget() != this) continue;
        QWidget* w = c->widget();
        QRect r;
        switch (c->align_) {
        case 1:
            // QRect's right() and bottom() lie inside the rectangle, hence the steps of one pixel
            // in these cases.
            r = QRect(free.left(), free.top(), free.width(), w->height());
            free.setTop(r.bottom() + 1);
            break;
        case 2:
            r = QRect(free.left(), free.bottom() - w->height() + 1, free.width(), w->height());
            free.setBottom(r.top() - 1);
            break;
        case 3:
            r = QRect(free.left(), free.top(), w->width(), free.height());
            free.setLeft(r.right() + 1);
            break;
        default:
            r = QRect(free.right() - w->width() + 1, free.top(), w->width(), free.height());
            free.setRight(r.left() - 1);
            break;
        }
        w->setGeometry(r);
        // setGeometry does not update the control's stored place and size in twips, so they are
        // brought into line here.
        c->left_ = pixelsToTwips(r.x());
        c->top_ = pixelsToTwips(r.y());
        c->width_ = pixelsToTwips(r.width());
        c->height_ = pixelsToTwips(r.height());
    }
}

// --- Focus --------------------------------------------------------------------------------------

Control* Ventana::controlOf(QWidget* widget) const {
    // A focus or key event may land on an inner part of a control, so the search climbs from the
    // widget and stops at the nearest registered one. The window itself, or a widget outside it,
    // gives null.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget())
        if (Control* c = byWidget_.value(w)) return c;
    return nullptr;
}

void Ventana::moveFocus(Control* target) {
    // No control is left or entered, so no handler runs; only Qt's focus is put back in case it
    // stood elsewhere.
    if (target == current_) {
        target->widget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    Control* old = current_;
    const bool oldEntered = currentEntered_;
    // Changed before setFocus, so that a focusArrived set off by that call finds the target
    // already current and returns.
    current_ = target;
    currentEntered_ = false;
    target->widget()->setFocus(Qt::OtherFocusReason);
    // A control that never entered gets no LostFocus, which keeps the two events paired. Going
    // from A to B, if A's LostFocus sends the focus back to A, the inner move fires nothing for B,
    // A gets GotFocus, and this outer move stops at the check below.
    if (old && oldEntered) {
        EventArgs args;
        fire(*old, Evento::LostFocus, args);
    }
    // The old control's LostFocus may have sent the focus elsewhere: then this one never entered.
    if (current_ == target && !currentEntered_) {
        // Set before firing, so that if the GotFocus handler sends the focus on, this control gets
        // its LostFocus.
        currentEntered_ = true;
        EventArgs args;
        fire(*target, Evento::GotFocus, args);
    }
}

void Ventana::focusArrived(QWidget* widget, bool fromClick) {
    Control* c = controlOf(widget);
    // Before loading and after unloading, focus changes run no handlers.
    if (!c || c == current_ || !loaded_) return;
    clickTarget_ = fromClick ? c : nullptr;
    try {
        moveFocus(c);
    } catch (const rt::Error& e) {
        showUnhandledError(e);
    }
    // Reached after an error too, as it is caught above, so the click counts only during this
    // move.
    clickTarget_ = nullptr;
}

void Ventana::tabToNext(bool backwards) {
    const qsizetype n = tabOrder_.size();
    if (n == 0) return;
    // With no current control the start is chosen so that the first step lands on the first
    // control going forwards, or on the last going backwards.
    qsizetype from = current_ ? tabOrder_.indexOf(current_) : (backwards ? 0 : n - 1);
    // Going up to n steps includes the starting control itself, so a lone Tab stop gets the focus
    // again, and the loop ends when there is no stop at all.
    for (qsizetype step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, so n is added: with 5 controls,
        // going back from 0 gives -1, then 4.
        const qsizetype i = ((from + (backwards ? -step : step)) % n + n) % n;
        if (isTabStop(*tabOrder_[i]) && tabOrder_[i]->canTakeFocus()) {
            moveFocus(tabOrder_[i]);
            return;
        }
    }
}

bool Ventana::isTabStop(const Control& control) {
    const auto* box = dynamic_cast<const TextBox*>(&control);
    return control.TabStop() && control.widget()->focusPolicy() != Qt::NoFocus && !(box && box->Locked());
}

void Ventana::setTabPlace(Control& control, int place) {
    tabOrder_.removeOne(&control);
    // Clamped to the size after the removal: of 4 controls, one sent to place 9 lands at 3, the
    // last.
    tabOrder_.insert(std::clamp<qsizetype>(place, 0, tabOrder_.size()), &control);
}

// --- Keys ---------------------------------------------------------------------------------------

void Ventana::routeKey(QWidget* target, QKeyEvent* event) {
    // Null when the key is for no control; the window's preview still runs, but there are no
    // control handlers to call.
    Control* control = controlOf(target);
    try {
        if (event->type() == QEvent::KeyRelease) {
            routeKeyRelease(target, control, event);
            return;
        }
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        int keyCode = keyCodeOf(event->key(), modifiers);
        const int shift = shiftStateOf(modifiers);
        // Recorded before any handler runs, so that handlers see the key as down, and it stays so
        // if they discard it.
        setKeyDown(keyCode, true);
        if (keyCode == vbKeyInsert && shift == 0) setInsertMode(!insertMode());
        // Tab moves the focus here and reaches neither the handlers nor the widget, while with
        // Ctrl or Alt it goes on as an ordinary key. Qt reports Shift+Tab as Backtab, so either
        // sign turns the move backwards.
        if (keyCode == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
            tabToNext((shift & vbShiftMask) || event->key() == Qt::Key_Backtab);
            return;
        }
        // The preview gets keyCode by reference; setting it to 0 keeps the key from the control's
        // KeyDown.
        if (keyPreview_ && keyCode) onKeyDown(keyCode, shift);
        if (keyCode && control) {
            EventArgs args;
            args.keyCode = keyCode;
            args.shift = shift;
            fire(*control, Evento::KeyDown, args);
            keyCode = args.keyCode;
        }
        if (keyCode == vbKeyF1 && shift == 0 && helpContextId_) {
            sys::help().showHelp(helpContextId_);
            return;
        }
        // Taken from the event and not from keyCode, so a code changed in KeyDown does not change
        // the character typed.
        const int typed = keyAsciiOf(*event);
        // Delete is told by its code, worked out anew because a handler may have changed keyCode.
        if (control && (typed >= 32 || typed == vbKeyBack || typed == 22 || typed == 24 ||
                        keyCodeOf(event->key(), modifiers) == vbKeyDelete))
            emit keyTyped(control);
        int keyAscii = typed;
        auto* box = dynamic_cast<TextBox*>(control);
        const bool judged = box && (box->Figure() || box->HasCode());
        // Kept from before the KeyPress handlers, to tell a refused key from one a handler typed
        // in by itself.
        const QString before = judged ? box->Text() : QString();
        if (keyAscii && keyPreview_) onKeyPress(keyAscii);
        if (keyAscii && control) {
            EventArgs args;
            args.keyAscii = keyAscii;
            fire(*control, Evento::KeyPress, args);
            keyAscii = args.keyAscii;
        }
        // A key that types a character is dropped only when KeyPress clears the character.
        // Clearing the code in KeyDown drops only keys that type none, such as the arrows.
        if (typed ? keyAscii == 0 : keyCode == 0) {
            // A key a box of a figure or a code is refused sounds and counts, whoever refused it; one its
            // handler put in itself, changing the text ("3" making "3T"), was taken.
            if ((typed >= 32 || typed == vbKeyBack) && judged && box->Text() == before) box->Refuse();
            return; // discarded
        }
        if (typed && (keyAscii != typed || keyCode == 0)) {
            // A changed character reaches the control as if that key had been typed.
            const QChar ch(keyAscii);
            // Qt's letter keys carry the capital's code: a handler that turns "a" into "b" sends
            // key 66 with the text "b". Enter, Backspace and Esc have Qt codes of their own.
            const int key = keyAscii == vbKeyReturn || keyAscii == vbKeyBack || keyAscii == vbKeyEscape
                                ? int(qtKeyOf(keyAscii))
                                : int(ch.toUpper().unicode());
            QKeyEvent changed(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            KeyRouter::deliver(target, changed);
        } else {
            KeyRouter::deliver(target, *event);
        }
    } catch (const rt::Error& e) {
        // An error in a handler also ends the key's journey: it is not delivered to the widget.
        showUnhandledError(e);
    }
}

void Ventana::routeKeyRelease(QWidget* target, Control* control, QKeyEvent* event) {
    // A held key may report repeated releases; skipping them keeps it marked as down until it is
    // really let go.
    if (event->isAutoRepeat()) return;
    int keyCode = keyCodeOf(event->key(), event->modifiers());
    const int shift = shiftStateOf(event->modifiers());
    setKeyDown(keyCode, false);
    if (keyPreview_ && keyCode) onKeyUp(keyCode, shift);
    if (keyCode && control) {
        EventArgs args;
        args.keyCode = keyCode;
        args.shift = shift;
        fire(*control, Evento::KeyUp, args);
        keyCode = args.keyCode;
    }
    // A code cleared by a handler stops the release; one changed to another nonzero value still
    // delivers the original event.
    if (keyCode) KeyRouter::deliver(target, *event);
}

} // namespace forms
