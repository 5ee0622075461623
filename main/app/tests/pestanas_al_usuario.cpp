#include "pestanas_al_usuario.h"

#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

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

QStringList pestanasSinTeclas(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                              QStringList& dichos) {
    QStringList fallos;
    const QList<forms::TabControl*> todas = ventana.findChildren<forms::TabControl*>();
    for (const forms::TabControl* pestanas : todas)
        if (pestanas->Tab() != 0)
            fallos << QStringLiteral("%1 opens on page %2").arg(pestanas->Name()).arg(pestanas->Tab());
    for (forms::TabControl* pestanas : todas) {
        muestra(todas, *pestanas);
        // Every page once, the first one last, so that each click changes the page.
        for (int paso = 1; paso <= pestanas->Tabs(); ++paso) {
            const int pagina = paso % pestanas->Tabs();
            const int antes = pestanas->Tab();
            const forms::Control* teniaLasTeclas = dondeVanLasTeclas(ventana);
            const qsizetype avisos = mensajes.messages().size();
            pulsa(*pestanas, pagina);
            const forms::Control* llega = dondeVanLasTeclas(ventana);
            const QStringList dichosAhora = mensajes.prompts().mid(avisos);
            dichos << dichosAhora;
            const bool enLaPagina =
                pestanas->Tab() == pagina && llega && tomaLasTeclas(ventana, *pestanas->Page(pagina), *llega);
            const bool rehusada = pestanas->Tab() == antes && llega == teniaLasTeclas;
            const bool dicho = !dichosAhora.isEmpty() && llega && forms::isBox(*llega);
            if (!enLaPagina && !rehusada && !dicho)
                fallos << QStringLiteral("%1 \"%2\": the keys go to %3")
                              .arg(pestanas->Name(), pestanas->TabCaption(pagina),
                                   llega ? forms::controlName(*llega) : QStringLiteral("no control"));
        }
    }
    for (auto it = todas.crbegin(); it != todas.crend(); ++it)
        if ((*it)->Tab() != 0 && (*it)->isVisible()) pulsa(**it, 0);
    return fallos;
}

} // namespace app::prueba
