#include "main/app/menu_keys.h"
#include "main/app/menuih.h"
#include "main/app/tests/libreria_doble.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer.h"
#include "platform/runtime/dates.h"
#include "platform/system/help.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/session_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

class MenuihTest : public ::testing::Test {
protected:
    explicit MenuihTest(const QStringList& librerias = {"Estadol", "Marcoll", "AppLibreriaDoble"})
        : programa(librerias) {
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 0)); });
        doble().limpia();
        ventana.Show();
    }
    ~MenuihTest() override {
        cierraMenus();
        rt::setClock({});
        doble().limpia();
    }

    void cierraMenus() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        ventana.barraMenus().setActiveAction(nullptr);
    }

    // The drop-down menu left open and its highlighted entry once the queued keystrokes have been typed:
    // waits for `esperado`, or a moment when nothing should open.
    QStringList menuAbierto(const QStringList& esperado = {}) {
        if (esperado.isEmpty())
            QTest::qWait(200);
        else
            (void)QTest::qWaitFor([&] { return estadoMenus() == esperado; }, 3000);
        return estadoMenus();
    }

    void compruebaMenu(const QStringList& esperado) { EXPECT_EQ(menuAbierto(esperado), esperado); }

    QStringList estadoMenus() const {
        QStringList abiertos;
        QAction* superior = ventana.barraMenus().activeAction();
        QMenu* menu = superior ? superior->menu() : nullptr;
        while (menu && menu->isVisible()) {
            abiertos << menu->objectName();
            QAction* activa = menu->activeAction();
            if (!activa) break;
            if (!activa->menu() || !activa->menu()->isVisible()) {
                abiertos << activa->objectName();
                break;
            }
            menu = activa->menu();
        }
        return abiertos;
    }

    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

