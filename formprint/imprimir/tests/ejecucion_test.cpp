/*
 * Drives the print window as a user would and checks what a run leaves behind: the pages recorded,
 * the marks in the returns table and the message boxes shown. Each test sets the job, queues its
 * answers before the window opens, then fills the boxes and presses the print button inside the
 * callback given to abre. Recorded documents and messages add up over the runs of a test, so some
 * tests clear the recorder or count from an earlier size. Marks carry over too: they start blank
 * except for 00002/2T, which is already "I".
 */
#include "entorno_imprimir.h"

#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"
#include "testkit/locking_process.h"
#include "testkit/window_actions.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"

namespace tipral::prueba {
namespace {

using forms::vbCancel;
using forms::vbOK;
using forms::vbRetry;

using Pagina = QStringList;
using Trabajo = QList<Pagina>;

// The stand-in return 110 of each company as it prints on continuous paper: the name (box 1), the year's
// last digits (5), the period (6) and the amount (7); the company number (4) is left out.
Pagina pagina(const char* nombre, const char* importe, const char* periodo = "2T") {
    return {nombre, "0   1", periodo, importe};
}
const Pagina Uno = pagina("UNO, S.A.", "100,00");
const Pagina Dos = pagina("DOS, S.L.", "200,00");
const Pagina Tres = pagina("TRES, S.A.", "300,00");

class Ejecucion : public EntornoImprimir {
protected:
    // The range typed, the options chosen and the print button pressed.
    void rango(Imprimir& v, const char* desde, const char* hasta, int pendiente = 1) {
        // The walk compares company codes as text, so a typed "3" has to become "00003", which
        // dejaCodigo does as the box is left. Option 0 of Pendiente takes only returns not marked
        // "I", option 1 takes all of them.
        escribe(v, 1, QString::fromLatin1(desde));
        escribe(v, 3, QString::fromLatin1(hasta));
        elige(v, "Pendiente", pendiente);
        imprime(v);
    }
    // One run over a range in a window opened for it.
    void ejecuta(const char* desde, const char* hasta, int pendiente = 1) {
        abre([&](Imprimir& v) { rango(v, desde, hasta, pendiente); });
    }
};

TEST_F(Ejecucion, TheRangeRunsUpOrDownAsOneDocument) {
    // With box 3 lower than box 1 the walk seeks 00003 and moves backwards to 00001. EndDoc comes
    // once, after the walk, which makes the three pages one document.
    ejecuta("3", "1");
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Tres, Dos, Uno}})) << "downwards, one job";
    // 00001/3T stays blank because the seek uses company and period together, and the job's period
    // is 2T.
    EXPECT_EQ(marcas(), (QStringList{"00001/2T=I", "00001/3T=", "00002/2T=I", "00003/2T=I"}));
    grabadora->clear();
    ejecuta("1", "3");
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Uno, Dos, Tres}}));
    // rellena calls these two in this order before a page is printed.
    EXPECT_EQ(modelo->llamadas.mid(0, 2), (QStringList{"AsignaEmpresas", "AsignaModelo"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty());
}

TEST_F(Ejecucion, PendingReturnsOnlyOrAll) {
    ejecuta("1", "3", 0);
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Uno, Tres}})) << "00002 is already printed";
    grabadora->clear();
    // The first run marked 00001 and 00003, so this one finds nothing pending. EndDoc is still
    // called, and without a page it must record no document.
    ejecuta("1", "3", 0);
    EXPECT_TRUE(trabajos().isEmpty()) << "all marked now: nothing printed, no job";
    ejecuta("2", "2", 1);
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Dos}})) << "all: printed again";

    grabadora->clear();
    // Changes the job's period to 3T, which only 00001 has. For 00002 and 00003 the seek finds no
    // match, and the walk passes over them without ending.
    trabajo110(QStringLiteral("Trimestral"), QStringLiteral("00001"), QStringLiteral("3T"));
    ejecuta("1", "3");
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{pagina("UNO, S.A.", "111,00", "3T")}})) << "the others have no 3T";
}

