#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture_box.h" // the picture box is a container too

#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>

class QLabel;

namespace forms {

// 3-D panel: a raised frame with a centred caption; holds other controls.
class Panel : public QFrame, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
public:
    explicit Panel(QWidget* parent);

    QString Caption() const;
    void SetCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    QWidget* childArea(int page) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* caption_;
    int alignment_ = 2;
};

// Frame: an etched border whose top line runs through the middle of the caption's line, the caption on the
// border near the left corner, as the original drew it. The controls inside are placed from the frame's
// outer corner.
class Frame : public QGroupBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    // Where the caption's background starts, and the blank it keeps either side of the text, in pixels.
    static constexpr int kCaptionLeft = 6;
    static constexpr int kCaptionPad = 2;

    explicit Frame(QWidget* parent);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    QWidget* childArea(int page) override;

    // The caption's place, its blanks included, in a frame's font.
    static QRect captionRect(const QFont& font, const QString& caption);
    // Where the top line runs: through the middle of a line of the frame's font, caption or none.
    static int borderTop(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Tab control: pages numbered from 0; Tab is the page shown; changing it raises Click. A page the user brings
// forward (a click on its tab, the wheel over the tab bar, a tab's access key, Ctrl+Tab or Ctrl+Shift+Tab from
// a box of a page) shows the tab controls it holds on their first page and takes the keys into its first box
// before Click runs, so that what is typed next goes where the user looks. When the box being left keeps the
// keys (a key the window needs first), the page the user asked for is not shown: the tab control stays on its
// page, the keys in that box. The tab bar itself never takes the keys, and is no Tab stop.
class TabControl : public QTabWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(int Tabs READ Tabs WRITE SetTabs)
    Q_PROPERTY(int Tab READ Tab WRITE SetTab)
public:
    explicit TabControl(QWidget* parent);
    using Control::widget;
    // The widget of a page, where the controls placed on it live.
    QWidget* Page(int page) const { return QTabWidget::widget(page); }

    int Tabs() const { return count(); }
    void SetTabs(int tabs);
    int Tab() const { return currentIndex(); }
    // A tab asked for while the control is bringing another to the front (by the handlers that switch runs,
    // such as the LostFocus of a box on the page it leaves) gives way to it: the switch under way ends on its
    // own page, the only one shown.
    void SetTab(int tab);
    QString TabCaption(int tab) const { return tabText(tab); }
    void SetTabCaption(int tab, const QString& caption);
    // Captions of every page at once, "|" between them (for layout files).
    Q_PROPERTY(QString TabCaptions READ TabCaptions WRITE SetTabCaptions)
    QString TabCaptions() const;
    void SetTabCaptions(const QString& captions);
    QWidget* childArea(int page) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Pestanas;
    // The page just brought forward by the user; false when the focus could not go into it.
    bool recibeAlUsuario();
    // Back to the page shown before, as if it had never been left.
    void vuelveA(int pagina);

    // A tab is being brought to the front, by the program or by the user on the tab bar.
    bool cambiando_ = false;
    // The tab bar is handling the user's mouse or keys.
    bool porUsuario_ = false;
    // The page shown, as the window last saw it.
    int mostrada_ = -1;
};

} // namespace forms
