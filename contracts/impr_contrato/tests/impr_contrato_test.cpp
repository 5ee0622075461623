#include "entorno_impr_contrato.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "testkit/window_actions.h"

namespace mudral::prueba {
namespace {

const QString Aviso = QStringLiteral("El número de copias debe ser un número entero entre 0 y 32767.");
const QString Copias = QStringLiteral("Es preciso especificar Nº de Copias");

QStringList elementos(const forms::ListBox& lista) {
    QStringList nombres;
    for (int i = 0; i < lista.ListCount(); ++i) nombres << lista.List(i);
    return nombres;
}

const forms::ListBox& lista(const ImprContrato& v, int i) {
    return v.get<forms::ListBox>("List1", i);
}

TEST_F(EntornoImprContrato, OpensOverEachCallerWithWhatItAsksFor) {
    const struct {
        const char* llamador;
        const char* titulo;
        bool basica;
        bool tipoImpreso;
    } casos[] = {
        {"MCON01", "Imprimir Contratos", true, false},
        {"MPRORRO", "Imprimir Contratos", false, false},
        {"MTA2", "Imprimir TA2", false, false},
        {"MCERTEMP", "Imprimir Contratos", true, true},
    };
    for (const auto& c : casos) {
        const auto llamador = this->llamador(c.llamador);
        abre(*llamador, [&](ImprContrato& v) {
            EXPECT_EQ(v.windowTitle(), c.titulo) << c.llamador;
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << c.llamador << ": the copies first";
            EXPECT_EQ(v.control("Text1", 2).Visible(), c.basica) << c.llamador;
            EXPECT_EQ(v.control("Label1", 2).Visible(), c.basica) << c.llamador;
            EXPECT_EQ(v.control("Frame3").Visible(), c.tipoImpreso) << c.llamador;
            EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 1).Value()) << "continuous paper";
            EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 2).Value()) << "the pre-printed form";
            EXPECT_EQ(elementos(lista(v, 0)), QStringList({"Otra", "Impresora de pruebas"}));
            EXPECT_EQ(lista(v, 0).ListIndex(), 1) << "the general settings' printer";
            EXPECT_EQ(lista(v, 1).Text(), "Times New Roman") << "the general settings' font";
            EXPECT_EQ(forms::layoutFaults(v), QStringList()) << c.llamador;
            captura(v, QStringLiteral("impr_contrato_") + QString(c.llamador).toLower());
        });
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The settings' printer when the list has it; otherwise the one the library printed on last, which is the
// system's default until a print chooses another. A printer chosen refills the fonts.
TEST_F(EntornoImprContrato, PreselectsTheSettingsPrinterElseTheOneInUse) {
    const auto modelo = llamador("MCON01");
    const auto elegida = [&](const QString& guardada) {
        generales(guardada, "Courier New");
        int indice = -2;
        abre(*modelo, [&](ImprContrato& v) { indice = lista(v, 0).ListIndex(); });
        return indice;
    };
    EXPECT_EQ(elegida(""), 0) << "the system's default";
    EXPECT_EQ(elegida("No instalada"), 0);
    abre(*modelo, [&](ImprContrato& v) {
        v.get<forms::ListBox>("List1", 0).SetListIndex(1);
        EXPECT_EQ(lista(v, 1).Text(), "Courier New") << "the stored font, on the printer chosen";
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 2, "N");
        testkit::press(v, "Impresora");
    });
    EXPECT_EQ(grabadora->documents().size(), 1);
    EXPECT_EQ(elegida(""), 1) << "the printer the library printed on last";
    EXPECT_EQ(elegida("Otra"), 0) << "stored, the first of the list and not the one in use";

    // A printer that offers no fonts leaves the list empty and says so; the dialog stays usable.
    struct SinFuentes : printer::RecordingPrinter {
        QStringList fonts() const override { return {}; }
    };
    const printer::PrintersOverride sinFuentes({std::make_shared<SinFuentes>()}, 0);
    abre(*modelo, [&](ImprContrato& v) {
        EXPECT_EQ(lista(v, 1).ListCount(), 0);
        EXPECT_TRUE(v.isLoaded());
    });
    EXPECT_EQ(mensajes.prompts(), QStringList({"380  Valor de propiedad no válido"}));

    // No printer at all (the PDF printer is always there, but for this): the print is refused.
    const printer::PrintersOverride ninguna({}, 0);
    abre(*modelo, [&](ImprContrato& v) {
        EXPECT_EQ(lista(v, 0).ListCount(), 0);
        testkit::setBox(v, 1, "1");
        v.control("Text1", 2).setProp("Text", "N");
        testkit::press(v, "Impresora");
    });
    EXPECT_EQ(mensajes.prompts().last(), "No hay ninguna impresora en la que imprimir.");
    EXPECT_EQ(grabadora->documents().size(), 1);
}

