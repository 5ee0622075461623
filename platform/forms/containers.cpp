#include "platform/forms/containers.h"

#include "platform/forms/mouse.h"
#include "platform/forms/ventana.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this) {}

void PictureBox::Cls() {
    canvas_.fill(palette().color(backgroundRole()));
    update();
}

void PictureBox::SetPicture(const QString& file) {
    picture_ = file;
    QPainter painter(&canvas_);
    painter.drawImage(0, 0, QImage(file));
    update();
}

QWidget* PictureBox::childArea(int) {
    return this;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QImage grown(size().expandedTo(canvas_.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(palette().color(backgroundRole()));
    QPainter painter(&grown);
    painter.drawImage(0, 0, canvas_);
    painter.end();
    canvas_ = grown;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event);
    guarded([&] { fire(Evento::MouseDown, args); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event);
    guarded([&] {
        fire(Evento::MouseUp, args);
        fire(Evento::Click, args);
    });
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
