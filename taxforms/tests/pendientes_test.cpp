/*
 * Runs the pending-returns list end to end: the fixtures fill return tables, MuestraPendientes
 * builds one row per company in the PendientesMensual work table, and DbGridPendientes shows them
 * modally. Because a modal window blocks its caller, the checks on it run inside InterceptModal
 * callbacks, and what they collect is compared once the call has returned. The work table is
 * emptied when the list closes, so its rows have to be read while the window is open. Later
 * fixtures skip the build, fill the work table directly and check the pages that the grid's print
 * button produces.
 */
#include "taxforms/cls_fiscarn.h"
#include "taxforms/db_grid_pendientes.h"
#include "taxforms/muestra_pendientes.h"
#include "taxforms/relaciones.h"
#include "taxforms/ventanas_fiscarn.h"

#include "entorno_fiscarn.h"

#include "general/ui/lista_impresoras.h"
#include "store/schema/ranuras.h"
#include "testkit/failing_table.h"
#include "testkit/window_actions.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"
#include "session/module_library.h"

#include <QTest>

namespace fiscarn::prueba {
namespace {

QStringList columna(const forms::DataGrid& grid, int col) {
    QStringList valores;
    for (int r = 0; r < grid.RowCount(); ++r) valores << grid.CellText(r, col);
    return valores;
}

// A work-table row: code, name and the cells given by field number.
QStringList fila(const QString& codigo, const QString& nombre, std::map<int, QString> celdas = {}) {
    // Code comes first here, although the work table stores the name in campo0 and the code in
    // campo1. Rows given to addRows keep the table's order, so the two layouts must not be mixed.
    QStringList f{codigo, nombre};
    // Fields 2 to 13 complete the 14 cells. The map is taken by value because operator[] inserts
    // an empty string for each field the caller left out: {{6, "IMPRESO"}} gives eleven empty
    // cells and one mark.
    for (int c = 2; c < 14; ++c) f << celdas[c];
    return f;
}

class Pendientes : public EntornoFiscarn {
protected:
    // The list works from the form in FormularioModelo, so it is set before a test can open one.
    // The address stays valid for the whole test because resumen is a member of the fixture.
    Pendientes() { modulo().FormularioModelo = &resumen; }

    // The list of the table in `slot` under a periodicity; `usuario` acts on the grid window.
    void muestra(const QString& periodicidad, std::int16_t slot,
                 const std::function<void(DbGridPendientes&)>& usuario = {}) {
        modulo().Periodicidad = periodicidad;
        // The interceptor has to exist before MuestraPendientes runs, since the window opens and
        // closes within that call. The reference cast throws if some other window opens, so this
        // helper suits only tests in which the list is the single modal window.
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            if (usuario) usuario(dynamic_cast<DbGridPendientes&>(v));
        });
        MuestraPendientes(modulo(), slot);
    }

    forms::Ventana resumen{"M190PA01"};
};