TEST_F(EntornoImprContrato, TheBasicCopyBoxEndsHoldingSOrN) {
    const auto modelo = llamador("MCON01");
    abre(*modelo, [&](ImprContrato& v) {
        const struct {
            const char* tecleado;
            const char* visto;
            const char* alSalir;
        } casos[] = {{"s", "S", "S"}, {"n", "N", "N"}, {"x", "", "N"}, {"", "", "N"}, {"sx", "", "N"}};
        for (const auto& c : casos) {
            testkit::typeInto(v, 2, c.tecleado);
            EXPECT_EQ(testkit::boxText(v, 2), c.visto) << c.tecleado;
            testkit::enterBox(v, 1);
            EXPECT_EQ(testkit::boxText(v, 2), c.alSalir) << c.tecleado;
        }
    });
}

TEST_F(EntornoImprContrato, KeysMoveBetweenTheBoxesAndEscapeCloses) {
    const auto modelo = llamador("MCON01");
    abre(*modelo, [&](ImprContrato& v) {
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Return);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 2));
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Papel", 1)) << "the paper chosen";
        papel(v, 0);
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Papel", 0));
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Down);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 2));
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
    // The TA.2 form leaves the arrows to the box.
    const auto ta2 = llamador("MTA2");
    abre(*ta2, [&](ImprContrato& v) {
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Up);
        testkit::pressKey(v, Qt::Key_Down);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
    });
}

// Nothing prints while a box the caller needs is empty or the copies are no whole number from 0 to 32767, nor
// for a document without a copy.
TEST_F(EntornoImprContrato, PrintingAsksForTheBoxesItNeeds) {
    const struct {
        const char* llamador;
        const char* copias;
        const char* basica;
        QString aviso;
        int foco; // the box given the focus
        int trabajos;
    } casos[] = {
        {"MCON01", " ", "S", "Es preciso especificar Nº de Copias", 1, 0},
        {"MCON01", "1", "", "Es preciso especificar Copia Básica S/N", 2, 0},
        {"MCERTEMP", "1", "", "Es preciso especificar Copia Básica S/N", 2, 0},
        {"MPRORRO", "1", "", "", 1, 1},
        {"MCON01", "x", "N", Aviso, 1, 0},
        {"MCON01", "-1", "N", Aviso, 1, 0},
        {"MCON01", "1,5", "N", Aviso, 1, 0},
        {"MCON01", "40000", "N", Aviso, 1, 0},
        {"MCON01", " 2 ", "N", "", 1, 2},
        {"MTA2", "0", "", "", 1, 0},
        {"MCON01", "0", "S", "", 1, 1}, // the basic copy alone
        // A document prints nothing but its copies: it needs one at least.
        {"MPRORRO", "0", "", Copias, 1, 0},
        {"MINCENTI", "abc", "", Copias, 1, 0},
        {"MNOTIFIN", "-1", "", Copias, 1, 0},
        {"MFINIQUITO", "40000", "", Copias, 1, 0},
        {"MCERTEMP", "0", "S", Copias, 1, 0},
        {"MINCENTI", " 1", "", "", 1, 1},
    };
    for (const auto& c : casos) {
        grabadora->clear();
        const qsizetype antes = mensajes.messages().size();
        const auto llamador = this->llamador(c.llamador);
        abre(*llamador, [&](ImprContrato& v) {
            testkit::setBox(v, 1, c.copias);
            v.control("Text1", 2).setProp("Text", c.basica); // as typed, the box never left
            testkit::press(v, "Impresora");
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", c.foco)) << c.llamador << " " << c.copias;
            EXPECT_EQ(v.MousePointer(), 0);
            EXPECT_TRUE(v.isLoaded());
        });
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso.isEmpty() ? QStringList() : QStringList(c.aviso))
            << c.llamador << " " << c.copias;
        EXPECT_EQ(grabadora->documents().size(), c.trabajos) << c.llamador << " " << c.copias;
    }
}

