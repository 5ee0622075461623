// Every window the menu opens, shown on a (virtual) X server as a user meets it: a title of its own, a
// control with the focus (a box, where the window has one), no text cut, no control outside its container,
// and no warning from Qt, and each tab clicked sends the next keys into its page; the main program's windows
// with the libraries stood in for, the libraries' windows through the real libraries.
// With TOVEL_SMOKE_SHOTS naming a folder, each window is saved there as a picture to look at.
#include "cifras_al_usuario.h"
#include "company/registro_empresa.h"
#include "fechas_al_usuario.h"
#include "main/app/menuih.h"
#include "numeros_sin_declarar.h"
#include "pestanas_al_usuario.h"
#include "registro_al_usuario.h"
#include "platform/dao/transaction.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/figure_check.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/template_files.h"
#include "store/templates/template_builder.h"
#include "store/templates/template_sources.h"
#include "testkit/desktop_recorder.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace app::prueba {
namespace {

QStringList& avisosQt() {
    static QStringList avisos;
    return avisos;
}

// Qt's warnings and errors, and the errors of a page's scripts; a page's script warnings are its own
// business.
void recogeAviso(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtDebugMsg || tipo == QtInfoMsg) return;
    if (tipo == QtWarningMsg && qstrcmp(contexto.category, "js") == 0) return;
    avisosQt() << texto;
}

// The boxes of figures that their layouts do not align to the right, as a form they copy or their neighbours
// are; every right-aligned box of a field table is a figure's.
QStringList cifrasSinAlinear(const QString& ventana) {
    const auto cajas = [](std::initializer_list<int> indices) {
        QStringList nombres;
        for (const int i : indices) nombres << QStringLiteral("Text1(%1)").arg(i);
        return nombres;
    };
    if (ventana == u"MTA2") return cajas({55, 56, 57, 58, 59, 60, 66, 67, 68, 69, 70, 71});
    if (ventana == u"Genema01") return cajas({0, 4});
    if (ventana == u"MClaves") return cajas({4});
    if (ventana == u"EmpMa01") return cajas({19, 23, 27, 31, 35});
    if (ventana == u"TrasNom") return cajas({1, 2});
    return {};
}

// The main window over a program folder whose class registry names the given libraries, at a fixed time.
class Humo : public ::testing::Test {
protected:
    Humo(const QStringList& librerias, const QDateTime& ahora) : programa(librerias) {
        anterior_ = qInstallMessageHandler(recogeAviso);
        avisosQt().clear();
        rt::setClock([ahora] { return ahora; });
    }
    ~Humo() override {
        cierraMenus(); // no keystroke of this test is left for the next one's windows
        rt::setClock({});
        qInstallMessageHandler(anterior_);
    }

    // The main window shown: the program's start-up runs as it loads.
    void arranca() {
        ventana.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }

