/*
 * Builds a throwaway tax-forms environment for window tests and drives the library through it. The
 * constructor writes the settings record and two databases into a temporary data folder, opens
 * their tables into the module's shared session, then loads the configuration; the destructor
 * empties that session again. Tests open a window through `abre` or `con`, act on it in a callback
 * while it is modal, and read the stored rows back through fresh recordsets. Other helpers add
 * databases for neighbouring years, run SQL from a separate process, or compose the exact message
 * texts that tests compare against.
 */
#include "entorno_declaraciones.h"

#include "taxforms/cls_fiscarn.h"
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "store/records/carga_configuracion.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/files/record.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"
#include "session/module_library.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace fiscarn::prueba {
namespace {

namespace man190 = campos::Man190;

// The index has to be named after opening, because a DAO table-type recordset searches with `Seek`
// only through its current index.
std::shared_ptr<dao::Recordset> abreTabla(const std::shared_ptr<dao::Database>& base, const QString& tabla,
                                          const QString& indice) {
    auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
    rs->setIndex(indice);
    return rs;
}

// Makes one payee row of 101 fields for company 00001. `meses` maps a month, counted from 1, to
// its amount and withholding; months left out get no entry. The year is a parameter so the same
// payee can be placed in the databases of other years.
testkit::Row perceptor(const char* nif, const char* clave,
                       const std::map<int, std::pair<const char*, const char*>>& meses,
                       const char* ejercicio = "2001") {
    std::map<int, rt::Variant> valores{{man190::campo0, "00001"},   {man190::campo1, nif},
                                       {man190::campo2, ejercicio}, {man190::campo3, clave},
                                       {man190::campo4, "01"},      {man190::campo5, "1"}};
    for (const auto& [mes, importes] : meses) {
        // Each month takes a block of six fields, of which the first two are filled here. April
        // gives 6 * (4 - 1) = 18, so its amounts land 18 fields after `campo7` and `campo8`;
        // January has offset 0, and a month of 0 would fall before the block.
        valores[man190::campo7 + 6 * (mes - 1)] = importes.first;
        valores[man190::campo8 + 6 * (mes - 1)] = importes.second;
    }
    return testkit::rowWith(101, valores);
}

} // namespace

