#include "platform/forms/containers.h"

#include "platform/forms/mouse.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>

namespace forms {
namespace {

// The etched line of the original's frames, on its grey windows.
constexpr std::uint32_t kEtchShadow = 0x808080;
constexpr std::uint32_t kEtchLight = 0xFFFFFF;

} // namespace

Panel::Panel(QWidget* parent) : QFrame(parent), Control(this), caption_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->lower();
}

QString Panel::Caption() const {
    return caption_->text();
}
void Panel::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

void Panel::SetAlignment(int alignment) {
    alignment_ = alignment;
    caption_->setAlignment((alignment == 0   ? Qt::AlignLeft
                            : alignment == 1 ? Qt::AlignRight
                                             : Qt::AlignHCenter) |
                           Qt::AlignVCenter);
}

QWidget* Panel::childArea(int) {
    return this;
}

void Panel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(contentsRect());
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { fire(Evento::Click, args); });
}

Frame::Frame(QWidget* parent) : QGroupBox(parent), Control(this) {}
QWidget* Frame::childArea(int) {
    return this;
}

QRect Frame::captionRect(const QFont& font, const QString& caption) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption, Qt::TextShowMnemonic);
    return {kCaptionLeft, 0, width + 2 * kCaptionPad, metrics.height()};
}

int Frame::borderTop(const QFont& font) {
    return QFontMetrics(font).height() / 2;
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = title();
    const int top = borderTop(font());
    // Etched: a shadow line with a highlight line one pixel below and to the right of it.
    const QRect border = rect().adjusted(0, top, -2, -2);
    painter.setPen(colorFromOle(kEtchShadow));
    painter.drawRect(border);
    painter.setPen(colorFromOle(kEtchLight));
    painter.drawRect(border.translated(1, 1));
    if (caption.isEmpty()) return;
    const QRect text = captionRect(font(), caption);
    painter.fillRect(text, palette().color(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

namespace {

// What the user does that may bring a tab to the front: a switch under way for the tab control while it is
// handled, from which no box has kept the focus yet.
class PorElUsuario {
public:
    PorElUsuario(Ventana* ventana, bool& cambiando, bool& porUsuario)
        : cambiando_(cambiando), porUsuario_(porUsuario), antes_(cambiando), antesUsuario_(porUsuario) {
        cambiando_ = true;
        porUsuario_ = true;
        if (ventana) ventana->forgetKeptFocus();
    }
    ~PorElUsuario() {
        cambiando_ = antes_;
        porUsuario_ = antesUsuario_;
    }
    PorElUsuario(const PorElUsuario&) = delete;
    PorElUsuario& operator=(const PorElUsuario&) = delete;

private:
    bool& cambiando_;
    bool& porUsuario_;
    bool antes_;
    bool antesUsuario_;
};

} // namespace

// The tab bar: a click, the wheel or a tab's access key on it is the user's.
class TabControl::Pestanas final : public QTabBar {
public:
    explicit Pestanas(TabControl& pestanas) : pestanas_(pestanas) {}

protected:
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Wheel &&
            type != QEvent::Shortcut)
            return QTabBar::event(event);
        const PorElUsuario usuario(pestanas_.form(), pestanas_.cambiando_, pestanas_.porUsuario_);
        return QTabBar::event(event);
    }

private:
    TabControl& pestanas_;
};

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), Control(this) {
    setTabBar(new Pestanas(*this));
    // The keys go into the boxes of the pages: a tab bar with the focus would take what is typed for them.
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int pagina) {
        guarded([this, pagina] {
            const int anterior = mostrada_;
            mostrada_ = pagina;
            if (porUsuario_ && !recibeAlUsuario()) {
                vuelveA(anterior);
                if (Ventana* ventana = form()) ventana->takeFocusBack();
                return;
            }
            fire(Evento::Click);
        });
    });
}

bool TabControl::recibeAlUsuario() {
    QWidget* pagina = currentWidget();
    if (!pagina) return true;
    for (TabControl* interior : pagina->findChildren<TabControl*>()) interior->SetTab(0);
    Ventana* ventana = form();
    return !ventana || ventana->focusFirstBox(*pagina);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab that a box of a page passed on turn the page as a click on its tab does.
    const PorElUsuario usuario(form(), cambiando_, porUsuario_);
    QTabWidget::keyPressEvent(event);
}

void TabControl::vuelveA(int pagina) {
    // The page comes back as it was left: no Click, as the window never saw it go.
    const QSignalBlocker callado(this);
    setCurrentIndex(pagina);
    mostrada_ = pagina;
}

void TabControl::SetTab(int tab) {
    if (cambiando_) return;
    cambiando_ = true;
    setCurrentIndex(tab);
    cambiando_ = false;
}

void TabControl::SetTabs(int tabs) {
    while (count() < tabs) addTab(new QWidget, QStringLiteral("Tab %1").arg(count()));
    while (count() > tabs && count() > 1) {
        QWidget* page = QTabWidget::widget(count() - 1);
        removeTab(count() - 1);
        delete page;
    }
}

void TabControl::SetTabCaption(int tab, const QString& caption) {
    if (tab >= count()) SetTabs(tab + 1);
    setTabText(tab, caption);
}

QString TabControl::TabCaptions() const {
    QStringList captions;
    for (int i = 0; i < count(); ++i) captions << tabText(i);
    return captions.join(u'|');
}

void TabControl::SetTabCaptions(const QString& captions) {
    const QStringList list = captions.split(u'|');
    for (int i = 0; i < list.size(); ++i) SetTabCaption(i, list[i]);
}

QWidget* TabControl::childArea(int page) {
    if (page >= count()) SetTabs(page + 1);
    return QTabWidget::widget(page);
}

} // namespace forms
