/*
 * Sends menu entries through LlamadaLibreria into a library double and checks what crosses over:
 * the library and window asked for, the session values handed to it, and the messages, pointer,
 * menu keys and errors left on the screen afterwards. SesionPrueba supplies the session of company
 * 00001 and its tables, while the screen double notes what it is told. The library double records
 * each call in the shared object returned by doble(), and then runs alLlamar, by which a test acts
 * as the library in the middle of a call. That record outlasts a test, so it has to be emptied
 * around each one.
 */
#include "main/app/llamada_libreria.h"
#include "main/app/tests/libreria_doble.h"
#include "main/app/tests/pantalla_grabada.h"

#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/session_fixture.h"

#include <gtest/gtest.h>

namespace app::prueba {
namespace {

namespace N = campos::EmpresasNom;

// Compared whole with the message shown, so these must match the program's texts to the letter.
const QString kSinEmpresa = "No hay empresa activa.";
const QString kSinCentro = "Debe de dar de alta un Centro.";

// Company 00001 of year 01 with its work-centre table open, empty until conCentro, over a class registry of
// the given libraries.
class SesionPrueba : public testkit::SessionFixture<SesionPrograma> {
public:
    // Leaving "AppLibreriaDoble" out of the list is how a test gets a program whose components
    // cannot be created.
    explicit SesionPrueba(const QStringList& librerias = {"Estadol", "Marcoll", "AppLibreriaDoble"})
        : SessionFixture(QStringLiteral("01"), librerias) {
        // The blanks before the name are deliberate: a test below expects them trimmed when the
        // session is handed over.
        setCompany({.codigo = "00001",
                    .nombre = "  Talleres Prueba",
                    .anio = "01",
                    .fecha = "15/01/01",
                    .imputacion = "S",
                    .cambioEuro = "166,386"});
        // The date and the currency flag are read back from the recorded calls, so changing either
        // here changes what several tests expect.
        session.FechaTrabajo = rt::DateSerial(2001, 3, 5);
        session.IndicadorEuros = "E";
        putTable(ranuras::Centros);
        // Two handles of their own for the call to hand over.
        session.MiBD = dao::DBEngine::OpenDatabase(session.RutaDatos + "N0000101.MDB");
        // A different file from MiBD's, so a call that swapped the two handles would be noticed.
        session.MiBE = dao::DBEngine::CreateDatabase(session.RutaDatos + "OTRA.MDB");
    }

    // Writes the code into the active company's record. "     " and "00000" both count as no
    // company; the first test also passes "00001", which leaves the company active.
    void sinEmpresa(const QString& codigo) {
        records::empresa_activa::Codigo.graba(session.RegEmpresaActiva, codigo);
    }
    // Replaces the empty table with one holding a single centre, enough for the entries that ask
    // for one.
    void conCentro() { putTable(ranuras::Centros, {{"001"}}); }
    // The companies database with its companies table, and the tax-forms database of year 01.
    void conBasesModelos() {
        // The tax forms road opens both files by itself. A test that does not call this has
        // neither, and its call ends in an error before reaching the library.
        testkit::buildTables(session.RutaDatos, "EMPRESAS.MDB", schema::DatabaseKind::General,
                             {{"Empresas", {}}});
        testkit::buildTables(session.RutaDatos, "TRIBEL01.MDB", schema::DatabaseKind::TaxForms, {});
    }
};

// Every entry that reaches a library through the common road, with its place on the menu bar (the seven
// operations without a menu entry have none).
struct EntradaConLugar {
    // Points at the entry in the menu's own tables and not at a copy, so those tables must outlive
    // the list.
    const EntradaMenu* entrada;
    std::optional<PosicionMenu> posicion;
};

// Walks the menu bar with its submenus and then adds the operations that have no menu entry, so an
// entry added to the menus later is covered by the checks without touching the test.
std::vector<EntradaConLugar> entradasDeLibreria() {
    std::vector<EntradaConLugar> todas;
    std::function<void(const std::vector<EntradaMenu>&)> recorre =
        [&](const std::vector<EntradaMenu>& lista) {
            for (const EntradaMenu& e : lista) {
                // Submenus are walked whatever the action of their parent, which may itself not
                // lead to a library.
                recorre(e.submenu);
                PosicionMenu posicion;
                // Entries with another action do not come this way and are left out.
                if (e.accion == Accion::Libreria || e.accion == Accion::Modelo)
                    todas.push_back(
                        {&e, buscaEntrada(e.control, &posicion) ? std::optional(posicion) : std::nullopt});
            }
        };
    for (const MenuPrincipal& menu : barraMenus()) recorre(menu.entradas);
    for (const EntradaMenu& e : operacionesSinMenu()) todas.push_back({&e, std::nullopt});
    return todas;
}

// A derived destructor's body runs before the members go, so the recorded calls, which hold tables
// of the session, are dropped while `prueba` is still whole.
class LlamadaLibreriaTest : public ::testing::Test {
protected:
    LlamadaLibreriaTest() { doble().limpia(); }
    ~LlamadaLibreriaTest() override { doble().limpia(); }

