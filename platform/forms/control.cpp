/*
 * Gives controls their shared members twice over: as typed methods, and by name through prop and
 * setProp. A name is sought first among the common ones, then among the properties the concrete
 * widget declares to Qt, and an error is raised if neither has it. Position is held in twips here
 * and handed to the widget in pixels. Tab order, aligned layout, focus and events go through
 * form_; while it is null those members do nothing or answer 0, except SetFocus, which raises.
 */
#include "platform/forms/control.h"

#include "platform/forms/units.h"
#include "platform/forms/ventana.h"
#include "platform/system/font_map.h"

#include <QMetaProperty>
#include <QWidget>

namespace forms {
namespace {

// The original's property names for what every control has.
enum class Common {
    // Not a common name: the search goes on to the widget's declared properties.
    None,
    Left,
    Top,
    Width,
    Height,
    Tag,
    Visible,
    Enabled,
    TabStop,
    TabIndex,
    ToolTipText,
    BackColor,
    ForeColor,
    Name,
    Index,
    Align,
    FontName,
    FontSize,
    FontBold,
    FontItalic,
    FontUnderline
};

// Common names win: a declared property of the same name is not reached through prop or setProp.
// The keys must be written in lower case, because the name is lowered before the look-up.
Common commonProperty(const QString& name) {
    static const QHash<QString, Common> names = {
        {"left", Common::Left},
        {"top", Common::Top},
        {"width", Common::Width},
        {"height", Common::Height},
        {"tag", Common::Tag},
        {"visible", Common::Visible},
        {"enabled", Common::Enabled},
        {"tabstop", Common::TabStop},
        {"tabindex", Common::TabIndex},
        {"tooltiptext", Common::ToolTipText},
        {"backcolor", Common::BackColor},
        {"forecolor", Common::ForeColor},
        {"name", Common::Name},
        {"index", Common::Index},
        {"align", Common::Align},
        {"fontname", Common::FontName},
        {"fontsize", Common::FontSize},
        {"fontbold", Common::FontBold},
        {"fontitalic", Common::FontItalic},
        {"fontunderline", Common::FontUnderline},
    };
    return names.value(name.toLower(), Common::None);
}

// A property the concrete control declares under its original name (they start with a capital), found
// without regard to case; the first declared of a name. Each class's names are listed once, on the first
// look-up: windows set many properties of few classes.
QMetaProperty declaredProperty(const QWidget* widget, const QString& name) {
    // Qt keeps one meta-object per class, so its address serves as the key. The table lasts for
    // the whole run and has no lock, so it belongs to the GUI thread, like the widgets.
    static QHash<const QMetaObject*, QHash<QString, int>> byClass;
    const QMetaObject* meta = widget->metaObject();
    auto names = byClass.constFind(meta);
    if (names == byClass.constEnd()) {
        QHash<QString, int> declared;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QString candidate = QString::fromLatin1(meta->property(i).name());
            const QString key = candidate.toCaseFolded();
            // Qt's own properties, such as "enabled", begin with a small letter and are passed
            // over. Inherited properties have the lower indexes, so a base class's property wins
            // over a derived one of the same name.
            if (candidate.at(0).isUpper() && !declared.contains(key)) declared.insert(key, i);
        }
        names = byClass.insert(meta, declared);
    }
    const int index = names->value(name.toCaseFolded(), -1);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

std::uint32_t toOle(const QVariant& v) {
    // Goes through 64 bits because values above 0x7FFFFFFF do not fit an int. A negative number
    // keeps its low 32 bits: -2147483633 becomes 0x8000000F.
    return static_cast<std::uint32_t>(v.toLongLong());
}

} // namespace

void Control::Move(int left, int top, int width, int height) {
    // prop answers from these fields, not from the widget's geometry, so they keep the twips
    // exactly as given; code that moves the widget directly leaves them behind.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
}

bool Control::Visible() const {
    // isHidden rather than isVisible: a control set visible on a page or window that is not
    // showing still answers true.
    return !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
}
bool Control::Enabled() const {
    // Takes the containers into account, unlike Visible: inside a disabled frame this is false
    // even for a control that was itself enabled.
    return widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}
QString Control::ToolTipText() const {
    return widget_->toolTip();
}
void Control::SetToolTipText(const QString& text) {
    widget_->setToolTip(text);
}

int Control::TabIndex() const {
    return form_ ? form_->tabPlace(*this) : 0;
}
void Control::SetTabIndex(int place) {
    if (form_) form_->setTabPlace(*this, place);
}

std::uint32_t Control::BackColor() const {
    return oleFromColor(widget_->palette().color(widget_->backgroundRole()));
}
void Control::SetBackColor(std::uint32_t ole) {
    QPalette p = widget_->palette();
    p.setColor(widget_->backgroundRole(), colorFromOle(ole));
    // Entry fields and lists paint their inside with Base, not with the background role, so both
    // get the colour; SetForeColor does the same with Text.
    p.setColor(QPalette::Base, colorFromOle(ole));
    widget_->setPalette(p);
    // Without this a plain child widget would let its parent's background show through whatever
    // the palette says.
    widget_->setAutoFillBackground(true);
}
std::uint32_t Control::ForeColor() const {
    return oleFromColor(widget_->palette().color(widget_->foregroundRole()));
}
void Control::SetForeColor(std::uint32_t ole) {
    QPalette p = widget_->palette();
    p.setColor(widget_->foregroundRole(), colorFromOle(ole));
    p.setColor(QPalette::Text, colorFromOle(ole));
    widget_->setPalette(p);
}

void Control::SetFont(const QString& name, double size, bool bold, bool italic, bool underline) {
    // Name and size are read back from these fields as they were asked for, while bold, italic and
    // underline are read from the widget's font.
    fontName_ = name;
    fontSize_ = size;
    widget_->setFont(sys::mappedFont(name, size, bold, italic, underline));
}

void Control::SetAlign(int align) {
    align_ = align;
    if (form_) form_->layoutAligned();
}

bool Control::canTakeFocus() const {
    const QWidget* window = widget_->window();
    // Asked relative to the window, so the answer can be true before the window itself is shown,
    // yet a hidden page or container in between makes it false. A control with TabStop off is
    // refused too, even for SetFocus.
    return tabStop_ && widget_->focusPolicy() != Qt::NoFocus && widget_->isVisibleTo(window) &&
           widget_->isEnabledTo(window) && widget_->isEnabled();
}

void Control::SetFocus() {
    // The next line uses form_ unchecked, so this relies on raise not returning.
    if (!form_ || !canTakeFocus()) rt::raise(5);
    form_->moveFocus(this);
}

QWidget* Control::childArea(int page) {
    (void)page;
    // Null means that the control holds no others; containers override this with the widget that
    // takes the children.
    return nullptr;
}

void Control::fire(Evento evento, EventArgs& args) {
    if (form_) form_->fire(*this, evento, args);
}

void Control::fire(Evento evento) {
    EventArgs args;
    // For events whose answer nobody reads: what a handler writes in args is dropped here.
    fire(evento, args);
}

QVariant Control::prop(const QString& name) const {
    const QFont font = widget_->font();
    switch (commonProperty(name)) {
    case Common::Left:
        return left_;
    case Common::Top:
        return top_;
    case Common::Width:
        return width_;
    case Common::Height:
        return height_;
    case Common::Tag:
        return tag_;
    case Common::Visible:
        return Visible();
    case Common::Enabled:
        return Enabled();
    case Common::TabStop:
        return tabStop_;
    case Common::TabIndex:
        return TabIndex();
    case Common::ToolTipText:
        return ToolTipText();
    case Common::BackColor:
        // Signed 64 bits hold every 32-bit colour as a positive number, and toOle turns it back
        // unchanged.
        return static_cast<qlonglong>(BackColor());
    case Common::ForeColor:
        return static_cast<qlonglong>(ForeColor());
    case Common::Name:
        return name_;
    case Common::Index:
        return index_;
    case Common::Align:
        return align_;
    case Common::FontName:
        return fontName_;
    case Common::FontSize:
        return fontSize_;
    case Common::FontBold:
        return font.bold();
    case Common::FontItalic:
        return font.italic();
    case Common::FontUnderline:
        return font.underline();
    case Common::None:
        break;
    }
    const QMetaProperty p = declaredProperty(widget_, name);
    if (!p.isValid()) rt::raise(438);
    return p.read(widget_);
}

void Control::setProp(const QString& name, const QVariant& value) {
    const QFont font = widget_->font();
    switch (commonProperty(name)) {
    case Common::Left:
        return SetLeft(value.toInt());
    case Common::Top:
        return SetTop(value.toInt());
    case Common::Width:
        return SetWidth(value.toInt());
    case Common::Height:
        return SetHeight(value.toInt());
    case Common::Tag:
        return SetTag(value.toString());
    case Common::Visible:
        return SetVisible(value.toBool());
    case Common::Enabled:
        return SetEnabled(value.toBool());
    case Common::TabStop:
        return SetTabStop(value.toBool());
    case Common::TabIndex:
        return SetTabIndex(value.toInt());
    case Common::ToolTipText:
        return SetToolTipText(value.toString());
    case Common::BackColor:
        // Reaches a control's own override, so on an AnimatedPicture that is transparent the
        // colour is only remembered.
        return SetBackColor(toOle(value));
    case Common::ForeColor:
        return SetForeColor(toOle(value));
    case Common::Align:
        return SetAlign(value.toInt());
    case Common::FontName:
        // SetFont replaces the whole font, so each of these cases passes the other four traits
        // again: with a bold 10-point font, FontSize 12 calls SetFont(fontName_, 12, true, false,
        // false).
        return SetFont(value.toString(), fontSize_, font.bold(), font.italic(), font.underline());
    case Common::FontSize:
        return SetFont(fontName_, value.toDouble(), font.bold(), font.italic(), font.underline());
    case Common::FontBold:
        return SetFont(fontName_, fontSize_, value.toBool(), font.italic(), font.underline());
    case Common::FontItalic:
        return SetFont(fontName_, fontSize_, font.bold(), value.toBool(), font.underline());
    case Common::FontUnderline:
        return SetFont(fontName_, fontSize_, font.bold(), font.italic(), value.toBool());
    case Common::Name:
    case Common::Index:
        rt::raise(383); // read-only at run time
    case Common::None:
        break;
    }
    QMetaProperty p = declaredProperty(widget_, name);
    // A property declared without WRITE, such as Busy of BrowserView, is refused here like an
    // unknown name, though prop can read it.
    if (!p.isValid() || !p.isWritable()) rt::raise(438);
    // write converts the value to the property's type and fails if it cannot, as with the text
    // "abc" for the int StretchMode.
    if (!p.write(widget_, value)) rt::raise(380);
}

} // namespace forms
