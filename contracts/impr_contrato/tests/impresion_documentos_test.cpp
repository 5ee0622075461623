#include "entorno_impr_contrato.h"

#include "contracts/impresion/estado_impr_contrato.h"

#include "platform/forms/buttons.h"
#include "platform/printer/pdf_printer.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace mudral::prueba {
namespace {

constexpr double Ajuste = AjusteVerticalContratos;

const printer::Font Arial9{"Arial", 9};
const printer::Font Arial75Negrita{"Arial", 7.5, true};
const printer::Font Arial9Negrita{"Arial", 9, true};
// The font the general settings choose, as the dialog offers it.
const printer::Font DelDialogo{"Times New Roman", 9};

// Where and in what font a text is expected: x and y as the tag gives them, before the vertical adjustment.
struct Esperado {
    const char* texto;
    double x;
    double y;
    printer::Font fuente;
};

const printer::RecordedText* buscado(const printer::RecordedPage& pagina, const QString& texto) {
    for (const printer::RecordedText& t : pagina.texts)
        if (t.text == texto) return &t;
    return nullptr;
}

// The sheet printed `ajuste` mm higher than its tags.
void compruebaTextos(const printer::RecordedPage& pagina, std::initializer_list<Esperado> esperados,
                     double ajuste = Ajuste) {
    for (const Esperado& e : esperados) {
        const printer::RecordedText* t = buscado(pagina, e.texto);
        ASSERT_NE(t, nullptr) << e.texto;
        EXPECT_NEAR(t->xMm(), e.x, 0.001) << e.texto;
        EXPECT_NEAR(t->yMm(), e.y - ajuste, 0.001) << e.texto;
        EXPECT_EQ(t->font, e.fuente) << e.texto;
    }
}

// The rectangles the page's lines draw, as (left, top, right, bottom) in millimetres, four lines each, the
// sheet's frames drawn `bajada` mm lower than they give.
QList<QRectF> rectangulos(const printer::RecordedPage& pagina, double bajada = 0) {
    QList<QRectF> lista;
    for (qsizetype i = 0; i + 3 < pagina.lines.size(); i += 4) {
        QRectF r;
        for (qsizetype k = i; k < i + 4; ++k) {
            const QRectF linea(pagina.lines[k].from / printer::TwipsPerMillimetre - QPointF(0, bajada),
                               pagina.lines[k].to / printer::TwipsPerMillimetre - QPointF(0, bajada));
            r = r.isNull() ? linea.normalized() : r.united(linea.normalized());
        }
        lista << QRectF(QPointF(qRound(r.left()), qRound(r.top())),
                        QPointF(qRound(r.right()), qRound(r.bottom())));
    }
    return lista;
}

QStringList nombres(const char* matriz, int desde, int hasta) {
    QStringList lista;
    for (int i = desde; i <= hasta; ++i) lista << QStringLiteral("%1(%2)").arg(QLatin1String(matriz)).arg(i);
    return lista;
}

// The numbers the stand-ins' boxes hold.
QStringList numeros(int desde, int hasta, const char* formato = "%1") {
    QStringList lista;
    for (int i = desde; i <= hasta; ++i) lista << QString::fromLatin1(formato).arg(i);
    return lista;
}

class ImpresionDocumentos : public EntornoImprContrato {
protected:
    // One copy on the paper and form kind given.
    void imprime(LlamadorPrueba& llamador, bool sueltas, bool enBlanco = false) {
        abre(llamador, [&](ImprContrato& v) {
            papel(v, sueltas ? 0 : 1);
            if (enBlanco) papel(v, 3);
            testkit::setBox(v, 1, "1");
            v.control("Text1", 2).setProp("Text", "N");
            testkit::press(v, "Impresora");
        });
    }
    const printer::RecordedPage& pagina(int trabajo, int numero) const {
        return grabadora->documents().at(trabajo).pages.at(numero);
    }
};

// On a blank sheet the captions print in their own fonts, the boxes in the last caption's and the
// contribution table gets its frame; on the pre-printed form the boxes alone print, in the dialog's font.
TEST_F(ImpresionDocumentos, TheCertificatePrintsWholeOnABlankSheetAndItsBoxesOnTheForm) {
    const auto certificado = llamador("MCERTEMP");
    imprime(*certificado, false, true);
    imprime(*certificado, true, false);
    ASSERT_EQ(grabadora->documents().size(), 2);
    ASSERT_EQ(grabadora->documents()[0].pages.size(), 1);
    ASSERT_EQ(grabadora->documents()[1].pages.size(), 1);

    // On the blank sheet the highest line, the title at 14, stands 5 mm below the top: the sheet, frame and
    // all, stands that much lower than the dialog's adjustment puts it.
    constexpr double AjusteEnBlanco = 14 - MargenHoja;
    const printer::RecordedPage& blanco = pagina(0, 0);
    EXPECT_EQ(blanco.setup.paperHeight, 17013);
    EXPECT_EQ(blanco.setup.paperWidth, 11909);
    ASSERT_EQ(blanco.texts.size(), 56 + 87);
    EXPECT_EQ(blanco.textList().mid(56), numeros(3, 89));
    compruebaTextos(blanco,
                    {
                        {"MINISTERIO DE TRABAJO ", 30, 16, {"MS Sans Serif", 8.25}},
                        {"CERTIFICADO DE EMPRESA", 100, 14, Arial9Negrita},
                        {"DIAS PRECEDENTES AL DE LA SITUACION LEGAL DE DESEMPLEO", 25, 201, Arial75Negrita},
                        {"Cotizados", 65, 214, Arial9},
                        {"de 20", 150, 273, Arial9},
                        {"3", 25, 46, Arial9},
                        {"36", 20, 220, Arial9},
                        {"83", 155, 248, Arial9},
                        {"89", 160, 273, Arial9},
                    },
                    AjusteEnBlanco);
    EXPECT_EQ(rectangulos(blanco, Ajuste - AjusteEnBlanco),
              QList<QRectF>({QRectF(QPointF(15, 195), QPointF(200, 255))}));
    EXPECT_EQ(blanco.lines.first().textsBefore, 56 + 87) << "the frame after the boxes";

    const printer::RecordedPage& impreso = pagina(1, 0);
    EXPECT_EQ(impreso.setup.paperHeight, 16838) << "the loose sheet is the printer's own, A4";
    EXPECT_EQ(impreso.setup.paperWidth, 11906);
    EXPECT_EQ(impreso.textList(), numeros(3, 89));
    EXPECT_TRUE(impreso.lines.isEmpty());
    compruebaTextos(impreso, {{"3", 25, 46, DelDialogo}, {"87", 100, 273, DelDialogo}});
}

TEST_F(ImpresionDocumentos, TheEndOfContractNoticePrintsItsPageFromItsTags) {
    const auto notificacion = llamador("MNOTIFIN");
    notificacion->control("Text1", 4).setProp("Text", "Alfa, S.L.");
    imprime(*notificacion, false);
    ASSERT_EQ(grabadora->documents().size(), 1);
    const printer::RecordedPage& hoja = pagina(0, 0);
    ASSERT_EQ(grabadora->documents()[0].pages.size(), 1);
    EXPECT_EQ(hoja.setup.paperHeight, 17013);
    EXPECT_EQ(hoja.texts.size(), 32 + 17) << "no caption or box without a tag";
    EXPECT_EQ(hoja.textList().mid(32), QStringList({"Alfa, S.L."}) + numeros(5, 20));
    EXPECT_TRUE(hoja.lines.isEmpty());
    compruebaTextos(hoja, {
                              {"Instituto Nacional de Empleo", 10, 28, {"MS Sans Serif", 8.25}},
                              {"NOTIFICACIÓN DE FIN DE CONTRATO", 85, 40, Arial75Negrita},
                              {"Firma y sello de la Empresa :", 100, 160, Arial9Negrita},
                              {"A fecha :", 25, 202, Arial9},
                              {"Alfa, S.L.", 65, 60, Arial9},
                              {"16", 165, 150, Arial9},
                          });
}

// Page 1 with its boxes and, on continuous paper, the signature captions; then page 2 from the back's
// captions and boxes, after the question to turn the sheet on loose sheets: one job.
TEST_F(ImpresionDocumentos, TheHiringIncentivesPrintTwoPages) {
    const auto incentivos = llamador("MINCENTI");
    incentivos->control("Text1", 4).setProp("Alignment", 1);
    for (const bool sueltas : {false, true}) {
        grabadora->clear();
        const qsizetype antes = mensajes.messages().size();
        imprime(*incentivos, sueltas);
        ASSERT_EQ(grabadora->documents().size(), 1);
        ASSERT_EQ(grabadora->documents()[0].pages.size(), 2) << sueltas;
        const QStringList firmas = sueltas ? QStringList() : nombres("Label2", 1, 5);
        EXPECT_EQ(pagina(0, 0).textList(), nombres("Label1", 1, 77) + firmas + nombres("Text1", 1, 42))
            << sueltas;
        EXPECT_EQ(rectangulos(pagina(0, 0)), QList<QRectF>({QRectF(QPointF(20, 22), QPointF(100, 42)),
                                                            QRectF(QPointF(24, 45), QPointF(140, 71)),
                                                            QRectF(QPointF(24, 73), QPointF(163, 105)),
                                                            QRectF(QPointF(24, 108), QPointF(163, 153))}));
        EXPECT_EQ(pagina(0, 1).textList(), nombres("Label1", 78, 116) + nombres("Text1", 43, 54)) << sueltas;
        EXPECT_EQ(mensajes.prompts().mid(antes).size(), sueltas ? 1 : 0);
        // The right-aligned box ends at its x (67), within the millimetre its width is rounded down by.
        const printer::RecordedText* cuatro = buscado(pagina(0, 0), "Text1(4)");
        ASSERT_NE(cuatro, nullptr);
        const double derecha =
            cuatro->xMm() + printer::textWidthTwips(Arial9, "Text1(4)") / printer::TwipsPerMillimetre;
        EXPECT_GE(derecha, 157 - 0.001);
        EXPECT_LT(derecha, 158);
    }
}

// The boxes and hidden boxes at their tags, then the marks of the movement and of the ticked situations, all
// in the dialog's font at 9 points whatever the paper; the days of work on their row inside the sheet.
TEST_F(ImpresionDocumentos, TheTa2PrintsItsBoxesAndTheMarksOfWhatIsChosen) {
    const auto ta2 = llamador("MTA2");
    ta2->get<forms::OptionButton>("option2", 3).SetValue(true); // Alta
    ta2->get<forms::CheckBox>("Check1", 0).SetValue(1);
    ta2->get<forms::CheckBox>("Check1", 4).SetValue(1);
    ta2->get<forms::CheckBox>("Check1", 2).SetValue(2); // greyed: no mark
    for (const bool sueltas : {false, true}) {
        grabadora->clear();
        imprime(*ta2, sueltas);
        ASSERT_EQ(grabadora->documents().size(), 1);
        const printer::RecordedPage& hoja = pagina(0, 0);
        // The form's page on continuous paper; the printer's own sheet, A4, on loose sheets.
        EXPECT_EQ(hoja.setup.paperHeight, sueltas ? 16838 : 17041);
        EXPECT_EQ(hoja.setup.paperWidth, sueltas ? 11906 : 11909);
        EXPECT_EQ(hoja.textList(), numeros(11, 72) + numeros(1, 10, "T4(%1)") + QStringList(5, "x"));
        for (const printer::RecordedText& t : hoja.texts)
            EXPECT_EQ(t.font, DelDialogo) << t.text.toStdString();
        compruebaTextos(hoja, {
                                  {"11", 123, 58, DelDialogo},
                                  {"69", 57, 197, DelDialogo},
                                  {"70", 123, 197, DelDialogo},
                                  {"72", 120, 240, DelDialogo},
                                  {"T4(10)", 190, 282, DelDialogo},
                              });
        QList<QPointF> marcas;
        for (const printer::RecordedText& t : hoja.texts.mid(72))
            marcas << QPointF(t.xMm(), t.yMm() + Ajuste);
        const QList<QPointF> esperadas{{19, 282}, {118, 282}, {19, 95}, {32, 159}, {158, 159}};
        ASSERT_EQ(marcas.size(), esperadas.size());
        for (qsizetype i = 0; i < marcas.size(); ++i) {
            EXPECT_NEAR(marcas[i].x(), esperadas[i].x(), 0.001) << i;
            EXPECT_NEAR(marcas[i].y(), esperadas[i].y(), 0.001) << i;
        }
    }
}

TEST_F(ImpresionDocumentos, TheExtensionNoticeFramesItsBlocksBetweenItsCaptionsAndItsBoxes) {
    const auto prorroga = llamador("MPRORRO");
    imprime(*prorroga, true);
    ASSERT_EQ(grabadora->documents().size(), 1);
    const printer::RecordedPage& hoja = pagina(0, 0);
    EXPECT_EQ(hoja.textList(), nombres("Label1", 1, 67) + nombres("Text1", 1, 45));
    EXPECT_EQ(rectangulos(hoja),
              QList<QRectF>(
                  {QRectF(QPointF(12, 17), QPointF(90, 38)), QRectF(QPointF(20, 39), QPointF(130, 55)),
                   QRectF(QPointF(20, 57), QPointF(177, 90)), QRectF(QPointF(20, 91), QPointF(195, 116))}));
    EXPECT_EQ(hoja.lines.first().textsBefore, 67);
    EXPECT_EQ(hoja.lines.last().textsBefore, 67);
}

// A "D" flag moves the controls after it by its pair, a "C" flag reads their second pair: the documents and
// the certificate obey them on continuous paper alone, the TA.2 form on any paper, its marks included.
TEST_F(ImpresionDocumentos, ContinuousPaperFlagsMoveWhatFollows) {
    const auto notificacion = llamador("MNOTIFIN");
    notificacion->control("Label1", 4).SetTag("1,N1[085,040] D1[000,004]");
    for (const bool sueltas : {true, false}) {
        grabadora->clear();
        imprime(*notificacion, sueltas);
        const double dy = sueltas ? 0 : 4;
        compruebaTextos(pagina(0, 0), {{"NOTIFICACIÓN DE FIN DE CONTRATO", 85, 40 + dy, Arial75Negrita},
                                       {"A fecha :", 25, 202 + dy, Arial9},
                                       {"20", 65, 202 + dy, Arial9}});
    }

    const auto ta2 = llamador("MTA2");
    ta2->get<forms::OptionButton>("option2", 0).SetValue(true);
    ta2->control("Text1", 12).SetTag("1,N1[011,058] D1[005,003]");
    ta2->control("Text1", 19).SetTag("1,N1[162,066] T02[000] T02[010]");
    ta2->control("Text1", 19).setProp("Text", "1234");
    grabadora->clear();
    imprime(*ta2, true);
    const printer::RecordedPage& hoja = pagina(0, 0);
    compruebaTextos(hoja,
                    {{"12", 16, 61, DelDialogo}, {"13", 72, 61, DelDialogo}, {"34", 177, 69, DelDialogo}});
    EXPECT_EQ(hoja.textList().count("12"), 2) << "the box 12 and the first group of box 19";
    const printer::RecordedText& marca = hoja.texts.last();
    EXPECT_EQ(marca.text, "x");
    EXPECT_NEAR(marca.xMm(), 87 + 5, 0.001) << "the D.N.I. mark, moved as the last box was";
    EXPECT_NEAR(marca.yMm(), 66 + 3 - Ajuste, 0.001);
}

// The second pair a "C" chose stays chosen for the dialog's next prints, and a new opening starts again from
// the first: here the notice's other tags hold no second pair, which the next print cannot read.
TEST_F(ImpresionDocumentos, TheSecondPairStaysChosenUntilTheDialogCloses) {
    const auto notificacion = llamador("MNOTIFIN");
    notificacion->control("Text1", 20).SetTag("1,N1[065,202] C1[070,210]");
    const auto imprimeDosVeces = [&] {
        abre(*notificacion, [&](ImprContrato& v) {
            testkit::setBox(v, 1, "1");
            testkit::press(v, "Impresora");
            testkit::press(v, "Impresora");
        });
    };
    imprimeDosVeces();
    imprimeDosVeces();
    ASSERT_EQ(grabadora->documents().size(), 2) << "the first print of each opening";
    compruebaTextos(pagina(0, 0), {{"20", 70, 210, Arial9}, {"19", 65, 198, Arial9}});
    EXPECT_EQ(mensajes.prompts(), QStringList(2, "13  No coinciden los tipos: Label1(1)"));
}

// With the version marker "3.10" the printer keeps the paper it has.
TEST_F(ImpresionDocumentos, TheVersionMarker310LeavesThePaperAlone) {
    generales("Impresora de pruebas", "Times New Roman", "3.10");
    const printer::PageSetup a4{11906, 16838, printer::PaperA4, printer::Portrait, printer::QualityDraft};
    for (const char* nombre : {"MCERTEMP", "MNOTIFIN", "MTA2"}) {
        grabadora->clear();
        const auto llamador = this->llamador(nombre);
        imprime(*llamador, true);
        ASSERT_EQ(grabadora->documents().size(), 1) << nombre;
        EXPECT_EQ(pagina(0, 0).setup, a4) << nombre;
    }
}

// The certificate on a blank sheet as a PDF of one page. With TOVEL_PDF_CONTRATOS set, the file is kept there
// as mcertemp.pdf, to be looked at.
TEST_F(ImpresionDocumentos, TheCertificatePrintsToPdf) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<printer::PdfPrinter>(carpeta.path());
    const printer::PrintersOverride conPdf({otra, pdf}, 0);
    generales("Archivo PDF", "Arial");
    const auto certificado = llamador("MCERTEMP");
    const QStringList datos{"GARCÍA PÉREZ, JUAN",
                            "12345678Z",
                            "GERENTE",
                            "ALFA, S.L.",
                            "28/1234567/89",
                            "C/ MAYOR, 1",
                            "MADRID",
                            "28001",
                            "MADRID",
                            "COMERCIO",
                            "LÓPEZ RUIZ, ANA",
                            "87654321X",
                            "C/ SOL, 2",
                            "SOLTERA",
                            "28/12345678/90",
                            "05",
                            "0"};
    for (int i = 0; i < datos.size(); ++i) certificado->control("Text1", 3 + i).setProp("Text", datos[i]);
    for (int i = 20; i <= 89; ++i) certificado->control("Text1", i).setProp("Text", QString());
    const QStringList fila{"02", "01", "30", "1234,56", "1234,56", ""};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c) certificado->control("Text1", 36 + 6 * r + c).setProp("Text", fila[c]);
    const QStringList pie{"240", "9876,48", "9876,48", "15", "ENERO", "02"};
    for (int i = 0; i < pie.size(); ++i) certificado->control("Text1", 84 + i).setProp("Text", pie[i]);
    imprime(*certificado, false, true);

    QFile fichero(pdf->lastFile());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    static const QRegularExpression hoja(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(hoja), 1);
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CONTRATOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        QFile::remove(QDir(guardar).filePath("mcertemp.pdf"));
        QFile::copy(pdf->lastFile(), QDir(guardar).filePath("mcertemp.pdf"));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " + pdf->lastFile()})
        << "the file written, named";
}

} // namespace
} // namespace mudral::prueba