    // Looks at a window as a person would, once it is on the screen and in front.
    void examina(forms::Ventana& w, const QString& nombre) {
        SCOPED_TRACE(nombre.toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        // A page in a browser view as it ends up: the engine's error page, as no test reaches the network.
        for (const forms::BrowserView* vista : w.findChildren<forms::BrowserView*>())
            EXPECT_TRUE(QTest::qWaitFor([vista] { return !vista->Busy(); }, 30000));
        QTest::qWait(50); // the first paint
        guardaImagen(w, nombre);

        EXPECT_FALSE(w.windowTitle().trimmed().isEmpty());
        EXPECT_NE(w.windowTitle(), QCoreApplication::applicationName());
        const bool puedeTenerFoco = std::any_of(w.controls().cbegin(), w.controls().cend(),
                                                [](const forms::Control* c) { return c->canTakeFocus(); });
        const bool tieneCaja =
            std::any_of(w.controls().cbegin(), w.controls().cend(),
                        [](const forms::Control* c) { return forms::isBox(*c) && c->canTakeFocus(); });
        if (puedeTenerFoco) {
            const forms::Control* activo = w.ActiveControl();
            ASSERT_NE(activo, nullptr);
            EXPECT_TRUE(activo->canTakeFocus()) << activo->Name().toStdString();
            // What the user types first goes into a box.
            EXPECT_TRUE(!tieneCaja || forms::isBox(*activo)) << "opens on " << activo->Name().toStdString();
            const QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && (foco == activo->widget() || activo->widget()->isAncestorOf(foco)))
                << activo->Name().toStdString() << " focus "
                << (foco ? foco->objectName().toStdString() : "none") << " active "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                 : "none");
        }
        EXPECT_EQ(forms::layoutFaults(w), QStringList());
        // Every box of a tax or social-security number is judged as its number is.
        EXPECT_EQ(numerosSinDeclarar(w), QStringList());
        EXPECT_EQ(forms::figureFaults(w, cifrasSinAlinear(w.Name())), QStringList());
        // Every date box takes a date typed over the one it shows, and tells what is no date.
        EXPECT_EQ(fechasSinRegla(w, mensajes, dichosEnPestanas), QStringList());
    }

    // A window as it opens, looked at, then its tabs clicked one by one and turned by their keys, and its
    // Tab stops walked round.
    void examinaAlAbrir(forms::Ventana& w, const QString& nombre) {
        examina(w, nombre);
        SCOPED_TRACE(nombre.toStdString());
        const bool cambiada = conCambios(w);
        EXPECT_EQ(pestanasSinTeclas(w, mensajes, dichosEnPestanas), QStringList());
        EXPECT_EQ(tabuladoresSinCaja(w, mensajes, dichosEnPestanas), QStringList());
        // Leaving boxes runs what leaving them does (the dates a month brings): the window closes as it
        // would have without the walk.
        deshazLoProbado(w, cambiada, mensajes, dichosEnPestanas);
    }

    void guardaImagen(QWidget& w, const QString& nombre) {
        const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
        if (carpeta.isEmpty()) return;
        QDir().mkpath(carpeta);
        w.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
    }

    // Closes the menu that a closing window reopens, once its keystrokes have come through.
    void cierraMenus() {
        EXPECT_TRUE(QTest::qWaitFor([] { return !forms::KeysPending(); }, 5000));
        QTest::qWait(100);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
    }

    void elige(const char* entrada) {
        cierraMenus();
        ventana.pulsa(QString::fromLatin1(entrada));
    }

    // The settings window a menu entry leaves open over the disabled main window.
    forms::Ventana* ventanaAbierta(const QString& nombre) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return qobject_cast<forms::Ventana*>(w);
        return nullptr;
    }

    QtMessageHandler anterior_ = nullptr;
    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    // What the windows told the user when a tab was clicked, a date box was typed into or a sheet chosen.
    QStringList dichosEnPestanas;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

// The main program's own windows, the libraries stood in for.
class SmokeTest : public Humo {
protected:
    SmokeTest()
        : Humo({"Estadol", "Marcoll", "AppLibreriaDoble"}, QDateTime(QDate(2002, 3, 5), QTime(9, 0))) {
        arranca();
        // The windows that need an active company open for this one.
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    }
};