// Members are already built when this body runs, so `programa` provides the data folder from the
// first line. The steps go from files to session: settings record, databases, recordsets, dates,
// and finally the configuration.
EntornoDeclaraciones::EntornoDeclaraciones() {
    namespace generales = records::datos_generales;
    files::Record registro(generales::Fichero.longitud);
    for (const auto& [campo, valor] : std::vector<std::pair<records::Campo, const char*>>{
             {generales::Delegacion, "Madrid-Centro"},
             {generales::Administracion, "Retiro"},
             {generales::CodigoDelegacion, "28011"},
             {generales::NombreImpresora, "Impresora de pruebas"},
             {*generales::TipoPapelModelo("110"), "C"},
             {*generales::TipoPapelModelo("111"), "C"},
             {generales::CargaFuentesLaser, "N"},
             {generales::CopiaInteresado, "S"},
             {generales::PuertoLaser, "P1"}})
        campo.graba(registro, QString::fromLatin1(valor));
    // The loop above only fills the record in memory; this call puts it in the data folder.
    records::grabaRegistro(programa.dataFolder(), generales::Fichero, registro);

    store::Sesion& s = modulo().sesion;
    std::map<int, rt::Variant> bernal{{0, "00001"},     {4, "B12345674"}, {5, "Zapatería Bernal, S.L."},
                                      {6, "CL"},        {7, "Mayor"},     {8, "12"},
                                      {12, "31001"},    {13, "Pamplona"}, {14, "Navarra"},
                                      {15, "948123456"}};
    // These keys don't overlap the ones already in `bernal`, so the loop adds fields without
    // replacing any. The highest is 40, which is why the row is built below with 41 fields, 0 to
    // 40.
    for (const auto& [campo, valor] : std::map<int, const char*>{{16, "2100"},
                                                                 {17, "0001"},
                                                                 {18, "11"},
                                                                 {19, "1111111111"},
                                                                 {24, "0049"},
                                                                 {25, "0002"},
                                                                 {26, "22"},
                                                                 {27, "2222222222"},
                                                                 {36, "X"},
                                                                 {40, "2"}})
        bernal[campo] = valor;
    // The codes tie the fixtures together: company 00001 has street type "CL", found in `Calles`,
    // and the office code 28011 in the settings record is found in `Delegaciones`. Company 00003
    // sets only its code and name, which gives tests a sparsely filled company.
    empresas = testkit::buildTables(
        programa.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
        {{"Empresas",
          {testkit::rowWith(41, bernal), testkit::rowWith({{0, "00003"}, {5, "Almacenes Ruiz"}})}},
         {"Delegaciones",
          {testkit::rowWith({{0, "28600"}, {1, "Madrid"}}), testkit::rowWith({{0, "28011"}, {1, "Retiro"}}),
           testkit::rowWith({{0, "31600"}, {1, "Navarra"}})}},
         {"Calles",
          {testkit::rowWith({{0, "CL"}, {1, "Calle"}}), testkit::rowWith({{0, "PZ"}, {1, "Plaza"}})}}});
    // An empty list still creates the table, so the returns can be opened and indexed below before
    // anything is saved in them.
    tribel =
        testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                             {{"M110", {}},
                              {"M111", {}},
                              {"N110", {}},
                              {"N111", {}},
                              {"E110", {}},
                              {"PendientesMensual", {}},
                              {"Man190",
                               {perceptor("11111111H", "A", {{4, {"100000", "15000"}}, {7, {"2000", "300"}}}),
                                perceptor("55555555K", "K", {{7, {"500", "100"}}})}}});
    s.MiBD = tribel;
    s.MiBE = empresas;
    s.MiT[ranuras::Delegaciones] = abreTabla(empresas, "Delegaciones", "Icampo0");
    s.MiT[ranuras::Calles] = abreTabla(empresas, "Calles", "Icampo0");
    // The companies as the main program hands them over: in slot 400 and again in slot 3.
    s.MiT[ranuras::Empresas] = abreTabla(empresas, "Empresas", "Icampo0");
    // A second recordset on the same table, not a shared one: moving through the companies in one
    // slot leaves the other slot's current record where it was.
    s.MiT[ranuras::EmpresasModelos] = abreTabla(empresas, "Empresas", "Icampo0");
    s.MiT[ranuras::M110] = abreTabla(tribel, "M110", "Icampo1_3");
    s.MiT[ranuras::M111] = abreTabla(tribel, "M111", "Icampo1_3");
    s.MiT[ranuras::N110] = abreTabla(tribel, "N110", "Icampo1_3");
    s.MiT[ranuras::N111] = abreTabla(tribel, "N111", "Icampo1_3");
    s.MiT[ranuras::E110] = abreTabla(tribel, "E110", "Icampo1_3");
    s.MiT[ranuras::Man190] = abreTabla(tribel, "Man190", "Icampo0_1_2_3_4_5");
    s.MiT[ranuras::PendientesMensual] = tribel->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    // Kept in a member because `abre` later hands the same date to the session object; the two
    // must agree.
    fechaTrabajo = rt::DateSerial(2001, 3, 5);
    s.FechaTrabajo = fechaTrabajo;
    s.AnioTrabajo = "01";
    // Runs last, once the settings record is on disk and the session has its databases, tables and
    // working date.
    records::CargaConfiguracion(s);
}

// The module state outlives each test, so whatever is left here would reach the next one. The body
// runs before the members are destroyed, so the session lets go of its recordsets and databases
// while the fixture's own handles and the temporary folder still exist.
EntornoDeclaraciones::~EntornoDeclaraciones() {
    ModuloFiscarn& m = modulo();
    // Refilled with nulls rather than cleared, so the array keeps its full number of slots and can
    // still be indexed by slot number.
    m.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    m.sesion.MiBD.reset();
    m.sesion.MiBE.reset();
    m.OrdenConsulta = 0;
    m.DevueltoConsulta.clear();
    m.EmpresaNueva = false;
    m.ModeloNuevo = false;
    m.FormularioModelo = nullptr;
}

