#include "platform/forms/layout_check.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cmath>

namespace forms {

QString controlName(const Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + u'(' + QString::number(c.Index()) + u')';
}

namespace {

// The text as drawn: "&&" shows one ampersand, a single one only underlines the next letter.
QString shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Trailing blanks take room but show nothing.
int textWidth(const QWidget& w, const QString& text) {
    QString shown = shownText(text);
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    return QFontMetrics(w.font()).horizontalAdvance(shown);
}

int lineHeight(const QWidget& w) {
    return QFontMetrics(w.font()).height();
}

QString tooNarrow(const QString& what, const QString& text, int needs, int has) {
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(what, text).arg(needs).arg(has);
}

// The room a control's own text needs against the room it has, or a picture it lacks; empty when sound.
QString contentFault(const Control& c) {
    const QWidget& w = *c.widget();
    if (const auto* label = dynamic_cast<const Label*>(&c)) {
        const QString text = label->Caption();
        if (text.trimmed().isEmpty()) return {};
        if (label->WordWrap()) {
            const QRect needed =
                QFontMetrics(w.font()).boundingRect(QRect(0, 0, w.width(), INT_MAX), Qt::TextWordWrap, text);
            if (needed.height() > w.height())
                return tooNarrow(QStringLiteral("wrapped caption"), text, needed.height(), w.height());
            return {};
        }
        if (textWidth(w, text) > w.width())
            return tooNarrow(QStringLiteral("caption"), text, textWidth(w, text), w.width());
        if (lineHeight(w) > w.height())
            return tooNarrow(QStringLiteral("caption height"), text, lineHeight(w), w.height());
        return {};
    }
    if (const auto* frame = dynamic_cast<const Frame*>(&c)) {
        const QString text = frame->Caption();
        if (text.isEmpty()) return {};
        const int needs = Frame::captionRect(w.font(), text).right() + Frame::kCaptionLeft;
        if (needs > w.width()) return tooNarrow(QStringLiteral("frame caption"), text, needs, w.width());
        return {};
    }
    if (const auto* panel = dynamic_cast<const Panel*>(&c)) {
        const QString text = panel->Caption();
        const int room = static_cast<const QFrame&>(*panel).contentsRect().width();
        if (textWidth(w, text) > room)
            return tooNarrow(QStringLiteral("caption"), text, textWidth(w, text), room);
        return {};
    }
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
        if (image->pixmap().isNull()) return QStringLiteral("shows no picture");
        return {};
    }
    if (const auto* button = dynamic_cast<const CommandButton*>(&c)) {
        const QString text = button->Caption();
        if (text.isEmpty() && button->icon().isNull())
            return QStringLiteral("shows neither caption nor picture");
        if (text.isEmpty()) return {};
        // The raised border and the focus rectangle take three pixels a side.
        const int room = w.width() - 6;
        if (textWidth(w, text) > room)
            return tooNarrow(QStringLiteral("caption"), text, textWidth(w, text), room);
        return {};
    }
    const bool check = dynamic_cast<const CheckBox*>(&c) != nullptr;
    if (check || dynamic_cast<const OptionButton*>(&c)) {
        const QString text = static_cast<const QAbstractButton&>(w).text();
        const QStyle::PixelMetric mark =
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
        const int needs = w.style()->pixelMetric(mark, nullptr, &w) +
                          w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &w) +
                          textWidth(w, text);
        if (needs > w.width()) return tooNarrow(QStringLiteral("caption"), text, needs, w.width());
        return {};
    }
    if (const auto* box = dynamic_cast<const TextBox*>(&c)) {
        // A multi-line box shows at least its first line whole, inside its document's margin.
        const auto* area = qobject_cast<const QPlainTextEdit*>(box->editor());
        const int margin = area ? static_cast<int>(std::ceil(area->document()->documentMargin())) : 0;
        const int needs = lineHeight(w) +
                          2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w) + 2 * margin;
        if (needs > w.height()) return tooNarrow(QStringLiteral("text line"), box->Text(), needs, w.height());
    }
    return {};
}

// The part of its container a control paints: a line between its ends, a frame from its top line down
// when no caption sits above that line, any other control its whole rectangle.
QRect drawnRect(const Control& c) {
    const QWidget& w = *c.widget();
    if (const auto* line = dynamic_cast<const Line*>(&c))
        return QRect(QPoint(twipsToPixels(line->X1()), twipsToPixels(line->Y1())),
                     QPoint(twipsToPixels(line->X2()), twipsToPixels(line->Y2())))
            .normalized();
    if (const auto* frame = dynamic_cast<const Frame*>(&c); frame && frame->Caption().isEmpty())
        return w.geometry().adjusted(0, Frame::borderTop(w.font()), 0, 0);
    return w.geometry();
}

// A surface a scroll bar of the window moves through its container is in place wherever the bar can put its
// top, whatever its height against its container's (the screen's, for a window as high as the screen), and
// within its container's width or past both its sides (a document hung behind the window's edges); what lies
// beyond is meant to be hidden.
bool scrolledInPlace(const Ventana& window, const Control& c, const QRect& drawn, const QRect& room) {
    const bool within = drawn.left() >= room.left() && drawn.right() <= room.right();
    const bool across = drawn.left() < room.left() && drawn.right() > room.right();
    for (const Control* other : window.controls()) {
        const auto* bar = dynamic_cast<const ScrollBar*>(other);
        if (bar && c.Index() < 0 && bar->Scrolls().compare(c.Name(), Qt::CaseInsensitive) == 0)
            return (within || across) && c.Top() >= std::min(bar->Min(), bar->Max()) &&
                   c.Top() <= std::max(bar->Min(), bar->Max());
    }
    return false;
}

} // namespace

QStringList layoutFaults(const Ventana& window) {
    QStringList faults;
    for (const Control* c : window.controls()) {
        const QWidget* w = c->widget();
        if (!w->isVisibleTo(&window) || w->size().isEmpty()) continue;
        const QWidget* container = w->parentWidget();
        // A line may end on its container's far edge.
        const QRect drawn = drawnRect(*c);
        const QRect room =
            dynamic_cast<const Line*>(c) ? container->rect().adjusted(0, 0, 1, 1) : container->rect();
        if (!room.contains(drawn) && !scrolledInPlace(window, *c, drawn, room))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 reaches outside %6 (%7x%8)")
                          .arg(controlName(*c))
                          .arg(drawn.x())
                          .arg(drawn.y())
                          .arg(drawn.width())
                          .arg(drawn.height())
                          .arg(container == &window ? QStringLiteral("the window") : container->objectName())
                          .arg(container->width())
                          .arg(container->height());
        if (const QString fault = contentFault(*c); !fault.isEmpty())
            faults << controlName(*c) + u' ' + fault;
    }
    return faults;
}

} // namespace forms