    // Runs an entry as if chosen from the menu bar. The position found is passed along because the
    // keys that reopen the menu afterwards depend on it. An unknown control fails the test and
    // returns from this helper only.
    void desdeMenu(const QString& control) {
        PosicionMenu posicion;
        const EntradaMenu* entrada = buscaEntrada(control, &posicion);
        ASSERT_NE(entrada, nullptr) << control.toStdString();
        llamada.ejecutaDesdeMenu(*entrada, posicion);
    }

    // The order matters: `sesion` refers into `prueba`, and `llamada` is built from `sesion` and
    // `pantalla`.
    SesionPrueba prueba;
    SesionPrograma& sesion = prueba.session;
    PantallaGrabada pantalla;
    LlamadaLibreria llamada{sesion, pantalla};
};

// Crosses every library entry with four states of the session. For each pair either one message is
// shown and nothing is called, or the library is called once and nothing is shown.
TEST_F(LlamadaLibreriaTest, ChecksOfEveryEntryByCompanyAndWorkCentre) {
    prueba.conBasesModelos();
    // The entries that need a work centre: the employee, payslip, history and incident windows, every
    // contract and document of the INEM menu but the clauses, and the agreement transfer.
    auto pideCentro = [](const EntradaConLugar& e) {
        // Entries known by name need the centre wherever they are, even without a place on the
        // menu bar; the rest need it by belonging to menu 5.
        const QString c = e.entrada->control;
        if (c == "Trabajadores" || c == "Nomina" || c == "mnuhistorico" || c == "AbreTraspasoConvenio" ||
            c == "mnutraspasoconvenio" || c.startsWith("mnuincidencias"))
            return true;
        return e.posicion && e.posicion->menu == 5 && c != "Mnu_clausulas";
    };
    const struct {
        const char* estado;
        QString codigo;
        bool centro;
    } estados[] = {{"blank code", "     ", true},
                   {"code 00000", "00000", true},
                   {"no work centre", "00001", false},
                   {"company and centre", "00001", true}};
    for (const auto& estado : estados) {
        // A session for each state, as the company code and the centre set for one would carry
        // over to the next.
        SesionPrueba otra;
        otra.conBasesModelos();
        otra.sinEmpresa(estado.codigo);
        if (estado.centro) otra.conCentro();
        for (const EntradaConLugar& e : entradasDeLibreria()) {
            // Double and screen start empty for each entry, so that the counts below belong to it
            // alone.
            doble().limpia();
            PantallaGrabada vista;
            LlamadaLibreria(otra.session, vista).ejecuta(*e.entrada);
            const bool sinEmpresa = otra.session.empresa().codigo != "00001";
            const QString control = e.entrada->control;
            std::vector<PantallaGrabada::Mensaje> esperados;
            // The companies window opens in all four states, even with no active company, so no
            // message is expected.
            if (control == "mnu_archivos_empresas") {
            } else if (sinEmpresa) {
                // The icon style is the entry's own, so the same text may come with different
                // styles.
                esperados = {{kSinEmpresa, e.entrada->estiloAviso}};
            } else if (!estado.centro && pideCentro(e)) {
                esperados = {{kSinCentro, e.entrada->estiloAviso}};
            }
            EXPECT_EQ(vista.mensajes, esperados) << estado.estado << " " << control.toStdString();
            // A refused entry must not reach the library at all.
            EXPECT_EQ(doble().llamadas.size(), esperados.empty() ? 1u : 0u)
                << estado.estado << " " << control.toStdString();
            EXPECT_TRUE(vista.errores.empty()) << control.toStdString();
        }
    }
}

TEST_F(LlamadaLibreriaTest, EntriesReachTheirLibraryWindow) {
    prueba.conCentro();
    prueba.conBasesModelos();
    // Several entries share a library and differ only in the window, as the six of Pactor do, so
    // both are checked. The last number is the kind of listing, 0 for a window that is not one.
    const struct {
        const char* control;
        Libreria libreria;
        const char* ventana;
        int numBas;
    } casos[] = {
        {"mnu_archivos_empresas", Libreria::Firmex, "EmpMa01", 0},
        {"mnucalculonomina", Libreria::Rendak, "MCalculoNomina", 0},
        {"mnuincidenciasit", Libreria::Obrant, "MIncidencias", 0},
        {"mnuincidenciasesp", Libreria::Obrant, "MIncidenciasESP", 0},
        {"mnuincidenciasvar", Libreria::Obrant, "MIncidenciasVAR", 0},
        {"mnuhistorico", Libreria::Firmex, "MHistorico", 0},
        {"mnu_cee", Libreria::TablasAnuales, "MCotizacionese", 0},
        {"mnu_lisit", Libreria::Relavo, "ListadosNom", 2},
        {"mnu_sistemared", Libreria::DocumentosCotizacion, "SistemaRed", 0},
        {"mnu_irpf_111", Libreria::Fiscarn, "M111Pa01", 0},
        {"mnu_tiem_indef_55", Libreria::Perlant, "MCON21b", 0},
        {"mnu_tiem_indef_auto", Libreria::Perlant, "MCON21a", 0},
        {"mnu_conv_indefi_minusv", Libreria::Mudral, "MCON11aa", 0},
        {"mnu_practica", Libreria::ModelosAdicionales, "MCON36", 0},
        {"Mnu_clausulas", Libreria::Basteo, "Clausulas", 0},
        {"mnu_tipofac", Libreria::Basteo, "ParNFactura", 0},
        {"mnu_tdm", Libreria::Retenz, "Traspaso190", 0},
        {"mnuconceptosnom", Libreria::Pactor, "MConceptosNom", 0},
        {"mnuconveniogeneral", Libreria::Pactor, "MConGeneral", 0},
        {"mnuconvenioempresa", Libreria::Pactor, "MConEmpresa", 0},
        {"mnuconveniotrabajador", Libreria::Pactor, "MConTrabajador", 0},
        {"mnuformulasgenerales", Libreria::Pactor, "MFormulasGEN", 0},
        {"mnuformulasempresa", Libreria::Pactor, "MFormulasEmp", 0},
    };
    for (const auto& caso : casos) {
        doble().limpia();
        desdeMenu(caso.control);
        // ASSERT, since front() needs a recorded call.
        ASSERT_EQ(doble().llamadas.size(), 1u) << caso.control;
        const Llamada& l = doble().llamadas.front();
        EXPECT_EQ(l.libreria, caso.libreria) << caso.control;
        EXPECT_EQ(l.ventana, caso.ventana);
        EXPECT_EQ(l.numBas, caso.numBas) << caso.control;
    }
    EXPECT_TRUE(pantalla.errores.empty());
}

TEST_F(LlamadaLibreriaTest, HandsOverSessionHandlesAndArrayThenReopensTheMenu) {
    prueba.conCentro();
    desdeMenu("mnuhistorico");

    ASSERT_EQ(doble().llamadas.size(), 1u);
    const Llamada& l = doble().llamadas.front();
    EXPECT_EQ(l.entrada, "Carga_Formulario");
    EXPECT_EQ(l.CODEMPRE, "00001");
    // The name's 15 characters are followed by 38 blanks to make up the 53.
    EXPECT_EQ(l.NOMBREMPRE, QString("Talleres Prueba").leftJustified(53)); // trimmed, then held at width
    EXPECT_EQ(l.ANOEMPRE, "01");
    EXPECT_EQ(l.CAMBIOEURO, "166,386");
    EXPECT_EQ(l.FECHAEMPRE, "15/01/01");
    EXPECT_EQ(l.IMPUTACION, "S");
    EXPECT_EQ(l.EUROS, "E");
    EXPECT_EQ(l.TipoNomina, "05");
    EXPECT_EQ(l.Fecha.toDate(), rt::DateSerial(2001, 3, 5));
    // The same object is expected, not another handle opened on the same file; the tax forms road
    // differs in this.
    EXPECT_EQ(l.MiBD, sesion.MiBD.get());
    EXPECT_EQ(l.MiBE, sesion.MiBE.get());
    ASSERT_EQ(l.MiT.size(), sesion.MiT.size());
    // The slots keep their positions, so the library finds each table under the same number as the
    // program.
    EXPECT_EQ(l.MiT[ranuras::Centros], sesion.tabla(ranuras::Centros));

    // "%N" is Alt+N, which opens the menu, and the two "{DOWN}" go down to the entry just used.
    EXPECT_EQ(pantalla.teclas, QStringList({"%N", "{DOWN}", "{DOWN}"}));
    // The session object is released once the call is over.
    EXPECT_EQ(sesion.ObjEstadol, nullptr);
}

TEST_F(LlamadaLibreriaTest, EachCallGetsASessionFilledAfresh) {
    // Changes the session object after the call is recorded. If it were reused, the second call
    // would be recorded with "P" and "99999".
    doble().alLlamar = [](session::ClsEstadol& objeto) {
        objeto.setEUROS("P");
        objeto.setCODEMPRE("99999");
    };
    desdeMenu("mnu_epigrafe");
    desdeMenu("mnu_epigrafe");
    ASSERT_EQ(doble().llamadas.size(), 2u);
    EXPECT_EQ(doble().llamadas[1].EUROS, "E");
    EXPECT_EQ(doble().llamadas[1].CODEMPRE, "00001");
    // The flag handed back by this window is ignored; the companies window is the exception,
    // tested next.
    EXPECT_EQ(sesion.IndicadorEuros, "E");
}

TEST_F(LlamadaLibreriaTest, TheActiveCompanysCurrencySavedInTheCompanyWindowIsTakenOnReturn) {
    // The window saves one company in pesetas and hands that flag back: the main program's flag follows the
    // active company's row, not a flag handed back for another company.
    const struct {
        const char* guardada;
        const char* indicador;
    } casos[] = {{"00001", "P"}, {"00002", "E"}};
    // With 00001 saved in pesetas the active company's row turns to "P" and the flag follows it.
    // With 00002 that row still says "E", so the flag stays although the library hands back "P".
    for (const auto& c : casos) {
        doble().limpia(); // the calls it recorded hold the table
        sesion.tabla(ranuras::EmpresasNom).reset();
        // Rows of 15 fields, so that the currency flag, field 14, exists as the last one.
        prueba.putTable(ranuras::EmpresasNom,
                        {testkit::rowWith(15, {{N::campo0, "00001"}, {N::campo14, "E"}}),
                         testkit::rowWith(15, {{N::campo0, "00002"}, {N::campo14, "E"}})});
        sesion.IndicadorEuros = "E";
        doble().alLlamar = [&](session::ClsEstadol& objeto) {
            dao::Recordset& nominas = *sesion.tabla(ranuras::EmpresasNom);
            nominas.Seek("=", c.guardada);
            nominas.Edit();
            nominas.setValue(N::campo14, "P");
            nominas.Update();
            objeto.setEUROS("P");
        };
        desdeMenu("mnu_archivos_empresas");
        EXPECT_EQ(sesion.IndicadorEuros, c.indicador) << c.guardada;
        // alLlamar is still set and runs again in this call, but the call is recorded before it
        // runs, so what is compared is the flag as handed over.
        desdeMenu("mnu_epigrafe");
        EXPECT_EQ(doble().llamadas.back().EUROS, c.indicador) << "the next call is handed the flag taken";
    }
    EXPECT_TRUE(pantalla.errores.empty());
}

// Two listings in a row open the same window, so only this number tells them apart, and the second
// must not keep the first one's.
TEST_F(LlamadaLibreriaTest, ListingKindTravelsWithEachListingEntry) {
    desdeMenu("mnu_liscos");
    desdeMenu("mnu_lisit");
    ASSERT_EQ(doble().llamadas.size(), 2u);
    EXPECT_EQ(doble().llamadas[0].numBas, 5);
    EXPECT_EQ(doble().llamadas[1].numBas, 2);
    EXPECT_EQ(doble().llamadas[1].ventana, "ListadosNom");
}

// The components installed apart from the program, absent, are told as not being part of it, and the program
// goes on: the rate tables, the additional contract models and the contribution documents. A library of the
// program's own that is missing is an error of its installation.
TEST(LlamadaLibreriaAusente, AComponentNotInstalledIsToldAsNoPartOfTheProgram) {
    // This test does not use the fixture, so it empties the shared record itself.
    doble().limpia();
    SesionPrueba prueba({"Estadol", "Marcoll"});
    prueba.conCentro();
    PantallaGrabada pantalla;
    LlamadaLibreria llamada(prueba.session, pantalla);
    PosicionMenu posicion;
    // Three entries of components installed apart, and then one whose library belongs to the
    // program.
    for (const char* control : {"mnucontratos", "mnu_contra_relevo", "mnu_tc1", "mnu_archivos_empresas"}) {
        pantalla.teclas.clear();
        llamada.ejecutaDesdeMenu(*buscaEntrada(control, &posicion), posicion);
        // The menu is opened again even after a call that could not be made: the keys follow the
        // entry's menu, whatever the outcome.
        EXPECT_EQ(pantalla.teclas.first(), posicion.menu == 1 ? "%A" : posicion.menu == 5 ? "%I" : "%S");
    }
    const QString NoForma =
        "no forma parte de este programa: es de %1, un componente que se instala aparte y "
        "no está instalado.";
    // The text names the entry, then the component in place of %1. The 64 is the style of an
    // information message. The fourth entry adds no message here.
    EXPECT_EQ(pantalla.mensajes,
              (std::vector<PantallaGrabada::Mensaje>{
                  {"«Contratos» " + NoForma.arg("las tablas anuales (contratos, cotización e I.R.P.F.)"), 64},
                  {"«05.- Contrato de Relevo» " + NoForma.arg("los modelos adicionales de contrato"), 64},
                  {"«Modelo TC1» " +
                       NoForma.arg("los documentos de cotización (modelos TC2 y TC1, Sistema R.E.D.)"),
                   64}}));
    // Only the companies entry ends as an error: 429, which is Visual Basic's for a component that
    // cannot be created.
    EXPECT_EQ(pantalla.errores, std::vector<int>({429}));
    EXPECT_TRUE(doble().llamadas.empty());
    EXPECT_EQ(prueba.session.ObjEstadol, nullptr);
}

// The double raises DAO's "no current record" from inside the library. The error must be shown
// once for each call, and what was changed around the call put back.
TEST_F(LlamadaLibreriaTest, FailingCallRestoresPointerAndWindow) {
    doble().alLlamar = [](session::ClsEstadol&) { rt::raise(3021); };
    desdeMenu("Mnu_parametrizar");
    desdeMenu("mnu_transferen");
    EXPECT_EQ(pantalla.errores, std::vector<int>({3021, 3021}));
    // The first entry turns the pointer to an hourglass and back, the second disables the window
    // and enables it again; each pair is complete in spite of the error.
    EXPECT_EQ(pantalla.sucesos, QStringList({"reloj", "flecha", "deshabilitada", "habilitada"}));
    EXPECT_EQ(sesion.ObjEstadol, nullptr);

    pantalla.sucesos.clear();
    prueba.sinEmpresa("00000");
    desdeMenu("mnu_TDN");
    desdeMenu("mnu_transferen");
    EXPECT_TRUE(pantalla.sucesos.isEmpty()); // a refusal leaves pointer and window alone
    // The keys were not cleared halfway, so this counts over all four calls: a refused entry also
    // reopens its menu.
    EXPECT_TRUE(pantalla.teclas.filter("%U").size() == 2);
}

// The run dialog's entry: the hourglass while the dialog is open, the menu open on it afterwards; a refusal
// leaves the pointer alone and the menu closed.
TEST_F(LlamadaLibreriaTest, ThePayrollRunEntryKeepsTheHourglassWhileItsDialogIsOpen) {
    QStringList durante;
    // Takes a copy of the events while the call is under way; read afterwards, the list would
    // already hold the arrow as well.
    doble().alLlamar = [&](session::ClsEstadol&) { durante = pantalla.sucesos; };
    desdeMenu("mnucalculonomina");
    EXPECT_EQ(durante, QStringList({"reloj"}));
    EXPECT_EQ(pantalla.sucesos, QStringList({"reloj", "flecha"}));
    EXPECT_EQ(pantalla.teclas, QStringList({"%N"}));

    pantalla.sucesos.clear();
    pantalla.teclas.clear();
    prueba.sinEmpresa("00000");
    desdeMenu("mnucalculonomina");
    EXPECT_EQ(pantalla.mensajes, std::vector<PantallaGrabada::Mensaje>({{kSinEmpresa, 0}}));
    EXPECT_TRUE(pantalla.sucesos.isEmpty());
    EXPECT_TRUE(pantalla.teclas.isEmpty());
}

TEST_F(LlamadaLibreriaTest, TaxFormsRoadOpensItsDatabasesAroundTheCall) {
    prueba.conBasesModelos();
    // Kept to show below that the companies table is a newly opened one after the call.
    const auto antesEmpresas = sesion.tabla(ranuras::Empresas);
    desdeMenu("mnu_irpf_110");

    ASSERT_EQ(doble().llamadas.size(), 1u);
    const Llamada& l = doble().llamadas.front();
    EXPECT_EQ(l.entrada, "Carga_Modelo");
    EXPECT_EQ(l.ventana, "M110Pa01");
    EXPECT_EQ(l.AnioPrograma, "01");
    // A recorded call starts with this flag true, so false can only come from the session handed
    // over.
    EXPECT_FALSE(l.VersionDaziruroz);
    EXPECT_EQ(l.Fecha.toDate(), rt::DateSerial(2001, 3, 5));
    // ASSERT, as the next line goes through the pointer.
    ASSERT_NE(l.MiT[ranuras::EmpresasModelos], nullptr);
    EXPECT_EQ(l.MiT[ranuras::EmpresasModelos]->Index(), "Icampo0");
    EXPECT_EQ(l.MiT[ranuras::EmpresasModelos], sesion.tabla(ranuras::EmpresasModelos));

    ASSERT_NE(sesion.tabla(ranuras::Empresas), nullptr);
    EXPECT_NE(sesion.tabla(ranuras::Empresas), antesEmpresas);
    EXPECT_NE(sesion.tabla(ranuras::Empresas), sesion.tabla(ranuras::EmpresasModelos));
    EXPECT_NE(sesion.MiBD.get(), l.MiBD); // opened anew after the call
    // The session is left with the tax forms database in MiBD and the companies one in MiBE, in
    // place of the two handles it had before.
    EXPECT_TRUE(sesion.MiBD->Name().endsWith("TRIBEL01.MDB", Qt::CaseInsensitive));
    EXPECT_TRUE(sesion.MiBE->Name().endsWith("EMPRESAS.MDB", Qt::CaseInsensitive));
    // The work-centre table is empty in this test, so a count of 0 shows that it still answers.
    EXPECT_EQ(sesion.tabla(ranuras::Centros)->RecordCount(), 0); // other slots untouched and usable
    EXPECT_EQ(sesion.ObjVarGlobalModelos, nullptr);
    EXPECT_EQ(pantalla.teclas, QStringList({"%H", "{DOWN}"}));
}

// conBasesModelos is not called, so the databases are missing. The failure comes before the
// library is reached, leaves no session object behind and still reopens the menu.
TEST_F(LlamadaLibreriaTest, TaxFormsRoadWithoutItsDatabaseShowsTheErrorAndGoesOn) {
    desdeMenu("mnu_anuales_190");
    EXPECT_EQ(pantalla.errores.size(), 1u);
    EXPECT_TRUE(doble().llamadas.empty());
    EXPECT_EQ(sesion.ObjVarGlobalModelos, nullptr);
    EXPECT_EQ(pantalla.teclas.first(), "%H");
}

} // namespace
} // namespace app::prueba