TEST_F(Ejecucion, MissingChoicesAreAskedForAndNothingPrints) {
    // A period counts as missing when its leading number is 0, so "0A" fails just as an empty box
    // does. In the Mensual case only the company is missing, yet the message still lists Periodo,
    // because that line depends on the periodicity and not on which box is empty.
    const struct {
        const char* periodicidad;
        const char* desde;
        const char* periodo;
        bool periodoPedido;
    } casos[] = {
        {"Trimestral", "1", "", true}, {"Trimestral", "1", "0A", true},      {"Mensual", "0", "05", true},
        {"Anual", "", "", false},      {"AnualMultiPagina", "0", "", false},
    };
    for (const auto& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        trabajo110(QString::fromLatin1(c.periodicidad), QStringLiteral("00001"),
                   QString::fromLatin1(c.periodo));
        abre([&](Imprimir& v) {
            // Entering box 9 makes it INDICE, the box to which a run stopped by faltanDatos
            // returns the focus.
            testkit::enterBox(v, 9);
            // Set directly, not typed: on leaving the box, dejaCodigo would turn "0" into a blank,
            // seek from there and fill in company 00001, and no code would be missing any more.
            v.control("Text1", 1).setProp("Text", QString::fromLatin1(c.desde));
            imprime(v);
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 9)) << c.periodicidad << ": the focus back";
        });
        const QString falta =
            QStringLiteral("Faltan Datos. Es preciso especificar:\rDe Empresa:\rA Empresa:") +
            (c.periodoPedido ? QStringLiteral("\rPeriodo") : QString());
        EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{falta})
            << c.periodicidad << " " << c.desde << " " << c.periodo;
    }
    EXPECT_TRUE(grabadora->documents().isEmpty());
    EXPECT_EQ(marcas(), (QStringList{"00001/2T=", "00001/3T=", "00002/2T=I", "00003/2T="}));
}

// On loose sheets each page is asked for; Cancel prints nothing and leaves the return unmarked.
TEST_F(Ejecucion, LooseSheetsAskForEachSheetAndCancelLeavesNoMark) {
    // The answers go to the prompts in order: Cancel for 00001, OK for 00003. 00002 is already
    // printed and only pending returns are asked for, so it gets no prompt. Cancel skips one sheet
    // and the walk goes on.
    mensajes.answer(vbCancel);
    mensajes.answer(vbOK);
    abre([this](Imprimir& v) {
        elige(v, "Papel", 0);
        rango(v, "1", "3", 0);
    });
    ASSERT_EQ(mensajes.messages().size(), 2);
    // A quarterly return is announced by company name, code and period; the page number appears
    // only for the periodicities printed from page windows.
    const forms::ScriptedMessages::Shown hoja{
        QStringLiteral("Introduzca modelo para: \rUNO, S.A.\r00001   2T"),
        forms::vbOKCancel + forms::vbExclamation, QStringLiteral("Impresión hojas sueltas")};
    EXPECT_EQ(mensajes.messages().first(), hoja);
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Tres}}));
    EXPECT_EQ(marcas(), (QStringList{"00001/2T=", "00001/3T=", "00002/2T=I", "00003/2T=I"}))
        << "the sheet refused is no printed return";
}

// A return another terminal holds: Retry while it holds it asks again; Retry once it lets go marks it.
TEST_F(Ejecucion, ALockedReturnAsksRetryAndIsMarkedOnceReleased) {
    const QString fichero =
        libreria.sesion.RutaDatos +
        schema::databaseFileName(schema::DatabaseKind::TaxForms, QString(), QStringLiteral("01"));
    // A short wait makes each attempt to mark the return give up soon and bring up the Retry box.
    // The setting belongs to the engine and not to this test, hence the larger value set again at
    // the end.
    dao::DBEngine::SetLockTimeout(100);
    std::optional<testkit::LockingProcess> otro;
    // BEGIN IMMEDIATE takes the write lock at once but still lets others read, so the return is
    // found and its page printed, and only the mark is held up.
    otro.emplace(fichero, QStringLiteral("BEGIN IMMEDIATE"));
    mensajes.answer(vbRetry);
    mensajes.answer(vbRetry);
    // The outer action runs during the first box and only arranges the inner one, which frees the
    // file during the second. The first Retry therefore meets the lock again and the second
    // succeeds, which gives two identical prompts.
    mensajes.whileNextShown([&] { mensajes.whileNextShown([&] { otro.reset(); }); });
    ejecuta("1", "1");
    const QString bloqueado = QStringLiteral(
        "Otro usuario tiene bloqueado el modelo que se pretende imprimir. Empresa: 00001 Periodo: 2T");
    EXPECT_EQ(mensajes.prompts(), (QStringList{bloqueado, bloqueado}));
    EXPECT_EQ(mensajes.messages().first().style, forms::vbCritical + forms::vbRetryCancel);
    EXPECT_EQ(marcas().first(), u"00001/2T=I");

    otro.emplace(fichero, QStringLiteral("BEGIN IMMEDIATE"));
    // The mark is tried only after the page has printed, so Cancel here gives up the mark and not
    // the page.
    mensajes.answer(vbCancel);
    ejecuta("3", "3");
    otro.reset();
    dao::DBEngine::SetLockTimeout(5000);
    EXPECT_EQ(marcas().last(), u"00003/2T=") << "Cancel leaves it unmarked";
    EXPECT_EQ(trabajos().last(), (Trabajo{Tres})) << "its page had printed";
}

