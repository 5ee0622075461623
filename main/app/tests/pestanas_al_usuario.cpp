#include "pestanas_al_usuario.h"

#include "platform/forms/browser_view.h"
#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCalendarWidget>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace app::prueba {
namespace {

bool dentro(const QWidget& area, const QWidget& w) {
    return &area == &w || area.isAncestorOf(&w);
}

// The control the keys typed now go to, or null when the focus is on no control of the window.
forms::Control* dondeVanLasTeclas(const forms::Ventana& ventana) {
    forms::Control* activo = ventana.ActiveControl();
    const QWidget* foco = QApplication::focusWidget();
    return activo && foco && dentro(*activo->widget(), *foco) ? activo : nullptr;
}

// Whether `control` may take the keys of the page: a box of it, or any of its controls when it has no box.
bool tomaLasTeclas(const forms::Ventana& ventana, const QWidget& pagina, const forms::Control& control) {
    if (!dentro(pagina, *control.widget())) return false;
    if (forms::isBox(control)) return true;
    return std::none_of(ventana.controls().cbegin(), ventana.controls().cend(), [&](const forms::Control* c) {
        return forms::isBox(*c) && c->canTakeFocus() && dentro(pagina, *c->widget());
    });
}

// A key pressed where the keys go now, as the user presses it.
void teclea(Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
    if (QWidget* foco = QApplication::focusWidget()) QTest::keyClick(foco, tecla, modificadores);
    QApplication::processEvents(); // the focus events the key posts
}

// The tab control whose page turns with Ctrl+Tab from where the keys go: the innermost that holds them.
forms::TabControl* pestanasDeLasTeclas(const QList<forms::TabControl*>& todas, const QWidget* foco) {
    forms::TabControl* interior = nullptr;
    for (forms::TabControl* t : todas)
        if (foco && t->currentWidget() && t->currentWidget()->isAncestorOf(foco) &&
            (!interior || interior->isAncestorOf(t)))
            interior = t;
    return interior;
}

// Whether a control shows where the keys go and takes them.
bool muestraLasTeclas(const forms::Control& control) {
    const QWidget* w = control.widget();
    return forms::isBox(control) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QCalendarWidget*>(w) || dynamic_cast<const forms::BrowserView*>(&control) ||
           dynamic_cast<const forms::SpinButton*>(&control);
}

void pulsa(forms::TabControl& pestanas, int pagina) {
    QTabBar* barra = pestanas.tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    QTest::qWait(20); // the focus events the click posts
}

// Brings forward, by their tabs, the pages of the tab controls that hold `pestanas`, the outermost first.
void muestra(const QList<forms::TabControl*>& todas, const forms::TabControl& pestanas) {
    for (forms::TabControl* fuera : todas)
        for (int i = 0; i < fuera->Tabs(); ++i)
            if (fuera != &pestanas && fuera->Page(i)->isAncestorOf(&pestanas) && fuera->Tab() != i)
                pulsa(*fuera, i);
}

} // namespace

