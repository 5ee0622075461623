#include "fechas_al_usuario.h"
#include "registro_al_usuario.h"

#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace app::prueba {
namespace {

// The date a box shows, "dd/mm/yy" or "dd/mm/yyyy"; nothing for any other text.
std::optional<QDate> fechaMostrada(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d|\\d\\d\\d\\d)$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate dia(m.captured(3).toInt() + (m.captured(3).size() == 2 ? 2000 : 0), m.captured(2).toInt(),
                    m.captured(1).toInt());
    return dia.isValid() ? std::optional(dia) : std::nullopt;
}

// Whether the caption beside a box (on its left in its row, or just above it) names a date.
bool rotuladaFecha(const forms::Ventana& ventana, const forms::TextBox& caja) {
    const forms::Control* cerca = nullptr;
    int distancia = 0;
    for (const forms::Control* control : ventana.controls()) {
        if (!dynamic_cast<const forms::Label*>(control) ||
            control->widget()->parentWidget() != caja.widget()->parentWidget())
            continue;
        const int medio = control->Top() + control->Height() / 2;
        const bool izquierda = medio >= caja.Top() && medio <= caja.Top() + caja.Height() &&
                               control->Left() + control->Width() <= caja.Left() + 60;
        const bool encima = control->Top() + control->Height() <= caja.Top() + 30 &&
                            control->Top() + control->Height() >= caja.Top() - 400 &&
                            control->Left() < caja.Left() + caja.Width() &&
                            control->Left() + control->Width() > caja.Left();
        if (!izquierda && !encima) continue;
        const int d = izquierda ? caja.Left() - (control->Left() + control->Width())
                                : caja.Top() - (control->Top() + control->Height());
        if (!cerca || d < distancia) cerca = control, distancia = d;
    }
    return cerca && cerca->prop("Caption").toString().contains(QStringLiteral("fecha"), Qt::CaseInsensitive);
}

QWidget* editor(forms::TextBox& caja) {
    return caja.widget()->focusProxy() ? caja.widget()->focusProxy() : caja.widget();
}

bool tieneElFoco(forms::TextBox& caja) {
    const QWidget* foco = QApplication::focusWidget();
    return foco && (foco == caja.widget() || caja.widget()->isAncestorOf(foco));
}

// Tab, and what the window does about it once the events it posted have run.
void tabula(forms::TextBox& caja) {
    QTest::keyClick(editor(caja), Qt::Key_Tab);
    QTest::qWait(20);
}

} // namespace

QStringList fechasSinRegla(forms::Ventana& ventana, const forms::ScriptedMessages& mensajes,
                           QStringList& dichos) {
    QStringList fallos;
    const bool cambiada = conCambios(ventana);
    // The pages the window shows, which a Tab out of a box may change.
    std::vector<std::pair<forms::TabControl*, int>> paginas;
    for (forms::TabControl* pestanas : ventana.findChildren<forms::TabControl*>())
        paginas.emplace_back(pestanas, pestanas->Tab());
    for (forms::Control* control : ventana.controls()) {
        auto* caja = dynamic_cast<forms::TextBox*>(control);
        if (!caja || !caja->canTakeFocus() || caja->Locked() || caja->MultiLine()) continue;
        const QString mostrada = caja->Text().trimmed();
        const bool conFecha = fechaMostrada(mostrada).has_value();
        const int ancho = caja->prop("MaxLength").toInt();
        if (!conFecha &&
            !(mostrada.isEmpty() && (ancho == 8 || ancho == 10) && rotuladaFecha(ventana, *caja)))
            continue;
        const QString nombre = forms::controlName(*caja);
        const qsizetype avisos = mensajes.messages().size();
        // A box the window does not let the user into yet (its key first) is not judged.
        QTest::mouseClick(editor(*caja), Qt::LeftButton);
        if (!tieneElFoco(*caja)) {
            dichos << mensajes.prompts().mid(avisos);
            continue;
        }
        // The digits of the date it shows, the year as it shows it, typed where the click left the caret.
        const QString cifras = QString(mostrada).remove(u'/');
        if (conFecha) {
            QTest::keyClicks(editor(*caja), cifras);
            tabula(*caja);
            if (caja->Text().trimmed() != mostrada)
                fallos << QStringLiteral("%1: %2 typed over %3 shows «%4»")
                              .arg(nombre, cifras, mostrada, caja->Text());
            QTest::mouseClick(editor(*caja), Qt::LeftButton);
        }
        dichos << mensajes.prompts().mid(avisos);
        const qsizetype antes = mensajes.messages().size();
        QTest::keyClicks(editor(*caja), QStringLiteral("999999"));
        tabula(*caja);
        const QStringList dichosAhora = mensajes.prompts().mid(antes);
        if (dichosAhora.isEmpty())
            fallos
                << QStringLiteral("%1: 999999 typed over «%2» and left, told nothing").arg(nombre, mostrada);
        dichos << dichosAhora;
        // Back to what it showed; an empty box is left to the next step, which takes the focus from it.
        const qsizetype despues = mensajes.messages().size();
        if (!tieneElFoco(*caja)) QTest::mouseClick(editor(*caja), Qt::LeftButton);
        QTest::keyClick(editor(*caja), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(*caja), Qt::Key_Delete);
        if (conFecha) {
            QTest::keyClicks(editor(*caja), cifras);
            tabula(*caja);
        }
        dichos << mensajes.prompts().mid(despues);
        if (caja->Text().trimmed() != mostrada)
            fallos
                << QStringLiteral("%1: left with «%2» in place of «%3»").arg(nombre, caja->Text(), mostrada);
    }
    // The tries may leave the record changed: the date of the last edit is written as a box is entered.
    deshazLoProbado(ventana, cambiada, mensajes, dichos);
    for (const auto& [pestanas, pagina] : paginas) {
        if (pestanas->Tab() == pagina) continue;
        QTabBar* barra = pestanas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    }
    return fallos;
}

} // namespace app::prueba