TEST_F(MenuihTest, StartsOnAFreshFolderAndShowsTheMenu) {
    EXPECT_EQ(ventana.Caption(), "Pellindo Orvik  Ver 4.1.02  ");
    EXPECT_FALSE(ventana.control("Analiza").Visible());
    EXPECT_EQ(ventana.MousePointer(), 0);
    EXPECT_TRUE(programa.exists("DATOS/EMPRESAS.MDB"));
    EXPECT_EQ(ventana.rectanguloBanner(), (std::array<std::int32_t, 4>{3072, 5112, 5616, 732}));
    QStringList captions;
    for (QAction* a : ventana.barraMenus().actions()) captions << a->text();
    EXPECT_EQ(captions,
              QStringList({QString(24, u' '), "&Archivos", "&Nóminas", "&Seg.Soc.", "&Hacienda", "&INEM",
                           "&Convenio", "&Utilidades", "Serv. &Tec", "A&cerca de", "A&yuda"}));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(MenuihTest, LibraryCallFromTheMenuReopensItOnTheEntry) {
    ventana.pulsa("mnu_archivos_empresas");
    ASSERT_EQ(doble().llamadas.size(), 1u);
    EXPECT_EQ(doble().llamadas[0].ventana, "EmpMa01");
    compruebaMenu(QStringList({"mnu_archivos", "mnu_archivos_empresas"}));
}

// Each entry's menu-return keystrokes, typed into the window, leave its menu open on that entry.
TEST_F(MenuihTest, MenuReturnKeystrokesReopenEveryEntry) {
    int probadas = 0;
    const auto& barra = app::barraMenus();
    std::function<void(const std::vector<EntradaMenu>&, const QStringList&)> recorre =
        [&](const std::vector<EntradaMenu>& entradas, const QStringList& menus) {
            for (const EntradaMenu& e : entradas) {
                if (e.accion == Accion::Separador) continue;
                if (e.accion == Accion::Submenu) {
                    recorre(e.submenu, menus + QStringList{e.control});
                    continue;
                }
                PosicionMenu posicion;
                ASSERT_NE(buscaEntrada(e.control, &posicion), nullptr);
                for (const QString& teclas : teclasRetorno(posicion)) ventana.enviaTeclas(teclas);
                compruebaMenu(menus + QStringList{e.control});
                cierraMenus();
                ++probadas;
            }
        };
    for (const MenuPrincipal& m : barra) recorre(m.entradas, {m.control});
    EXPECT_EQ(probadas, 89);
}

// "&Convenio" shares its letter with the command "A&cerca de": each return to the menu opens the menu again,
// however often it comes, and never the About box.
TEST_F(MenuihTest, ReturnsToAMenuWhoseLetterACommandSharesOpenThatMenuEachTime) {
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    forms::InterceptModal acercaDe([](forms::Ventana& w) { w.Unload(); });
    for (const char* entrada : {"mnuconceptosnom", "mnuformulasempresa", "mnuconceptosnom"}) {
        ventana.pulsa(entrada);
        compruebaMenu(QStringList({"mnu_convenio", entrada}));
    }
    EXPECT_EQ(acercaDe.count(), 0);
    EXPECT_EQ(doble().llamadas.size(), 3u);
}

TEST_F(MenuihTest, EntriesRefusedWithoutCompanyLeaveTheMenuClosed) {
    ventana.pulsa("mnu_finiquito");
    ventana.pulsa("mnu_irpf_110");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No hay empresa activa.", "No hay empresa activa."}));
    EXPECT_EQ(mensajes.messages().front().title, "Pellindo Orvik");
    EXPECT_TRUE(doble().llamadas.empty());
    EXPECT_TRUE(menuAbierto().isEmpty());
}

TEST_F(MenuihTest, WorkingDateThroughTheInputBox) {
    mensajes.type(QStringLiteral("31/02/01"));
    mensajes.type(QStringLiteral("abc"));
    mensajes.type(QStringLiteral("1/3/01"));
    ventana.pulsa("mnu_utilidades_seleccion_fecha_en_curso");

    const forms::ScriptedMessages::Asked pregunta{
        "Introduzca Nueva fecha  Dia/Mes/Año:", "Cambio de fecha Activa", "05/03/02"};
    EXPECT_EQ(mensajes.inputs(), QList({pregunta, pregunta, pregunta}));
    EXPECT_EQ(sesion.FechaTrabajo, rt::DateSerial(2001, 3, 1));
    compruebaMenu(QStringList({"mnu_utilidades", "mnu_utilidades_seleccion_fecha_en_curso"}));
    cierraMenus();

    mensajes.type(std::nullopt); // cancelled: the date stays
    ventana.pulsa("mnu_utilidades_seleccion_fecha_en_curso");
    EXPECT_EQ(mensajes.inputs().last().defaultText, "01/03/01");
    EXPECT_EQ(sesion.FechaTrabajo, rt::DateSerial(2001, 3, 1));
    EXPECT_EQ(sesion.AnioTrabajo, "02"); // the working year does not follow the date
    cierraMenus();

    ventana.pulsa("mnu_archivos_empresas");
    ASSERT_EQ(doble().llamadas.size(), 1u);
    EXPECT_EQ(doble().llamadas[0].Fecha.toDate(), rt::DateSerial(2001, 3, 1));
}

TEST_F(MenuihTest, HiddenKeysSwitchTheFontMark) {
    QTest::keyClick(&ventana, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(sesion.MarcaFuentes, "3.11");
    EXPECT_EQ(ventana.Caption(), "   3.11");
    QTest::keyClick(&ventana, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(sesion.MarcaFuentes, "3.10");
    QTest::keyClick(&ventana, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(ventana.Caption(), "       ");
    QTest::keyClick(&ventana, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&ventana, Qt::Key_F12);
    EXPECT_EQ(sesion.MarcaFuentes, "    ");
}

TEST_F(MenuihTest, AboutBoxShowsTheAdvertisingVersionAboveTheCentre) {
    sesion.VersionPublicidad = "2.0.7";
    int vistas = 0;
    forms::InterceptModal intercepta([&](forms::Ventana& about) {
        ++vistas;
        EXPECT_EQ(about.Caption(), " Acerca de ...");
        EXPECT_EQ(about.control("LabelVerDll").prop("Caption").toString(), "2.0.7");
        EXPECT_NEAR(about.Top(), (forms::ScreenHeight() - 6276) / 2 - 350, 15);
        about.control("cmdOK").widget()->metaObject()->invokeMethod(about.control("cmdOK").widget(), "click");
        EXPECT_FALSE(about.isLoaded());
    });
    ventana.pulsa("Acercade_menu");
    EXPECT_EQ(vistas, 1);
}

// A new data folder's general settings hold their standard values from the first start; the exit writes
// them back as the session holds them.
TEST_F(MenuihTest, ExitWritesTheGeneralDataRecord) {
    const QByteArray alEmpezar = programa.readFile("DATOS/IMPM0999.DAT");
    ASSERT_EQ(alEmpezar.size(), 255);
    EXPECT_EQ(alEmpezar.mid(50, 4), "72AN");
    EXPECT_EQ(alEmpezar.mid(175, 5), "15.00");
    ventana.pulsa("mnu_archivos_salir");
    EXPECT_FALSE(ventana.isLoaded());
    EXPECT_EQ(programa.readFile("DATOS/IMPM0999.DAT"), alEmpezar);
}

// While the program runs, a document printed on the PDF printer goes where the user says in the standard
// save dialog, which proposes the printer's own name in its folder; cancelling it writes nothing.
TEST_F(MenuihTest, PrintingToPdfAsksWhereTheFileGoes) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<printer::PdfPrinter>(carpeta.filePath("Documentos"));
    const auto imprime = [&] {
        printer::Printer impresora(pdf);
        impresora.Print({"Nómina de marzo"});
        impresora.EndDoc();
    };
    mensajes.saveAs(carpeta.filePath("marzo.pdf"));
    mensajes.saveAs(std::nullopt);
    imprime();
    imprime();
    ASSERT_EQ(mensajes.saveFileBoxes().size(), 2);
    const forms::SaveFileRequest& pedido = mensajes.saveFileBoxes().front();
    EXPECT_EQ(pedido.title, "Guardar la impresión en PDF");
    EXPECT_EQ(pedido.filter, "Documentos PDF (*.pdf)");
    EXPECT_EQ(QFileInfo(pedido.proposed).absolutePath(), QDir(carpeta.filePath("Documentos")).absolutePath());
    EXPECT_TRUE(QFileInfo(pedido.proposed).fileName().startsWith("Impresion "));
    EXPECT_EQ(QDir(carpeta.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"marzo.pdf"});
    EXPECT_TRUE(QDir(carpeta.filePath("Documentos")).entryList({"*.pdf"}, QDir::Files).isEmpty())
        << "the document cancelled wrote nothing";
}

TEST_F(MenuihTest, DosMigrationHandsOverAndReopensOnlyTheGeneralDatabasesWithoutCompany) {
    ventana.pulsa("mnu_tdw");
    ASSERT_EQ(doble().llamadas.size(), 1u);
    EXPECT_EQ(doble().llamadas[0].ventana, "TrasNom");
    EXPECT_EQ(doble().llamadas[0].TipoNomina, "05");
    const QStringList bases = QDir(programa.dataFolder()).entryList({"*.MDB"}, QDir::Files);
    EXPECT_EQ(bases, QStringList({"EMPRESAS.MDB", "TRIBEL02.MDB"}));
    compruebaMenu(QStringList({"mnu_utilidades", "mnu_tdw"}));
}

TEST_F(MenuihTest, SettingsWindowsOverTheDisabledMainWindowReopenTheMenuAsTheyClose) {
    const struct {
        const char* entrada;
        const char* ventana;
    } casos[] = {{"mnu_utilidades_empresa_ano_fecha_activos", "EmFema01"},
                 {"mnu_utilidades_datos_generales", "Genema01"},
                 {"mnu_utilidades_traspas096", "Actualiz"}};
    for (const auto& caso : casos) {
        ventana.activateWindow();
        QTRY_VERIFY(ventana.isActiveWindow());
        ventana.pulsa(caso.entrada);
        forms::Ventana* ajustes = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == caso.ventana && w->isVisible()) ajustes = qobject_cast<forms::Ventana*>(w);
        ASSERT_NE(ajustes, nullptr) << caso.ventana;
        // What is typed next goes into the window just opened, not into the main window under it.
        QTRY_VERIFY(ajustes->isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, ajustes);
        EXPECT_FALSE(ventana.Enabled());
        ajustes->Unload();
        EXPECT_TRUE(ventana.Enabled());
        compruebaMenu({"mnu_utilidades", caso.entrada});
        cierraMenus();
    }
}

// The close button of the main window, disabled behind a settings window, ends nothing: the settings
// window keeps its edits, and the main window keeps its look.
TEST_F(MenuihTest, CloseRequestWhileASettingsWindowIsOpenIsRefused) {
    const QImage aspecto = ventana.grab().toImage();
    const QByteArray alEmpezar = programa.readFile("DATOS/IMPM0999.DAT");
    ventana.pulsa("mnu_utilidades_datos_generales");
    forms::Ventana* datos = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Genema01" && w->isVisible()) datos = qobject_cast<forms::Ventana*>(w);
    ASSERT_NE(datos, nullptr);
    datos->control("Text1", 1).setProp("Text", "DELEGACION EDITADA");
    EXPECT_EQ(ventana.grab().toImage(), aspecto);

    ventana.close();
    EXPECT_TRUE(ventana.isLoaded());
    EXPECT_TRUE(datos->isLoaded());
    EXPECT_EQ(datos->control("Text1", 1).prop("Text").toString(), "DELEGACION EDITADA");
    EXPECT_EQ(programa.readFile("DATOS/IMPM0999.DAT"), alEmpezar) << "the program did not end";

    // Closed from the program, the main window closes the settings window first, by its own rules.
    ASSERT_TRUE(ventana.Unload());
    EXPECT_FALSE(datos->isLoaded());
}

TEST_F(MenuihTest, AboutBoxClosesWithEnterAndWithEscape) {
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        forms::InterceptModal intercepta([&](forms::Ventana& about) {
            QTest::keyClick(about.ActiveControl()->widget(), tecla);
            EXPECT_FALSE(about.isLoaded()) << tecla;
        });
        ventana.pulsa("Acercade_menu");
        EXPECT_EQ(intercepta.count(), 1);
    }
}

TEST_F(MenuihTest, RedKeysNeedACompanyAndOpenModally) {
    int abiertas = 0;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        ++abiertas;
        EXPECT_EQ(w.Name(), "MClaves");
    });
    ventana.pulsa("mnu_csistema");
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(mensajes.prompts(), QStringList({"No hay empresa activa."}));

    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    ventana.pulsa("mnu_csistema");
    EXPECT_EQ(abiertas, 1);
    compruebaMenu({"mnu_SS", "mnu_csistema"}); // reopened as the window closes
}

