// The road a new user walks, on a virtual X server, through the main program's menus and the real libraries:
// from an empty data folder to March 2002's payslips seen and printed to PDF, one of them recorded in the
// payslip window and transferred to April, and all of it found again after a restart.
// Every step is taken in the windows with the test kit's keystrokes and clicks. With TOVEL_SMOKE_SHOTS naming
// a folder, each window is saved there as a picture as the user leaves it.
#include "main/app/menuih.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "store/schema/campos.h"
#include "store/schema/template_files.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/month_view.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/send_keys.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace app::prueba {
namespace {

namespace caja = rendak::caja;

// A control typed into, then left with Tab.
void deja(forms::Ventana& v, const QString& nombre, int indice, const QString& texto) {
    testkit::typeInto(v, nombre, indice, texto);
    testkit::pressKey(v, Qt::Key_Tab);
}

// A box passed with Tab, so that what leaving it does is done.
void pasa(forms::Ventana& v, int indice) {
    testkit::enterBox(v, indice);
    testkit::pressKey(v, Qt::Key_Tab);
}

// The key of a normal payslip typed into the payslip window: month, type and worker, whose latest situation
// the window proposes; passing the situation box shows the stored payslip, or prepares a new one.
void claveNomina(forms::Ventana& v, const QString& mes, const QString& trabajador) {
    deja(v, "Text1", caja::Mes, mes);
    v.control("Combo1", caja::Tipo).SetFocus();
    QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), "N");
    deja(v, "Text1", caja::Trabajador, trabajador);
    pasa(v, caja::Situacion);
}

// The marks Check1(i) of a plus as the shipped model agreement gives its transport plus: CC (1), DE (4),
// FGS (5), FP (6) and HA (7).
const std::initializer_list<int> kMarcasPlus = {1, 4, 5, 6, 7};

// A concept line typed into an agreement window's line entry and kept in its grid.
void guardaLinea(forms::Ventana& v, const QString& numero, const QString& tipo, const QString& importe,
                 std::initializer_list<int> marcas) {
    deja(v, "Text2", 1, numero);
    testkit::typeInto(v, "Combo1", 1, tipo);
    for (int marca : marcas) v.get<forms::CheckBox>("Check1", marca).SetValue(1);
    if (!importe.isEmpty()) testkit::typeInto(v, "Text2", 3, importe);
    testkit::press(v, "Command1");
}

// A worker as typed into the employee window.
struct Trabajador {
    const char* numero;
    const char* apellido1;
    const char* apellido2;
    const char* nombre;
    const char* nif;
    const char* afiliacion; // province, number, control digits
    const char* categoria;
    const char* grupo;
    const char* contrato;
    const char* dias;  // of a part-time worker
    const char* horas; // a day, of a part-time worker
    const char* irpf;
};
const Trabajador kAna{"1", "GARCIA", "LOPEZ", "ANA", "11111111H", "28 11111111 40",
                      "4", "5",      "100",   "",    "",          "5"};
const Trabajador kLuis{"2", "SANCHEZ", "RUIZ", "LUIS",  "22222222J", "28 22222222 83",
                       "5", "7",       "200",  "LMXJV", "4",         "2"};

// What the payslip viewer shows of a payslip: the worker, the total accrued, the worker's three
// contributions (common contingencies, unemployment, training), the lines of its grid, the total deducted and
// the net pay.
struct Visor {
    QString trabajador;
    QString devengado;
    QStringList bases; // remuneration, prorated pays, their total and the common base
    QStringList cotizaciones;
    QStringList lineas; // the grid's cells of each row joined by "|"
    QString deducciones;
    QString liquido;