TEST_F(SmokeTest, EveryWindowOfTheMenuShowsWhole) {
    examina(ventana, QStringLiteral("MENUIH"));

    const struct {
        const char* entrada;
        const char* ventana;
    } sinEspera[] = {{"mnu_utilidades_empresa_ano_fecha_activos", "EmFema01"},
                     {"mnu_utilidades_datos_generales", "Genema01"},
                     {"mnu_utilidades_traspas096", "Actualiz"}};
    for (const auto& caso : sinEspera) {
        elige(caso.entrada);
        forms::Ventana* ajustes = ventanaAbierta(QString::fromLatin1(caso.ventana));
        ASSERT_NE(ajustes, nullptr) << caso.ventana;
        examinaAlAbrir(*ajustes, ajustes->Name());
        ajustes->Unload();
    }

    forms::InterceptModal intercepta([&](forms::Ventana& w) { examinaAlAbrir(w, w.Name()); });
    for (const char* entrada : {"mnu_csistema", "mnu_varios_presentador", "Acercade_menu"}) elige(entrada);
    EXPECT_EQ(intercepta.count(), 3);
    elige("mnu_descarga");
    cierraMenus();
    QTest::keyClick(&ventana, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(intercepta.count(), 5);
    EXPECT_EQ(mensajes.prompts(), dichosEnPestanas);
    EXPECT_EQ(avisosQt(), QStringList());
}

// The general data's hidden frame, which Ctrl+F9 shows.
TEST_F(SmokeTest, GeneralDataHiddenFrameShowsWhole) {
    elige("mnu_utilidades_datos_generales");
    forms::Ventana* datos = ventanaAbierta(QStringLiteral("Genema01"));
    ASSERT_NE(datos, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(datos));
    QTest::keyClick(datos->ActiveControl()->widget(), Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(datos->control(QStringLiteral("Frame1"), 5).Visible());
    examina(*datos, QStringLiteral("Genema01_ctrl_f9"));
    datos->Unload();
    EXPECT_EQ(avisosQt(), QStringList());
}

// Every box of the main program's windows typed into and left by a user with drawn texts (cifrasAlTeclear).
TEST_F(SmokeTest, EveryBoxOfEveryWindowTakesItsFigureAsTyped) {
    std::mt19937 azar(104);
    const auto recorre = [&](forms::Ventana& w) {
        SCOPED_TRACE(w.Name().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The settings window's other boxes wait for its company.
        const std::vector<std::pair<int, QString>> clave =
            w.Name() == u"EmFema01" ? std::vector<std::pair<int, QString>>{{1, "1"}}
                                    : std::vector<std::pair<int, QString>>{};
        EXPECT_EQ(cifrasAlTeclear(w, cifrasSinAlinear(w.Name()), azar, clave), QStringList());
    };
    {
        forms::InterceptModal intercepta(recorre);
        for (const char* entrada : {"mnu_csistema", "mnu_varios_presentador", "Acercade_menu"})
            elige(entrada);
        EXPECT_EQ(intercepta.count(), 3);
    }
    // The settings windows last: what is typed there is the session's company, year and date.
    for (const auto& [entrada, nombre] :
         {std::pair{"mnu_utilidades_traspas096", "Actualiz"},
          std::pair{"mnu_utilidades_datos_generales", "Genema01"},
          std::pair{"mnu_utilidades_empresa_ano_fecha_activos", "EmFema01"}}) {
        elige(entrada);
        forms::Ventana* ajustes = ventanaAbierta(QString::fromLatin1(nombre));
        ASSERT_NE(ajustes, nullptr) << nombre;
        recorre(*ajustes);
        if (ventanaAbierta(QString::fromLatin1(nombre))) ajustes->Unload();
    }
    EXPECT_EQ(avisosQt(), QStringList());
}

// The libraries' menu entries, by the groups the menu gives them, each list ending in a null.
// Files, payroll and listings.
constexpr const char* EntradasArchivosYNominas[] = {"mnu_archivos_empresas",
                                                    "mnu_entidades",
                                                    "mnu_epigrafe",
                                                    "mnu_fpago",
                                                    "mnu_secciones",
                                                    "mnu_centros",
                                                    "Mnu_clausulas",
                                                    "Mnu_parametrizar",
                                                    "mnu_tipofac",
                                                    "Trabajadores",
                                                    "mnucalculonomina",
                                                    "Nomina",
                                                    "mnuhistorico",
                                                    "mnuincidenciasit",
                                                    "mnuincidenciasesp",
                                                    "mnuincidenciasvar",
                                                    "mnu_TDN",
                                                    "mnu_transferen",
                                                    "mnu_conver_indefi",
                                                    "mnu_lisSS",
                                                    "mnu_lisit",
                                                    "mnu_LisIRPF",
                                                    "mnu_LisFinContrato",
                                                    "mnu_liscos",
                                                    nullptr};
// The agreements library's windows.
constexpr const char* EntradasConvenios[] = {
    "mnuconceptosnom",     "mnuconveniogeneral",   "mnuconvenioempresa", "mnuconveniotrabajador",
    "mnutraspasoconvenio", "mnuformulasgenerales", "mnuformulasempresa", nullptr};
// The part-time contract library's windows.
constexpr const char* EntradasParcial[] = {"mnu_tiempo_parci_indefi", "mnu_parcial_durac_deter",
                                           "mnu_anexo_contra_parcial", nullptr};
// The other conversion contracts.
constexpr const char* EntradasConversion[] = {"mnu_conv_indefi_minusv", "mnu_conver_sin_boni",
                                              "mnu_conv_indef_fijo_dis", nullptr};
// The permanent contract library's windows.
constexpr const char* EntradasIndefinido[] = {"mnu_tiempo_indefi", "mnu_tiem_indefi_63",
                                              "mnu_tiem_indef_auto", "mnu_tiem_indef_55", nullptr};
// The employment documents.
constexpr const char* EntradasDocumentos[] = {"mnu_comunica_prorroga", "mnu_solici_incen",
                                              "mnu_notifi_fincontra",  "mnu_finiquito",
                                              "mnu_certiempre",        nullptr};
// The training and fixed-term contract libraries' windows.
constexpr const char* EntradasFormacion[] = {"mnu_formacion", "mnu_traba_desem", "mnu_tempo_minusval",
                                             "mnu_dura_determi", nullptr};
// The affiliation form, form 190's transfer and payees, the returns, the DOS migration and the employee
// import.
constexpr const char* EntradasTributosYTraspasos[] = {"mnu_ta2",
                                                      "mnu_tdm",
                                                      "mnu_anuales_190",
                                                      "mnu_irpf_110",
                                                      "mnu_irpf_111",
                                                      "mnu_irpf_110_nuevo",
                                                      "mnu_irpf_111_nuevo",
                                                      "mnu_irpf_110_euros",
                                                      "mnu_tdw",
                                                      "mnu_itd",
                                                      "mnu_varios_certificado_anexos",
                                                      nullptr};

// The libraries' windows through the real libraries, over a data folder with the shipped template of 2001
// and two companies written by the company library's own code: 00001 Talleres Zubiri, the active one, with
// its work centre, and 00002 Aceros Ibarra.
class SmokeLibrerias : public Humo {
protected:
    SmokeLibrerias()
        : Humo({"Estadol", "Marcoll", "Firmex", "Obrant",  "Rendak",    "Basteo", "Pactor",
                "Relavo",  "Mudral",  "Medorn", "Perlant", "Escrivo",   "Aprenz", "Plazen",
                "Altavo",  "Vistor",  "Lookra", "Fiscarn", "Consultas", "Retenz", "Traspaso"},
               QDateTime(QDate(2001, 3, 5), QTime(9, 0))) {
        const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
        QDir().mkpath(programa.programFolder() + schema::kTemplateFolder);
        templates::buildTemplateDatabase(
            templates::readTemplateSources({fuentes + "/common", fuentes + "/2001"}),
            programa.programFolder() + schema::kTemplateFolder + "/TNOMINA01.MDB");
        arranca();

        namespace E = campos::Empresas;
        namespace N = campos::EmpresasNom;
        for (const auto& [codigo, nombre] :
             {std::pair{"00001", "Talleres Zubiri, S.L."}, std::pair{"00002", "Aceros Ibarra, S.A."}}) {
            firmex::RegistroEmpresa empresa;
            empresa.empresa[E::campo0] = QString::fromLatin1(codigo);
            empresa.empresa[E::campo4] = QStringLiteral("B3100") + QString::fromLatin1(codigo).right(4);
            empresa.empresa[E::campo5] = QString::fromUtf8(nombre);
            empresa.nominas[N::campo1] = QStringLiteral("9");
            empresa.nominas[N::campo14] = QStringLiteral("E");
            dao::inTransaction([&] { firmex::escribeEmpresa(firmex::TablasEmpresa::de(sesion), empresa); });
        }
        // The company chosen as the settings window chooses it.
        namespace activa = records::empresa_activa;
        activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
        activa::Nombre.graba(sesion.RegEmpresaActiva, "Talleres Zubiri, S.L.");
        activa::CambioEuro.graba(sesion.RegEmpresaActiva, "166,386");
        sesion.ponAnioEmpresa("01");
        EXPECT_TRUE(abreDatos(sesion, ventana));
        sesion.leeIndicadorEuros("00001");
        dao::Recordset& centros = *sesion.tabla(ranuras::Centros);
        centros.AddNew();
        centros.setValue(campos::Centros::campo0, "001");
        centros.setValue(campos::Centros::campo1, "Taller");
        centros.Update();
    }

    // The windows a library window opens from its own buttons, and its states that show other boxes, each
    // looked at by `mira` as the window stands then.
    void abreLasDeSusBotones(forms::Ventana& w,
                             const std::function<void(forms::Ventana&, const QString&)>& mira) {
        if (w.Name() == QLatin1String("EmpMa01")) {
            w.control("Fin").fire(forms::Evento::Click); // the company that is not the active one
            w.control("SSCommand1").fire(forms::Evento::Click);
            w.control("Pendientes").fire(forms::Evento::Click); // the companies listing
        } else if (w.Name() == QLatin1String("Trabajadores") || w.Name() == QLatin1String("MCentros") ||
                   w.Name() == QLatin1String("MIncidenciasESP") ||
                   w.Name() == QLatin1String("MIncidenciasVAR")) {
            w.control("Pendientes").fire(forms::Evento::Click);
        } else if (w.Name() == QLatin1String("Nomina")) {
            const bool cambiada = conCambios(w);
            w.control("Impresora").fire(forms::Evento::Click);
            // A payslip being typed: an empty screen prints nothing. It is then given up.
            w.control("Text1", 155).setProp("Text", QStringLiteral("943,80"));
            w.control("ImpPantalla").fire(forms::Evento::Click);
            deshazLoProbado(w, cambiada, mensajes, dichosEnPestanas);
        } else if (w.Name() == QLatin1String("LisTransferencia")) {
            // The arrears' boxes, then the disk panel once a selection is given.
            w.get<forms::OptionButton>("Option1", 3).SetValue(true);
            mira(w, QStringLiteral("LisTransferencia_atrasos"));
            w.get<forms::OptionButton>("Option1", 2).SetValue(true);
            for (const auto& [caja, valor] : {std::pair{2, "01"}, std::pair{4, "99"}, std::pair{6, "03"}})
                w.control("Text1", caja).setProp("Text", QString::fromLatin1(valor));
            w.control("CrearDisco").fire(forms::Evento::Click);
            mira(w, QStringLiteral("LisTransferencia_disco"));
        } else if (w.Name() == QLatin1String("MConceptosNom") || w.Name() == QLatin1String("MFormulasGEN")) {
            w.control("Inicio").fire(forms::Evento::Click); // the shipped concepts and formulas
            w.control("Pendientes").fire(forms::Evento::Click);
        } else if (w.Name() == QLatin1String("M190Ma01")) {
            w.get<forms::TabControl>("SSTab1").SetTab(1); // the payee's family data
            mira(w, QStringLiteral("M190Ma01_datos"));
            w.control("Pendientes").fire(forms::Evento::Click); // the payee listing
            w.control("Caratula").fire(forms::Evento::Click);   // the summary sheet
        } else if (w.Name() == QLatin1String("M190PA01")) {
            w.control("Disco").fire(forms::Evento::Click); // the diskette window
            // A company's new sheet, its signature date the working date.
            const qsizetype avisos = mensajes.messages().size();
            testkit::clickTypeAndTab(w.control("Text1", 4), QStringLiteral("1"));
            dichosEnPestanas << mensajes.prompts().mid(avisos);
            examina(w, QStringLiteral("M190PA01_hoja"));
        } else if (w.Name() == QLatin1String("MConGeneral")) {
            w.control("Inicio").fire(forms::Evento::Click); // the shipped agreement's first category
            mira(w, QStringLiteral("MConGeneral_Inicio"));
        }
    }
};

TEST_F(SmokeLibrerias, EveryLibraryWindowShowsWhole) {
    QStringList vistas;
    int listados = 0;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        vistas << w.Name();
        // The payroll listing window opens once for each kind of listing.
        examinaAlAbrir(w, w.Name() == QLatin1String("ListadosNom")
                              ? w.Name() + u'_' + QString::number(++listados)
                              : w.Name());
        abreLasDeSusBotones(w, [this](forms::Ventana& v, const QString& nombre) { examina(v, nombre); });
    });
    for (const char* const* grupo :
         {EntradasArchivosYNominas, EntradasConvenios, EntradasParcial, EntradasConversion,
          EntradasIndefinido, EntradasDocumentos, EntradasFormacion})
        for (const char* const* entrada = grupo; *entrada; ++entrada) elige(*entrada);
    EXPECT_EQ(vistas, QStringList({"EmpMa01",         "Cambio",
                                   "DbGridListaPen",  "MEntidades",
                                   "MEpigrafes",      "MFPago",
                                   "MSecciones",      "MCentros",
                                   "DbGridListaPen",  "Clausulas",
                                   "MParamNomina",    "ParNFactura",
                                   "Trabajadores",    "ListadoTrabajador",
                                   "MCalculoNomina",  "Nomina",
                                   "NomImpresion",    "ImprNomina",
                                   "MHistorico",      "MIncidencias",
                                   "MIncidenciasESP", "Imprgast",
                                   "MIncidenciasVAR", "Imprgast",
                                   "TraspNomina",     "LisTransferencia",
                                   "MCON11",          "ListadosNom",
                                   "ListadosNom",     "ListadosNom",
                                   "ListadosNom",     "ListadosNom",
                                   "MConceptosNom",   "DbGridListaPen",
                                   "MConGeneral",     "MConEmpresa",
                                   "MConTrabajador",  "TP",
                                   "MFormulasGEN",    "DbGridListaPen",
                                   "MFormulasEmp",    "MCON03",
                                   "MCON04",          "MCONANEXO",
                                   "MCON11aa",        "MCON11b",
                                   "MCON11c",         "MCON01",
                                   "MCON21",          "MCON21a",
                                   "MCON21b",         "MPRORRO",
                                   "MINCENTI",        "MNOTIFIN",
                                   "MFINIQUITO",      "MCERTEMP",
                                   "MCON85",          "MCON95",
                                   "MCON02",          "MCON14"}));
    // The affiliation library's window.
    elige("mnu_ta2");
    EXPECT_EQ(vistas.last(), "MTA2");
    // Form 190: the transfer from the payroll history, the payee window and its summary sheet.
    elige("mnu_tdm");
    elige("mnu_anuales_190");
    EXPECT_EQ(vistas.mid(vistas.size() - 5),
              QStringList({"Traspaso190", "M190Ma01", "ImprMant", "M190PA01", "ModDisco"}));
    // The tax-forms library's return windows.
    for (const char* entrada :
         {"mnu_irpf_110", "mnu_irpf_111", "mnu_irpf_110_nuevo", "mnu_irpf_111_nuevo", "mnu_irpf_110_euros"})
        elige(entrada);
    EXPECT_EQ(vistas.mid(vistas.size() - 5),
              (QStringList{"M110Pa01", "M111pa01", "N110Pa01", "N111Pa01", "E110Pa01"}));
    // The DOS migration's window and the employee import's.
    elige("mnu_tdw");
    EXPECT_EQ(vistas.last(), "TrasNom");
    elige("mnu_itd");
    EXPECT_EQ(vistas.last(), "MTraMa01");
    EXPECT_EQ(mensajes.prompts(), dichosEnPestanas);
    EXPECT_EQ(avisosQt(), QStringList());
}

// Every box of every library window, as the menu opens them and their buttons open others, typed into and
// left by a user with drawn texts (cifrasAlTeclear): each box read as a number, by any road, has the rule of
// what it holds, and what is typed is taken, or refused with a sound and told, and never changed in silence.
TEST_F(SmokeLibrerias, EveryBoxOfEveryWindowTakesItsFigureAsTyped) {
    std::mt19937 azar(104);
    QStringList recorridas;
    // The keys the tax forms' other boxes wait for: the company, the year and the period of a return (a
    // quarter or a month), the payee's whole key, the summary sheet's company and year.
    const auto clave = [](const QString& ventana) -> std::vector<std::pair<int, QString>> {
        if (ventana == u"M110Pa01" || ventana == u"N110Pa01" || ventana == u"E110Pa01")
            return {{4, "1"}, {5, "2001"}, {6, "1"}};
        if (ventana == u"M111pa01" || ventana == u"N111Pa01") return {{4, "1"}, {5, "2001"}, {6, "1"}};
        if (ventana == u"M190Ma01")
            return {{1, "1"}, {2, "11111111H"}, {3, "2001"}, {4, "A"}, {5, "00"}, {6, "1"}};
        if (ventana == u"M190PA01") return {{4, "1"}, {5, "2001"}};
        return {};
    };
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        const auto recorre = [&](forms::Ventana& v, const QString& nombre) {
            SCOPED_TRACE(nombre.toStdString());
            recorridas << nombre;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
            EXPECT_EQ(cifrasAlTeclear(v, cifrasSinAlinear(v.Name()), azar, clave(v.Name())), QStringList());
        };
        recorre(w, w.Name());
        abreLasDeSusBotones(w, recorre);
    });
    for (const char* const* grupo :
         {EntradasArchivosYNominas, EntradasConvenios, EntradasParcial, EntradasConversion,
          EntradasIndefinido, EntradasDocumentos, EntradasFormacion, EntradasTributosYTraspasos})
        for (const char* const* entrada = grupo; *entrada; ++entrada) elige(*entrada);
    EXPECT_GE(recorridas.size(), 70) << recorridas.join(u' ').toStdString();
    EXPECT_EQ(avisosQt(), QStringList());
}