// Returns the names in opening order, or an empty list if nothing opened modally. The name is
// noted before `usuario` runs, and `usuario` is called for each intercepted window, so a callback
// that expects a single kind of window must check which one it got.
QStringList EntornoDeclaraciones::abre(const QString& ventana,
                                       const std::function<void(forms::Ventana&)>& usuario) {
    QStringList abiertas;
    // Has to be in place before `Carga_Modelo` and stay alive until it returns, since the windows
    // open during that call.
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        abiertas << v.Name();
        usuario(v);
    });
    auto sesion = com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    sesion->setFecha(fechaTrabajo);
    sesion->setAnioPrograma(QStringLiteral("01"));
    auto fiscarn = com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId);
    // A copy of the slot array whose entries still point to the session's own recordsets, so a
    // move made through either is seen by both.
    session::RecordsetArray MiT = modulo().sesion.MiT;
    fiscarn->Carga_Modelo(ventana, tribel, empresas, MiT, sesion);
    return abiertas;
}

// The cast throws `std::bad_cast` if the window that opens is not a return window. The assertion
// then requires exactly one window; as a fatal assertion it leaves only this method, and the
// calling test carries on.
void EntornoDeclaraciones::con(const QString& ventana,
                               const std::function<void(VentanaDeclaracion&)>& usuario) {
    const QStringList abiertas = abre(ventana, [&](forms::Ventana& v) {
        usuario(dynamic_cast<VentanaDeclaracion&>(v));
        // `usuario` may have closed the window itself, so "Salir" is pressed only while it is
        // still visible.
        if (v.isVisible()) testkit::press(v, "Salir");
    });
    ASSERT_EQ(abiertas.size(), 1) << ventana.toStdString();
}

