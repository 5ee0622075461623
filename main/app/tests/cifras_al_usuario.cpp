#include "cifras_al_usuario.h"

#include "testkit/window_actions.h"

#include "platform/forms/figure_check.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/numbers.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

namespace app::prueba {
namespace {

const char* const Tecleados[] = {"7",    "12", "305",         "-5", "1e1", "1.000,50",
                                 "12,5", "3x", "99999999999", "13", "35",  "+4"};

bool tecleable(const forms::TextBox& caja) {
    return caja.Enabled() && !caja.Locked() && !caja.MultiLine() && caja.PasswordChar().isEmpty();
}

// The number a text reads as in the Spanish settings (a sign, thousands points, a decimal comma, an
// exponent), read from a copy of its own, which no box handed out.
std::optional<double> numero(const QString& texto) {
    return rt::textToNumber(QString(texto.constData(), texto.size()));
}

class Recorrido {
public:
    Recorrido(forms::Ventana& ventana, std::mt19937& azar) : ventana_(&ventana), azar_(azar) {}

    // The box typed into and left; false when the focus cannot leave it, even with its text as it was.
    bool teclea(forms::TextBox& caja) {
        const QString antes = caja.Text();
        const QString tecleado = QString::fromLatin1(Tecleados[azar_() % std::size(Tecleados)]);
        nombre_ = forms::controlName(caja) + QStringLiteral(" «") + tecleado + u'»';
        const bool regla = caja.Figure() || caja.HasCode();
        caja.SetSelStart(0);
        caja.SetSelLength(int(caja.Text().size()));
        bool rehusada = false;
        for (const QChar tecla : tecleado) {
            if (!enCaja(caja)) return true;
            const QString previo = caja.Text();
            const int pitidos = mensajes_.beeps();
            QTest::keyClick(caja.editor(), tecla.toLatin1());
            if (!ventana_ || !enCaja(caja)) return true;
            const QString ahora = caja.Text();
            const bool sono = mensajes_.beeps() > pitidos;
            rehusada = rehusada || sono;
            if (!regla) continue;
            const bool entro =
                ahora != previo || ahora.contains(tecla) || (tecla == u'.' && ahora.contains(u','));
            if (!entro && !sono) falla(QStringLiteral("the key «%1» neither went in nor sounded").arg(tecla));
            if (ahora != previo && !caja.Takes(ahora))
                falla(QStringLiteral("it holds «%1», which its rule refuses").arg(ahora));
        }
        const QString dejado = caja.Text();
        const qsizetype dichos = mensajes_.prompts().size();
        const int pitidos = mensajes_.beeps();
        QTest::keyClick(caja.editor(), Qt::Key_Tab);
        if (!ventana_) return true;
        const bool dicho = mensajes_.prompts().size() > dichos;
        const bool sono = mensajes_.beeps() > pitidos;
        const forms::Control* destino = ventana_->ActiveControl();
        // Left for the save button, the save tells what the box refused.
        const bool alGrabar = destino && destino->Name() == QLatin1String("Grabar");
        if (caja.Figure() && rehusada && !dicho && !alGrabar)
            falla(QStringLiteral("a refused key was not told as it was left"));
        // In a box read as a number, digits or a whole figure of the box left are the window's to take (a
        // code that finds its record, a total worked out again, a year that takes its century); anything else
        // is never made into another text or number in silence.
        const bool leida = regla || caja.property(forms::kReadAsNumber).toBool();
        const QString queda = caja.Text();
        const bool cifras =
            (caja.Figure() && rt::FigureWhole(*caja.Figure(), dejado) && !dejado.trimmed().isEmpty()) ||
            (!dejado.trimmed().isEmpty() &&
             std::all_of(dejado.cbegin(), dejado.cend(), [](QChar c) { return c.isDigit() || c == u' '; }));
        const bool igual = queda.trimmed().compare(dejado.trimmed(), Qt::CaseInsensitive) == 0 ||
                           (numero(dejado) && numero(dejado) == numero(queda));
        if (leida && !dicho && !sono && !enCaja(caja) && !cifras && !igual)
            falla(QStringLiteral("left with «%1», it holds «%2» and nothing was said").arg(dejado, queda));
        // The box that keeps the focus is put back as it was and left again, as often as a user would try.
        for (int vez = 0; vez < 3 && enCaja(caja); ++vez) {
            caja.setProp("Text", antes);
            QTest::keyClick(caja.editor(), Qt::Key_Tab);
        }
        return !enCaja(caja);
    }