// The advertising component and the price list through the real libraries, over the shipped settings file
// and banner folder as the build leaves them beside the program.
class SmokePublicidad : public Humo {
protected:
    SmokePublicidad()
        : Humo({"Estadol", "Marcoll", "Publicidad", "Tarifas"}, QDateTime(QDate(2001, 3, 5), QTime(9, 0))) {
        testkit::desktopAddresses().clear();
        const QString enviado = QStringLiteral(TOVEL_SHIPPED_PROGRAM);
        const QString destino = programa.programFolder();
        EXPECT_TRUE(QFile::copy(enviado + "/Publicidad.ini", destino + "Publicidad.ini"));
        QDir().mkpath(destino + "banner");
        const QDir banner(enviado + "/banner");
        for (const QString& fichero : banner.entryList({"*.gif", "*.htm", "public05.dat"}, QDir::Files))
            EXPECT_TRUE(QFile::copy(banner.filePath(fichero), destino + "banner/" + fichero))
                << fichero.toStdString();
    }

    // The banner as it stands in the main window, or null.
    QWidget* bannerEnVentana() const {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("ControlPublicidadVantrel") && w->window() == &ventana &&
                w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(SmokePublicidad, TheBannerShowsAtOnceAndTheComponentsWindowsShowWhole) {
    ventana.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QElapsedTimer desde;
    desde.start();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return bannerEnVentana() != nullptr; }, 5000));
    EXPECT_LT(desde.elapsed(), 1000) << "the first banner within a second of the main window";
    examina(ventana, QStringLiteral("MENUIH_publicidad"));

    QStringList vistas;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        vistas << w.Name();
        examinaAlAbrir(w, w.Name());
        if (w.Name() == QLatin1String("frmConsultas")) w.control("cbSalir").fire(forms::Evento::Click);
        if (w.Name() == QLatin1String("FrmTarifa")) w.control("Command1").fire(forms::Evento::Click);
        if (w.Name() == QLatin1String("frmNavegador")) w.control("Botones", 7).fire(forms::Evento::Click);
    });
    // The Serv. Tec entries: the queries, the price list and the maker's two pages.
    for (const char* entrada : {"mnu_sugerencias", "mnu_Proatel", "mnu_clientes", "mnu_stol"}) elige(entrada);
    EXPECT_EQ(vistas, QStringList({"frmConsultas", "FrmTarifa"}));
    EXPECT_EQ(testkit::desktopAddresses(),
              (QList<QUrl>{QUrl("http://www.vantrel.es/remoto/altas/altacontrato.asp"),
                           QUrl("http://www.vantrel.es/serviciotecnico/")}));
    // The banner clicked: its page of the banner folder in the component's browser window.
    cierraMenus();
    QWidget* banner = bannerEnVentana();
    ASSERT_NE(banner, nullptr);
    dynamic_cast<forms::Control&>(*banner).fire(forms::Evento::Click);
    EXPECT_EQ(vistas.last(), "frmNavegador");
    EXPECT_EQ(mensajes.prompts(), dichosEnPestanas);
    EXPECT_EQ(avisosQt(), QStringList());
}