// A model of page windows: the pages of the range print in order, the return marked once after the first.
TEST_F(Ejecucion, MultiPageModelsPrintThePagesOfTheRange) {
    std::vector<std::unique_ptr<ModeloPrueba>> paginas;
    // Page windows count from element 1, so element 0 has to be filled with an empty entry.
    libreria.trabajo.PaginasModelo = {nullptr};
    for (int i = 1; i <= 4; ++i) {
        paginas.push_back(nuevoModelo(QStringLiteral("M110Pa0%1").arg(i),
                                      {{1, QStringLiteral("1,N1[020,0%1] ").arg(30 + i)}, {7, {}}}));
        paginas.back()->control("Text1", 1).setProp("Text", QStringLiteral("pagina %1").arg(i));
        libreria.trabajo.PaginasModelo << paginas.back().get();
    }
    trabajo110(QStringLiteral("AnualMultiPagina"), QStringLiteral("00001"), QString());
    libreria.trabajo.PaginasModelo = {nullptr, paginas[0].get(), paginas[1].get(), paginas[2].get(),
                                      paginas[3].get()};
    abre([](Imprimir& v) {
        // From page 3 to page 2 no index satisfies both limits: the run goes through without a
        // page, and so without a mark.
        escribe(v, 7, "3");
        escribe(v, 8, "2");
        testkit::enterBox(v, 1);
        imprime(v);
    });
    EXPECT_TRUE(grabadora->documents().isEmpty());
    EXPECT_EQ(marcas().first(), u"00001/2T=") << "no page printed: no mark";
    abre([](Imprimir& v) {
        escribe(v, 7, "2");
        escribe(v, 8, "3");
        testkit::enterBox(v, 1);
        imprime(v);
    });
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{{"pagina 2"}, {"pagina 3"}}}));
    EXPECT_EQ(marcas().first(), u"00001/2T=I");
    // Two pairs of calls for two runs: rellena fills page window 1 before the page range is looked
    // at, even in the run that prints nothing and in the one that prints pages 2 and 3.
    EXPECT_EQ(paginas[0]->llamadas,
              (QStringList{"AsignaEmpresas", "AsignaModelo", "AsignaEmpresas", "AsignaModelo"}))
        << "the first page window is filled";
}

// A model with a date prints the first company only, and marks nothing.
TEST_F(Ejecucion, DatedModelsPrintTheFirstCompanyUnmarked) {
    trabajo110(QStringLiteral("AnualFecha"), QStringLiteral("00001"), QString());
    // A dated model is sought by boxes 1 and 6, and the second key of this table is the period, so
    // "2T" given as the date finds 00001/2T.
    libreria.trabajo.FechaModeloTexto = QStringLiteral("2T");
    // Filling the window would put the company's name in this box, so the text surviving on the
    // page shows that rellena was not called.
    modelo->control("Text1", 1).setProp("Text", QStringLiteral("como estaba"));
    abre([](Imprimir& v) { imprime(v); });
    ASSERT_EQ(trabajos().size(), 1);
    EXPECT_EQ(trabajos().first().size(), 1) << "one company";
    EXPECT_EQ(trabajos().first().first().first(), u"como estaba") << "the window is not filled";
    EXPECT_EQ(marcas(), (QStringList{"00001/2T=", "00001/3T=", "00002/2T=I", "00003/2T="}));
}

// A press and Escape while the run asks for a loose sheet start no second run and close nothing.
TEST_F(Ejecucion, APressDuringTheRunIsIgnored) {
    abre([&](Imprimir& v) {
        elige(v, "Papel", 0);
        // Runs while the first sheet's prompt is up, that is, inside the run. The click reaches
        // imprime again, where the LongRun does not start, and Escape meets a window that refuses
        // to close until the run ends.
        mensajes.whileNextShown([&] {
            v.control("Impresora").fire(forms::Evento::Click);
            testkit::pressKey(v, Qt::Key_Escape);
        });
        rango(v, "1", "3");
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.control("Impresora").Enabled());
    });
    // One prompt for each of the three sheets; a second run would have added its own.
    EXPECT_EQ(mensajes.prompts().size(), 3) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(trabajos(), (QList<Trabajo>{{Uno, Dos, Tres}}));
}

