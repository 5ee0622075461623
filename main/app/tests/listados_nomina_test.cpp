// The payroll listings reached from the main program's menu entries, on payslips worked out by the payroll
// run for a pesetas company of 2001: March's normal payslips of Ana (full time) and Eva (on sick leave since
// February), José's normal payslip and its arrears, and Rosa's extra pay of June; two centres and two
// sections. The figures of the history are those the payroll calculation's golden payslips derive by hand
// for the same workers; each listing's rows and totals are worked out from them below. The company's
// currency then turns to euros, so that the same history is listed divided by the rate 166,386.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "main/app/llamada_libreria.h"
#include "store/schema/campos.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include "platform/com/registration.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using empresa_nominas::Trabajador;
namespace V = campos::TrabajadoresVar;
namespace T = campos::HistoricoTc;

// The last field matches the withholding percentage that the income tax listing shows: 12 per cent
// of Ana's 133000 gives 15960, 8 of Eva's 91635 gives 7331, and 10 of José's 113000 gives 11300.
// Changing it here changes those expected rows and the costs of Eva.
const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kEva{"00003", "MARTIN", "PEREZ", "EVA", "33333333P", "OFICIAL ADMIN.", "100", "", "", "8"};
const Trabajador kJose{"00004",          "FERNANDEZ", "GIL", "JOSE", "44444444A",
                       "OFICIAL ADMIN.", "100",       "",    "",     "10"};
const Trabajador kRosa{"00005", "DIAZ", "MORA", "ROSA", "55555555K", "OFICIAL ADMIN.", "100", "", "", "10"};

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

// What the listing grid showed: its title and its rows, each row's cells joined by "|" up to the last one
// written.
struct Rejilla {
    // Compared by its beginning only, so text after the expected words does not matter.
    QString titulo;
    // A blank cell between two written ones stays as two bars together, so "153000||123000" and
    // "153000|123000" are different rows. A wholly blank grid row becomes an empty string.
    std::vector<QString> filas;
};