// The boxes a window's handlers read as numbers, as a user meets them over a figure the window shows, in
// windows of each kind: these are codes of a fixed width, and what is typed from Home overtypes the figure
// one digit at a time; a sign, an exponent or a thousands point is refused with a sound, and told as the box
// is left, which keeps the focus.
TEST_F(SmokeLibrerias, EveryBoxReadAsANumberHoldsWhatIsTypedOverItsFigure) {
    const struct {
        const char* entrada;
        const char* ventana;
        int caja;
        const char* figura;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {"mnu_conver_indefi", "MCON11", 5, "0000123", "45", "4500123"}, // the contribution account's number
        {"mnu_finiquito", "MFINIQUITO", 2, "003", "7", "703"},          // a document's situation
        {"mnu_ta2", "MTA2", 1, "00123", "45", "45123"},                 // the affiliation form's worker
        {"mnu_irpf_110", "M110Pa01", 4, "00001", "2", "20001"},         // a return's company
        {"mnu_irpf_111", "M111pa01", 4, "00001", "2", "20001"},         // a monthly return's company
        {"mnu_anuales_190", "M190Ma01", 1, "00001", "2", "20001"},      // a payee's company
        {"mnu_itd", "MTraMa01", 1, "00001", "2", "20001"},              // the import's company
    };
    for (const auto& caso : casos)
        for (const char* tecleado : {caso.tecleado, "-8", "1e1", "1.000,50"}) {
            SCOPED_TRACE(std::string(caso.ventana) + " Text1(" + std::to_string(caso.caja) + ") " + tecleado);
            const bool bien = tecleado == caso.tecleado;
            const qsizetype dichos = mensajes.prompts().size();
            forms::InterceptModal intercepta([&](forms::Ventana& w) {
                ASSERT_EQ(w.Name(), QLatin1String(caso.ventana));
                auto& caja = w.get<forms::TextBox>(QStringLiteral("Text1"), caso.caja);
                // A blank worker keeps the focus once, as the window opens on it.
                for (int vez = 0; vez < 2 && w.ActiveControl() != &caja; ++vez)
                    testkit::enterBox(w, caso.caja);
                ASSERT_EQ(w.ActiveControl(), &caja);
                caja.setProp("Text", QString::fromLatin1(caso.figura));
                testkit::pressKey(w, Qt::Key_Home);
                testkit::typeKeys(w, QString::fromLatin1(tecleado));
                EXPECT_EQ(caja.Refused() > 0, !bien);
                if (bien) {
                    EXPECT_EQ(caja.Text(), QLatin1String(caso.queda));
                    return;
                }
                testkit::pressKey(w, Qt::Key_Tab);
                const QStringList nuevos = mensajes.prompts().mid(dichos);
                ASSERT_EQ(nuevos.size(), 1) << nuevos.join(u'|').toStdString();
                EXPECT_TRUE(nuevos.first().startsWith(QStringLiteral("No se ha admitido todo lo tecleado")))
                    << nuevos.first().toStdString();
                EXPECT_EQ(w.ActiveControl(), &caja);
            });
            elige(caso.entrada);
            EXPECT_EQ(intercepta.count(), 1);
        }
    EXPECT_EQ(avisosQt(), QStringList());
}

} // namespace
} // namespace app::prueba