// A contract model prints page 1 and its back each copy, and its basic copy once after them: on loose
// sheets each a job of its own after the question to turn the paper, on the printer's own sheet; every other
// caller a job a copy.
TEST_F(EntornoImprContrato, EachCopyIsAJobOrTwoByThePaper) {
    const auto primeros = [](const QList<QList<QStringList>>& trabajos) {
        QStringList textos;
        for (const QList<QStringList>& trabajo : trabajos)
            for (const QStringList& pagina : trabajo) textos << pagina.value(0);
        return textos;
    };
    const QString pagina1 = "Label1(1)";
    const QString dorso = "Label1(71)";
    const struct {
        const char* llamador;
        bool sueltas;
        const char* basica;
        int trabajos;
        QStringList paginas; // the first text of each page of each job, in order
        int vueltas;         // times the user is asked to turn the paper
    } casos[] = {
        {"MCON01", true, "N", 4, {pagina1, dorso, pagina1, dorso}, 2},
        {"MCON01", true, "S", 6, {pagina1, dorso, pagina1, dorso, pagina1, dorso}, 3},
        {"MCON01", false, "N", 2, {pagina1, dorso, pagina1, dorso}, 0},
        {"MCON01", false, "S", 3, {pagina1, dorso, pagina1, dorso, pagina1, dorso}, 0},
        {"MTA2", true, "", 2, {"11", "11"}, 0},
        {"MCERTEMP", false, "N", 2, {"3", "3"}, 0},
        {"MNOTIFIN", true, "", 2, {"MINISTERIO DE TRABAJO ", "MINISTERIO DE TRABAJO "}, 0},
        {"MINCENTI", false, "", 2, {pagina1, "Label1(78)", pagina1, "Label1(78)"}, 0},
    };
    for (const auto& c : casos) {
        grabadora->clear();
        const qsizetype antes = mensajes.messages().size();
        const auto llamador = this->llamador(c.llamador);
        abre(*llamador, [&](ImprContrato& v) {
            if (c.sueltas) papel(v, 0);
            testkit::setBox(v, 1, "2");
            v.control("Text1", 2).setProp("Text", c.basica);
            testkit::press(v, "Impresora");
        });
        const std::string nombre =
            std::string(c.llamador) + (c.sueltas ? " loose " : " continuous ") + c.basica;
        EXPECT_EQ(primeros(trabajos()), c.paginas) << nombre;
        EXPECT_EQ(grabadora->documents().size(), c.trabajos) << nombre;
        // On loose sheets every page is the printer's own sheet, A4.
        for (const printer::RecordedDocument& trabajo : grabadora->documents()) {
            for (const printer::RecordedPage& pagina : trabajo.pages) {
                if (!c.sueltas) continue;
                EXPECT_EQ((std::pair{pagina.setup.paperWidth, pagina.setup.paperHeight}),
                          (std::pair{11906, 16838}))
                    << nombre;
            }
        }
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  QStringList(c.vueltas, "Antes de Aceptar debe dar la vuelta al papel"))
            << nombre;
    }
    EXPECT_TRUE(otra->documents().isEmpty());
}

// A printer that fails sends nothing of the job it was printing and shows the error naming the control; the
// print carries on with the next job and leaves the dialog open. Two copies each, the failure in the first
// copy's page (its back, on loose sheets of MCON01; the second copy of MTA2).
TEST_F(EntornoImprContrato, AFailingPrinterSendsNothingOfItsJobAndCarriesOn) {
    const struct {
        const char* llamador;
        bool sueltas;
        int fallaEn; // the text the printer fails on
        const char* error;
        int enviados;
    } casos[] = {
        {"MCERTEMP", false, 10, "482  Error de impresora: Text1(12)", 1},
        {"MTA2", false, 62 + 10 + 3, "482  Error de impresora: Text1(13)", 1},
        {"MCON01", true, 70 + 45 + 5, "482  Error de impresora: Label1(75)", 3},
        {"MCON01", false, 70 + 45 + 5 + 5, "482  Error de impresora: Label1(75)", 1},
        {"MINCENTI", false, 77 + 5 + 42 + 3, "482  Error de impresora: Label1(80)", 1},
    };
    for (const auto& c : casos) {
        grabadora->clear();
        const qsizetype antes = mensajes.prompts().size();
        const auto llamador = this->llamador(c.llamador);
        abre(*llamador, [&](ImprContrato& v) {
            if (c.sueltas) papel(v, 0);
            testkit::setBox(v, 1, "2");
            v.control("Text1", 2).setProp("Text", "N");
            grabadora->failAtText(c.fallaEn);
            testkit::press(v, "Impresora");
            EXPECT_TRUE(v.isLoaded()) << c.llamador;
            EXPECT_EQ(v.MousePointer(), 0) << c.llamador;
        });
        grabadora->failAtText(0);
        const QStringList mostrados = mensajes.prompts().mid(antes);
        EXPECT_EQ(mostrados.count(c.error), 1) << c.llamador << " " << mostrados.join(" | ").toStdString();
        EXPECT_EQ(grabadora->documents().size(), c.enviados) << c.llamador;
        EXPECT_EQ(grabadora->killedJobs(), 1) << c.llamador;
    }
}

} // namespace
} // namespace mudral::prueba