TEST_F(MenuihTest, RevisionsListOnlyWithCtrlAltShiftF9) {
    QStringList titulos;
    forms::InterceptModal intercepta([&](forms::Ventana& w) { titulos << w.Caption(); });
    QTest::keyClick(&ventana, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(titulos.isEmpty());
    QTest::keyClick(&ventana, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(titulos, QStringList({"Revisiones"}));
}

TEST_F(MenuihTest, MakerPagesOpenInTheAdvertisingBrowser) {
    QTest::mouseClick(ventana.control("Label1").widget(), Qt::LeftButton);
    ventana.pulsa("mnu_clientes");
    ventana.pulsa("mnu_sugerencias");
    EXPECT_EQ(
        doble().publicidad.mid(doble().publicidad.size() - 3),
        QStringList({"MostrarExplorador www.vantrel.es",
                     "MostrarExplorador www.vantrel.es/remoto/altas/altacontrato.asp", "CrearConsultas"}));
    compruebaMenu({"mnu_servicio", "mnu_sugerencias"});
}

// The download page opens in the program's own browser; the price list, not installed here, opens nothing
// and says that it is not installed. Both leave their menu open on the entry.
TEST_F(MenuihTest, DownloadPageAndMissingPriceListReopenTheirMenu) {
    QStringList abiertas;
    forms::InterceptModal intercepta([&](forms::Ventana& w) {
        abiertas << w.Name() + " " + w.get<forms::BrowserView>("brwWebBrowser").LocationURL();
        w.Unload();
    });
    ventana.pulsa("mnu_descarga");
    EXPECT_EQ(abiertas, QStringList({"Brouser http://www.vantrel.es/Asesorias/"}));
    compruebaMenu({"mnu_utilidades", "mnu_descarga"});
    cierraMenus();

    ventana.pulsa("mnu_Proatel");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("429  No está instalado el módulo Tarifas: "))
        << mensajes.prompts()[0].toStdString();
    compruebaMenu({"mnu_servicio", "mnu_Proatel"});
}

TEST_F(MenuihTest, OperationsWithoutMenuEntryAreCalledByName) {
    ventana.callByName("AbreFormulasEmpresa");
    ventana.callByName("AbreConvenioGeneral");
    ASSERT_EQ(mensajes.messages().size(), 2);
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbExclamation);
    EXPECT_EQ(mensajes.messages()[1].style, forms::vbOKOnly);

    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    ventana.callByName("abrecalculonomina");
    ASSERT_EQ(doble().llamadas.size(), 1u);
    EXPECT_EQ(doble().llamadas[0].ventana, "MCalculoNomina");
    EXPECT_EQ(ventana.MousePointer(), 0);
    EXPECT_TRUE(menuAbierto().isEmpty());
}