    static Visor de(const forms::Ventana& v) {
        Visor visto{testkit::boxText(v, 3),
                    testkit::boxText(v, 27),
                    {testkit::boxText(v, 9), testkit::boxText(v, 10), testkit::boxText(v, 11),
                     testkit::boxText(v, 12)},
                    {testkit::boxText(v, 14), testkit::boxText(v, 17), testkit::boxText(v, 20)},
                    {},
                    testkit::boxText(v, 28),
                    testkit::boxText(v, 29)};
        const auto& rejilla = v.get<forms::FlexGrid>("Grid1");
        for (int f = 1; f < rejilla.Rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < 5; ++c) celdas << rejilla.TextMatrix(f, c).trimmed();
            if (!celdas.join(QString()).isEmpty()) visto.lineas << celdas.join(u'|');
        }
        return visto;
    }
    friend bool operator==(const Visor&, const Visor&) = default;
};

void PrintTo(const Visor& v, std::ostream* os) {
    *os << (QStringList{v.trabajador, v.devengado, v.bases.join(' '), v.cotizaciones.join(' '),
                        v.lineas.join(" / "), v.deducciones, v.liquido}
                .join(" ; ")
                .toStdString());
}

// The text of a PDF file as the standard text extractor reads it.
QString textoPdf(const QString& fichero) {
    QProcess extractor;
    extractor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichero, QStringLiteral("-")});
    if (!extractor.waitForFinished()) return {};
    return QString::fromUtf8(extractor.readAllStandardOutput());
}

class Recorrido : public ::testing::Test {
protected:
    Recorrido()
        : programa(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Pactor", "Rendak"}) {
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 0)); });
        // The program folder as installed: the shipped templates beside the program.
        const QDir plantillas(QCoreApplication::applicationDirPath() + "/" + schema::kTemplateFolder);
        QDir().mkpath(programa.programFolder() + schema::kTemplateFolder);
        for (const QString& plantilla : plantillas.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(plantillas.filePath(plantilla),
                                    programa.programFolder() + schema::kTemplateFolder + "/" + plantilla));
        arranca();
    }
    ~Recorrido() override {
        cierraMenus();
        ventana.reset();
        sesion.reset();
        rt::setClock({});
    }

    // The program started over the program folder, as the user starts it.
    void arranca() {
        sesion = std::make_unique<SesionPrograma>();
        ventana = std::make_unique<MENUIH>(*sesion);
        ventana->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }
    void reinicia() {
        cierraMenus();
        ventana->pulsa("mnu_archivos_salir");
        ventana.reset();
        sesion.reset();
        arranca();
    }

    // Closes the menu that a closing window reopens, once its keystrokes have come through.
    void cierraMenus() {
        EXPECT_TRUE(QTest::qWaitFor([] { return !forms::KeysPending(); }, 5000));
        QTest::qWait(50);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
    }

    // A menu entry chosen while `usuario` acts on the window it opens; false when none opened.
    bool elige(const char* entrada, const std::function<void(forms::Ventana&)>& usuario) {
        cierraMenus();
        int abiertas = 0;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            ++abiertas;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
            usuario(v);
            guardaImagen(v, v.Name());
        });
        ventana->pulsa(QString::fromLatin1(entrada));
        return abiertas > 0;
    }

    void guardaImagen(QWidget& w, const QString& nombre) {
        const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
        if (carpeta.isEmpty()) return;
        QDir().mkpath(carpeta);
        w.grab().save(carpeta +
                      QStringLiteral("/recorrido_%1_%2.png").arg(++imagenes_, 2, 10, QChar('0')).arg(nombre));
    }

    // A settings window a menu entry leaves open over the disabled main window, acted on by `usuario`.
    void ajusta(const char* entrada, const QString& nombre,
                const std::function<void(forms::Ventana&)>& usuario) {
        cierraMenus();
        ventana->pulsa(QString::fromLatin1(entrada));
        forms::Ventana* ajustes = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) ajustes = qobject_cast<forms::Ventana*>(w);
        ASSERT_NE(ajustes, nullptr) << nombre.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ajustes));
        usuario(*ajustes);
        guardaImagen(*ajustes, nombre);
        if (ajustes->isLoaded()) ajustes->Unload();
        EXPECT_TRUE(ventana->Enabled());
    }

    // The rows of a table of the active company's databases in its key order, their first fields as text.
    std::vector<QStringList> filas(ranuras::Ranura ranura, const char* indice, int campos) {
        auto tabla = sesion->tabla(ranura)->Clone();
        tabla->setIndex(QString::fromLatin1(indice));
        return testkit::rowsOf(*tabla, campos, QStringLiteral("dd/mm/yy"));
    }

    // The run dialog narrowed to company 7 to company 7, whose one centre, one section and workers it then
    // proposes, for March, the receipts dated 31 March.
    static void selecciona(forms::Ventana& v) {
        for (int caja : {1, 3}) {
            testkit::typeInto(v, caja, "7");
            testkit::pressKey(v, Qt::Key_Tab);
        }
        testkit::typeInto(v, 13, "3");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeInto(v, "Text2", -1, "310302");
        testkit::pressKey(v, Qt::Key_Tab);
    }

    // The messages shown since the last look, which a step expects to be none.
    QStringList avisosNuevos() {
        const QStringList todos = mensajes.prompts();
        const QStringList nuevos = todos.mid(vistos_);
        vistos_ = int(todos.size());
        return nuevos;
    }

    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    std::unique_ptr<SesionPrograma> sesion;
    std::unique_ptr<MENUIH> ventana;

