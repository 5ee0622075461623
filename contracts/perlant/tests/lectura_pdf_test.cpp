#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/modulo_perlant.h"

#include "entorno_perlant.h"
#include "palabras_pdf.h"

#include "platform/forms/modal.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"

#include <algorithm>

namespace perlant::prueba {
namespace {

using LecturaPdfTest = EntornoPerlant;

// The words of a page from the line that begins with `primera` on, `lineas` lines, as they read: line by line
// from the top, each from the left.
QString leido(const PaginaPdf& pagina, const QString& primera, int lineas) {
    const auto inicio = std::find_if(pagina.palabras.cbegin(), pagina.palabras.cend(),
                                     [&](const Palabra& p) { return p.texto == primera; });
    if (inicio == pagina.palabras.cend()) return {};
    constexpr double Interlinea = 4;
    QList<Palabra> palabras;
    for (const Palabra& p : pagina.palabras) {
        const double linea = (p.caja.center().y() - inicio->caja.center().y()) / Interlinea;
        if (linea > -0.3 && linea < lineas - 0.7) palabras << p;
    }
    std::sort(palabras.begin(), palabras.end(), [&](const Palabra& a, const Palabra& b) {
        const long la = std::lround((a.caja.center().y() - inicio->caja.center().y()) / Interlinea);
        const long lb = std::lround((b.caja.center().y() - inicio->caja.center().y()) / Interlinea);
        return la != lb ? la < lb : a.caja.left() < b.caja.left();
    });
    QStringList textos;
    for (const Palabra& p : palabras) textos << p.texto;
    return textos.join(u' ');
}

// The window printed as a user asks in its print dialog: one copy, no basic copy.
void imprimeUnaCopia(forms::Ventana& v) {
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        testkit::setBox(d, 1, "1");
        d.control("Text1", 2).setProp("Text", "N");
        testkit::press(d, "Impresora");
    });
    testkit::press(v, "Impresora");
    EXPECT_EQ(dialogo.count(), 1);
}

// Contract 01's fourth clause, its pay, its period and its salary concepts typed, printed to a PDF for a
// company in euros: its two lines read as the clause says it, each value after the words that ask for it.
TEST_F(LecturaPdfTest, Contract01sFourthClauseReadsAsOneSentence) {
    moduloPerlant().imprContrato = {};
    const auto pdf = std::make_shared<printer::PdfPrinter>(programa.path("pdf"));
    const printer::PrintersOverride impresoras({pdf}, 0);
    porLaEntrada(MCON01(), [&](mudral::VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        for (const auto& [caja, texto] :
             {std::pair{40, "9.000"}, std::pair{41, "anuales"}, std::pair{42, "Salario"}})
            tecleaYDeja(v, caja, texto);
        imprimeUnaCopia(v);
    });
    const QList<PaginaPdf> paginas = paginasPdf(pdf->lastFile());
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(
        leido(paginas[0], "CUARTA:El/la", 2),
        QString::fromUtf8("CUARTA:El/la trabajador/a percibirá una retribución total de 9.000 euros brutos "
                          "anuales que se distribuirán en los siguientes conceptos salariales Salario"));
}

// Contract 01's longest box typed to its whole width, printed to a PDF: its line reads the value whole, then
// the words after it, none mixed into the value.
TEST_F(LecturaPdfTest, Contract01sLongestBoxReadsWhole) {
    moduloPerlant().imprContrato = {};
    const auto pdf = std::make_shared<printer::PdfPrinter>(programa.path("pdf"));
    const printer::PrintersOverride impresoras({pdf}, 0);
    QString valor;
    porLaEntrada(MCON01(), [&](mudral::VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        int larga = 0;
        for (int i : v.indexes(QStringLiteral("Text1")))
            if (i > 3 && v.control("Text1", i).Enabled() && testkit::boxText(v, i).isEmpty() &&
                (larga == 0 || v.control("Text1", i).prop("MaxLength").toInt() >
                                   v.control("Text1", larga).prop("MaxLength").toInt()))
                larga = i;
        ASSERT_GT(larga, 0);
        const int ancho = v.control("Text1", larga).prop("MaxLength").toInt();
        while (valor.size() < ancho) valor += QStringLiteral("Plus de transporte y nocturnidad ");
        valor = valor.left(ancho).trimmed();
        tecleaYDeja(v, larga, valor);
        imprimeUnaCopia(v);
    });
    const QList<PaginaPdf> paginas = paginasPdf(pdf->lastFile());
    ASSERT_FALSE(paginas.isEmpty());
    QString linea;
    for (const PaginaPdf& pagina : paginas) linea += leido(pagina, QStringLiteral("Plus"), 1);
    EXPECT_TRUE(linea.startsWith(valor)) << linea.toStdString();
}

} // namespace
} // namespace perlant::prueba