// A null state gives EXISTE and "I" gives IMPRESO; the monthly layouts shorten them to EXI and
// IMP. The period picks the column: quarter 3T goes to 3 + 1 = 4 and month 11 to 11 + 1 = 12,
// while an annual return goes to column 6. In the mixed layout a quarter lands on its last month,
// so 2T is column 3 * 2 + 1 = 7 (JUN), marked E2T to tell it from a monthly return.
TEST_F(Pendientes, OneRowPerCompanyWithTheMarksOfItsPeriods) {
    const struct {
        const char* periodicidad;
        const char* tabla;
        std::int16_t slot;
        testkit::Rows declaraciones;
        std::vector<QStringList> filas;
        std::vector<std::pair<int, QString>> captions; // column, caption
    } casos[] = {
        {"Anual",
         "C190",
         ranuras::C190,
         {{rt::Null, "00001"}, {"I", "00002"}},
         {fila("00002", "Almacenes Ruiz", {{6, "IMPRESO"}}),
          fila("00001", "Zapatería Bernal", {{6, "EXISTE"}})},
         {{2, "1º TRIMEST."}, {6, "ANUAL"}, {7, ""}}},
        {"Trimestral",
         "M110",
         ranuras::M110,
         {{rt::Null, "00001", "", "3T"}, {"I", "00001", "", "1T"}},
         {fila("00001", "Zapatería Bernal", {{2, "IMPRESO"}, {4, "EXISTE"}})},
         {{4, "3º TRIMEST."}}},
        {"Mensual",
         "M111",
         ranuras::M111,
         {{"I", "00002", "", "11"}, {rt::Null, "00002", "", "2"}},
         {fila("00002", "Almacenes Ruiz", {{3, "EXI"}, {12, "IMP"}})},
         {{12, "NOV"}, {13, "DIC"}}},
        {"TrimestralMensual",
         "M111",
         ranuras::M111,
         {{rt::Null, "00001", "", "2T"}, {"I", "00001", "", "5"}},
         {fila("00001", "Zapatería Bernal", {{6, "IMP"}, {7, "E2T"}})},
         {{6, "MAY"}, {7, "JUN"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodicidad);
        declaraciones(c.tabla, c.declaraciones);
        std::vector<QStringList> vistas;
        muestra(c.periodicidad, c.slot, [&](DbGridPendientes& v) {
            // The title names form 190 for the M110 and M111 tables too, because FormularioModelo
            // stays on the same window while only the slot changes.
            EXPECT_EQ(v.titulo(), "Relación de empresas,  Modelo 190     05/03/2001");
            auto& grid = v.grid();
            for (int r = 0; r < grid.RowCount(); ++r) {
                // The grid shows the name in column 0 and the code in column 1; they are swapped
                // here so that the row compares with fila.
                QStringList f{grid.CellText(r, 1), grid.CellText(r, 0)};
                for (int k = 2; k < 14; ++k) f << grid.CellText(r, k);
                vistas.push_back(f);
            }
            EXPECT_EQ(grid.ColumnCaption(0), "NOMBRE O RAZON SOCIAL");
            for (const auto& [col, caption] : c.captions) EXPECT_EQ(grid.ColumnCaption(col), caption);
            int otras = 0;
            for (int k = 1; k < 14; ++k) otras += grid.ColumnWidth(k);
            // The name column takes whatever width the other thirteen leave, so the columns fill
            // the grid exactly in each periodicity.
            EXPECT_EQ(grid.ColumnWidth(0), grid.Width() - otras);
            EXPECT_EQ(grid.Width(), 9600);
        });
        // Compared outside the callback, so a list that never opens fails as well: vistas would
        // still be empty. The expected order is by name, which puts 00002 before 00001.
        EXPECT_EQ(vistas, c.filas);
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Until the form-190 windows are built, a stand-in for the payee window offers the summary's pending button.
TEST_F(Pendientes, TheEntryOpensTheListFromTheFormWindowsPendingButton) {
    const SustituyeVentana m190("M190MA01", [](ModuloFiscarn& m) {
        forms::Ventana suplente("M190PA01");
        suplente.add({forms::Tipo::CommandButton, "Pendientes", -1, 100, 100, 516, 516});
        // The handler captures the local window and m by reference. That holds because the click
        // arrives while showModal is still running, and FormularioModelo points at the same local
        // window for just as long.
        suplente.on("Pendientes", forms::Evento::Click, [&](forms::EventArgs&) {
            m.Periodicidad = "Anual";
            m.FormularioModelo = &suplente;
            MuestraPendientes(m, ranuras::C190);
        });
        forms::showModal(suplente);
    });
    declaraciones("C190", {{rt::Null, "00001"}, {"I", "00002"}});
    QStringList vistas;
    // This callback is entered twice, one call inside the other: pressing Pendientes on the
    // summary opens the list before press returns. The name is stored first, so vistas lists the
    // outer window ahead of the inner one.
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        vistas << v.Name();
        if (v.Name() == "M190PA01") return testkit::press(v, "Pendientes");
        EXPECT_EQ(columna(dynamic_cast<DbGridPendientes&>(v).grid(), 6), (QStringList{"IMPRESO", "EXISTE"}));
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
    auto fiscarn = com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId);
    auto llamada = com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    llamada->setFecha(rt::DateSerial(2001, 3, 5));
    llamada->setAnioPrograma(QStringLiteral("01"));
    session::RecordsetArray MiT = modulo().sesion.MiT;
    // The name passed differs in case from the one the substitute was registered under. The check
    // on vistas therefore also covers a lookup that ignores case.
    fiscarn->Carga_Modelo("M190Ma01", tribel, modulo().sesion.MiBE, MiT, llamada);
    EXPECT_EQ(vistas, (QStringList{"M190PA01", "DbGridPendientes"}));
    EXPECT_TRUE(trabajo().empty()) << "Escape empties the work table";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The mend: the work table was the shared tax-forms database's, so another terminal's list, which empties it
// as its window closes, emptied this one's on screen, and this one's exit emptied the other's. The entry
// puts the library's slot on this terminal's own table, whatever the main program opened there.
TEST_F(Pendientes, AnotherTerminalsListLeavesThisOneAlone) {
    std::vector<QStringList> enPantalla;
    // The substitute opens the list straight away, without showing its own window. The interceptor
    // is created inside it, so the other terminal's changes happen while this list is on screen.
    const SustituyeVentana m190("M190MA01", [&](ModuloFiscarn& m) {
        m.Periodicidad = "Anual";
        forms::Ventana suplente("M190PA01");
        m.FormularioModelo = &suplente;
        forms::InterceptModal lista([&](forms::Ventana& v) {
            // Another terminal closes its list, then builds the next one, in the shared database.
            tribel->Execute("DELETE * FROM PendientesMensual");
            tribel->Execute(
                "INSERT INTO PendientesMensual (campo0, campo1) VALUES ('Otra terminal', '00009')");
            // Read after the shared table has been changed and before Escape. Had the list been
            // built in the shared table, this would return the row for 00009 instead of the two
            // companies.
            enPantalla = testkit::rowsOf(*m.RsPendientes, 2);
            testkit::pressKey(v, Qt::Key_Escape);
        });
        MuestraPendientes(m, ranuras::C190);
    });
    declaraciones("C190", {{rt::Null, "00001"}, {"I", "00002"}});
    session::RecordsetArray MiT = modulo().sesion.MiT;
    // The slot is deliberately handed over holding the shared database's table, the very one the
    // callback empties. The entry has to replace it for the list to survive.
    MiT[ranuras::PendientesMensual] = tribel->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    MiT[ranuras::PendientesMensual]->setIndex("Icampo1");
    auto llamada = com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    llamada->setAnioPrograma(QStringLiteral("01"));
    com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId)
        ->Carga_Modelo("M190Ma01", tribel, modulo().sesion.MiBE, MiT, llamada);
    EXPECT_EQ(enPantalla,
              (std::vector<QStringList>{{"Almacenes Ruiz", "00002"}, {"Zapatería Bernal", "00001"}}));
    // A new recordset reads the shared table as it stands after the list has closed, which shows
    // that emptying on exit did not reach it.
    const auto compartida = tribel->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    EXPECT_EQ(testkit::rowsOf(*compartida, 2), (std::vector<QStringList>{{"Otra terminal", "00009"}}))
        << "the other terminal's list stays";
    EXPECT_TRUE(trabajo().empty()) << "this terminal's list is emptied as it closes";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(Pendientes, AnEmptyReturnTableIsToldAndLeavesTheWorkTable) {
    // The leftover row is a probe: it survives only if the check for an empty return table comes
    // before the step that empties the work table.
    testkit::addRows(*pendientes, "PendientesMensual", {{"Otra lista", "00009"}});
    int vistas = 0;
    muestra("Anual", ranuras::C190, [&](DbGridPendientes&) { ++vistas; });
    EXPECT_EQ(vistas, 0);
    EXPECT_EQ(trabajo(), std::vector<QStringList>{fila("00009", "Otra lista")});
    EXPECT_EQ(mensajes.prompts(), QStringList{"No hay declaraciones de este modelo."});
}

// A build stopped half-way leaves rows behind: the next list starts by emptying the table.
TEST_F(Pendientes, AListStoppedHalfWayLeavesNothingForTheNextOne) {
    declaraciones("C190", {{rt::Null, "00001"}, {"I", "00002"}});
    int vistas = 0;
    {
        // The inserting of company 00002 fails while this object lives. The enclosing block ends
        // its life before the second build, which must succeed on the same data.
        const testkit::FailingTable falla(pendientes->Name(), "PendientesMensual", "INSERT",
                                          "NEW.campo1 = '00002'");
        // The answer is queued beforehand because the message appears inside the call to muestra.
        mensajes.answer(forms::vbOK);
        muestra("Anual", ranuras::C190, [&](DbGridPendientes&) { ++vistas; });
    }
    EXPECT_EQ(vistas, 0) << "a failed build shows no list";
    ASSERT_EQ(mensajes.prompts().size(), 1) << "the failure is told";
    // Rows are written one by one and are not rolled back: 00001 went in before 00002 failed, and
    // it is still there.
    EXPECT_EQ(trabajo(), std::vector<QStringList>{fila("00001", "Zapatería Bernal", {{6, "EXISTE"}})});

    std::vector<QStringList> filas;
    muestra("Anual", ranuras::C190, [&](DbGridPendientes&) {
        ++vistas;
        // Taken inside the callback, since closing the list empties the table. The rows come in
        // code order here, unlike the grid, which sorts by name.
        filas = trabajo();
    });
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(filas, (std::vector<QStringList>{fila("00001", "Zapatería Bernal", {{6, "EXISTE"}}),
                                               fila("00002", "Almacenes Ruiz", {{6, "IMPRESO"}})}));
}

TEST_F(Pendientes, TheOrderOptionsAndEscapeEmptyingTheWorkTable) {
    declaraciones("C190", {{rt::Null, "00001"}, {"I", "00002"}, {"I", "00003"}});
    muestra("Anual", ranuras::C190, [&](DbGridPendientes& v) {
        auto& grid = v.grid();
        EXPECT_TRUE(v.get<forms::OptionButton>("Nombre").Value()) << "by name on activation";
        // Companies 00002 and 00003 share a name, so only the code decides between them; 00001 has
        // the last name and closes the list.
        EXPECT_EQ(columna(grid, 1), (QStringList{"00002", "00003", "00001"})) << "equal names by code";
        v.get<forms::OptionButton>("Codigo").SetValue(true);
        EXPECT_EQ(columna(grid, 1), (QStringList{"00001", "00002", "00003"}));
        v.get<forms::OptionButton>("Nombre").SetValue(true);
        EXPECT_EQ(columna(grid, 1), (QStringList{"00002", "00003", "00001"}));
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_A);
        EXPECT_EQ(grid.CellText(0, 0), "Almacenes Ruiz") << "typing edits nothing";
        EXPECT_EQ(trabajo().size(), 3u);
        // The key goes to the grid, which has the focus, and not to the window. Escape must close
        // the list from there too.
        QTest::keyClick(&grid, Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
    EXPECT_TRUE(trabajo().empty()) << "leaving the list empties the work table";
}

TEST_F(Pendientes, ThePrintButtonOpensTheRangeWindowForCompanies) {
    declaraciones("C190", {{rt::Null, "00001"}});
    QStringList abiertas;
    modulo().Periodicidad = "Anual";
    // The interceptor is set up by hand because muestra casts each window to DbGridPendientes, and
    // the range window would fail that cast. Pressing Impresora enters this callback again for
    // Relaciones; Salir is pressed after that inner window is done.
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        abiertas << v.Name();
        if (v.Name() == "DbGridPendientes") {
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
            return;
        }
        EXPECT_EQ(v.Caption(), "Relación de empresas,  Modelo 190     05/03/2001");
        EXPECT_EQ(v.get<forms::Label>("Label1", 0).Caption(), "Empresas");
        for (int i : {1, 3}) {
            EXPECT_EQ(v.get<forms::TextBox>("Text1", i).MaxLength(), 5);
            EXPECT_EQ(v.control("Text1", i).Width(), 1000);
        }
    });
    MuestraPendientes(modulo(), ranuras::C190);
    EXPECT_EQ(abiertas, (QStringList{"DbGridPendientes", "Relaciones"}));
}

// A listing of a form's records: the listing window fills the work table, hides the order options and shows
// the grid; its print button prints the whole listing with the listing window's printer, font and paper.
class ListadoDirecto : public EntornoFiscarn {
protected:
    // The 58 rows are one more than a page of 57 holds, which forces a second page with a single
    // row. Numbers are padded with zeros so that text order equals numeric order: "Perceptor 09"
    // sorts before "Perceptor 10".
    explicit ListadoDirecto(const QString& modo = "    ") : EntornoFiscarn("66", modo) {
        listado.add({forms::Tipo::ListBox, "List1", 0, 0, 0, 2000, 1000});
        listado.add({forms::Tipo::ListBox, "List1", 1, 0, 1000, 2000, 1000});
        listado.add({forms::Tipo::OptionButton, "Papel", 0, 2000, 0, 1500, 300, "&Hojas sueltas"});
        listado.add({forms::Tipo::OptionButton, "Papel", 1, 2000, 300, 1500, 300, "&Papel continuo"});
        general::LlenaListaImpresoras(listado.get<forms::ListBox>("List1", 0), "Otra impresora",
                                      "Impresora de pruebas");
        auto& fuentes = listado.get<forms::ListBox>("List1", 1);
        fuentes.AddItem("Courier New");
        fuentes.SetListIndex(0);
        // Continuous paper is chosen so that printing does not stop to ask for a sheet; the test
        // checks that no prompt came.
        listado.get<forms::OptionButton>("Papel", 1).SetValue(true);
        modulo().FormularioModelo = &listado;
        testkit::Rows filas;
        for (int i = 1; i <= 58; ++i)
            filas.push_back({QString("Perceptor %1").arg(i, 2, 10, QChar(u'0')),
                             QString("%1").arg(i, 5, 10, QChar(u'0'))});
        testkit::addRows(*pendientes, "PendientesMensual", filas);
    }

    void imprime() {
        modulo().RsPendientes = modulo().sesion.MiT[ranuras::PendientesMensual]->Clone();
        // In DAO a clone of a table recordset does not take over the Index setting, so it has to
        // be set again on the clone.
        modulo().RsPendientes->setIndex("Icampo1");
        DbGridPendientes ventana(modulo());
        ventana.Load();
        ventana.ocultaOrden();
        ventana.setTitulo("Relación de Perceptores. Modelo 190     05/03/2001");
        ventana.data().SetRecordset(modulo().RsPendientes);
        auto& grid = ventana.grid();
        grid.SetColumnCaption(0, "NOMBRE");
        grid.SetColumnWidth(0, 3000);
        grid.SetColumnCaption(1, "CODIGO");
        grid.SetColumnWidth(1, 1000);
        // Only the first two columns belong to this listing. The others get blank captions, and
        // the expected pages hold no text from them.
        for (int k = 2; k < grid.ColumnCount(); ++k) grid.SetColumnCaption(k, "");
        forms::InterceptModal intercepta([](forms::Ventana& v) { testkit::press(v, "Impresora"); });
        forms::showModal(ventana);
    }

    forms::Ventana listado{"ImprMant"};
};

TEST_F(ListadoDirecto, SixtySixLinesHoldFiftySevenRowsAPage) {
    imprime();
    const auto hojas = paginas();
    ASSERT_EQ(hojas.size(), 2u);
    EXPECT_EQ(hojas[0].first(), "Relación de Perceptores. Modelo 190     05/03/2001");
    // One title, two column captions, two cells for each of the 57 rows and the page number: 1 + 2
    // + 114 + 1 = 118 texts.
    EXPECT_EQ(hojas[0].size(), 1 + 2 + 57 * 2 + 1);
    EXPECT_TRUE(hojas[0].contains("Perceptor 57"));
    EXPECT_EQ(hojas[0].last(), "Página 1");
    EXPECT_EQ(hojas[1], (QStringList{"Relación de Perceptores. Modelo 190     05/03/2001", "NOMBRE", "CODIGO",
                                     "Perceptor 58", "00058", "Página 2"}));
    const auto& pagina = impresora->documents().back().pages.front();
    EXPECT_EQ(pagina.setup.paperHeight, 15822);
    EXPECT_EQ(pagina.setup.paperWidth, 11512);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << "continuous paper asks for no sheet";
}

class ListadoModoTresDiez : public ListadoDirecto {
protected:
    ListadoModoTresDiez() : ListadoDirecto("3.10") {}
};

TEST_F(ListadoModoTresDiez, ThePrinterModeThreeTenLeavesThePaperSizeAlone) {
    imprime();
    const auto& pagina = impresora->documents().back().pages.front();
    // The height must equal that of a default PageSetup, meaning that nothing set it. The 58 rows
    // still take two pages, so the page break does not depend on the paper size being set.
    EXPECT_EQ(pagina.setup.paperHeight, printer::PageSetup{}.paperHeight);
    EXPECT_EQ(paginas().size(), 2u);
}

} // namespace
} // namespace fiscarn::prueba
