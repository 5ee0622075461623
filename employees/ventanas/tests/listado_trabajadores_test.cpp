/*
 * Checks the workers' listing at two levels. Most tests add workers and situations straight to the
 * tables, let LlenaListadoTrabajadores fill the work table for a set of criteria, and compare its
 * lines, so that selection, order and column contents show without a window. The last test opens
 * the listing window from the employee window and goes through its boxes, its range check and the
 * grid that shows the result. Text columns are compared exactly, blanks included.
 */
#include "employees/ventanas/listado_trabajador.h"

#include "empresa_obrant.h"

#include "store/schema/campos.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

namespace obrant::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

class ListadoTrabajadoresTest : public EmpresaObrant {
protected:
    // A worker and a situation with the fields the tests share; `mas` adds fields or gives others values.
    void trabajador(const char* codigo, const QString& apellido, const QString& afiliacion = {},
                    const QString& segundo = "Segundo", const QString& nombre = "Nombre",
                    const Campos& mas = {}) {
        // `insert` leaves a key that is already there alone, so starting from `mas` lets a test's
        // own values win over the shared ones; filled the other way round, they would be lost.
        Campos campos = mas;
        campos.insert({{F::campo0, codigo},
                       {F::campo1, apellido},
                       {F::campo2, segundo},
                       {F::campo3, nombre},
                       {F::campo5, QString("NIF") + codigo},
                       {F::campo6, "31"},
                       {F::campo7, afiliacion},
                       {F::campo8, "07"},
                       {F::campo9, "CL"},
                       {F::campo10, "Mayor"},
                       {F::campo11, "4"},
                       {F::campo15, "Tafalla"},
                       {F::campo89, "01"}});
        anade(ranuras::TrabajadoresFijo, campos);
    }
    void situacion(const char* codigo, const char* numero, const char* inicio, const char* centro,
                   const char* seccion, const char* baja = nullptr, const Campos& mas = {}) {
        Campos campos = mas;
        // Fields 3 and 5 both take `inicio` unless `mas` says otherwise; a test that must tell
        // them apart gives field 5 its own date. Without `baja` the leaving date is Null, a
        // situation still running.
        campos.insert({{V::campo0, codigo},
                       {V::campo1, numero},
                       {V::campo3, rt::DateValue(inicio)},
                       {V::campo5, rt::DateValue(inicio)},
                       {V::campo6, baja ? rt::Variant(rt::DateValue(baja)) : rt::Variant(rt::Null)},
                       {V::campo10, "0000042"},
                       {V::campo49, centro},
                       {V::campo51, seccion}});
        anade(ranuras::TrabajadoresVar, campos);
    }
    // The listing's lines as the work table holds them, their first `columnas` columns.
    std::vector<QStringList> lineas(const CriteriosListado& c, int columnas,
                                    rt::Date hoy = rt::DateSerial(2001, 6, 30)) {
        // `hoy` is passed in, 30/06/01 by default, so the lines for workers still employed do not
        // depend on the day the tests run.
        const int n = LlenaListadoTrabajadores(sesion(), c, hoy);
        auto listado = sesion().MiBD->OpenRecordset("ListadosNOM", dao::dbOpenTable);
        std::vector<QStringList> todas;
        for (; !listado->Eof(); listado->MoveNext()) {
            QStringList linea;
            for (int i = 0; i < columnas; ++i) linea << listado->value(i).toString();
            todas.push_back(linea);
        }
        // The count returned must match the rows in the table. As tests call this several times,
        // it also shows that a new listing replaces the lines of the one before.
        EXPECT_EQ(n, int(todas.size()));
        return todas;
    }
    // The default ranges take in the centres and sections used here, and the switches keep the
    // values a new CriteriosListado has.
    static CriteriosListado criterios(const char* centroDesde = "001", const char* centroHasta = "999",
                                      const char* seccionDesde = "001", const char* seccionHasta = "999") {
        CriteriosListado c;
        c.centroDesde = centroDesde;
        c.centroHasta = centroHasta;
        c.seccionDesde = seccionDesde;
        c.seccionHasta = seccionHasta;
        return c;
    }
};

