/*
 * Prepares the module state, files and databases that the library's windows work on in the tests.
 * The constructor starts from an empty state, fills the session and its tables in memory, writes
 * the settings to the temporary folder and then builds the company's databases on disk. The
 * helpers open the transfer window over that state and read back what the recording printer
 * received. The destructor empties the state again, because it is one static object that outlives
 * each test.
 */
#include "entorno_relavo.h"

#include "listings/lis_transferencia_controles.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/runtime/dates.h"

#include <QDir>

namespace relavo::prueba {

namespace E = campos::Empresas;
namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;
namespace generales = records::datos_generales;

namespace {

// The two workers differ just in the values passed in; the second surname, address and remaining
// fields are the same for both, so a test can tell them apart only by these parameters.
testkit::Row trabajador(const char* codigo, const char* apellido1, const char* nombre, const char* formaPago,
                        const char* nif) {
    return testkit::rowWith({{F::campo0, codigo},
                             {F::campo1, apellido1},
                             {F::campo2, "RUIZ"},
                             {F::campo3, nombre},
                             {F::campo5, nif},
                             {F::campo6, "28"},
                             {F::campo7, "12345678"},
                             {F::campo8, "40"},
                             {F::campo85, "0049"},
                             {F::campo86, "1500"},
                             {F::campo87, "05"},
                             {F::campo88, "1234567890"},
                             {F::campo89, formaPago},
                             {F::campo9, "C/"},
                             {F::campo10, "LARGA"},
                             {F::campo11, "3"},
                             {F::campo15, "PAMPLONA"},
                             {F::campo16, "NAVARRA"},
                             {F::campo17, "31002"}});
}

// The type is two characters wide, so a one-digit type carries a trailing blank, as in "1 ".
// Amounts are text with a decimal comma.
testkit::Row nomina(const char* tipo, const char* mes, const char* codigo, const char* liquido) {
    return testkit::rowWith({{H::campo0, tipo},
                             {H::campo1, mes},
                             {H::campo2, codigo},
                             {H::campo3, "001"},
                             {H::campo24, liquido},
                             {H::campo29, "E"}});
}

} // namespace

EntornoRelavo::EntornoRelavo(testkit::DataFolder donde)
    : programa({"Relavo", "Vistor", "Lookra", "Estadol"}, donde) {
    // Assigning to the static object replaces its contents but not the object: `ventanas` was
    // built from its session before this body runs and still refers to the same one. The printer
    // kept by the module goes too, so the next request takes the default printer afresh.
    moduloRelavo() = {};
    store::Sesion& s = sesion();
    s.RutaPrograma = programa.programFolder();
    s.RutaDatos = programa.dataFolder();
    s.AnioTrabajo = QStringLiteral("01");
    s.FechaTrabajo = rt::DateSerial(2001, 3, 15);
    testkit::setCompany(s, {.codigo = "00001",
                            .nombre = "Talleres Zubiri, S.L.",
                            .anio = "01",
                            .fecha = "15/03/01",
                            .imputacion = {},
                            .cambioEuro = "166,386"});
    // The initial values go in first, so that the paper lines and the drive set next stay on top
    // of them.
    generales::aplicaValoresIniciales(s.RegDatosGenerales);
    generales::LineasPapel.graba(s.RegDatosGenerales, "72");
    generales::UnidadDisquete.graba(s.RegDatosGenerales, "A");
    // The same record is saved to the data folder, so the file and the session agree from the
    // start.
    records::grabaRegistro(programa.dataFolder(), generales::Fichero, s.RegDatosGenerales);
    // Ties the drive letter A, set above as the disk unit, to the folder created on the next line.
    programa.writeFile("Unidades.ini", "[Unidades]\nA=" + disquete.toUtf8() + "\n");
    QDir().mkpath(disquete);

    testkit::putTable(s, ranuras::Empresas,
                      {testkit::rowWith({{E::campo0, "00001"},
                                         {E::campo4, "B31000001"},
                                         {E::campo5, "Talleres Zubiri, S.L."},
                                         {E::campo6, "C/"},
                                         {E::campo7, "MAYOR"},
                                         {E::campo8, "12"},
                                         {E::campo12, "31001"},
                                         {E::campo13, "PAMPLONA"}})});
    testkit::putTable(s, ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"}, {14, "E"}})});
    // The company's databases are made where the folder's files lie, so that the window opens them by their
    // path as the program does.
    store::Sesion enDisco = s;
    // Only the copy takes the real folder; the session the windows use keeps the path from
    // dataFolder().
    enDisco.RutaDatos = programa.realDataFolder();
    // The payment method ties each worker to a bank row: 00001 to "01" and 00002 to "02", so a
    // range of 01 to 01 covers just the first. Sections and the listing's work table are given no
    // rows.
    testkit::buildCompanyTables(
        enDisco, schema::DatabaseKind::Company, {},
        {{"TrabajadoresFijo",
          {trabajador("00001", "GARCIA", "ANA", "01", "11111111H"),
           trabajador("00002", "PEREZ", "LUIS", "02", "22222222J")}},
         {"TrabajadoresVar",
          {testkit::rowWith({{V::campo0, "00001"}, {V::campo1, "001"}, {V::campo9, "0001"}}),
           testkit::rowWith({{V::campo0, "00002"}, {V::campo1, "001"}, {V::campo9, "0002"}})}},
         {"FPago",
          {{"01", "CAJA NAVARRA DE AHORROS", "2100", "0418", "45", "0200051332"},
           {"02", "BANCO VASCO", "3035", "0222", "61", "2220012345"}}},
         {"Secciones", {}},
         {"ListadosNOM", {}}});
    // The first two payslips are March's, one for each worker. The third differs in both type and
    // month, so a choice of March does not match it.
    testkit::buildCompanyTables(enDisco, schema::DatabaseKind::CompanyYear, "01",
                                {{"Historico",
                                  {nomina("1 ", "03", "00001", "1234,5"),
                                   nomina("1 ", "03", "00002", "987,65"), nomina("30", "02", "00001", "10")}},
                                 {"Centros", {{"001", "TALLER"}, {"002", "OFICINA"}}}});
}

// A destructor's body runs before the members are destroyed, so `programa` and its folder still
// exist while the state is emptied.
EntornoRelavo::~EntornoRelavo() {
    // The tables go before their folder does.
    moduloRelavo() = {};
}

// The caller owns the window and must release it before the fixture ends, since it works on the
// module state that the destructor empties.
std::unique_ptr<LisTransferencia> EntornoRelavo::abre() {
    auto ventana = std::make_unique<LisTransferencia>(moduloRelavo(), ventanas);
    ventana->Show();
    return ventana;
}

std::unique_ptr<LisTransferencia> EntornoRelavo::abrePanelDisco(const char* desde, const char* hasta) {
    using namespace controles;
    auto ventana = abre();
    // The boxes are filled before the button is pressed, so the panel opens on this choice; "03"
    // is the month of the two matching payslips.
    for (const auto& [caja, texto] :
         {std::pair{FormaPagoDesde, desde}, std::pair{FormaPagoHasta, hasta}, std::pair{Mes, "03"}})
        ventana->control("Text1", caja).setProp("Text", QString::fromLatin1(texto));
    testkit::press(*ventana, "CrearDisco");
    return ventana;
}

// Documents count from 0, and only those sent to `impresora` are read, not those of `otra`.
std::vector<QStringList> EntornoRelavo::paginas(int documento) const {
    std::vector<QStringList> textos;
    for (const printer::RecordedPage& p : impresora->documents().at(documento).pages)
        textos.push_back(p.textList());
    return textos;
}

QString caja(const forms::Ventana& v, int i) {
    return testkit::boxText(v, i);
}

} // namespace relavo::prueba
