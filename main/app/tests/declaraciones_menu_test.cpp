// Returns 110 and 111, in each layout, kept from the "Hacienda" menu with the real tax-forms library, for
// company 7 created from the menu in 2002, every button of their bars pressed, with the working date moved
// to January 2003 as an adviser files the returns of the year before.
#include "empresa_creada.h"

#include "main/app/menu_table.h"
#include "store/schema/database_files.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDir>
#include <QFile>

namespace app::prueba {
namespace {

using testkit::boxText;
using testkit::press;

// Fixture that creates and chooses company 7, stores one person's twelve months of figures in the
// tax-forms database and then moves the working date to the next year. The tests work each
// return's window in an InterceptModal callback, then read the saved returns through `tributos`
// and compare all the messages in order.
class MenuDeclaraciones : public ProgramaInstalado {
protected:
    MenuDeclaraciones()
        : ProgramaInstalado(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn", "Consultas", "Impresion"}) {
        creaEmpresa();
        eligeEmpresa();
        // This is the tests' own connection to the chosen company's tax-forms database, used to
        // store the figures the windows extract and to read back what they save.
        tributos =
            dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::TaxForms));
        std::map<int, rt::Variant> perceptor{
            {0, "00007"}, {1, "12345678Z"},       {2, "2002"}, {3, "A"}, {4, "01"},
            {5, "1"},     {6, "PÉREZ LÓPEZ, ANA"}};
        // Each month takes six fields from field 7 on: January uses 7 and 8, December 73 and 74.
        // With the same 100000 and 15000 every month, a monthly return must show those figures and
        // a quarterly one 300000 and 45000.
        for (int mes = 0; mes < 12; ++mes) {
            perceptor[7 + 6 * mes] = "100000";
            perceptor[8 + 6 * mes] = "15000";
        }
        testkit::addRows(*tributos, "Man190", {testkit::rowWith(101, perceptor)});
        // The outside programs: a calculator, and the tax agency's program, which takes the input.
        sys::setProgramCommand(sys::Programa::Calculadora, "true");
        // The command `true` ends at once with success, so the buttons can start a program without
        // any real one opening.
        sys::setProgramCommand(sys::Programa::Modelo110, "true");
        // The date is moved last, when the company and its figures of 2002 are in place. The
        // windows must therefore propose 2002 from the database in use and not the year of the
        // working date.
        sesion.FechaTrabajo = rt::DateSerial(2003, 1, 20);
    }

    // What a save of company 7's return says.
    QString grabada(const char* modelo, const char* periodo) const {
        // The base's method is named in full because this one hides it. For "Modelo 110" and "1T"
        // the text passed on ends in "ejercicio 2002, periodo 1T".
        return ProgramaInstalado::grabada(
            QStringLiteral("el %1 de la empresa 00007 (Talleres Zubiri, S.L.), ejercicio 2002, periodo %2")
                .arg(QString::fromUtf8(modelo), periodo));
    }

    // The table is opened anew at each call, so it shows what the windows have saved by then.
    // Seven columns cover the mark, the return's key and its first three figures; a larger
    // `campos` reaches the totals.
    std::vector<QStringList> declaraciones(const QString& tabla, int campos = 7) {
        auto rs = tributos->OpenRecordset(tabla, dao::dbOpenTable);
        return testkit::rowsOf(*rs, campos);
    }

    std::shared_ptr<dao::Database> tributos;
};