private:
    int imagenes_ = 0;
    int vistos_ = 0;
};

TEST_F(Recorrido, FromAnEmptyDataFolderToPrintedPayslips) {
    // The company, in euros.
    ASSERT_TRUE(elige("mnu_archivos_empresas", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "7");
        testkit::setBox(v, 5, "B31000007");
        testkit::setBox(v, 6, "Talleres Zubiri, S.L.");
        v.get<forms::OptionButton>("ptseuros", 2).SetValue(true);
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // The company chosen for 2002.
    ajusta("mnu_utilidades_empresa_ano_fecha_activos", "EmFema01", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "7");
        testkit::typeInto(v, 2, "02");
        EXPECT_EQ(v.control("Text2").prop("Text").toString(), "Talleres Zubiri, S.L.");
        testkit::press(v, "Grabar");
    });
    EXPECT_EQ(avisosNuevos(), QStringList());
    EXPECT_EQ(sesion->AnioTrabajo, "02");

    // Its work centre, with the local holiday of 19 March.
    ASSERT_TRUE(elige("mnu_centros", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::setBox(v, 2, "Taller");
        emit v.get<forms::MonthView>("MonthView1").clicked(QDate(2002, 3, 19));
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    ASSERT_TRUE(elige("mnu_secciones", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::setBox(v, 2, "Montaje");
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // The company's payslip layout: the shipped official one.
    ASSERT_TRUE(elige("Mnu_parametrizar", [](forms::Ventana& v) {
        testkit::pickFromLookup([&] { testkit::press(v, "Defecto"); }, "Modelo Oficial");
        testkit::pressKey(v, Qt::Key_Escape);
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // The shipped model agreement brought into the company whole: its categories, their lines and its two
    // extra pays.
    ASSERT_TRUE(elige("mnuconvenioempresa", [](forms::Ventana& v) {
        deja(v, "Text1", 1, "1");
        EXPECT_EQ(v.control("Text1", 2).prop("Text").toString(), "CONVENIO GENERAL MODELO");
        testkit::press(v, "TrasladarDatos");
        EXPECT_EQ(v.control("Text1", 4).prop("Text").toString(), "TITULADO SUPER.") << "its first category";
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    namespace EC = campos::ConEmpresaConceptos;
    std::vector<QStringList> lineasEmpresa;
    for (const QStringList& f : filas(ranuras::ConEmpresaConceptos, "ICampo0_2_4", EC::campo20 + 1))
        lineasEmpresa.push_back({f[EC::campo2], f[EC::campo4], f[EC::campo6], f[EC::campo20]});
    ASSERT_EQ(lineasEmpresa.size(), 10u);
    EXPECT_EQ(lineasEmpresa[6], (QStringList{"04", "001", "TM", "516,00"}));
    EXPECT_EQ(lineasEmpresa[9], (QStringList{"05", "004", "L", "3,00"}));

    // The two workers, hired on 1 February.
    ASSERT_TRUE(elige("Trabajadores", [](forms::Ventana& v) {
        for (const Trabajador& t : {kAna, kLuis}) {
            testkit::typeInto(v, 1, t.numero);
            testkit::leaveBox(v);
            testkit::setBox(v, 2, t.apellido1);
            testkit::setBox(v, 3, t.apellido2);
            testkit::setBox(v, 4, t.nombre);
            testkit::setBox(v, 6, t.nif);
            const QStringList afiliacion = QString::fromLatin1(t.afiliacion).split(' ');
            for (int i = 0; i < 3; ++i) testkit::setBox(v, 7 + i, afiliacion[i]);
            const std::pair<int, const char*> situacion[] = {
                {94, "010202"}, {101, "1"},        {103, t.categoria}, {106, "127"},
                {108, t.grupo}, {110, t.contrato}, {111, "0"},         {129, t.dias},
                {130, t.horas}, {135, t.irpf},     {140, "1"},         {142, "1"}};
            for (const auto& [caja, texto] : situacion) {
                if (*texto == 0) continue;
                testkit::typeInto(v, caja, QString::fromLatin1(texto));
                testkit::leaveBox(v);
            }
            testkit::press(v, "Grabar");
        }
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    namespace V = campos::TrabajadoresVar;
    const std::vector<QStringList> situaciones = filas(ranuras::TrabajadoresVar, "ICampo0_1", V::campo49 + 1);
    ASSERT_EQ(situaciones.size(), 2u);
    for (const auto& [fila, esperado] :
         {std::pair{situaciones[0], QStringList{"00001", "001", "01/02/02", "0000001", "04", "OFICIAL ADMIN.",
                                                "05", "100", "", "", "5", "001"}},
          std::pair{situaciones[1], QStringList{"00002", "001", "01/02/02", "0000001", "05",
                                                "AUXILIAR ADMIN.", "07", "200", "LMXJV", "4", "2", "001"}}})
        EXPECT_EQ((QStringList{fila[V::campo0], fila[V::campo1], fila[V::campo3], fila[V::campo10],
                               fila[V::campo12], fila[V::campo13], fila[V::campo17], fila[V::campo19],
                               fila[V::campo38], fila[V::campo39], fila[V::campo44], fila[V::campo49]}),
                  esperado);

    // March's agreement lines of both workers brought at once from the company's agreement of each one's
    // category, then a variable incentive added to Luis's.
    ASSERT_TRUE(elige("mnutraspasoconvenio", [](forms::Ventana& v) {
        for (const auto& [caja, texto] :
             {std::pair{1, "7"}, std::pair{3, "3"}, std::pair{5, "1"}, std::pair{7, "2"}}) {
            testkit::typeInto(v, caja, texto);
            testkit::pressKey(v, Qt::Key_Tab);
        }
        testkit::press(v, "TrasladarDatos");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(),
              QStringList{"Se ha traspasado el convenio de la empresa a 2 trabajadores y situaciones."});
    ASSERT_TRUE(elige("mnuconveniotrabajador", [](forms::Ventana& v) {
        testkit::setBox(v, 1, "3");
        testkit::setBox(v, 2, QString::fromLatin1(kLuis.numero));
        testkit::enterBox(v, 3);
        v.control("Text2", 1).SetFocus();
        guardaLinea(v, "14", "VAR", {}, kMarcasPlus);
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    namespace TC = campos::ConTrabajadorConceptos;
    std::vector<QStringList> lineasTrabajadores;
    for (const QStringList& f : filas(ranuras::ConTrabajadorConceptos, "ICampo0_1_2_3", TC::campo19 + 1))
        lineasTrabajadores.push_back({f[TC::campo1], f[TC::campo3], f[TC::campo5], f[TC::campo19]});
    EXPECT_EQ(lineasTrabajadores, (std::vector<QStringList>{{"00001", "001", "TM", "516,00"},
                                                            {"00001", "004", "L", "3,00"},
                                                            {"00002", "001", "TM", "442,20"},
                                                            {"00002", "004", "L", "3,00"},
                                                            {"00002", "014", "VAR", ""}}));

    // Ana off sick from Monday 11 to Wednesday 13 March; Luis earns two incentives of 15,00.
    ASSERT_TRUE(elige("mnuincidenciasit", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        v.control("Combo1").SetFocus();
        QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), "1");
        testkit::typeInto(v, 4, "110302");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeInto(v, 5, "130302");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    ASSERT_TRUE(elige("mnuincidenciasvar", [](forms::Ventana& v) {
        const std::pair<int, const char*> cajas[] = {{1, "3"},  {2, "2"},     {4, "1"},
                                                     {5, "14"}, {7, "15,00"}, {8, "2"}};
        for (const auto& [indice, valor] : cajas) {
            testkit::typeInto(v, indice, QString::fromLatin1(valor));
            testkit::pressKey(v, Qt::Key_Tab);
        }
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // March run on the screen: the viewer shows each payslip.
    std::vector<Visor> vistos;
    const QString pdf = programa.programFolder() + "Nominas marzo.pdf";
    ASSERT_TRUE(elige("mnucalculonomina", [&](forms::Ventana& v) {
        selecciona(v);
        forms::InterceptModal pantalla([&](forms::Ventana& nomina) {
            for (int i = 0; i < 2; ++i) {
                vistos.push_back(Visor::de(nomina));
                guardaImagen(nomina, nomina.Name());
                testkit::press(nomina, "Siguiente");
            }
            testkit::pressKey(nomina, Qt::Key_Escape);
        });
        testkit::press(v, "Pantalla");

        // The same month printed on blank paper to a PDF file.
        selecciona(v);
        mensajes.saveAs(pdf);
        forms::InterceptModal impresion([&](forms::Ventana& dialogo) {
            auto& impresoras = dialogo.get<forms::ListBox>("List1", 0);
            for (int i = 0; i < impresoras.ListCount(); ++i)
                if (impresoras.List(i) == QLatin1String("Archivo PDF")) impresoras.SetListIndex(i);
            EXPECT_EQ(impresoras.Text(), "Archivo PDF");
            dialogo.get<forms::OptionButton>("Option1", 0).SetValue(true);
            guardaImagen(dialogo, dialogo.Name());
            testkit::press(dialogo, "Impresora");
        });
        testkit::press(v, "Impresora");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // Ana, group 5 (monthly), 5 % withholding, off sick 3 of March's 31 days, with no contribution history:
    // - 001 SALARIO BASE 516,00 for the 28 days outside the leave on a month of 30: 516,00 x 28 / 30 =
    // 481,60;
    // - 004 PLUS TRANSPORTE 3,00 a working day: 25 (31 less 5 Sundays and the centre's 19th) less the 3
    //   working days of the leave, 22 x 3,00 = 66,00; gross 547,60;
    // - the agreement's two extra pays of a month of base salary, prorated over 360 days for the 28 days
    //   outside the leave: 2 x 516,00 x 28 / 360 = 80,27;
    // - the leave's daily base, without history, from the payslip itself: (80,27 + 547,60) / 28 = 22,42, over
    //   the 2 contribution days the leave takes of the thirty (30 less the 28 outside it): 44,84; the rest of
    //   the month (80,27 + 547,60) / 30 = 20,93 a day x 30 = 627,90; the base 672,74; the base block's
    //   total, taken before the base goes through the daily amount, is the remuneration with the leave,
    //   547,60 + 44,84 = 592,44, and the prorated pays: 672,71;
    // - contributions 672,74 x 4,70 % = 31,62, x 1,55 % = 10,43, x 0,10 % = 0,67: 42,72;
    // - withholding 547,60 x 5 % = 27,38; deductions 70,10; net 547,60 - 70,10 = 477,50.
    // Luis, group 7, part time Monday to Friday at 4 hours a day, 2 % withholding:
    // - 001 442,20 for the whole month; 004 3,00 x 20 working days (21 marked weekdays less the 19th) =
    // 60,00;
    //   014 INCENTIVOS 2 x 15,00 = 30,00; gross 532,20;
    // - the two extra pays prorated over his 261 marked weekdays of 2002 for the month's 21:
    //   2 x 442,20 x 21 / 261 = 71,16; the base 532,20 + 71,16 = 603,36 (the part-time lower limit
    //   4 x 3,05 x 21 = 256,20 is below it);
    // - contributions 603,36 x 4,70 % = 28,36, x 1,55 % = 9,35, x 0,10 % = 0,60: 38,31;
    // - withholding 532,20 x 2 % = 10,64; deductions 48,95; net 532,20 - 48,95 = 483,25.
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0], (Visor{"GARCIA LOPEZ, ANA",
                                "547,60",
                                {"592,44", "80,27", "672,71", "672,74"},
                                {"31,62", "10,43", "0,67"},
                                {"|516,00|SALARIO BASE|481,60|", "22|3,00|PLUS TRANSPORTE|66,00|",
                                 "||Deduccion Seguridad Social||42,72", "||Retención de I.R.P.F.||27,38"},
                                "70,10",
                                "477,50"}));
    EXPECT_EQ(vistos[1], (Visor{"SANCHEZ RUIZ, LUIS",
                                "532,20",
                                {"532,20", "71,16", "603,36", "603,36"},
                                {"28,36", "9,35", "0,60"},
                                {"|442,20|SALARIO BASE|442,20|", "20|3,00|PLUS TRANSPORTE|60,00|",
                                 "2|15,00|INCENTIVOS|30,00|", "||Deduccion Seguridad Social||38,31",
                                 "||Retención de I.R.P.F.||10,64"},
                                "48,95",
                                "483,25"}));

    // The print command is one document, a page a payslip: the file asked for once holds both.
    ASSERT_EQ(mensajes.saveFileBoxes().size(), 1);
    EXPECT_FALSE(QFile::exists(programa.programFolder() + "Nominas marzo (2).pdf"));
    const QStringList paginas = textoPdf(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2) << textoPdf(pdf).toStdString();
    for (const auto& [pagina, trabajador, liquido] :
         {std::tuple{0, "GARCIA LOPEZ, ANA", "477,50"}, std::tuple{1, "SANCHEZ RUIZ, LUIS", "483,25"}}) {
        const QString texto = paginas[pagina];
        EXPECT_TRUE(texto.contains(trabajador)) << pagina;
        EXPECT_TRUE(
            texto.contains(QStringLiteral("LIQUIDO TOTAL A PERCIBIR (A-B):")) &&
            texto.section(QStringLiteral("LIQUIDO TOTAL A PERCIBIR (A-B):"), 1).trimmed().startsWith(liquido))
            << texto.toStdString();
    }

    // The payslip transfer copies the payslips stored in the payslip window, and the run keeps its own in the
    // payroll history: right after the run, March has none to copy.
    const auto traspasaMarzoAAbril = [&] {
        return elige("mnu_TDN", [](forms::Ventana& v) {
            testkit::typeInto(v, 2, "03");
            testkit::typeInto(v, 4, "04");
            testkit::press(v, "cmdTraspasar");
            testkit::press(v, "Salir");
        });
    };
    ASSERT_TRUE(traspasaMarzoAAbril());
    EXPECT_EQ(avisosNuevos(), QStringList{"No existe ninguna nómina para el mes y el año seleccionados"});

    // Luis's March payslip recorded in the payslip window as the viewer showed it: the window prepares it
    // from his situation (period, percentages), the lines and bases are typed, and the percentage and
    // amount boxes, passed with Tab, give the contributions, the withholding and the totals.
    QStringList totales;
    ASSERT_TRUE(elige("Nomina", [&](forms::Ventana& v) {
        claveNomina(v, "3", QString::fromLatin1(kLuis.numero));
        for (const auto& [linea, concepto, importe] :
             {std::tuple{0, "1", "442,20"}, std::tuple{1, "4", "60,00"}, std::tuple{2, "14", "30,00"}}) {
            deja(v, "Text1", caja::PrimeraLinea + linea * caja::CajasPorLinea, concepto);
            deja(v, "Text1", caja::PrimeraLinea + linea * caja::CajasPorLinea + 2, importe);
        }
        deja(v, "Text1", caja::RemuneracionMensual, "532,20");
        deja(v, "Text1", caja::ProrrataPagas, "71,16");
        for (int base : {caja::BaseComunes, caja::BaseDesempleo, caja::BaseFormacion}) {
            deja(v, "Text1", base, "603,36");
            pasa(v, base + 1);
            pasa(v, base + 2);
        }
        pasa(v, caja::PorcentajeIRPF);
        pasa(v, caja::RetencionIRPF);
        for (int indice : {caja::NombreTrabajador, caja::DiaDesde, caja::DiaHasta, caja::TotalDevengado,
                           caja::TotalAportaciones, caja::RetencionIRPF, caja::TotalDeducir, caja::Liquido})
            totales << testkit::boxText(v, indice).trimmed();
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    EXPECT_EQ(totales, (QStringList{"LUIS  SANCHEZ   RUIZ", "01", "31", "532,20", "38,31", "10,64", "48,95",
                                    "483,25"}));

    // Now March's payslip is copied to April.
    ASSERT_TRUE(traspasaMarzoAAbril());
    EXPECT_EQ(avisosNuevos(), QStringList{"Se ha copiado 1 nómina."});

    // Started again, the program finds it all where it was left.
    reinicia();
    EXPECT_EQ(sesion->empresa().codigo, "00007");
    EXPECT_EQ(sesion->AnioTrabajo, "02");
    namespace F = campos::TrabajadoresFijo;
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", F::campo3 + 1),
              (std::vector<QStringList>{{"00001", "GARCIA", "LOPEZ", "ANA"},
                                        {"00002", "SANCHEZ", "RUIZ", "LUIS"}}));
    EXPECT_EQ(filas(ranuras::Centros, "ICampo0", 2), (std::vector<QStringList>{{"001", "Taller"}}));
    // The run's history, Luis's rewritten by the payslip window's save with the same figures.
    namespace H = campos::Historico;
    std::vector<QStringList> historico;
    for (const QStringList& f : filas(ranuras::Historico, "ICampo0_1_2_3", H::campo24 + 1))
        historico.push_back(
            {f[H::campo1], f[H::campo2], f[H::campo23], f[H::campo18], f[H::campo8], f[H::campo24]});
    EXPECT_EQ(historico, (std::vector<QStringList>{{"03", "00001", "547,60", "42,72", "27,38", "477,50"},
                                                   {"03", "00002", "532,20", "38,31", "10,64", "483,25"}}));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // April's payslip of Luis, shown by its key in the payslip window: March's, over April's period.
    QStringList abril;
    ASSERT_TRUE(elige("Nomina", [&](forms::Ventana& v) {
        claveNomina(v, "4", QString::fromLatin1(kLuis.numero));
        for (int indice : {caja::NombreTrabajador, caja::DiaDesde, caja::MesDesde, caja::DiaHasta,
                           caja::MesHasta, caja::PrimeraLinea + 2, caja::TotalDevengado, caja::Liquido})
            abril << testkit::boxText(v, indice).trimmed();
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(abril,
              (QStringList{"LUIS  SANCHEZ   RUIZ", "01", "04", "30", "04", "442,20", "532,20", "483,25"}));
    EXPECT_EQ(avisosNuevos(), QStringList());
}

} // namespace
} // namespace app::prueba