// Worker 3's section is empty text, which sorts before "001" and falls below a range that starts
// there. The worker's name parts have 20, 19 and 15 letters, 56 with the two blanks between them,
// so the cut to 53 takes off three.
TEST_F(ListadoTrabajadoresTest, TheFixedDataListAWorkerByTheSituationThatStartsLast) {
    trabajador("00001", "Arana", "12345678");
    situacion("00001", "001", "01/01/01", "001", "001");
    situacion("00001", "002", "01/03/01", "002", "001");
    trabajador("00002", "Zubia");
    situacion("00002", "001", "01/02/01", "001", "002");
    situacion("00002", "002", "01/02/01", "001", "001");
    trabajador("00003", "Etxeberriaetxeberria", {}, "Goikoetxeagoikoetxe", "Maria Inmaculad");
    situacion("00003", "001", "01/02/01", "001", "");

    EXPECT_EQ(lineas(criterios("001", "001"), 1), (std::vector<QStringList>{{"00003"}, {"00002"}, {"00002"}}))
        << "by section, none first; worker 1 starts last in centre 002; worker 2's two situations start on "
           "one "
           "day";
    const auto todas = lineas(criterios("001", "002"), 8);
    // The fourth line is read next, so the test stops here if there are fewer. That line is worker
    // 1, listed in centre 002 after the three lines of centre 001; the blanks at the end of the
    // address are the separators of floor and door fields left empty.
    ASSERT_EQ(todas.size(), 4u);
    EXPECT_EQ(todas[3], (QStringList{"00001", "Arana Segundo Nombre", "31 12345678 07", "NIF00001",
                                     "CL Mayor 4     ", "Tafalla", "", "01"}));
    EXPECT_EQ(lineas(criterios("001", "002", "001", "001"), 1),
              (std::vector<QStringList>{{"00002"}, {"00001"}}))
        << "a section range leaves out a situation without section";
    EXPECT_EQ(lineas(criterios("001", "001"), 2).front()[1].size(), 53) << "a long name is cut";
}

TEST_F(ListadoTrabajadoresTest, TheSituationDataListEverySituationNamingTheWorkerOnce) {
    trabajador("00001", "Arana");
    situacion("00001", "001", "01/01/01", "001", "001", "31/03/01");
    situacion("00001", "002", "01/04/01", "001", "001", "30/06/01");
    situacion("00001", "003", "01/07/01", "001", "002");
    trabajador("00002", "Barrena");
    situacion("00002", "001", "03/03/01", "001", "001", "29/06/01");
    CriteriosListado c = criterios();
    // The lines go by section first. Number and name are left blank when the line before belongs
    // to the same worker, so Arana's second line has none, while the one in section 002 names her
    // again because Barrena comes between.
    c.variables = true;
    EXPECT_EQ(lineas(c, 4),
              (std::vector<QStringList>{{"00001", "Arana Segundo Nombre", "01/01/01", "31/03/01"},
                                        {"", "", "01/04/01", "30/06/01"},
                                        {"00002", "Barrena Segundo Nombre", "03/03/01", "29/06/01"},
                                        {"00001", "Arana Segundo Nombre", "01/07/01", ""}}));
    // With today at 30/06/01, leaving on 31/03/01 or 29/06/01 drops a situation and leaving on
    // 30/06/01 keeps it. Barrena is gone, so Arana's two lines are neighbours and the second is
    // blank although its section is another.
    c.enAlta = true;
    EXPECT_EQ(lineas(c, 3),
              (std::vector<QStringList>{{"00001", "Arana Segundo Nombre", "01/04/01"}, {"", "", "01/07/01"}}))
        << "leaving today or later, or not at all";
    c.enAlta = false;
    c.porSecciones = true;
    c.porNumero = true;
    EXPECT_EQ(lineas(c, 1), (std::vector<QStringList>{{"00001"}, {""}, {"00002"}, {"00001"}}));
}

