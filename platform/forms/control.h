#pragma once

#include "platform/forms/events.h"

#include <QString>
#include <QVariant>
#include <cstdint>

class QWidget;

namespace forms {

class Ventana;

// What every control of a window has: the original name, its index in a control array, a Tag,
// position and size in twips, and access to its properties by their original names.
// Concrete controls derive from a Qt widget and from this class. Members keep the original's names:
// the getter is the property's name, the setter the name after "Set".
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    Ventana* form() const { return form_; }
    const QString& Name() const { return name_; }
    // Member of a control array; -1 for a control that is not in one.
    int Index() const { return index_; }

    const QString& Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int twips) { Move(twips, top_, width_, height_); }
    void SetTop(int twips) { Move(left_, twips, width_, height_); }
    void SetWidth(int twips) { Move(left_, top_, twips, height_); }
    void SetHeight(int twips) { Move(left_, top_, width_, twips); }
    void Move(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool visible);
    virtual bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    int TabIndex() const;
    void SetTabIndex(int place);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

    std::uint32_t BackColor() const;
    virtual void SetBackColor(std::uint32_t ole);
    std::uint32_t ForeColor() const;
    void SetForeColor(std::uint32_t ole);
    // Fonts by the original's names and sizes in points; the face shown is the installed twin at the
    // original's pixel size.
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    void SetFont(const QString& name, double size, bool bold = false, bool italic = false,
                 bool underline = false);

    // Docking to an edge of the window: 0 none, 1 top, 2 bottom, 3 left, 4 right.
    int Align() const { return align_; }
    void SetAlign(int align);

    // Gives the control the focus: the old control's LostFocus runs, then this one's GotFocus,
    // before this returns. Raises 5 when the control cannot take the focus.
    void SetFocus();
    bool canTakeFocus() const;

    // Any property by its original name, without regard to case (Text, Caption, MaxLength, Left ...).
    // Raises 438 for a property the control does not have.
    QVariant prop(const QString& name) const;
    void setProp(const QString& name, const QVariant& value);

    // Where the controls placed inside this one go (a page of a tab control); null when it holds none.
    virtual QWidget* childArea(int page);

    // Runs the window's handler of this control's event (the handlers a window attached by name).
    void fire(Evento evento, EventArgs& args);
    void fire(Evento evento);

protected:
    explicit Control(QWidget* widget) : widget_(widget) {}

private:
    friend class Ventana;

    QWidget* widget_;
    Ventana* form_ = nullptr;
    QString name_;
    int index_ = -1;
    QString tag_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool tabStop_ = true;
    int align_ = 0;
    // The window's default font until the control is given its own.
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
};

} // namespace forms