// A click as the pointer makes it: through the window under the pointer, which moves there first, so that an
// open menu takes it as it takes a user's.
void clic(QWidget* w, QPoint punto) {
    QWidget* ventana = w->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, w->mapTo(ventana, punto));
}

// A library window with its own button to close it.
void ventanaDeLibreria() {
    forms::Ventana ventana(QStringLiteral("Libreria"));
    ventana.resize(300, 200);
    auto* salir = new QPushButton(QStringLiteral("Salir"), &ventana);
    salir->setObjectName(QStringLiteral("Salir"));
    salir->setGeometry(100, 80, 100, 30);
    QObject::connect(salir, &QPushButton::clicked, &ventana, [&ventana] { ventana.Unload(); });
    forms::showModal(ventana);
}

void pulsaSalir(QWidget& ventana) {
    if (auto* salir = ventana.findChild<QAbstractButton*>(QStringLiteral("Salir")))
        clic(salir, salir->rect().center());
}

// A company with a work centre, whose every window the user leaves with its "Salir" button as soon as it
// shows.
class MenuihVueltaTest : public MenuihTest {
protected:
    MenuihVueltaTest() {
        testkit::setCompany(sesion, {"00001", "TALLERES ZUBIRI, S.L.", "02", "05/03/02", " ", "166,386"});
        testkit::putTable(sesion, ranuras::Centros, {testkit::rowWith({{0, "001"}})});
        doble().alLlamar = [](session::ClsEstadol&) { ventanaDeLibreria(); };
    }