// Every field read holds a value of its own, so a column that took another's field would show.
TEST_F(ListadoTrabajadoresTest, EachColumnShowsItsOwnField) {
    trabajador("00001", "Arana", "12345678", "Segundo", "Nombre",
               {{F::campo12, "B"}, {F::campo13, "2"}, {F::campo14, "D"}, {F::campo18, "948123456"}});
    // Field 3 stays at 01/01/01 while field 5 becomes 15/01/01; the listing must show the latter
    // as the start.
    situacion("00001", "001", "01/01/01", "001", "001", "30/06/01",
              {{V::campo5, rt::DateValue("15/01/01")},
               {V::campo9, "0017"},
               {V::campo12, "05"},
               {V::campo14, "ADMINISTRATIVO"},
               {V::campo17, "03"}});
    EXPECT_EQ(lineas(criterios(), 8),
              (std::vector<QStringList>{{"00001", "Arana Segundo Nombre", "31 12345678 07", "NIF00001",
                                         "CL Mayor 4  B  2 D", "Tafalla", "948123456", "01"}}));
    CriteriosListado c = criterios();
    c.variables = true;
    EXPECT_EQ(lineas(c, 9),
              (std::vector<QStringList>{{"00001", "Arana Segundo Nombre", "15/01/01", "30/06/01", "0017",
                                         "0000042", "05", "ADMINISTRATIVO", "03"}}));
}

TEST_F(ListadoTrabajadoresTest, ThePrintButtonChecksTheRangesAndShowsTheListingInTheGrid) {
    trabajador("00001", "Arana");
    situacion("00001", "001", "01/01/01", "001", "002");
    anade(ranuras::Centros, {{0, "005"}, {1, "Oficina"}});
    QStringList vistas;
    // This stands in for the user: it is set up before the window opens and runs while the window
    // is shown modally from the "Pendientes" button.
    forms::InterceptModal usuario([&](forms::Ventana& w) {
        EXPECT_EQ(w.Name(), "ListadoTrabajador");
        EXPECT_EQ(forms::layoutFaults(w), QStringList());
        if (const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS"); !carpeta.isEmpty())
            w.grab().save(carpeta + "/listado_trabajador.png");
        for (int i : {0, 2, 4, 6}) EXPECT_TRUE(w.get<forms::OptionButton>("Option1", i).Value()) << i;
        // Codes and names alternate: 0 and 1 for the first centre, 2 and 3 for the last, 4 to 7
        // the same for sections. Centre 005, added above, makes the two centre ends differ.
        for (int i = 0; i <= 7; ++i) vistas << testkit::boxText(w, i);

        testkit::setBox(w, 0, "10");
        testkit::setBox(w, 2, "5");
        // Moving the focus to the button makes the box being typed in be left, which completes
        // "10" to "010" and looks up its name.
        w.control("Impresora").SetFocus();
        EXPECT_EQ(testkit::boxText(w, 0), "010");
        EXPECT_EQ(testkit::boxText(w, 1), "") << "a centre that does not exist has no name";
        // The first centre, 10, is above the last, 5, so a message comes up instead of the grid
        // and the focus returns to the first box.
        testkit::press(w, "Impresora");
        EXPECT_EQ(mensajes.prompts().last(), "El código de Centro inicial no puede ser mayor que el final");
        EXPECT_EQ(w.ActiveControl(), &w.control("Text1", 0));

        // The first centre and section are emptied, and printing must put the lowest codes back
        // before it reads the ranges. Centre 001 with section 002 is then within them.
        testkit::setBox(w, 0, "");
        testkit::setBox(w, 4, "");
        QString titulo;
        std::vector<QStringList> filas;
        forms::InterceptModal rejilla([&](forms::Ventana& g) {
            titulo = g.get<forms::Panel>("Titulo").Caption();
            EXPECT_EQ(g.windowTitle(), titulo);
            EXPECT_EQ(forms::layoutFaults(g), QStringList());
            if (const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS"); !carpeta.isEmpty())
                g.grab().save(carpeta + "/listado_trabajador_rejilla.png");
            auto& grid = g.get<forms::DataGrid>("DBGrid1");
            for (int r = 0; r < grid.RowCount(); ++r)
                filas.push_back({grid.CellText(r, 0), grid.CellText(r, 1)});
        });
        testkit::press(w, "Impresora");
        EXPECT_EQ(testkit::boxText(w, 0), "001") << "an empty bound is filled again";
        EXPECT_EQ(testkit::boxText(w, 4), "001");
        EXPECT_TRUE(titulo.startsWith("Listado de Trabajadores (Fijos)")) << titulo.toStdString();
        EXPECT_EQ(filas, (std::vector<QStringList>{{"00001", "Arana Segundo Nombre"}}));
    });
    auto v = abre();
    testkit::press(*v, "Pendientes");
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_EQ(vistas, (QStringList{"001", "Taller", "005", "Oficina", "001", "Montaje", "002", "Pintura"}))
        << "the lowest and highest codes with their names";
}

} // namespace
} // namespace obrant::prueba
