/*
 * Scans a window's labels for captions that match a pattern of tax and social-security wording and
 * pairs each with the nearest Text1 box below or after it. The indices the window declares are
 * gathered first, so a paired box is reported only when neither that set nor the fixed list of
 * exceptions holds it. A window that is not a VentanaCampos declares nothing, so its pairs are
 * reported unless excepted.
 */
#include "numeros_sin_declarar.h"

#include "general/ui/ventana_campos.h"

#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <set>

namespace app::prueba {
namespace {

// The captions of the forms' tax and social-security numbers.
const QRegularExpression& rotuloDeNumero() {
    // The abbreviations need word boundaries: "N.I.F." and "nif" match, "UNIFICA" does not. The
    // longer fragments after the group match anywhere in a caption.
    static const QRegularExpression rotulo(
        QStringLiteral("\\b(N\\.?\\s?I\\.?\\s?F|C\\.?\\s?I\\.?\\s?F|D\\.?\\s?N\\.?\\s?I|N\\.?\\s?S\\.?\\s?S)\\b|"
                       "afiliaci|identificaci[oó]n:|cuenta de cotizaci|cta\\.? cotizaci|patronal|"
                       "n[ºo°]\\s?s\\.s|del documento"),
        QRegularExpression::CaseInsensitiveOption);
    return rotulo;
}

// Boxes by such a caption that hold no number: where the payslip layouts print the company's C.I.F. and
// account, the user's personal key for the affiliation service.
const struct {
    const char* ventana;
    int caja;
} NoSonNumeros[] = {{"MParamNomina", 2}, {"MParamNomina", 3}, {"ParNFactura", 2}, {"ParNFactura", 3},
                    {"MClaves", 5}};

bool noEsNumero(const forms::Ventana& ventana, int caja) {
    return std::any_of(std::begin(NoSonNumeros), std::end(NoSonNumeros), [&](const auto& n) {
        return ventana.Name() == QLatin1String(n.ventana) && n.caja == caja;
    });
}

// Twips a box may stand off its caption: below it, a line down; after it, on its line.
constexpr int Debajo = 450;
constexpr int Desvio = 150;
constexpr int Detras = 500;

} // namespace

QStringList numerosSinDeclarar(const forms::Ventana& ventana) {
    std::set<int> declaradas;
    if (const auto* campos = dynamic_cast<const general::VentanaCampos*>(&ventana))
        for (const general::NumeroIdentificacion& numero : campos->numerosIdentificacion())
            declaradas.insert(numero.cajas.begin(), numero.cajas.end());
    QStringList faltan;
    for (const forms::Control* control : ventana.controls()) {
        const auto* rotulo = dynamic_cast<const forms::Label*>(control);
        if (!rotulo || !rotuloDeNumero().match(rotulo->prop("Caption").toString()).hasMatch()) continue;
        const forms::Control* cerca = nullptr;
        int distancia = 0;
        for (const forms::Control* c : ventana.controls()) {
            // Positions are compared only between controls with the same parent widget.
            if (!dynamic_cast<const forms::TextBox*>(c) ||
                c->Name().compare(QLatin1String("Text1"), Qt::CaseInsensitive) != 0 ||
                c->widget()->parentWidget() != rotulo->widget()->parentWidget())
                continue;
            const int bajo = c->Top() - rotulo->Top();
            const int tras = c->Left() - (rotulo->Left() + rotulo->Width());
            // Stays -1 when the box fits neither position. With a label at Left 100, Top 100,
            // Width 900, a box at Left 1100, Top 130 gives tras 100 and d 100; one at Left 100,
            // Top 400 gives bajo 300 and d 300.
            int d = -1;
            if (std::abs(c->Left() - rotulo->Left()) <= Desvio && bajo > 0 && bajo <= Debajo) d = bajo;
            if (std::abs(bajo) <= Desvio && tras >= -Desvio && tras <= Detras) d = std::abs(tras);
            // On equal distances the box listed first is kept.
            if (d >= 0 && (!cerca || d < distancia)) {
                cerca = c;
                distancia = d;
            }
        }
        if (cerca && !declaradas.count(cerca->Index()) && !noEsNumero(ventana, cerca->Index()))
            faltan << QStringLiteral("%1: «%2» Text1(%3)")
                          .arg(ventana.Name(), rotulo->prop("Caption").toString())
                          .arg(cerca->Index());
    }
    return faltan;
}

} // namespace app::prueba