    // A digit typed at a drawn place of a whole number the box shows: it takes the place of the digit there,
    // or goes in before it where the window keeps the insert state on.
    void sobreescribe(forms::TextBox& caja) {
        const rt::Figure& figura = *caja.Figure();
        const int ancho = std::min(caja.MaxLength() > 0 ? caja.MaxLength() : 5, 7);
        QString cifra;
        for (int i = 0; i < ancho; ++i) cifra += QChar(u'1' + char16_t(azar_() % 9));
        if (figura.highest > 0) cifra = QString::number(1 + azar_() % qint64(figura.highest));
        const int donde = int(azar_() % cifra.size());
        const QChar digito(u'0' + char16_t(azar_() % 10));
        nombre_ = forms::controlName(caja) +
                  QStringLiteral(" over «%1» at %2: %3").arg(cifra).arg(donde).arg(digito);
        const QString antes = caja.Text();
        caja.setProp("Text", cifra);
        QTest::keyClick(caja.editor(), Qt::Key_Home);
        for (int paso = 0; paso < donde; ++paso) QTest::keyClick(caja.editor(), Qt::Key_Right);
        const int pitidos = mensajes_.beeps();
        QTest::keyClick(caja.editor(), digito.toLatin1());
        if (!ventana_ || !enCaja(caja)) return;
        QString esperada = cifra;
        if (forms::insertMode())
            esperada.insert(donde, digito);
        else
            esperada[donde] = digito;
        const bool sono = mensajes_.beeps() > pitidos;
        if (!(caja.Text() == esperada && !sono) && !(caja.Text() == cifra && sono))
            falla(QStringLiteral("it holds «%1»").arg(caja.Text()));
        caja.setProp("Text", antes);
    }

    bool enCaja(const forms::TextBox& caja) const { return ventana_ && ventana_->ActiveControl() == &caja; }

    QStringList fallos;

private:
    void falla(const QString& que) { fallos << nombre_ + QStringLiteral(": ") + que; }

    QPointer<forms::Ventana> ventana_;
    std::mt19937& azar_;
    forms::ScriptedMessages mensajes_;
    QString nombre_;
};

} // namespace

QStringList cifrasAlTeclear(forms::Ventana& ventana, const QStringList& numericas, std::mt19937& azar,
                            const std::vector<std::pair<int, QString>>& clave) {
    const QPointer<forms::Ventana> abierta(&ventana);
    // The focus its activation places is placed before any key is typed.
    ventana.activateWindow();
    (void)QTest::qWaitForWindowActive(&ventana, 2000);
    QApplication::processEvents();
    Recorrido recorrido(ventana, azar);
    const forms::InterceptModal cierra([](forms::Ventana&) {});
    std::vector<QPointer<forms::TextBox>> cajas;
    std::vector<QPointer<forms::TextBox>> deLaClave;
    for (const auto& [indice, texto] : clave) {
        testkit::typeInto(ventana, indice, texto);
        testkit::pressKey(ventana, Qt::Key_Tab);
        deLaClave.emplace_back(&ventana.get<forms::TextBox>(QStringLiteral("Text1"), indice));
    }
    for (forms::Control* control : ventana.controls())
        if (auto* caja = dynamic_cast<forms::TextBox*>(control);
            caja && std::find(deLaClave.cbegin(), deLaClave.cend(), caja) == deLaClave.cend())
            cajas.emplace_back(caja);
    cajas.insert(cajas.end(), deLaClave.cbegin(), deLaClave.cend());
    for (const QPointer<forms::TextBox>& caja : cajas) {
        if (!abierta || !abierta->isVisible()) break;
        if (!caja || !tecleable(*caja)) continue;
        testkit::showPages(*caja);
        if (!caja->isVisibleTo(abierta)) continue;
        caja->SetFocus();
        if (!recorrido.enCaja(*caja)) continue;
        if (caja->Figure() && caja->Figure()->decimals == 0) recorrido.sobreescribe(*caja);
        if (!caja || !recorrido.enCaja(*caja)) continue;
        if (!recorrido.teclea(*caja)) break;
    }
    QStringList fallos = recorrido.fallos;
    if (abierta) fallos << forms::figureFaults(*abierta, numericas);
    return fallos;
}

} // namespace app::prueba