// Builds the whole company anew for each test: master data first, then the payroll runs that write
// the history, then the centres and sections by which the listings group. The tests only choose a
// menu entry and its boxes through lista, and moneda or situacion alter the tables beforehand when
// a test needs it.
class ListadosNomina : public ::testing::Test {
protected:
    ListadosNomina() : e("01", "P") {
        // The listings run in the built libraries, not in a double, so these must be registered in
        // the company's program folder before lista makes its call.
        for (const char* libreria : {"Estadol", "Relavo", "Vistor", "Lookra"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        e.centro();
        // All that the runs read goes in before the first e.ejecuta: workers, pay lines, extra
        // pays, Eva's leave and the earlier history. March's pay can be followed from the figures
        // given here: 120000 plus 26 times 500 is Ana's 133000, and 100000 plus 26 times 500 is
        // José's 113000.
        const Trabajador* trabajadores[] = {&kAna, &kEva, &kJose, &kRosa};
        for (int n = 0; n < 4; ++n) e.anadeTrabajador(*trabajadores[n], n + 1);
        for (const Trabajador* t : {&kAna, &kEva}) e.lineas(t->codigo, "03", "120000", "500");
        e.lineas(kJose.codigo, "03", "100000", "500");
        // José's lines of May are the new rates for his arrears: 106000 plus 26 times 520 is
        // 119520, which less the 113000 already paid in March leaves the 6520 of the "Atrasos"
        // row.
        e.lineas(kJose.codigo, "05", "106000", "520");
        e.lineas(kRosa.codigo, "06", "120000", "500");
        e.pagas(kAna.codigo, "03", {{"06", "0101", "3006"}, {"12", "0107", "3112"}});
        e.pagas(kRosa.codigo, "06", {{"06", "0101", "3006"}});
        e.anade(ranuras::TincidenciasIT,
                {{0, kEva.codigo}, {1, "MARTIN PEREZ, EVA"}, {2, "1"}, {3, fecha(2001, 2, 15)}});
        // The normal payslips' lines of earlier months that the sick leave and the extra pay are worked out
        // from.
        historiaPrevia(kEva.codigo, "01", "123000");
        // Rosa has no payroll run for March, so it is her line of that month written here that
        // puts her in the March listing of contribution bases. In the same way Eva's January line
        // is the source of the January row in the sick leave listing.
        for (const char* mes : {"01", "02", "03", "04", "05", "06"})
            historiaPrevia(kRosa.codigo, mes, "120000");

        empresa_nominas::DialogoGrabado dialogo;
        e.ejecuta(e.estado("03"), {kAna.codigo, kEva.codigo, kJose.codigo}, dialogo);
        // The arrears are worked out for March but with the agreement reference set to May of year
        // 01, the month of José's second set of lines. This run follows March's normal one, whose
        // payslip it is measured against.
        rendak::EstadoCalculo atrasos = e.estado("03", "3");
        atrasos.AnioConvenioRef = QStringLiteral("01");
        atrasos.MesConvenioRef = QStringLiteral("05");
        e.ejecuta(atrasos, {kJose.codigo}, dialogo);
        e.ejecuta(e.estado("06", "2"), {kRosa.codigo}, dialogo);

        // Done after the runs, when the history is already written: the listings therefore group
        // by what the worker's situation says now. The four workers cover the four pairs of centre
        // and section, so each pair yields just one worker. The situation holds names beside
        // codes, and both must agree with the rows added here.
        e.anade(ranuras::Centros, {{0, "002"}, {1, "OFICINA"}});
        e.anade(ranuras::Secciones, {{0, "001"}, {1, "MONTAJE"}});
        e.anade(ranuras::Secciones, {{0, "002"}, {1, "PINTURA"}});
        situacion(
            kAna.codigo,
            {{V::campo49, "001"}, {V::campo50, "TALLER"}, {V::campo51, "001"}, {V::campo52, "MONTAJE"}});
        situacion(
            kRosa.codigo,
            {{V::campo49, "001"}, {V::campo50, "TALLER"}, {V::campo51, "002"}, {V::campo52, "PINTURA"}});
        situacion(
            kEva.codigo,
            {{V::campo49, "002"}, {V::campo50, "OFICINA"}, {V::campo51, "001"}, {V::campo52, "MONTAJE"}});
        situacion(
            kJose.codigo,
            {{V::campo49, "002"}, {V::campo50, "OFICINA"}, {V::campo51, "002"}, {V::campo52, "PINTURA"}});

        // The assignment takes over only the store::Sesion part of the company's session; what
        // SesionPrograma adds to it keeps its own value. The working date is set afterwards so
        // that the copy cannot replace it.
        static_cast<store::Sesion&>(sesion) = e.sesion;
        sesion.FechaTrabajo = rt::DateSerial(2001, 3, 31);
    }
    // Lets go of the tables while the company e still exists. The array keeps its full length,
    // with every slot null.
    ~ListadosNomina() override { sesion.MiT.assign(session::kRecordsetSlots, nullptr); }

    // Writes a normal payslip line straight into the history, with no payroll run: 30 days and the
    // given contribution base, the other fields left unset. The bases listing shows it as
    // "30|120000|120000" for Rosa.
    void historiaPrevia(const char* trabajador, const char* mes, const char* base) {
        e.anade(ranuras::HistoricoTc, {{T::campo0, "1 "},
                                       {T::campo1, mes},
                                       {T::campo2, trabajador},
                                       {T::campo3, "001"},
                                       {T::campo7, "01"},
                                       {T::campo8, "127"},
                                       {T::campo9, "30"},
                                       {T::campo10, "00"},
                                       {T::campo11, base},
                                       {T::campo19, "P"}});
    }

    // The fields given of the worker's situation 001.
    void situacion(const char* trabajador, const std::map<int, rt::Variant>& campos) {
        dao::Recordset& t = *e.sesion.tabla(ranuras::TrabajadoresVar);
        // Seek works on the current index, so the index has to be chosen first; its key is the
        // worker's code followed by the situation's.
        t.setIndex(QStringLiteral("ICampo0_1"));
        t.Seek("=", QString::fromLatin1(trabajador), QStringLiteral("001"));
        // A failed ASSERT leaves only this function: the record is not edited, but the caller goes
        // on and the test is marked as failed.
        ASSERT_FALSE(t.NoMatch()) << trabajador;
        // Fields can be set only between Edit and Update, and without Update the changes would be
        // lost.
        t.Edit();
        for (const auto& [campo, valor] : campos) t.setValue(campo, valor);
        t.Update();
    }

    // Changes the flag in the company's row alone; the amounts in the history stay in pesetas and
    // are converted when listed. Call it before lista. The company is the one in the table's first
    // row.
    void moneda(const char* flag) {
        dao::Recordset& t = *e.sesion.tabla(ranuras::EmpresasNom);
        t.MoveFirst();
        t.Edit();
        t.setValue(campos::EmpresasNom::campo14, QString::fromLatin1(flag));
        t.Update();
    }

    // The menu entry's window, its boxes and options set by `elige`, printed; what the grid showed, and the
    // grid printed when `imprime`.
    Rejilla lista(const char* entrada, const std::function<void(forms::Ventana&)>& elige,
                  bool imprime = false) {
        Rejilla rejilla;
        QStringList ventanas;
        // The handler runs for each modal window as it opens, and it is entered again from within
        // itself: pressing "Impresora" on the options window opens the grid window, whose turn is
        // over before that press returns and "Salir" closes the first one. The names are noted on
        // entry, so the order of `ventanas` is the order of opening.
        forms::InterceptModal usuario([&](forms::Ventana& v) {
            ventanas << v.Name();
            if (v.Name() == QLatin1String("DbGridListaPen")) {
                rejilla.titulo = v.get<forms::Panel>("Titulo").Caption();
                const auto& grid = v.get<forms::DataGrid>("DBGrid1");
                for (int fila = 0; fila < grid.RowCount(); ++fila) {
                    // Only blanks at the end are dropped. A zero written as "0" or "0,00" counts
                    // as a written cell and stays in the row.
                    QStringList celdas;
                    for (int columna = 0; columna < grid.ColumnCount(); ++columna)
                        celdas << grid.CellText(fila, columna);
                    while (!celdas.isEmpty() && celdas.back().isEmpty()) celdas.removeLast();
                    rejilla.filas.push_back(celdas.join(u'|'));
                }
                // The grid has already been read by now, so printing cannot alter the rows
                // returned.
                if (imprime) testkit::press(v, "Impresora");
                return;
            }
            elige(v);
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
        });
        // Must be in place before the call, like the window handler, as the call does not return
        // until its windows have closed. An answer is queued only when printing, and the check on
        // prompts below makes an unexpected question fail the test.
        forms::ScriptedMessages mensajes;
        if (imprime) mensajes.answer(forms::vbOK);
        LlamadaLibreria llamada(sesion, pantalla);
        // The result of buscaEntrada is dereferenced unchecked: `entrada` has to be the control
        // name of an existing menu entry.
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(QString::fromLatin1(entrada))));
        // A third window, or a listing that never opens its grid, fails here.
        EXPECT_EQ(ventanas, QStringList({"ListadosNom", "DbGridListaPen"}));
        EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
        // Printed on loose sheets, the one page is asked for.
        EXPECT_EQ(mensajes.prompts(), imprime ? QStringList{"Introduzca nueva hoja"} : QStringList());
        return rejilla;
    }