    // The entry chosen, title first, and the window it opened left.
    void elige(const QStringList& camino) {
        for (const QString& paso : camino) pulsaSobre(paso);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &ventana && w->isVisible()) pulsaSalir(*w);
    }

    // A click on a title of the menu bar or on an entry of an open menu.
    void pulsaSobre(const QString& control) {
        QMenuBar& barra = ventana.barraMenus();
        QAction* a = ventana.accion(control);
        ASSERT_NE(a, nullptr) << control.toStdString();
        if (barra.actions().contains(a)) return clic(&barra, barra.actionGeometry(a).center());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w);
                menu && menu->isVisible() && menu->actions().contains(a))
                return clic(menu, menu->actionGeometry(a).center());
        FAIL() << "no open menu holds " << control.toStdString();
    }

    // A click on the client area, away from every menu.
    void pulsaFuera() { clic(&ventana, QPoint(ventana.width() - 20, ventana.height() - 20)); }

    forms::InterceptModal usuario{[](forms::Ventana& v) { pulsaSalir(v); }};
};

// The menu the window of an entry chosen with the mouse drops as it closes, open on that entry, takes the
// next click as a menu the user opened takes it: an entry runs and opens its window, another title opens its
// menu, the menu's own title or a point outside it closes it. Every road to that drop: a library window, a
// submenu, a title whose letter another one shares, a settings window shown over the main window.
TEST_F(MenuihVueltaTest, TheReopenedMenuTakesTheNextClickAsAnOpenMenuDoes) {
    const QString fuera;
    const struct {
        QStringList camino;   // the title, the submenus and the entry chosen, clicked in turn
        QString clic;         // an entry or a title clicked next; none for the client area
        QStringList abiertos; // the menus open then, down to the highlighted entry
        QString ventana;      // the library window the click opened, if any
    } casos[] = {
        {{"mnu_archivos", "mnu_archivos_empresas"},
         "mnu_epigrafe",
         {"mnu_archivos", "mnu_epigrafe"},
         "MEpigrafes"},
        {{"mnu_archivos", "mnu_archivos_empresas"}, "mnu_nominas", {"mnu_nominas"}, {}},
        {{"mnu_archivos", "mnu_archivos_empresas"}, "mnu_archivos", {}, {}},
        {{"mnu_archivos", "mnu_archivos_empresas"}, fuera, {}, {}},
        {{"mnu_inem", "mnu_conversion", "mnu_conver_sin_boni"},
         "mnu_conv_indef_fijo_dis",
         {"mnu_inem", "mnu_conversion", "mnu_conv_indef_fijo_dis"},
         "MCON11c"},
        {{"mnu_inem", "mnu_conversion", "mnu_conver_sin_boni"}, "mnu_hacienda", {"mnu_hacienda"}, {}},
        {{"mnu_convenio", "mnuconceptosnom"}, "mnu_utilidades", {"mnu_utilidades"}, {}},
        {{"mnu_utilidades", "mnu_utilidades_datos_generales"}, "mnu_SS", {"mnu_SS"}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.camino.join(" > ") + " then " + (caso.clic.isEmpty() ? "outside" : caso.clic))
                         .toStdString());
        elige(caso.camino);
        ASSERT_EQ(menuAbierto(caso.camino), caso.camino);
        const std::size_t llamadas = doble().llamadas.size();
        if (caso.clic.isEmpty())
            pulsaFuera();
        else
            pulsaSobre(caso.clic);
        EXPECT_EQ(menuAbierto(caso.abiertos), caso.abiertos);
        EXPECT_EQ(doble().llamadas.size(), llamadas + (caso.ventana.isEmpty() ? 0 : 1));
        if (!caso.ventana.isEmpty() && doble().llamadas.size() > llamadas) {
            EXPECT_EQ(doble().llamadas.back().ventana, caso.ventana);
        }
        if (QApplication::activePopupWidget()) pulsaFuera();
    }
}

