#include "contracts/perlant/mcon21b.h"
#include "contracts/perlant/modulo_perlant.h"

#include "entorno_perlant.h"
#include "palabras_pdf.h"

#include "testkit/temp_program_folder.h"

#include "platform/forms/modal.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"

#include <QDir>
#include <QFile>

namespace perlant::prueba {
namespace {

// The lowest word of the page that reads `texto`.
const Palabra* busca(const QList<Palabra>& pagina, const QString& texto) {
    const Palabra* abajo = nullptr;
    for (const Palabra& p : pagina)
        if (p.texto == texto && (!abajo || p.caja.top() > abajo->caja.top())) abajo = &p;
    return abajo;
}

using Dorso21bTest = EntornoPerlant;

// Model 21b's back printed to a PDF file as a user prints it: below the tenth clause line, 4 mm apart, the
// closing sentence, the place and date, and the two lines of signature captions, each at its own height and
// none over another; the closing sentence is one line, its second half after its first. With
// TOVEL_PDF_CONTRATOS set, the file is kept there as mcon21b.pdf, to be looked at.
TEST_F(Dorso21bTest, ThePlaceDateAndSignaturesPrintBelowTheClosingSentence) {
    moduloPerlant().imprContrato = {};
    auto v = abre(MCON21b());
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    testkit::setBox(*v, 71, "Decima");
    testkit::setBox(*v, 72, "Pamplona");
    testkit::setBox(*v, 73, "quince");
    testkit::setBox(*v, 74, "marzo");
    testkit::setBox(*v, 75, "01");

    testkit::TempProgramFolder carpeta;
    const auto pdf = std::make_shared<printer::PdfPrinter>(carpeta.path("pdf"));
    {
        const printer::PrintersOverride impresoras({pdf}, 0);
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            testkit::setBox(d, 1, "1");
            d.control("Text1", 2).setProp("Text", "N");
            testkit::press(d, "Impresora");
        });
        testkit::press(*v, "Impresora");
        ASSERT_EQ(dialogo.count(), 1);
    }
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " + pdf->lastFile()});
    const QList<PaginaPdf> paginas = paginasPdf(pdf->lastFile());
    ASSERT_EQ(paginas.size(), 2);
    const QList<Palabra>& dorso = paginas[1].palabras;

    const Palabra* clausula = busca(dorso, "Decima");
    ASSERT_TRUE(clausula);
    // Each line's first word, and how far below the tenth clause line it prints.
    const struct {
        const char* palabra;
        double debajo;
    } lineas[] = {
        {"conste", 4}, {"indicado,", 4},      {"En", 8},     {"Pamplona", 8},  {"quince", 8},
        {"marzo", 8},  {"trabajador/a.", 12}, {"legal", 12}, {"empresa.", 16}, {"menor,si", 16},
    };
    for (const auto& l : lineas) {
        const Palabra* p = busca(dorso, QString::fromUtf8(l.palabra));
        ASSERT_TRUE(p) << l.palabra;
        EXPECT_NEAR(p->caja.top() - clausula->caja.top(), l.debajo, 0.1) << l.palabra;
    }
    // The sentence's halves follow each other on their line, within the sheet.
    EXPECT_LT(busca(dorso, QStringLiteral("continuación"))->caja.right(),
              busca(dorso, "indicado,")->caja.left());
    EXPECT_LT(busca(dorso, QStringLiteral("interesadas."))->caja.right(), 205);
    // No word of the sheet prints over another.
    for (qsizetype i = 0; i < dorso.size(); ++i)
        for (qsizetype j = i + 1; j < dorso.size(); ++j)
            EXPECT_FALSE(dorso[i].caja.adjusted(0.2, 0.2, -0.2, -0.2).intersects(dorso[j].caja))
                << dorso[i].texto.toStdString() << " / " << dorso[j].texto.toStdString();

    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CONTRATOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        QFile::remove(QDir(guardar).filePath("mcon21b.pdf"));
        QFile::copy(pdf->lastFile(), QDir(guardar).filePath("mcon21b.pdf"));
    }
}

} // namespace
} // namespace perlant::prueba