QStringList pestanasSinTeclas(forms::Ventana& ventana, forms::ScriptedMessages& mensajes,
                              QStringList& dichos) {
    QStringList fallos;
    // Whatever the window tells while its tabs are walked is its answer to the user.
    const qsizetype desde = mensajes.messages().size();
    const QStringList dichosAntes = dichos;
    const QList<forms::TabControl*> todas = ventana.findChildren<forms::TabControl*>();
    for (const forms::TabControl* pestanas : todas)
        if (pestanas->Tab() != 0)
            fallos << QStringLiteral("%1 opens on page %2").arg(pestanas->Name()).arg(pestanas->Tab());
    // A page turned by `gira`, to `pagina` unless refused or told, as `como` says.
    const auto juzga = [&](forms::TabControl& pestanas, int pagina, const QString& como,
                           const std::function<void()>& gira) {
        const int antes = pestanas.Tab();
        const forms::Control* teniaLasTeclas = dondeVanLasTeclas(ventana);
        const qsizetype avisos = mensajes.messages().size();
        gira();
        const forms::Control* llega = dondeVanLasTeclas(ventana);
        const QStringList dichosAhora = mensajes.prompts().mid(avisos);
        const bool enLaPagina =
            pestanas.Tab() == pagina && llega && tomaLasTeclas(ventana, *pestanas.Page(pagina), *llega);
        const bool rehusada = pestanas.Tab() == antes && llega == teniaLasTeclas;
        const bool dicho = !dichosAhora.isEmpty() && llega && forms::isBox(*llega);
        if (!enLaPagina && !rehusada && !dicho)
            fallos << QStringLiteral("%1 \"%2\"%3: the keys go to %4")
                          .arg(pestanas.Name(), pestanas.TabCaption(pagina), como,
                               llega ? forms::controlName(*llega) : QStringLiteral("no control"));
    };
    for (forms::TabControl* pestanas : todas) {
        muestra(todas, *pestanas);
        // Every page once, the first one last, so that each click changes the page.
        for (int paso = 1; paso <= pestanas->Tabs(); ++paso) {
            const int pagina = paso % pestanas->Tabs();
            juzga(*pestanas, pagina, QString(), [&] { pulsa(*pestanas, pagina); });
        }
    }
    // The page keys from a box of each page: forward round every tab control, then back.
    for (const bool atras : {false, true}) {
        for (forms::TabControl* pestanas : todas) {
            muestra(todas, *pestanas);
            if (!pestanas->isVisible() || !ventana.focusFirstBox(*pestanas->currentWidget())) continue;
            for (int paso = 0; paso < pestanas->Tabs(); ++paso) {
                forms::TabControl* giran = pestanasDeLasTeclas(todas, QApplication::focusWidget());
                if (!giran) break;
                const int pagina = (giran->Tab() + (atras ? giran->Tabs() - 1 : 1)) % giran->Tabs();
                juzga(*giran, pagina,
                      atras ? QStringLiteral(" by Ctrl+Shift+Tab") : QStringLiteral(" by Ctrl+Tab"), [&] {
                          if (atras)
                              teclea(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                          else
                              teclea(Qt::Key_Tab, Qt::ControlModifier);
                      });
            }
        }
    }
    // From a box of a figure that refused a key, Ctrl+Tab or a click on the next tab asks whether what the
    // box took stands: No keeps the page and the keys in the box, Yes turns the page and sends them into the
    // box of the page brought forward.
    for (forms::TabControl* pestanas : todas) {
        for (const bool conTecla : {true, false}) {
            muestra(todas, *pestanas);
            const bool enLaPagina =
                pestanas->isVisible() && ventana.focusFirstBox(*pestanas->currentWidget());
            auto* caja = enLaPagina ? dynamic_cast<forms::TextBox*>(dondeVanLasTeclas(ventana)) : nullptr;
            if (!caja || !caja->Figure() || !forms::isBox(*caja) ||
                pestanasDeLasTeclas(todas, QApplication::focusWidget()) != pestanas)
                continue;
            const int pagina = pestanas->Tab();
            const int siguiente = (pagina + 1) % pestanas->Tabs();
            teclea(Qt::Key_X, Qt::NoModifier);
            for (const int respuesta : {forms::vbNo, forms::vbYes}) {
                const qsizetype avisos = mensajes.messages().size();
                mensajes.answer(respuesta);
                if (conTecla)
                    teclea(Qt::Key_Tab, Qt::ControlModifier);
                else
                    pulsa(*pestanas, siguiente);
                const forms::Control* llega = dondeVanLasTeclas(ventana);
                const bool preguntado = mensajes.messages().size() == avisos + 1;
                const bool bien = respuesta == forms::vbNo
                                      ? pestanas->Tab() == pagina && llega == caja
                                      : pestanas->Tab() == siguiente && llega &&
                                            tomaLasTeclas(ventana, *pestanas->Page(siguiente), *llega);
                if (!preguntado || !bien)
                    fallos << QStringLiteral("%1 \"%2\" by %3 from %4, which refused a key, answered %5: %6, "
                                             "the keys go to %7")
                                  .arg(pestanas->Name(), pestanas->TabCaption(pestanas->Tab()),
                                       conTecla ? QStringLiteral("Ctrl+Tab") : QStringLiteral("a click"),
                                       forms::controlName(*caja),
                                       respuesta == forms::vbNo ? QStringLiteral("No")
                                                                : QStringLiteral("Yes"),
                                       preguntado ? QStringLiteral("asked") : QStringLiteral("not asked"),
                                       llega ? forms::controlName(*llega) : QStringLiteral("no control"));
                if (!preguntado || pestanas->Tab() != pagina) break;
            }
        }
    }
    for (auto it = todas.crbegin(); it != todas.crend(); ++it)
        if ((*it)->Tab() != 0 && (*it)->isVisible()) pulsa(**it, 0);
    dichos = dichosAntes + mensajes.prompts().mid(desde);
    return fallos;
}

QStringList tabuladoresSinCaja(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                               QStringList& dichos) {
    QStringList fallos;
    // Every Tab stop the window has, on whichever page it stands, beyond where a walk can go.
    for (const forms::Control* c : ventana.controls())
        if (c->Visible() && c->Enabled() && forms::Ventana::isTabStop(*c) && !muestraLasTeclas(*c))
            fallos << QStringLiteral("%1 is a Tab stop that shows no keys").arg(forms::controlName(*c));
    const qsizetype desde = mensajes.messages().size();
    // From the box the window opens on, wherever the keys were left.
    (void)ventana.focusFirstBox(ventana);
    forms::Control* inicio = dondeVanLasTeclas(ventana);
    const forms::Control* actual = inicio;
    for (qsizetype paso = 0; actual && paso <= ventana.controls().size(); ++paso) {
        teclea(Qt::Key_Tab, Qt::NoModifier);
        const forms::Control* llega = dondeVanLasTeclas(ventana);
        if (llega == actual) break; // a box that keeps the keys, or the window's one stop
        if (!llega || !muestraLasTeclas(*llega))
            fallos << QStringLiteral("Tab from %1 sends the keys to %2")
                          .arg(forms::controlName(*actual),
                               llega ? forms::controlName(*llega) : QStringLiteral("no control"));
        if (!llega || llega == inicio) break;
        actual = llega;
    }
    // Back on the box the window opens on.
    if (inicio && dondeVanLasTeclas(ventana) != inicio && inicio->canTakeFocus()) inicio->SetFocus();
    dichos << mensajes.prompts().mid(desde);
    return fallos;
}

} // namespace app::prueba