// Periodicity "600": the page windows go to the fixed layouts, laid out by their Formato methods.
TEST_F(Ejecucion, Model600PagesPrintInTheirFixedLayout) {
    // The last two characters of the window's name are the page number in the loose-sheet prompt,
    // here "01".
    const auto m600 = nuevoModelo(QStringLiteral("M600Pa01"), {{1, {}}, {2, {}}});
    m600->control("Text1", 1).setProp("Text", QStringLiteral("uno"));
    m600->control("Text1", 2).setProp("Text", QStringLiteral("dos"));
    trabajo110(QStringLiteral("600"), QStringLiteral("00001"), QString());
    libreria.trabajo.FormularioModelo = m600.get();
    libreria.trabajo.PaginasModelo = {nullptr, m600.get()};
    mensajes.answer(vbOK);
    abre([](Imprimir& v) {
        elige(v, "Papel", 0);
        imprime(v);
    });
    // For "600" the name and code come from the print window's boxes 2 and 1, not from a return,
    // since no return is sought.
    EXPECT_EQ(mensajes.prompts(), QStringList{"Introduzca modelo para: \rUNO, S.A.\r00001   Pag: 01"});
    EXPECT_EQ(m600->llamadas, QStringList{"Formato10"}) << "row 0, Nacional";
    ASSERT_EQ(grabadora->documents().size(), 1);
    const printer::RecordedPage& hoja = grabadora->documents().first().pages.first();
    ASSERT_EQ(hoja.texts.size(), 2);
    EXPECT_NEAR(hoja.texts[1].xMm(), 12, 0.001);
    EXPECT_NEAR(hoja.texts[1].yMm(), 24 - 12.7, 0.001);
    EXPECT_EQ(hoja.setup.paperHeight, 16843) << "297 mm";
    EXPECT_EQ(marcas().first(), u"00001/2T=");
}

// The administration chosen by its text in "Tipo de Impreso" prints its own layout, on loose sheets and on
// continuous paper.
TEST_F(Ejecucion, Model600PrintsTheLayoutOfTheAdministrationChosen) {
    const auto m600 = nuevoModelo(QStringLiteral("M600Pa01"), {{1, {}}});
    trabajo110(QStringLiteral("600"), QStringLiteral("00001"), QString());
    libreria.trabajo.FormularioModelo = m600.get();
    libreria.trabajo.PaginasModelo = {nullptr, m600.get()};
    // The layout depends on both the administration and the paper: Catalunya takes Formato2 on
    // loose sheets (papel 0) and Formato7 on continuous paper (papel 1).
    const struct {
        const char* administracion;
        int papel;
        const char* formato;
    } casos[] = {
        {"Junta de Castilla y León", 0, "Formato6"}, {"Generalitat de Catalunya", 0, "Formato2"},
        {"Generalitat de Catalunya", 1, "Formato7"}, {"Xunta de Galicia", 0, "Formato3"},
        {"Gobierno de La Rioja", 1, "Formato14"},
    };
    for (const auto& c : casos) {
        // All the cases share one page window, so the calls of the case before have to go.
        m600->llamadas.clear();
        mensajes.answer(vbOK);
        abre([&](Imprimir& v) {
            // The row is looked up by its text because its index is what the run hands to the
            // fixed layout. The assertion after the loop stops a name not in the list from
            // printing whichever row was selected.
            auto& lista = v.get<forms::ListBox>("List1", 2);
            for (int fila = 0; fila < lista.ListCount(); ++fila)
                if (lista.List(fila) == QString::fromUtf8(c.administracion)) lista.SetListIndex(fila);
            ASSERT_EQ(lista.Text(), QString::fromUtf8(c.administracion));
            elige(v, "Papel", c.papel);
            imprime(v);
        });
        EXPECT_EQ(m600->llamadas, QStringList{c.formato}) << c.administracion << " " << c.papel;
    }
}

// An error in the middle of a run is said; the pages printed before it go as the document, and the return
// whose page failed is not marked.
TEST_F(Ejecucion, AFailingPageEndsTheRunWithThePagesPrinted) {
    // A page puts out four texts, so the sixth falls on the page of 00002, after 00001 has been
    // printed and marked.
    grabadora->failAtText(6);
    ejecuta("1", "3");
    EXPECT_EQ(mensajes.messages().size(), 1) << "the error box";
    ASSERT_EQ(grabadora->documents().size(), 1);
    EXPECT_EQ(grabadora->documents().first().pages.first().textList(), Uno);
    // 00002/2T was marked before the run; it is the blank 00003/2T that shows the walk ended at
    // the error.
    EXPECT_EQ(marcas(), (QStringList{"00001/2T=I", "00001/3T=", "00002/2T=I", "00003/2T="}));
}

TEST_F(Ejecucion, AnEmptyFontSizePrintsInNine) {
    abre([this](Imprimir& v) {
        // The empty box reads as 0, which ImprimePagina replaces with 9, both for the font and in
        // the box itself. The box is checked inside the callback, while the window is still open.
        escribe(v, 9, "");
        rango(v, "1", "1");
        EXPECT_EQ(testkit::boxText(v, 9), u"9");
    });
    const printer::RecordedText& texto = grabadora->documents().first().pages.first().texts.first();
    EXPECT_EQ(texto.font.size, 9);
    EXPECT_EQ(texto.font.name, u"Courier New");
}

} // namespace
} // namespace tipral::prueba