// The script ignores what its input contains and writes "corrido" in the folder of its first
// argument, so the file's presence shows that the program was launched and where its input lay.
void EntornoDeclaraciones::programaQueLoAdmiteTodo() {
    const QString guion =
        programa.writeFile("pfpdf.sh", "#!/bin/sh\necho corrido > \"$(dirname \"$1\")/corrido\"\n");
    // The execute bit is needed for the script to be launched directly as a program.
    QFile::setPermissions(guion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    sys::setProgramCommand(sys::Programa::Modelo110, guion);
}

// Only "Empresas" is read from the companies database; every other name is looked up in the 2001
// tax-forms database. A new recordset is opened each time, so reading doesn't disturb the
// positions of those in the session.
std::vector<QStringList> EntornoDeclaraciones::filas(const QString& tabla, int campos) {
    const auto base = tabla == u"Empresas" ? empresas : tribel;
    auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
    return testkit::rowsOf(*rs, campos);
}

QString EntornoDeclaraciones::rutaTribel() const {
    // The name is appended with no separator, so the data folder's path must already end in one;
    // the other paths here rely on the same.
    return programa.dataFolder() + "TRIBEL01.MDB";
}

QString EntornoDeclaraciones::rutaEmpresas() const {
    return programa.dataFolder() + "EMPRESAS.MDB";
}

// Only the last two digits of the year choose the file: "2001" gives TRIBEL01.MDB.
QString EntornoDeclaraciones::grabada(const QString& forma, const QString& ejercicio) const {
    return "Se ha grabado " + forma + ", en " +
           QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL" + ejercicio.right(2) + ".MDB") +
           ", y los datos de la empresa en " + QDir::toNativeSeparators(rutaEmpresas()) + ".";
}

// The session stays on the 2001 database; the new one is only returned to the caller.
std::shared_ptr<dao::Database> EntornoDeclaraciones::baseDe2002() {
    return testkit::buildTables(programa.dataFolder(), "TRIBEL02.MDB", schema::DatabaseKind::TaxForms,
                                {{"M110", {}},
                                 {"M111", {}},
                                 {"N110", {}},
                                 {"N111", {}},
                                 {"E110", {}},
                                 {"Man190", {perceptor("11111111H", "A", {{4, {"4000", "600"}}}, "2002")}}});
}

std::vector<QStringList> EntornoDeclaraciones::filasDe2002(const QString& tabla, int campos) {
    return filasDe("TRIBEL02.MDB", tabla, campos);
}

void EntornoDeclaraciones::baseAntiguaDe2000() {
    testkit::buildOlderTaxForms(programa.dataFolder(), "TRIBEL00.MDB",
                                {{"M110", {}},
                                 {"M111", {}},
                                 {"Man190", {perceptor("11111111H", "A", {{4, {"3000", "450"}}}, "2000")}}});
    // No handle is returned and the file is closed in the default workspace, so its next user
    // opens it anew.
    dao::DBEngine::Workspaces(0).CloseFile(programa.dataFolder() + "TRIBEL00.MDB");
}

// Opens the database by file name instead of through the fixture's handles, so it can read any
// year's file in the data folder.
std::vector<QStringList> EntornoDeclaraciones::filasDe(const QString& fichero, const QString& tabla,
                                                       int campos) {
    auto rs =
        dao::DBEngine::OpenDatabase(programa.dataFolder() + fichero)->OpenRecordset(tabla, dao::dbOpenTable);
    return testkit::rowsOf(*rs, campos);
}

QString EntornoDeclaraciones::sinBase(const QString& ejercicio) const {
    const QString ruta =
        QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL" + ejercicio.right(2) + ".MDB");
    // Two digits up to 50 mean 20xx, higher ones 19xx. For "2003" this gives 2003 and no note is
    // added; for "1949" it gives 2049, and "2051" gives 1951, so the message adds which year the
    // file belongs to.
    const QString suyo = (ejercicio.right(2).toInt() <= 50 ? "20" : "19") + ejercicio.right(2);
    // All three values go in one `arg` call, so a percent sign inside the path is not taken for
    // another placeholder.
    return QStringLiteral("El ejercicio %1 no tiene base de datos de Hacienda (%2%3)")
        .arg(ejercicio, ruta, suyo == ejercicio ? QString() : " es la del ejercicio " + suyo);
}

QString EntornoDeclaraciones::sinBaseDelAnio(const QString& ejercicio) const {
    return sinBase(ejercicio) +
           QStringLiteral(": no se ha extraído nada de los perceptores del Modelo 190 y las casillas de la "
                          "liquidación quedan vacías. Los perceptores de un año se toman de sus nóminas con "
                          "Hacienda › \"Traspaso de Datos a Modelo I.R.P.F.\", con ese año activo.");
}

// `-cmd` loads the extension before the SQL runs, and `-bail` stops at the first error so that it
// shows in the exit code. The call waits up to 60 seconds, so on success the change is complete
// before the test goes on.
void EntornoDeclaraciones::otroTerminal(const QString& base, const QString& sql) {
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-batch"), QStringLiteral("-bail"), QStringLiteral("-cmd"),
                 QStringLiteral(".load %1").arg(TOVEL_SQLITE_EXTENSION), base, sql});
    ASSERT_TRUE(shell.waitForFinished(60000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

// Entering box 5 is what makes box 4 lose the focus, and entering box 19 does the same for box 6.
// The company is left before the period is typed, as a user would do it.
void eligeDeclaracion(forms::Ventana& v, const QString& empresa, const QString& periodo) {
    testkit::typeInto(v, 4, empresa);
    testkit::enterBox(v, 5);
    testkit::typeInto(v, 6, periodo);
    testkit::enterBox(v, 19);
}

// Both ends are included, so 19 to 21 gives three texts; a `desde` above `hasta` gives an empty
// list.
QStringList cajas(const forms::Ventana& v, int desde, int hasta) {
    QStringList t;
    for (int i = desde; i <= hasta; ++i) t << testkit::boxText(v, i);
    return t;
}

// Tests compare this text with the one shown, so its wording must match the library's to the
// letter.
QString sinPerceptores(const QString& empresa, const QString& periodo, const QString& ejercicio) {
    return QStringLiteral(
               "La empresa %1 no tiene perceptores del Modelo 190 con importes en el periodo %2 del "
               "ejercicio "
               "%3: las casillas de la liquidación quedan vacías. Los perceptores se toman de las nóminas "
               "con Hacienda › \"Traspaso de Datos a Modelo I.R.P.F.\"; después, F5 extrae de "
               "nuevo los datos.")
        .arg(empresa, periodo, ejercicio);
}

QString modo(const forms::Ventana& v) {
    return v.control("Automatico").prop("Caption").toString();
}

} // namespace fiscarn::prueba
