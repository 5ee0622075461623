/*
 * Builds the caller's side of a library call for the tests and reads back what the call left in
 * the databases. The constructor prepares drive C:, then the caller's session and its databases,
 * and last the entry, which gets the same handles and the same company. A test then writes its DOS
 * files, opens the window through abre and compares rows through filas. The library's module
 * session outlives each fixture, so the destructor empties the handles left in it.
 */
#include "entorno_tras_nom.h"

#include "migration/dos/tests/entorno_dos.h"
#include "migration/modulo_traspaso.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/template_files.h"
#include "store/schema/year_upgrade.h"
#include "testkit/schema_tables.h"
#include "testkit/session_fixture.h"

#include "platform/files/drive_settings.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace traspaso::prueba {
namespace {

namespace activa = records::empresa_activa;

// Shared by the fixtures and kept at file scope, because a session holds only its address.
store::AvisosQueLanzan fallan;

void abreBases(store::Sesion& s) {
    // The general files come before the company's, and at each level the upgrade comes before the
    // opening.
    schema::ActualizaFicherosGenerales(s);
    schema::AbreFicherosGenerales(s);
    schema::ActualizaBaseAnual(s);
    schema::AbreFicherosEmpresa(s);
}

} // namespace

EntornoTrasNom::EntornoTrasNom() {
    const QString unidad = programa.programFolder() + "C";
    for (const char* carpeta : {"/Druvel", "/Tolvaran"}) QDir().mkpath(unidad + carpeta);
    files::setConfiguredDrive(u'C', unidad);

    llamador.RutaPrograma = programa.programFolder();
    llamador.RutaDatos = programa.dataFolder();
    llamador.AnioTrabajo = "02";
    llamador.avisos = &fallan;
    testkit::setCompany(llamador, {"00001", "TALLERES ZUBIRI, S.L.", "02", "05/03/02", " ", "166,386"});
    abreBases(llamador);
    // The companies table needs its own row for 00001, or a lookup of that code would end in
    // "Empresa Inexistente".
    testkit::addRows(*dao::DBEngine::OpenDatabase(llamador.RutaDatos + schema::kGeneralFile), "Empresas",
                     {testkit::rowWith({{0, "00001"}, {5, "TALLERES ZUBIRI, S.L."}})});
    dao::Recordset& conceptos = *llamador.tabla(ranuras::ConEmpresaConceptos);
    conceptos.AddNew();
    conceptos.setValue(0, "0000099");
    conceptos.setValue(1, "SESION");
    conceptos.Update();

    // Handed over only now that abreBases has filled them; taken earlier, the handles would be
    // empty.
    entrada.MiBD = llamador.MiBD;
    entrada.MiBE = llamador.MiBE;
    entrada.MiT = llamador.MiT;
    // These repeat the values given to setCompany above. The two have to agree, since
    // tablasDeLaSesion expects company 00001 and year 02 after a call.
    session::ClsEstadol& e = *entrada.ObjEstadol;
    e.setCODEMPRE("00001");
    e.setNOMBREMPRE(QString("TALLERES ZUBIRI, S.L."));
    e.setANOEMPRE(QString("02"));
    e.setCAMBIOEURO(QString("166,386"));
    e.setFECHAEMPRE(QString("05/03/02"));
    e.setIMPUTACION(QString(" "));
    e.setEUROS("P");
    e.setFecha(rt::DateSerial(2002, 3, 5));
}

EntornoTrasNom::~EntornoTrasNom() {
    // The tables go before their folder does.
    for (store::Tabla& t : moduloTraspaso().sesion.MiT) t.reset();
    moduloTraspaso().sesion.MiBD.reset();
    moduloTraspaso().sesion.MiBE.reset();
    moduloTraspaso().sesion.BDAuxiliar.reset();
}

void EntornoTrasNom::dos(const QString& carpeta, const QString& nombre, const QList<QByteArray>& registros) {
    // The records are joined with nothing between them, so each must already have its full length.
    programa.writeFile("C/" + carpeta + "/" + nombre, registros.join());
}

void EntornoTrasNom::ficherosDos(const QString& carpeta) {
    // Position 437 gives company 001 its agreement 003, the code that both lines of ConE001.asc
    // carry below.
    dos(carpeta, "Empresas.asc",
        {registroDos(
             1202,
             {{1, "001"}, {39, "TALLERES DOS, S.L."}, {195, "B31000002"}, {437, "003"}, {440, "METAL"}}),
         registroDos(1202, {{1, "002"}, {39, "OTRA"}})});
    // An agreement line has its agreement's code at position 1 and its own number at 22 in both
    // files; only the record length differs, 98 in ConGen.asc and 82 in ConE001.asc.
    const auto linea = [](int longitud, const char* convenio, const char* numero) {
        return registroDos(longitud, {{1, convenio}, {4, "01"}, {22, numero}, {25, "SAL.BASE"}});
    };
    dos(carpeta, "ConGen.asc", {linea(98, "001", "001"), linea(98, "001", "002")});
    dos(carpeta, "PagasGen.asc", {registroDos(1041, {{1, "001"}, {4, "CONSTRUCCION"}})});
    dos(carpeta, "ConE001.asc", {linea(82, "003", "001"), linea(82, "003", "002")});
}

void EntornoTrasNom::empresaExistente() {
    // A company on file is two things that must go together: its row in the companies table and
    // the database named after its code.
    testkit::addRows(*dao::DBEngine::OpenDatabase(llamador.RutaDatos + schema::kGeneralFile), "Empresas",
                     {testkit::rowWith({{0, "00010"}, {5, "VIEJA"}})});
    testkit::buildTables(llamador.RutaDatos, "NOM00010.MDB", schema::DatabaseKind::Company,
                         {{"ConEmpresaConceptos", {testkit::rowWith({{0, "0000007"}, {1, "VIEJA"}})}}});
}

QStringList EntornoTrasNom::abre(const QString& programa,
                                 const std::function<void(forms::Ventana&)>& usuario) {
    // The program code travels in the session object, so it has to be there before the call.
    entrada.ObjEstadol->setTipoNomina(programa);
    return entrada.call("TrasNom", usuario);
}

std::vector<QStringList> EntornoTrasNom::filas(const QString& fichero, const QString& tabla, int campos) {
    const QString ruta = schema::ficheroEnDatos(llamador.RutaDatos, fichero);
    // A missing file gives the same empty list as an empty table; a test that must tell them apart
    // asks ficheroEnDatos itself, as TheRunsBranches does for its -1.
    if (ruta.isEmpty()) return {};
    const auto filas = dao::DBEngine::OpenDatabase(ruta)->OpenRecordset(tabla, dao::dbOpenTable);
    return testkit::rowsOf(*filas, campos);
}

bool EntornoTrasNom::tablasDeLaSesion() {
    store::Sesion& s = moduloTraspaso().sesion;
    if (activa::Codigo.lee(s.RegEmpresaActiva) != "00001" || activa::Anio.lee(s.RegEmpresaActiva) != "02")
        return false;
    // The right code and year do not prove that the tables came back too, so the agreements table
    // the module holds must also have the "SESION" line. With company 00010's tables still in
    // place the search would meet "VIEJA" or the DOS lines and give false.
    const store::Tabla& conceptos = s.tabla(ranuras::ConEmpresaConceptos);
    if (!conceptos || !s.tabla(ranuras::Empresas)) return false;
    for (const QStringList& fila : testkit::rowsOf(*conceptos, 2))
        if (fila[1] == "SESION") return true;
    return false;
}

} // namespace traspaso::prueba