    // The options are one control array, told apart by index. Those a test does not set keep the
    // window's own choice, by worker for the grouping.
    static void opcion(forms::Ventana& v, int indice) {
        v.get<forms::OptionButton>("Option1", indice).SetValue(true);
    }
    // Typed in the order given, as a user would do it, and not assigned to the boxes.
    static void cajas(forms::Ventana& v, std::initializer_list<std::pair<int, const char*>> valores) {
        for (const auto& [caja, valor] : valores) testkit::typeInto(v, caja, QString::fromLatin1(valor));
    }

    empresa_nominas::EmpresaNominas e;
    // Declared before `impresoras`, whose initialiser uses it. Members are built in this order, so
    // moving it below would hand over a pointer not yet constructed.
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    printer::PrintersOverride impresoras{{impresora}, 0};
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

// The boxes: months 17 and 18, centres 9 and 11, sections 13 and 15; the options: subtype 0 to 2, order 3 and
// 4, grouping 5 and 6, type 7 and 8.
enum {
    CentroDesde = 9,
    CentroHasta = 11,
    SeccionDesde = 13,
    SeccionHasta = 15,
    MesDesde = 17,
    MesHasta = 18
};

// Lists the same March twice to compare both layouts and currencies. The last three columns are
// the whole base, the part worked and the part on sick leave, so Eva's 123000 leaves the middle
// one blank. In pesetas, 273000 for TALLER and 243000 for OFICINA add up to 516000.
TEST_F(ListadosNomina, ContributionBasesByWorkerInPesetasAndByMonthInEuros) {
    const Rejilla pesetas = lista("mnu_lisSS", [](forms::Ventana& v) {
        opcion(v, 2);
        cajas(v, {{MesDesde, "3"}, {MesHasta, "3"}});
    });
    EXPECT_TRUE(pesetas.titulo.startsWith("Listado de Bases de Seguridad Social(Trabajador)"));
    // José's normal payslip and its arrears join in one row.
    EXPECT_EQ(pesetas.filas, (std::vector<QString>{
                                 "00001|GARCIA LOPEZ ANA|03|Normal|30|153000|153000",
                                 "",
                                 "|Total Trabajador||||153000|153000",
                                 "|Total Sección MONTAJE||||153000|153000",
                                 "00005|DIAZ MORA ROSA|03|Normal|30|120000|120000",
                                 "",
                                 "|Total Trabajador||||120000|120000",
                                 "|Total Sección PINTURA||||120000|120000",
                                 "|Total Centro TALLER||||273000|273000",
                                 "00003|MARTIN PEREZ EVA|03|Normal|30|123000||123000",
                                 "",
                                 "|Total Trabajador||||123000||123000",
                                 "|Total Sección MONTAJE||||123000||123000",
                                 "00004|FERNANDEZ GIL JOSE|03|Normal|60|120000|120000",
                                 "",
                                 "|Total Trabajador||||120000|120000",
                                 "|Total Sección PINTURA||||120000|120000",
                                 "|Total Centro OFICINA||||243000|120000|123000",
                                 "|Total General||||516000|393000|123000",
                             }));

    // From here on the same history is listed in euros; nothing is recalculated.
    moneda("E");
    // Option 4 turns the nesting round, with the section outside and the centre inside, and option
    // 6 totals by month instead of by worker. That is why "Total Sección MONTAJE" now comes after
    // the totals of both its centres.
    const Rejilla euros = lista("mnu_lisSS", [](forms::Ventana& v) {
        opcion(v, 2);
        opcion(v, 4);
        opcion(v, 6);
        cajas(v, {{MesDesde, "3"}, {MesHasta, "3"}});
    });
    EXPECT_TRUE(euros.titulo.startsWith("Listado de Bases de Seguridad Social(Mes)"));
    // Each line divided by the rate and rounded to cents: José's 114000 and 6000 pesetas are 685,15 and
    // 36,06. March goes on from one centre to the next: its total comes before the centre's.
    EXPECT_EQ(euros.filas, (std::vector<QString>{
                               "03|00001|GARCIA LOPEZ ANA|Normal|30|919,55|919,55",
                               "",
                               "||Total Mes|||919,55|919,55",
                               "||Total Centro TALLER|||919,55|919,55",
                               "03|00003|MARTIN PEREZ EVA|Normal|30|739,24||739,24",
                               "",
                               "||Total Mes|||739,24||739,24",
                               "||Total Centro OFICINA|||739,24||739,24",
                               "||Total Sección MONTAJE|||1658,79|919,55|739,24",
                               "03|00005|DIAZ MORA ROSA|Normal|30|721,21|721,21",
                               "",
                               "||Total Mes|||721,21|721,21",
                               "||Total Centro TALLER|||721,21|721,21",
                               "03|00004|FERNANDEZ GIL JOSE|Normal|60|721,21|721,21",
                               "",
                               "||Total Mes|||721,21|721,21",
                               "||Total Centro OFICINA|||721,21|721,21",
                               "||Total Sección PINTURA|||1442,42|1442,42",
                               "||Total General|||3101,21|2361,97|739,24",
                           }));
}

TEST_F(ListadosNomina, SickLeaveOfOneCentreAndSection) {
    // No month is entered, so both months of Eva's history come out. Centre and section typed as
    // "2" and "1" match the codes "002" and "001".
    const Rejilla it = lista("mnu_lisit", [](forms::Ventana& v) {
        cajas(v, {{CentroDesde, "2"}, {CentroHasta, "2"}, {SeccionDesde, "1"}, {SeccionHasta, "1"}});
    });
    // March 1 is day 15 of the leave that began on February 15. At 4100 a day, January's 123000
    // over 30, days 16 to 20 at 60 per cent come to 12300 and the 25 days from March 7 at 75 per
    // cent to 76875: together 89175.
    EXPECT_TRUE(it.titulo.startsWith("Listado de Bases de I.T Mensual (Trabajador)"));
    // January has lines but no sick leave; March's benefit from day 16 counts the row's 31 days.
    EXPECT_EQ(it.filas, (std::vector<QString>{
                            "00003|EVA MARTIN PEREZ|01|Normal",
                            "00003||03|Normal|31|89175",
                            "",
                            "|Total Trabajador||||89175",
                            "|Total Sección MONTAJE||||89175",
                            "|Total Centro OFICINA||||89175",
                            "|Total General||||89175",
                        }));
}

TEST_F(ListadosNomina, IncomeTaxByMonthPrintedFromTheGrid) {
    // Option 6 groups by month while the order is left alone, so the centre stays outside the
    // section here, unlike in the euros listing of the bases.
    const Rejilla irpf = lista(
        "mnu_LisIRPF",
        [](forms::Ventana& v) {
            opcion(v, 2);
            opcion(v, 6);
            cajas(v, {{MesDesde, "3"}, {MesHasta, "3"}});
        },
        true);
    EXPECT_TRUE(irpf.titulo.startsWith("Listado de I.R.P.F. Mensual (Mes)"));
    // José's two payslips stay apart in this listing, and his 113000 and 6520 join only in the
    // month's total of 119520. Rosa's March line gives no row, though it does give one in the
    // bases listing.
    EXPECT_EQ(irpf.filas, (std::vector<QString>{
                              "03|00001|GARCIA LOPEZ ANA|Normal|133000|15960|0|0|0|0",
                              "",
                              "||Total Mes||133000|15960",
                              "||Total Sección MONTAJE||133000|15960",
                              "||Total Centro TALLER||133000|15960",
                              "03|00003|MARTIN PEREZ EVA|Normal|91635|7331|0|0|0|0",
                              "",
                              "||Total Mes||91635|7331",
                              "||Total Sección MONTAJE||91635|7331",
                              "03|00004|FERNANDEZ GIL JOSE|Normal|113000|11300|0|0|0|0",
                              "03|00004||Atrasos|6520|652|0|0|0|0",
                              "",
                              "||Total Mes||119520|11952",
                              "||Total Sección PINTURA||119520|11952",
                              "||Total Centro OFICINA||211155|19283",
                              "||Total General||344155|35243",
                          }));
    // ASSERT, since front() below needs at least one document.
    ASSERT_EQ(impresora->documents().size(), 1U);
    QStringList impreso;
    for (const printer::RecordedPage& pagina : impresora->documents().front().pages)
        impreso << pagina.textList();
    // Each text must equal a whole printed piece, not be part of one. "Per.Integra" is not in the
    // rows read from the grid, so it shows that the headings are printed too.
    for (const char* texto : {"Per.Integra", "FERNANDEZ GIL JOSE", "Atrasos", "Total General", "344155"})
        EXPECT_TRUE(impreso.contains(texto)) << texto;

    // The extra pay, typed "Normal".
    const Rejilla paga = lista("mnu_LisIRPF", [](forms::Ventana& v) {
        // Only the type changes from its initial choice; the month is June, the one of Rosa's
        // extra pay run.
        opcion(v, 8);
        cajas(v, {{MesDesde, "6"}, {MesHasta, "6"}});
    });
    EXPECT_EQ(paga.filas.front(), "00005|ROSA DIAZ MORA|06|Normal|120000|12000|0|0|0|0");
}

TEST_F(ListadosNomina, CostsInEurosWithTheDelegatedPayment) {
    // Goes before the listing, which reads the currency from the company's row.
    moneda("E");
    const Rejilla costes = lista("mnu_liscos", [](forms::Ventana& v) {
        cajas(v, {{CentroDesde, "2"},
                  {CentroHasta, "2"},
                  {SeccionDesde, "1"},
                  {SeccionHasta, "1"},
                  {MesDesde, "3"},
                  {MesHasta, "3"}});
    });
    EXPECT_TRUE(costes.titulo.startsWith("Listado de Costes (Trabajador)"));
    // Eva's gross pay 91635, her sickness benefit 89175 paid for the social security, her contributions 7811,
    // withholding 7331, net pay 76493 and the company's contributions 38869, in euros.
    const QString total = "|550,74|535,95|46,95|44,06||||459,73||233,61";
    // The figures balance in both currencies: 91635 less 7811 and 7331 is 76493, and 550,74 less
    // 46,95 and 44,06 is 459,73. Columns that add up to nothing are "0,00" in the worker's row but
    // blank in the totals, hence the runs of bars in `total`.
    EXPECT_EQ(
        costes.filas,
        (std::vector<QString>{
            "00003|EVA MARTIN PEREZ|03|Normal|550,74|535,95|46,95|44,06|0,00|0,00|0,00|459,73|0,00|233,61",
            "",
            "|Total Trabajador||" + total,
            "|Total Sección MONTAJE||" + total,
            "|Total Centro OFICINA||" + total,
            "|Total General||" + total,
        }));
}

TEST_F(ListadosNomina, EndOfContractShowsTheContractLineInForce) {
    const rt::Variant nada;
    // Each case gives a worker an end date in March and a set of contract lines. As all four dates
    // fall in the month listed, Rosa can be missing only because of her lines.
    const struct {
        const Trabajador* trabajador;
        rt::Variant baja;
        // Keyed by field of the worker's situation. What a case leaves out keeps the value already
        // in the record.
        std::map<int, rt::Variant> lineas;
    } casos[] = {
        // Line 1 without bonus dates.
        {&kAna, fecha(2001, 3, 31), {{V::campo21, "INDEFINIDO ORDINARIO"}}},
        // Line 1's bonus ended in 2000; line 2's runs over the end of March.
        {&kEva,
         fecha(2001, 3, 15),
         {{V::campo24, fecha(2000, 1, 1)},
          {V::campo25, fecha(2000, 12, 31)},
          {V::campo26, "41"},
          {V::campo27, "OBRA O SERVICIO"},
          {V::campo30, fecha(2001, 1, 1)},
          {V::campo31, fecha(2001, 12, 31)}}},
        // Lines 1 and 2 ended; line 3 started on the first of March.
        {&kJose,
         fecha(2001, 3, 1),
         {{V::campo24, fecha(2000, 1, 1)},
          {V::campo25, fecha(2000, 12, 31)},
          {V::campo26, "41"},
          {V::campo30, fecha(2001, 1, 1)},
          {V::campo31, fecha(2001, 2, 28)},
          {V::campo32, "82"},
          {V::campo33, "EVENTUAL"},
          {V::campo36, fecha(2001, 3, 1)}}},
        // Line 3 starts in April: no contract in force, not listed.
        {&kRosa,
         fecha(2001, 3, 20),
         {{V::campo24, fecha(2000, 1, 1)},
          {V::campo25, fecha(2000, 12, 31)},
          {V::campo26, "41"},
          {V::campo30, fecha(2001, 1, 1)},
          {V::campo31, fecha(2001, 2, 28)},
          {V::campo32, "82"},
          {V::campo36, fecha(2001, 4, 1)}}},
    };
    for (const auto& c : casos) {
        // A copy, because the case is const and the start and end dates common to all are added to
        // it.
        std::map<int, rt::Variant> campos = c.lineas;
        campos[V::campo5] = fecha(2000, 1, 1);
        campos[V::campo6] = c.baja;
        situacion(c.trabajador->codigo, campos);
    }
    const Rejilla fin = lista("mnu_LisFinContrato", [](forms::Ventana& v) { cajas(v, {{MesDesde, "301"}}); });
    EXPECT_TRUE(fin.titulo.startsWith("Listado de Finalización de Contrato"));
    EXPECT_EQ(fin.filas, (std::vector<QString>{
                             "00001|LOPEZ GARCIA ANA|100|INDEFINIDO ORDINARIO|01/01/00|31/03/01",
                             "00003|PEREZ MARTIN EVA|100|OBRA O SERVICIO|01/01/00|15/03/01",
                             "00004|GIL FERNANDEZ JOSE|100|EVENTUAL|01/01/00|01/03/01",
                         }));
}

} // namespace
} // namespace app::prueba