class MenuihSinLibreriasTest : public MenuihTest {
protected:
    MenuihSinLibreriasTest() : MenuihTest({"Estadol", "Marcoll"}) {}
};

TEST_F(MenuihSinLibreriasTest, MissingLibraryShowsTheErrorAndTheProgramStays) {
    ventana.pulsa("mnu_archivos_empresas");
    ASSERT_EQ(mensajes.messages().size(), 1);
    EXPECT_EQ(mensajes.prompts().front(),
              "429  No está instalado el módulo Firmex: no figura entre los módulos "
              "registrados del programa. Vuelva a instalar el programa.");
    compruebaMenu(QStringList({"mnu_archivos", "mnu_archivos_empresas"}));
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(sesion.ObjEstadol, nullptr);
}

// The five rate-table entries of Archivos and the Seg.Soc. entries of the contribution documents belong to
// components installed apart: absent, each says it is not part of this program, and the program stays.
TEST_F(MenuihSinLibreriasTest, EntriesOfComponentsNotInstalledSayTheyAreNoPartOfTheProgram) {
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    const QString tablas = "las tablas anuales (contratos, cotización e I.R.P.F.)";
    const QString documentos = "los documentos de cotización (modelos TC2 y TC1, Sistema R.E.D.)";
    const std::pair<const char*, QString> casos[] = {
        {"mnucontratos", "«Contratos» no forma parte de este programa: es de " + tablas},
        {"mnu_cotizacion", "«Cotización en Pesetas» no forma parte de este programa: es de " + tablas},
        {"mnu_cee", "«Cotización en Euros» no forma parte de este programa: es de " + tablas},
        {"mnuirpf", "«Tabla I.R.P.F. en Pesetas» no forma parte de este programa: es de " + tablas},
        {"mnu_tie", "«Tabla I.R.P.F. en Euros» no forma parte de este programa: es de " + tablas},
        {"mnu_tc2", "«Modelo TC2» no forma parte de este programa: es de " + documentos},
        {"mnu_tc1", "«Modelo TC1» no forma parte de este programa: es de " + documentos},
        {"mnu_sistemared", "«Sistema R.E.D.» no forma parte de este programa: es de " + documentos},
    };
    for (const auto& [entrada, mensaje] : casos) {
        SCOPED_TRACE(entrada);
        const qsizetype antes = mensajes.messages().size();
        ventana.pulsa(QString::fromLatin1(entrada));
        ASSERT_EQ(mensajes.messages().size(), antes + 1);
        EXPECT_EQ(mensajes.prompts().last(),
                  mensaje + ", un componente que se instala aparte y no está instalado.");
        EXPECT_FALSE(mensajes.prompts().last().contains("Vuelva a instalar"));
        EXPECT_TRUE(ventana.isVisible());
        cierraMenus();
    }
}