TEST_F(MenuDeclaraciones, ReturnsAreKeptFromTheMenu) {
    // A single recording printer, also the default one, stands in for the system's printers while
    // the test runs.
    const printer::PrintersOverride impresoras({std::make_shared<printer::RecordingPrinter>()}, 0);
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        // The list and the print dialog are opened by buttons of the return's window and come
        // through this same callback; they are noted and left.
        if (v.Name() == u"DbGridListaPen" || v.Name() == u"Imprimir") return;
        const bool trimestral = v.Name() == u"M110Pa01";
        // Going into box 5 leaves the company box, and that is what fills in the year and the
        // company's name.
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        EXPECT_EQ(boxText(v, 5), "2002") << "the year of the tax-forms database in use";
        EXPECT_EQ(boxText(v, 8), "Talleres Zubiri, S.L.");
        // The period has to be typed before box 19 is entered, since entering it extracts the
        // figures. Period 1 adds up three months in model 110, 3 x 15000 = 45000, and one month in
        // model 111.
        testkit::typeInto(v, 6, "1");
        testkit::enterBox(v, 19);
        EXPECT_EQ(boxText(v, 43), trimestral ? "45000" : "15000") << "summed as it is extracted";
        EXPECT_EQ(boxText(v, 47), trimestral ? "45000" : "15000");
        press(v, "Automatico");
        press(v, "Automatico");
        press(v, "Mantenimiento");
        press(v, "Calculadora");
        // None of the buttons pressed since the extraction may change the figures.
        EXPECT_EQ(boxText(v, 43), trimestral ? "45000" : "15000");
        // Saving empties the window, so each later return starts again from the company box.
        press(v, "Grabar");
        EXPECT_EQ(boxText(v, 4), "");
        press(v, "Pendientes");
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        testkit::typeInto(v, 6, "2");
        testkit::enterBox(v, 19);
        // The cancelled return leaves no message of a save. The same period is then typed again
        // and kept.
        press(v, "Cancela");
        EXPECT_EQ(boxText(v, 6), "");
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        testkit::typeInto(v, 6, "2");
        testkit::enterBox(v, 19);
        // "Laser" saves the return by itself: its message for 2T comes without "Grabar", and the
        // stored row carries the mark "I". In model 111 period 2 is saved with "Grabar" and its
        // mark stays empty.
        if (trimestral) {
            press(v, "Laser");
            press(v, "VerErrorLaser");
        } else {
            press(v, "Grabar");
        }
        // 2003 has no tax-forms database: nothing of 2002 fills its return.
        testkit::typeInto(v, 4, "7");
        // Entering the year box proposes 2002, which the year typed next replaces.
        testkit::enterBox(v, 5);
        testkit::typeInto(v, 5, "2003");
        testkit::typeInto(v, 6, "3");
        testkit::enterBox(v, 19);
        EXPECT_EQ((QStringList{boxText(v, 19), boxText(v, 20), boxText(v, 21)}), (QStringList{"", "", ""}));
        press(v, "Cancela");
        // Period 1, saved earlier, is called up again to be printed and then deleted.
        testkit::typeInto(v, 4, "7");
        testkit::enterBox(v, 5);
        testkit::typeInto(v, 6, "1");
        testkit::enterBox(v, 19);
        EXPECT_EQ(boxText(v, 20), trimestral ? "300000" : "100000");
        // Printing also saves, which is why period 1 has a second message of a save. The return
        // stays in the window, its period written as 1T or 01 for the 1 typed, so "Borrar" acts on
        // it.
        press(v, "Impresora");
        EXPECT_EQ(boxText(v, 6), trimestral ? "1T" : "01");
        press(v, "Borrar");
        press(v, "Salir");
    });
    for (const char* entrada : {"mnu_irpf_110", "mnu_irpf_111"})
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    EXPECT_EQ(vistas, (QStringList{"M110Pa01", "DbGridListaPen", "Imprimir", "M111pa01", "DbGridListaPen",
                                   "Imprimir"}));
    // Only period 2 is left: period 1 was deleted, and the return of 2003 was cancelled.
    EXPECT_EQ(declaraciones("M110"),
              (std::vector<QStringList>{{"I", "00007", "2002", "2T", "1", "300000", "45000"}}));
    EXPECT_EQ(declaraciones("M111"),
              (std::vector<QStringList>{{"", "00007", "2002", "02", "1", "100000", "15000"}}));
    EXPECT_TRUE(QFile::exists(programa.programFolder() + "M110"));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    const QString sin2003 =
        "El ejercicio 2003 no tiene base de datos de Hacienda (" +
        QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL03.MDB") +
        "): no se ha extraído nada de los perceptores del Modelo 190 y las casillas de la liquidación quedan "
        "vacías. Los perceptores de un año se toman de sus nóminas con Hacienda › \"Traspaso de Datos a "
        "Modelo I.R.P.F.\", con ese año activo.";
    // The order follows the presses: 1T by "Grabar", 2T by "Laser", the answer of "VerErrorLaser",
    // the missing year, then 1T by "Impresora". Model 111 repeats this without the two messages of
    // the laser branch.
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{grabada("Modelo 110", "1T"), grabada("Modelo 110", "2T"),
                           "No Existen Errores en la Impresión en Laser ", sin2003,
                           grabada("Modelo 110", "1T"), grabada("Modelo 111", "01"),
                           grabada("Modelo 111", "02"), sin2003, grabada("Modelo 111", "01")}));
}

