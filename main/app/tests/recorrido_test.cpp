// The road a new user walks, on a virtual X server, through the main program's menus and the real libraries:
// from an empty data folder to March 2002's payslips seen and printed to PDF; the payroll history opened and
// left unchanged; a TA.2 alta and its RED message; the transfer listing and the norm-34 file on a diskette
// folder chosen in the program; one payslip recorded in the payslip window and transferred to April; a
// contract and an end-of-contract notice saved, brought back and printed to PDF; and all of it found again
// after a restart.
// Every box is typed with the test kit's keystrokes, so that the windows' key filters, pictures and focus moves
// are those a user meets; the rest is done with clicks. With TOVEL_SMOKE_SHOTS naming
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
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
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
    const char* cuenta; // bank, branch, control digits, number
};
const Trabajador kAna{"1", "GARCIA", "LOPEZ", "ANA", "11111111H", "28 11111111 89",
                      "4", "5",      "100",   "",    "",          "5",  "0049 1500 06 1234567890"};
const Trabajador kLuis{"2", "SANCHEZ", "RUIZ", "LUIS",  "22222222J", "28 22222222 44",
                       "5", "7",       "200",  "LMXJV", "4",         "2",  "2100 0001 05 0000000001"};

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

// The PDF printer chosen in a print dialog's printer list.
void eligePdf(forms::Ventana& dialogo) {
    auto& impresoras = dialogo.get<forms::ListBox>("List1", 0);
    for (int i = 0; i < impresoras.ListCount(); ++i)
        if (impresoras.List(i) == QLatin1String("Archivo PDF")) impresoras.SetListIndex(i);
    EXPECT_EQ(impresoras.Text(), "Archivo PDF");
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
        : programa({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Pactor",
                    "Rendak", "Altavo", "Relavo", "Perlant", "Escrivo"}) {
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

TEST_F(Recorrido, FromAnEmptyDataFolderThroughAMonthsPaperwork) {
    // The company, in euros.
    ASSERT_TRUE(elige("mnu_archivos_empresas", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "7");
        testkit::pressKey(v, Qt::Key_Tab);
        deja(v, "Text1", 5, "B31000003");
        deja(v, "Text1", 6, "Talleres Zubiri, S.L.");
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
        testkit::pressKey(v, Qt::Key_Tab);
        deja(v, "Text1", 2, "Taller");
        emit v.get<forms::MonthView>("MonthView1").clicked(QDate(2002, 3, 19));
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    ASSERT_TRUE(elige("mnu_secciones", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        deja(v, "Text1", 2, "Montaje");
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

    // The payment method the workers are paid by: a transfer from the company's account.
    ASSERT_TRUE(elige("mnu_fpago", [](forms::Ventana& v) {
        const std::pair<int, const char*> cajas[] = {{1, "1"},    {2, "CAJA NAVARRA"}, {3, "2100"},
                                                     {4, "0418"}, {5, "45"},           {6, "0200051332"}};
        for (const auto& [caja, texto] : cajas) deja(v, "Text1", caja, QString::fromUtf8(texto));
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // The two workers, hired on 1 February, paid by transfer.
    ASSERT_TRUE(elige("Trabajadores", [](forms::Ventana& v) {
        for (const Trabajador& t : {kAna, kLuis}) {
            testkit::typeInto(v, 1, t.numero);
            testkit::leaveBox(v);
            deja(v, "Text1", 2, t.apellido1);
            deja(v, "Text1", 3, t.apellido2);
            deja(v, "Text1", 4, t.nombre);
            deja(v, "Text1", 6, t.nif);
            const QStringList afiliacion = QString::fromLatin1(t.afiliacion).split(' ');
            for (int i = 0; i < 3; ++i) deja(v, "Text1", 7 + i, afiliacion[i]);
            const QStringList cuenta = QString::fromLatin1(t.cuenta).split(' ');
            for (int i = 0; i < 4; ++i) deja(v, "Text1", 86 + i, cuenta[i]);
            deja(v, "Text1", 90, "1");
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
        deja(v, "Text1", 1, "3");
        deja(v, "Text1", 2, QString::fromLatin1(kLuis.numero));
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
            eligePdf(dialogo);
            dialogo.get<forms::OptionButton>("Option1", 0).SetValue(true);
            guardaImagen(dialogo, dialogo.Name());
            testkit::press(dialogo, "Impresora");
        });
        testkit::press(v, "Impresora");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList{"Se ha grabado el fichero " + pdf}) << "the file saved, by its path";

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

    // The payroll history opened on Ana's March payslip, typed as every other window: month, Tab, worker,
    // Tab, the situation "1" and Escape, which saves the payslip as it was stored; then the window is left.
    namespace H = campos::Historico;
    const auto historia = [&] { return filas(ranuras::Historico, "ICampo0_1_2_3", H::campo28 + 1); };
    const std::vector<QStringList> historiaDelCalculo = historia();
    ASSERT_TRUE(elige("mnuhistorico", [](forms::Ventana& v) {
        testkit::typeInto(v, 1, "3");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeKeys(v, QString::fromLatin1(kAna.numero));
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeKeys(v, "1");
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_EQ(testkit::boxText(v, 3), "") << "saved, the window empties for the next payslip";
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());
    EXPECT_EQ(historia(), historiaDelCalculo);

    // The company's RED keys, typed in their window.
    ASSERT_TRUE(elige("mnu_csistema", [](forms::Ventana& v) {
        for (const auto& [caja, texto] : {std::pair{1, "010102"}, std::pair{2, "12345678"},
                                          std::pair{3, "11223344"}, std::pair{5, "87654321"}})
            deja(v, "Text1", caja, QString::fromLatin1(texto));
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList());

    // Ana's alta typed in the TA.2 window, with her birth, the contract's start and the company's account, and
    // the RED message written from it: marked with the RED button, a normal message sent on 5 March.
    ASSERT_TRUE(elige("mnu_ta2", [](forms::Ventana& v) {
        deja(v, "Text1", 1, QString::fromLatin1(kAna.numero));
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        deja(v, "Text1", 3, "010202");
        QTest::mouseClick(v.control("option1", 1).widget(), Qt::LeftButton, {}, QPoint(6, 6));
        deja(v, "Text1", 5, "1");
        for (const auto& [caja, texto] :
             {std::pair{15, "15"}, std::pair{16, "03"}, std::pair{17, "70"}, std::pair{38, "28123456742"},
              std::pair{41, "01"}, std::pair{42, "02"}, std::pair{43, "02"}})
            deja(v, "Text1", caja, QString::fromLatin1(texto));
        testkit::press(v, "SistemaRed");
        testkit::press(v, "Mensaje");
        QTest::mouseClick(v.control("Option3", 1).widget(), Qt::LeftButton, {}, QPoint(6, 6));
        deja(v, "Text3", 1, "050302");
        testkit::press(v, "SalirMensaje");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(), QStringList{"Se ha grabado el mensaje del Sistema Red en el fichero:\n" +
                                          QDir::toNativeSeparators(programa.dataFolder() + "IN000001.AFI")});
    // The RED message as the treasury's layout has it: label and key records, the company's account and
    // name, Ana's affiliation and name, her alta and its contract data, the end record; 70 characters a
    // record, sent at 09:00 as the first file of the data folder.
    // Ana's identification type, as the employee window kept it: the worker record gives it, "0" for none.
    const QString tipoIdentificacion =
        filas(ranuras::TrabajadoresFijo, "ICampo0", campos::TrabajadoresFijo::campo4 + 1)
            .at(0)[campos::TrabajadoresFijo::campo4]
            .trimmed();
    EXPECT_EQ(tipoIdentificacion.size(), 1);
    const QStringList redEsperado{
        "ETIAFI30WST32" "12345678" "11223344" "20020305" "0900" "IN" "000001" "AFIN" " " "00000000000000" "  ",
        "SIL" "87654321" + QString(59, u' '),
        "EMP0111" "28123456742" + QString(20, u' ') + QString(15, u'0') + QString(17, u' '),
        "RZS0" "1" + QStringLiteral("Talleres Zubiri, S.L.").leftJustified(55) + QString(10, u' '),
        "TRA" "281111111189" + tipoIdentificacion + "   " "0000011111111H" + QString(37, u' '),
        "AYN" + QStringLiteral("GARCIA").leftJustified(20) + QStringLiteral("LOPEZ").leftJustified(20) +
            QStringLiteral("ANA").leftJustified(15) + QString(12, u' '),
        "FAB" "MA " "01" "20020201" "05" "127" "100" "0" "N" "000" "000" " " "0000000" "19700315" "0000000"
        "N" "N" "00" "00000000" "N" "  ",
        "DAM" "20020201" "N" "    " "000000000000" + QString(42, u' '),
        "ETFAFI30WST32" "12345678" "11223344" "20020305" "0900" "IN" "000001" "AFIN" " " "00001" "00000009" "   ",
    };
    QFile red(programa.dataFolder() + "IN000001.AFI");
    ASSERT_TRUE(red.open(QIODevice::ReadOnly));
    EXPECT_EQ(red.readAll(), (redEsperado.join("\r\n") + "\r\n").toLatin1());

    // The diskette drive A given a folder of the user's in the general settings, with the folder dialog;
    // then March's net pays transferred: the listing of the transfers printed to PDF and the norm-34 file
    // written there.
    const QString disquete = programa.programFolder() + "disquete";
    QDir().mkpath(disquete);
    ajusta("mnu_utilidades_datos_generales", "Genema01", [&](forms::Ventana& v) {
        EXPECT_EQ(testkit::boxText(v, 5), "A");
        mensajes.chooseFolder(disquete);
        testkit::press(v, "ElegirCarpeta", 0);
        EXPECT_EQ(v.control("CarpetaUnidad", 0).prop("Text").toString(), disquete + "/");
    });
    EXPECT_EQ(avisosNuevos(), QStringList());
    const QString listado = programa.programFolder() + "Transferencias marzo.pdf";
    mensajes.saveAs(listado);
    mensajes.answer(forms::vbOK); // the file told
    mensajes.answer(forms::vbNo); // no check listing
    ASSERT_TRUE(elige("mnu_transferen", [](forms::Ventana& v) {
        for (const auto& [caja, texto] : {std::pair{2, "1"}, std::pair{4, "1"}, std::pair{6, "03"}})
            deja(v, "Text1", caja, QString::fromLatin1(texto));
        testkit::press(v, "Pendientes");
        testkit::press(v, "CrearDisco");
        deja(v, "Text1", 10, "050302");
        deja(v, "Text1", 11, "060302");
        testkit::press(v, "CmdAceptar");
        testkit::press(v, "Salir");
    }));
    EXPECT_EQ(avisosNuevos(),
              (QStringList{"Se ha grabado el fichero " + QDir::toNativeSeparators(disquete + "/CSB34.DAT"),
                           "IMPRIMIR LISTADO DE COMPROBACION DE LOS DATOS QUE VAN EN EL DISCO"}));
    // A row's amount is the net pay kept as a number, so 477,50 shows as 477,5; the bank's total is
    // 477,50 + 483,25.
    const QString transferencias = textoPdf(listado);
    for (const char* linea : {R"(11111111H\s+GARCIA LOPEZ ANA\s+0049-1500-06-1234567890\s+477,5\n)",
                              R"(22222222J\s+SANCHEZ RUIZ LUIS\s+2100-0001-05-0000000001\s+483,25\n)",
                              R"(Total Banco:\s+960,75\n)"})
        EXPECT_TRUE(transferencias.contains(QRegularExpression(QString::fromLatin1(linea))))
            << linea << transferencias.toStdString();
    // The file as norm 34 has it: the company's four header records, seven records a transfer, Ana and
    // then Luis (by their tax numbers), and the totals; 72 characters a record.
    const QString empresa = "0306 B31000003";
    const QString trabajador = "0606 B31000003";
    const auto texto = [](const QString& t) { return t.leftJustified(36) + QString(7, u' '); };
    const auto transferencia = [&](const QString& referencia, const QString& importe, const QString& cuenta,
                                   const QString& dc, const QString& nombre, const QString& nif) {
        const QString r = trabajador + referencia;
        return QStringList{r + "010" + importe + cuenta + "11" "  " + dc + QString(7, u' '),
                           r + "011" + texto(nombre),
                           r + "012" + texto(""),
                           r + "014" + texto(""),
                           r + "015" + texto(""),
                           r + "016" + texto(QStringLiteral("Liquidación nómina fecha 03/02")),
                           r + "018" + nif.rightJustified(18, u'0') + QStringLiteral("000").rightJustified(18) +
                               QString(7, u' ')};
    };
    const QStringList norma34 =
        QStringList{empresa + QString(12, u' ') + "001" "050302" "060302" "2100" "0418" "0200051332" "0" "   "
                              "45" + QString(7, u' '),
                    empresa + QString(12, u' ') + "002" + texto("Talleres Zubiri, S.L."),
                    empresa + QString(12, u' ') + "003" + texto(""),
                    empresa + QString(12, u' ') + "004" + texto("")} +
        transferencia("281111111189", "000000047750", "004915001234567890", "06", "GARCIA LOPEZ ANA",
                      "11111111H") +
        transferencia("282222222244", "000000048325", "210000010000000001", "05", "SANCHEZ RUIZ LUIS",
                      "22222222J") +
        QStringList{"0806 B31000003" + QString(15, u' ') + "000000096075" "00000002" "0000000019" +
                    QString(13, u' ')};
    QFile disco(disquete + "/CSB34.DAT");
    ASSERT_TRUE(disco.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(disco.readAll()), norma34.join("\r\n") + "\r\n");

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
    // The key is of a payslip the run calculated, which this window does not hold: it says so as the key is
    // given.
    EXPECT_EQ(avisosNuevos(),
              QStringList{QStringLiteral(
                  "Esta ventana no tiene grabada ninguna nómina del mes 03, tipo N, trabajador 00002, situación "
                  "001. Las nóminas que calcula el programa no se graban aquí: se ven y se imprimen en Nóminas › "
                  "Cálculo de Nóminas, con sus botones Pantalla e Impresora. La de esta clave está calculada: la "
                  "que se prepara ahora con los datos del trabajador, si la graba, sustituirá en el histórico a "
                  "la calculada.")});
    EXPECT_EQ(totales, (QStringList{"LUIS  SANCHEZ   RUIZ", "01", "31", "532,20", "38,31", "10,64", "48,95",
                                    "483,25"}));

    // Now March's payslip is copied to April.
    ASSERT_TRUE(traspasaMarzoAAbril());
    EXPECT_EQ(avisosNuevos(), QStringList{"Se ha copiado 1 nómina."});

    // A contract or notice typed in the window of a menu entry under its key and saved; the window is left as
    // it opened, and the key typed again brings the stored document back, which is then printed to the PDF
    // file, one copy (not the basic one, where the print dialog asks). The file's text.
    using Cajas = std::initializer_list<std::pair<int, const char*>>;
    const auto documento = [&](const char* entrada, const std::function<void(forms::Ventana&)>& clave,
                               Cajas cajas, const QString& fichero) {
        mensajes.saveAs(fichero);
        EXPECT_TRUE(elige(entrada, [&](forms::Ventana& v) {
            clave(v);
            for (const auto& [caja, texto] : cajas) deja(v, "Text1", caja, QString::fromLatin1(texto));
            testkit::press(v, "Grabar");
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << entrada;
            for (const auto& [caja, texto] : cajas) EXPECT_EQ(testkit::boxText(v, caja), "") << caja;
            clave(v);
            for (const auto& [caja, texto] : cajas) EXPECT_EQ(testkit::boxText(v, caja), texto) << caja;
            forms::InterceptModal impresion([this](forms::Ventana& dialogo) {
                eligePdf(dialogo);
                deja(dialogo, "Text1", 1, "1");
                if (dialogo.control("Text1", 2).Visible()) deja(dialogo, "Text1", 2, "N");
                guardaImagen(dialogo, dialogo.Name());
                testkit::press(dialogo, "Impresora");
                testkit::press(dialogo, "Salir");
            });
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
        })) << entrada;
        EXPECT_EQ(avisosNuevos(), QStringList{"Se ha grabado el fichero " + fichero}) << "the file named";
        return textoPdf(fichero);
    };

    // Ana's permanent contract, model 01: worker, situation and start date typed, the window fills the
    // company, the centre and the worker from the payroll records; the occupation and the place and date of
    // signing are typed. Printed, its two sheets.
    const QString contratoPdf = programa.programFolder() + "Contrato Ana.pdf";
    const QString contrato = documento(
        "mnu_tiempo_indefi",
        [](forms::Ventana& v) {
            deja(v, "Text1", 1, QString::fromLatin1(kAna.numero));
            deja(v, "Text1", 2, "1");
            deja(v, "Text1", 3, "010202");
            EXPECT_EQ(testkit::boxText(v, 22), "ANA GARCIA LOPEZ");
        },
        {{32, "OFICIAL ADMINISTRATIVA"}, {56, "Pamplona"}, {57, "1"}, {58, "febrero"}, {59, "02"}},
        contratoPdf);
    EXPECT_EQ(contrato.count(u'\f'), 2) << "two sheets";
    for (const char* texto :
         {"CONTRATO DE TRABAJO ORDINARIO POR TIEMPO INDEFINIDO", "Talleres Zubiri, S.L.", "B31000003",
          "ANA GARCIA LOPEZ", "281111111189", "11111111H", "OFICIAL ADMINISTRATIVA", "Pamplona"})
        EXPECT_TRUE(contrato.contains(QString::fromUtf8(texto))) << texto << contrato.toStdString();

    // The end of Ana's contract notified: the window proposes her situation and fills the company, Ana and
    // her contract; the end on the 31st, signed in Pamplona on 5 March. Printed, one sheet.
    const QString notificacionPdf = programa.programFolder() + "Fin de contrato Ana.pdf";
    const QString notificacion = documento(
        "mnu_notifi_fincontra",
        [](forms::Ventana& v) {
            deja(v, "Text1", 1, QString::fromLatin1(kAna.numero));
            EXPECT_EQ(testkit::boxText(v, 2), "001");
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(testkit::boxText(v, 7), "GARCIA LOPEZ, ANA");
        },
        {{10, "31"}, {11, "marzo"}, {12, "02"}, {13, "Pamplona"}, {14, "5"}, {15, "marzo"}, {16, "02"}},
        notificacionPdf);
    EXPECT_EQ(notificacion.count(u'\f'), 1) << "one sheet";
    for (const char* texto : {"NOTIFICACIÓN DE FIN DE CONTRATO", "Talleres Zubiri, S.L.", "GARCIA LOPEZ, ANA",
                              "marzo", "Pamplona", "INDEFINIDO ORDINARIO T.COMPLETO"})
        EXPECT_TRUE(notificacion.contains(QString::fromUtf8(texto))) << texto << notificacion.toStdString();

    // What the restart is to find as it was: the TA.2 movement, the contract, the notice and the files
    // written to the data folder and the diskette.
    const auto documentos = [&] {
        return std::tuple{filas(ranuras::Mta2, "ICampo0_1_2_3_4", 78),
                          filas(ranuras::CON010200, "ICampo0_1_2", 59),
                          filas(ranuras::MNOTFINCON, "Icampo0_1", 20)};
    };
    const auto antes = documentos();
    EXPECT_EQ(std::get<0>(antes).size(), 1u);
    EXPECT_EQ(std::get<1>(antes).size(), 1u);
    EXPECT_EQ(std::get<2>(antes).size(), 1u);
    const auto contenido = [](const QString& fichero) {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QStringList ficheros{programa.dataFolder() + "IN000001.AFI", disquete + "/CSB34.DAT", contratoPdf,
                               notificacionPdf};
    QList<QByteArray> escritos;
    for (const QString& fichero : ficheros) escritos << contenido(fichero);

    // Started again, the program finds it all where it was left.
    reinicia();
    EXPECT_EQ(documentos(), antes);
    for (qsizetype i = 0; i < ficheros.size(); ++i)
        EXPECT_EQ(contenido(ficheros[i]), escritos[i]) << ficheros[i].toStdString();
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
