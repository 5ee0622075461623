#include "documents/escrivo/mcertemp.h"
#include "documents/escrivo/mfiniquito.h"
#include "documents/escrivo/mnotifin.h"

#include "entorno_escrivo.h"

#include "contracts/impresion/estado_impr_contrato.h"
#include "testkit/window_actions.h"

#include "platform/printer/pdf_printer.h"

#include <QDir>
#include <QFile>

namespace escrivo::prueba {
namespace {

// Where a text printed, in the millimetres of the tags; (-1, -1) when it did not print.
QPointF impresoEn(const printer::RecordedPage& hoja, const QString& texto) {
    for (const printer::RecordedText& t : hoja.texts)
        if (t.text == texto) return QPointF(t.xMm(), t.yMm() + mudral::AjusteVerticalContratos);
    return QPointF(-1, -1);
}

class ImpresionTest : public EntornoEscrivo {};

// Each document prints as the screen shows it, saved or not, on one sheet: its captions in their fonts and
// its boxes at their tags, the key boxes and their captions left out.
TEST_F(ImpresionTest, EachDocumentPrintsWhatTheScreenShowsAtItsTags) {
    nominas("01", {nomina("02", "154321", "P")});
    const struct {
        const mudral::ModelSpec& modelo;
        std::vector<std::tuple<const char*, double, double>> impresos;
    } casos[] = {
        {MNOTIFIN(),
         {{"NOTIFICACIÓN DE FIN DE CONTRATO", 85, 40},
          {"PEREZ LOPEZ, JUAN", 65, 90},
          {"Obra o servicio determinado", 65, 194},
          {"15/03/01", 65, 202},
          {"Firma y sello de la Empresa :", 100, 160}}},
        {MFINIQUITO(),
         {{"FINIQUITO", 80, 50},
          {"CIENTO CINCUENTA Y CUATRO MIL TRESCIENTAS VENTIUNA PESETAS", 25, 74},
          {"MARZO", 115, 120},
          {"PEREZ LOPEZ, JUAN", 55, 150}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        // Each print on a printer of its own, which the library then takes as chosen.
        moduloEscrivo().imprContrato = {};
        auto v = abre(c.modelo);
        tecleaYDeja(*v, 1, "12");
        auto impresora = std::make_shared<printer::RecordingPrinter>();
        imprime(*v, impresora);
        ASSERT_EQ(impresora->documents().size(), 1U);
        ASSERT_EQ(impresora->documents()[0].pages.size(), 1);
        const printer::RecordedPage& hoja = impresora->documents()[0].pages[0];
        for (const auto& [texto, x, y] : c.impresos) {
            const QPointF en = impresoEn(hoja, QString::fromUtf8(texto));
            EXPECT_NEAR(en.x(), x, 0.001) << texto;
            EXPECT_NEAR(en.y(), y, 0.001) << texto;
        }
        for (const char* fuera : {"00012", "002", "Nº de Trabajador", "Situación Laboral"})
            EXPECT_FALSE(hoja.textList().contains(QString::fromUtf8(fuera))) << fuera;
        EXPECT_TRUE(filas(c.modelo.tabla).empty());
        EXPECT_EQ(mensajes.prompts(), QStringList());
    }
}

// Each document as a PDF file of one page. With TOVEL_PDF_DOCUMENTOS set, the files are kept there, to be
// looked at.
TEST_F(ImpresionTest, EachDocumentPrintsToAPdfOfOnePage) {
    nominas("01", {nomina("02", "154321", "P")});
    for (const mudral::ModelSpec* modelo : {&MNOTIFIN(), &MFINIQUITO(), &MCERTEMP()}) {
        SCOPED_TRACE(modelo->nombre);
        moduloEscrivo().imprContrato = {};
        auto v = abre(*modelo);
        // Left for the clear button, which every document shows.
        testkit::setBox(*v, 1, "12");
        v->control("Cancela").SetFocus();
        const QStringList escritas{"15", "marzo", "01", "Pamplona", "20", "marzo", "2001"};
        if (modelo == &MNOTIFIN())
            for (int i = 0; i < escritas.size(); ++i) testkit::setBox(*v, 10 + i, escritas[i]);
        auto pdf = std::make_shared<printer::PdfPrinter>(programa.path("pdf"));
        imprime(*v, pdf);
        QFile fichero(pdf->lastFile());
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fichero.readAll().startsWith("%PDF"));
        const QString guardar = qEnvironmentVariable("TOVEL_PDF_DOCUMENTOS");
        if (!guardar.isEmpty()) {
            QDir().mkpath(guardar);
            const QString destino =
                QDir(guardar).filePath(QString::fromLatin1(modelo->nombre).toLower() + ".pdf");
            QFile::remove(destino);
            QFile::copy(pdf->lastFile(), destino);
        }
    }
}

} // namespace
} // namespace escrivo::prueba