// The later layouts and the euro one: their print buttons only say why they print nothing. A return saved
// right after its extraction keeps its total, its result and its amount to pay in.
TEST_F(MenuDeclaraciones, ReturnsInTheLaterLayoutsAreKeptFromTheMenu) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        if (v.Name() == u"DbGridListaPen") return;
        const bool euros = v.Name() == u"E110Pa01";
        // Brings up the return of company 7 for a period. The order counts: the company must be
        // left before the period is typed, and box 19 entered after it.
        const auto elige = [&](const char* periodo) {
            testkit::typeInto(v, 4, "7");
            testkit::enterBox(v, 5);
            testkit::typeInto(v, 6, periodo);
            testkit::enterBox(v, 19);
        };
        elige("1");
        EXPECT_EQ(boxText(v, 5), "2002");
        EXPECT_EQ(boxText(v, 8), "Talleres Zubiri, S.L.");
        press(v, "Automatico");
        press(v, "Automatico");
        press(v, "Mantenimiento");
        press(v, "Calculadora");
        // The euro return is filled in by hand. Entering box 19 again leaves box 21, and the 12,5
        // typed there reaches the total as 12,50.
        if (euros) testkit::typeInto(v, 21, "12,5");
        testkit::enterBox(v, 19);
        EXPECT_EQ(boxText(v, 40), euros ? "12,50" : v.Name() == u"N110Pa01" ? "45000" : "15000");
        press(v, "Grabar");
        EXPECT_EQ(boxText(v, 4), "");
        press(v, "Pendientes");
        elige("2");
        press(v, "Cancela");
        EXPECT_EQ(boxText(v, 6), "");
        elige("1");
        // Each button shows a message while its press is running, so the answer is queued just
        // before. Unlike the windows of the first test, these buttons save nothing here.
        for (const char* boton : {"Impresora", "Laser", "VerErrorLaser"}) {
            mensajes.answer(forms::vbOK);
            press(v, boton);
        }
        press(v, "Borrar");
        // Period 2 was cancelled before, so this is its first save, made straight after the
        // extraction with no other button pressed.
        elige("2");
        press(v, "Grabar");
        press(v, "Salir");
    });
    for (const char* entrada : {"mnu_irpf_110_nuevo", "mnu_irpf_111_nuevo", "mnu_irpf_110_euros"})
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    EXPECT_EQ(vistas, (QStringList{"N110Pa01", "DbGridListaPen", "N111Pa01", "DbGridListaPen", "E110Pa01",
                                   "DbGridListaPen"}));
    EXPECT_EQ(declaraciones("N110"),
              (std::vector<QStringList>{{"", "00007", "2002", "2T", "1", "300000", "45000"}}));
    EXPECT_EQ(declaraciones("N111"),
              (std::vector<QStringList>{{"", "00007", "2002", "02", "1", "100000", "15000"}}));
    // Nothing was typed into the euro return of period 2 and nothing is extracted for it, so it is
    // stored with its key and empty figures.
    EXPECT_EQ(declaraciones("E110"), (std::vector<QStringList>{{"", "00007", "2002", "2T", "", "", ""}}));
    // Boxes 40 to 43: the total, the deduction, the result and the amount paid in.
    EXPECT_EQ(declaraciones("N110", 29)[0].mid(25), (QStringList{"45000", "", "45000", "45000"}));
    // Of the 29 columns read, `mid(25)` keeps the last four. With an empty deduction the result
    // and the amount to pay equal the total, here one month's 15000.
    EXPECT_EQ(declaraciones("N111", 29)[0].mid(25), (QStringList{"15000", "", "15000", "15000"}));
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    // One row per window: the period saved first, the one saved last, and the start of its two
    // print messages, in which the euro one has a comma of its own.
    const struct {
        const char* modelo;
        const char* periodo;
        const char* ultimo;
        const char* impresion;
    } ventanas[] = {{"Modelo 110", "1T", "2T", "Impresión del modelo 110"},
                    {"Modelo 111", "01", "02", "Impresión del modelo 111"},
                    {"Modelo 110 en euros", "1T", "2T", "Impresión del modelo 110 en Euros,"}};
    QStringList avisos;
    for (const auto& w : ventanas) {
        // The pointers are compared, not the texts, which works because `w` refers to the elements
        // of this same array. The euro window gives this notice once, before its first save,
        // although four returns are brought up in it.
        if (w.modelo == ventanas[2].modelo)
            avisos << "Las casillas de este modelo se escriben a mano: no se extraen de los perceptores del "
                      "Modelo 190.";
        const QString impresion = QString::fromUtf8(w.impresion);
        // The order is that of the presses: the first save, the refusals of "Impresora" and
        // "Laser", the answer of "VerErrorLaser", and the save of the second period. Cancelling
        // and deleting add no message.
        avisos << grabada(w.modelo, w.periodo)
               << impresion + " no disponible por falta de existencia en la Agencia Tributaria."
               << impresion + " no disponible por falta de envio de PDF por la Agencia Tributaria."
               << "No Existen Errores en la Impresión en Laser " << grabada(w.modelo, w.ultimo);
    }
    EXPECT_EQ(mensajes.prompts(), avisos);
}

} // namespace
} // namespace app::prueba