// Without the advertising component, the price list and the help file, the service and help entries say
// what is not installed instead of doing nothing.
TEST_F(MenuihSinLibreriasTest, ServiceAndHelpEntriesSayWhatIsNotInstalled) {
    sys::help().setHelpFile(programa.path("Druvel.hlp"));
    const QString sinAyuda = "La ayuda del programa no está instalada: falta el archivo " +
                             QDir::toNativeSeparators(programa.path("Druvel.hlp")) + ".";
    const QString sinPublicidad = "429  No está instalado el módulo Publicidad: ";
    const struct {
        const char* entrada;
        QString mensaje;
    } casos[] = {
        {"mnu_clientes", sinPublicidad}, {"mnu_sugerencias", sinPublicidad},
        {"mnu_stol", sinPublicidad},     {"mnu_Proatel", "429  No está instalado el módulo Tarifas: "},
        {"mnu_indice", sinAyuda},        {"mnu_contenido", sinAyuda},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        const qsizetype antes = mensajes.messages().size();
        ventana.pulsa(caso.entrada);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mensajes.messages().size() > antes; }, 3000));
        EXPECT_TRUE(mensajes.prompts().last().startsWith(caso.mensaje))
            << mensajes.prompts().last().toStdString();
        cierraMenus();
    }
    QTest::mouseClick(ventana.control("Label1").widget(), Qt::LeftButton);
    EXPECT_TRUE(mensajes.prompts().last().startsWith(sinPublicidad));
    EXPECT_EQ(mensajes.messages().size(), 7);
    sys::help().setHelpFile({});
}

} // namespace
} // namespace app::prueba

namespace app::prueba {
namespace {

// A load that ends early leaves a live menu whose handlers cope with the tables it did not open.
TEST(MenuihCargaFallida, MenuStillAnswersAfterAFailedLoad) {
    testkit::TempRegistry programa({"Estadol", "Marcoll", "AppLibreriaDoble"});
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    programa.writeFile("DATOS", "not a folder");
    forms::ScriptedMessages mensajes;
    doble().limpia();
    SesionPrograma sesion;
    MENUIH ventana(sesion);
    ventana.Show();
    ASSERT_EQ(mensajes.messages().size(), 1); // the error box of the load
    EXPECT_NE(ventana.Caption(), "Pellindo Orvik  Ver 4.1.02  ");

    ventana.pulsa("mnu_archivos_empresas");
    EXPECT_EQ(doble().llamadas.size(), 1u);
    ventana.pulsa("Trabajadores");
    EXPECT_EQ(mensajes.prompts().last(), "No hay empresa activa.");
    doble().limpia();
}

} // namespace
} // namespace app::prueba
