#include "platform/forms/containers.h"

#include "platform/forms/mouse.h"
#include "platform/forms/ventana.h"

#include <QLabel>
#include <QMouseEvent>

namespace forms {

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

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), Control(this) {
    connect(this, &QTabWidget::currentChanged, this, [this] { guarded([this] { fire(Evento::Click); }); });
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
