/*
 * Works out how to name a box to the user and how to bring it into view, from widget geometry and
 * the chain of parents. pagesOf climbs from the box and collects the tab pages on the way,
 * innermost first; boxPages and bringForward both turn that order round. Nothing is kept between
 * calls, so each answer follows the layout of the moment.
 */
#include "platform/forms/box_place.h"

#include "platform/forms/containers.h"
#include "platform/forms/control.h"
#include "platform/forms/static_controls.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace forms {
namespace {

// A caption as a message quotes it: no access-key mark, no colon at its end.
QString plain(QString caption) {
    // A doubled mark stands for a real ampersand, so it is parked as character 1 while the single
    // marks go: "&Pan && vino:" ends as "Pan & vino".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':')) caption.chop(1);
    // Taking the colon off may bare a blank that stood before it, as in "Pan :".
    return caption.trimmed();
}

// The tab widget whose page `w` is, or null.
QTabWidget* tabsOfPage(const QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent.
    const QWidget* stack = w->parentWidget();
    if (!qobject_cast<const QStackedWidget*>(stack)) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(const_cast<QWidget*>(w)) >= 0 ? tabs : nullptr;
}

// The pages holding the box, each with its tab widget, the innermost first.
std::vector<std::pair<QTabWidget*, QWidget*>> pagesOf(const Control& box) {
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* w = box.widget(); w; w = w->parentWidget())
        if (QTabWidget* tabs = tabsOfPage(w)) pages.emplace_back(tabs, w);
    return pages;
}

} // namespace

QString boxCaption(const Control& box) {
    const QWidget* widget = box.widget();
    const QWidget* container = widget->parentWidget();
    if (!container) return {};
    const QRect place = widget->geometry();
    const Label* beside = nullptr;
    const Label* above = nullptr;
    int aboveOverlap = 0;
    for (const QObject* child : container->children()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (!label || label->isHidden() || plain(label->Caption()).isEmpty()) continue;
        const QRect r = label->geometry();
        // QRect's right() is the last pixel inside, so a box over 100..199 and a label over
        // 150..249 give 199 - 150 = 49; apart, they give a negative number.
        const int overlap = std::min(r.right(), place.right()) - std::max(r.left(), place.left());
        // On the box's line means that the label's middle falls within the box's height; of
        // several such labels the one reaching furthest right wins.
        if (r.center().y() >= place.top() && r.center().y() <= place.bottom() && r.left() < place.left()) {
            if (!beside || r.right() > beside->geometry().right()) beside = label;
        } else if (r.bottom() <= place.top() && overlap > 0) {
            // The nearest line above; on it, the label that stands most over the box.
            const int bottom = above ? above->geometry().bottom() : -1;
            if (r.bottom() > bottom || (r.bottom() == bottom && overlap > aboveOverlap)) {
                above = label;
                aboveOverlap = overlap;
            }
        }
    }
    if (beside) return plain(beside->Caption());
    if (above) return plain(above->Caption());
    // The nearest frame decides, even if its own caption is empty.
    for (const QWidget* w = container; w; w = w->parentWidget())
        if (const auto* frame = dynamic_cast<const Frame*>(w)) return plain(frame->Caption());
    return {};
}

QStringList boxPages(const Control& box) {
    QStringList captions;
    for (const auto& [tabs, page] : pagesOf(box)) captions.prepend(plain(tabs->tabText(tabs->indexOf(page))));
    return captions;
}

// A box "Fecha" on page "Pagos" inside page "Datos" gives: la casilla «Fecha», de la página «Datos
// › Pagos». With no caption only the page is named, and with neither the text is empty.
QString boxPlace(const Control& box) {
    const QString caption = boxCaption(box);
    const QStringList pages = boxPages(box);
    const QString page =
        pages.isEmpty() ? QString() : QStringLiteral("la página «%1»").arg(pages.join(QStringLiteral(" › ")));
    if (caption.isEmpty()) return page;
    const QString named = QStringLiteral("la casilla «%1»").arg(caption);
    return page.isEmpty() ? named : named + QStringLiteral(", de ") + page;
}

// isHidden tells of a widget's own state, not its parents', hence the climb. It stops short of the
// window, whose being hidden does not count.
bool canBeShown(const Control& box) {
    // A page that is not in front is hidden by its tab widget: bringing it forward shows it.
    for (const QWidget* w = box.widget(); w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !tabsOfPage(w)) return false;
    return true;
}

void bringForward(const Control& box) {
    const auto pages = pagesOf(box);
    for (auto p = pages.rbegin(); p != pages.rend(); ++p) {
        // SetTab marks the switch as under way, and ignores the request if another already is; a
        // plain QTabWidget has no such mark and is turned directly.
        if (auto* tabs = dynamic_cast<TabControl*>(p->first))
            tabs->SetTab(tabs->indexOf(p->second));
        else
            p->first->setCurrentWidget(p->second);
    }
}

} // namespace forms
