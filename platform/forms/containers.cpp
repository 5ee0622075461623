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

// The tab bar: what the user does on it (a click, a key, the wheel) may bring a tab to the front, and is a
// switch under way for the tab control while it is handled.
class TabControl::Pestanas final : public QTabBar {
public:
    Pestanas(bool& cambiando, bool& porUsuario) : cambiando_(cambiando), porUsuario_(porUsuario) {}

protected:
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Wheel)
            return QTabBar::event(event);
        const bool antes = cambiando_;
        const bool antesUsuario = porUsuario_;
        cambiando_ = true;
        porUsuario_ = true;
        const bool hecho = QTabBar::event(event);
        cambiando_ = antes;
        porUsuario_ = antesUsuario;
        return hecho;
    }

private:
    bool& cambiando_;
    bool& porUsuario_;
};

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), Control(this) {
    setTabBar(new Pestanas(cambiando_, porUsuario_));
    connect(this, &QTabWidget::currentChanged, this, [this](int pagina) {
        guarded([this, pagina] {
            const int anterior = mostrada_;
            mostrada_ = pagina;
            if (porUsuario_ && !recibeAlUsuario()) {
                vuelveA(anterior);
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
