/*
 * Builds a company on disk for tests that run the whole payroll calculation. The constructor
 * creates and opens the databases; the adding methods then write workers, pay lines and extra pays
 * through the session's open tables; ejecuta selects workers and runs the calculation; filas reads
 * the results back as sorted text. The input rows must be in place before ejecuta is called. Codes
 * such as company "00001" and situation "001" link the rows across tables, so they have to agree
 * between methods.
 */
#include "empresa_nominas.h"

#include "general/core/identificacion.h"
#include "payroll/calculo/calcula_nomina.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/templates/template_builder.h"

#include <algorithm>
#include <stdexcept>

namespace empresa_nominas {
namespace {

const QString kCodigo = QStringLiteral("00001");

// Takes the year in four digits, because the source folder is named that way, while the file name
// keeps the last two: "2001" is built from the common and 2001 sources into TNOMINA01.MDB.
void instalaPlantilla(const QString& carpetaDatos, const QString& anio) {
    const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
    templates::buildTemplateDatabase(
        templates::readTemplateSources({fuentes + "/common", fuentes + "/" + anio}),
        carpetaDatos + "TNOMINA" + anio.right(2) + ".MDB");
}

// The rows of a table of one database added to the same table of another, whole.
void copiaFilas(dao::Database& origen, dao::Database& destino, const QString& tabla) {
    // Values are copied by position, so both tables need the same field order, and the target at
    // least as many fields as the source. Rows are appended without looking for duplicates; the
    // constructor calls this only for a table that is empty.
    const auto desde = origen.OpenRecordset(tabla, dao::dbOpenTable);
    const auto hacia = destino.OpenRecordset(tabla, dao::dbOpenTable);
    const int campos = desde->Fields().Count();
    for (; !desde->Eof(); desde->MoveNext()) {
        hacia->AddNew();
        for (int campo = 0; campo < campos; ++campo) hacia->setValue(campo, desde->value(campo));
        hacia->Update();
    }
}

// Null and Empty both become the empty text, so a comparison of rows can't tell them apart. Dates
// get a fixed mask, which keeps expected values independent of the variant's own text form.
QString textoCampo(const rt::Variant& valor) {
    if (valor.isNull() || valor.isEmpty()) return QString();
    if (valor.type() == rt::VarType::Date) return rt::Format(valor, QStringLiteral("dd/mm/yyyy"));
    return valor.toString();
}

} // namespace

EmpresaNominas::EmpresaNominas(const QString& anioEmpresa, const QString& moneda) : anio(anioEmpresa) {
    sesion.RutaPrograma = carpeta.programFolder();
    sesion.RutaDatos = carpeta.dataFolder();
    // Set before the schema steps below, so that the errors they report are collected and can be
    // checked once they have all run.
    sesion.avisos = &avisos;
    namespace e = records::empresa_activa;
    e::Codigo.graba(sesion.RegEmpresaActiva, kCodigo);
    e::CambioEuro.graba(sesion.RegEmpresaActiva, QStringLiteral("166,386"));
    sesion.ponAnioEmpresa(anio);
    sesion.AnioTrabajo = anio;

    instalaPlantilla(sesion.RutaDatos, "2001");
    // The 2001 template is installed for any year, as the source of the rows copied further down;
    // for year "01" it is also the company's own, and a second build is not needed.
    if (anio != QLatin1String("01")) instalaPlantilla(sesion.RutaDatos, "20" + anio);
    schema::ActualizaFicherosGenerales(sesion);
    schema::AbreFicherosGenerales(sesion);
    schema::ActualizaBaseAnual(sesion);
    schema::AbreFicherosEmpresa(sesion);
    // Reported errors become an exception here, so a test can't go on with a company that was only
    // partly set up.
    if (!avisos.errores.isEmpty()) throw std::runtime_error(avisos.errores.join('\n').toStdString());

    if (anio != QLatin1String("01")) {
        const auto plantilla = dao::DBEngine::OpenDatabase(sesion.RutaDatos + "TNOMINA01.MDB");
        const auto anual = dao::DBEngine::OpenDatabase(
            sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::YearReference, {}, anio));
        // Each table is judged on its own: one that already has rows keeps them, and an empty one
        // receives the 2001 rows.
        for (const char* tabla : {"Cotizacion", "CotizacionEuros", "Contratos"})
            if (anual->OpenRecordset(tabla, dao::dbOpenTable)->RecordCount() == 0)
                copiaFilas(*plantilla, *anual, tabla);
    }

    // These rows go through the session's table slots, so they can be added only after the
    // databases have been opened.
    anade(ranuras::Empresas, {{campos::Empresas::campo0, kCodigo},
                              {campos::Empresas::campo4, "B00000000"},
                              {campos::Empresas::campo5, "TALLERES DE PRUEBA, S.L."}});
    anade(ranuras::EmpresasNom,
          {{campos::EmpresasNom::campo0, kCodigo}, {campos::EmpresasNom::campo14, moneda}});
}

// Recordsets are let go first, then the databases they belong to. The folder is the first member
// declared and so the last destroyed, by which time the session's handles on its files are gone.
// Assigning null pointers keeps the slot list at its full length.
EmpresaNominas::~EmpresaNominas() {
    sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    sesion.MiBD.reset();
    sesion.MiBE.reset();
    sesion.BDAuxiliar.reset();
}

// The row is written through the session's own recordset. The slot must be open, since its pointer
// is dereferenced without a check.
void EmpresaNominas::anade(ranuras::Ranura ranura, const Campos& campos) {
    dao::Recordset& tabla = *sesion.tabla(ranura);
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

std::shared_ptr<dao::Database> EmpresaNominas::anioEmpresa(const QString& anioBase) const {
    return dao::DBEngine::OpenDatabase(
        sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::CompanyYear, kCodigo, anioBase));
}

// A blank year means the year of the fixture. The table is opened on a separate handle, so reading
// to the end doesn't move the session's current record.
std::vector<QStringList> EmpresaNominas::filas(const QString& tabla, const QString& anioBase) const {
    const auto base = anioEmpresa(anioBase.isEmpty() ? anio : anioBase);
    const auto t = base->OpenRecordset(tabla, dao::dbOpenTable);
    const int campos = t->Fields().Count();
    std::vector<QStringList> resultado;
    for (; !t->Eof(); t->MoveNext()) {
        QStringList fila;
        for (int campo = 0; campo < campos; ++campo) fila << textoCampo(t->value(campo));
        resultado.push_back(fila);
    }
    // Sorting makes the result independent of the order in which rows were stored. Fields are
    // compared as text from the first one on, so "10" comes before "9"; if all shared fields are
    // equal, the shorter row goes first.
    std::sort(resultado.begin(), resultado.end(), [](const QStringList& a, const QStringList& b) {
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) return a[i] < b[i];
        return a.size() < b.size();
    });
    return resultado;
}

// No worker or situation is set here: ejecuta hands the workers over through the selection table.
rendak::EstadoCalculo EmpresaNominas::estado(const QString& mes, const QString& tipo) const {
    rendak::EstadoCalculo e;
    e.EmpresaCalculo = kCodigo;
    e.AnioCalculo = anio;
    e.MesCalculo = mes;
    e.TipoCalculo = tipo;
    e.ModoAtrasos = QStringLiteral("1");
    e.AnioConvenioRef = QString();
    e.MesConvenioRef = QString();
    return e;
}

void EmpresaNominas::centro() {
    namespace ce = campos::Centros;
    // Code "001" is also the centre that anadeTrabajador gives its workers, so the two have to
    // change together.
    anade(ranuras::Centros, {{ce::campo0, "001"},
                             {ce::campo7, "28"},
                             {ce::campo8, "1234567"},
                             {ce::campo9, "42"},
                             {ce::campo19, "1903"}});
}

void EmpresaNominas::anadeTrabajador(const Trabajador& t, int n) {
    namespace tf = campos::TrabajadoresFijo;
    namespace tv = campos::TrabajadoresVar;
    // The number must be a single digit. With n = 3 the affiliation number is "33333333" and the
    // register number "0003"; n = 12 would give sixteen digits and "00012". Workers of one test
    // need different numbers to keep these apart.
    const QString cifra = QString::number(n);
    anade(ranuras::TrabajadoresFijo, {{tf::campo0, t.codigo},
                                      {tf::campo1, t.apellido1},
                                      {tf::campo2, t.apellido2},
                                      {tf::campo3, t.nombre},
                                      {tf::campo4, "1"},
                                      {tf::campo5, t.nif},
                                      {tf::campo6, "28"},
                                      {tf::campo7, cifra.repeated(8)},
                                      {tf::campo8, general::DigitosControlAfiliacion("28", cifra.repeated(8))},
                                      {tf::campo21, "1"}});
    // The second row holds the data of the worker's situation and is tied to the first by the
    // worker code.
    anade(ranuras::TrabajadoresVar, {{tv::campo0, t.codigo},
                                     {tv::campo1, "001"},
                                     {tv::campo3, rt::Variant(rt::Date{rt::daySerial(2000, 1, 1)})},
                                     {tv::campo9, "000" + cifra},
                                     {tv::campo10, "0000001"},
                                     {tv::campo13, t.categoria},
                                     {tv::campo15, "127"},
                                     {tv::campo17, "05"},
                                     {tv::campo19, t.contrato},
                                     {tv::campo20, "00"},
                                     {tv::campo38, t.diasParcial},
                                     {tv::campo39, t.horasParcial},
                                     {tv::campo44, t.irpf},
                                     {tv::campo49, "001"}});
}

void EmpresaNominas::lineas(const QString& trabajador, const QString& mes, const QString& salario,
                            const QString& plus, const QString& situacion) {
    namespace cc = campos::ConTrabajadorConceptos;
    // Month, worker and situation form the key shared by both lines. Each line starts as a copy of
    // it, so what is added to the salary can't leak into the allowance.
    const Campos linea = {{cc::campo0, mes}, {cc::campo1, trabajador}, {cc::campo2, situacion}};
    Campos salarioBase = linea;
    salarioBase.insert({{cc::campo3, "001"},
                        {cc::campo4, "SAL.BASE"},
                        {cc::campo5, "TM"},
                        {cc::campo6, "A"},
                        {cc::campo19, salario}});
    for (int marca : {cc::campo7, cc::campo10, cc::campo11, cc::campo12, cc::campo13, cc::campo14,
                      cc::campo15, cc::campo16, cc::campo17})
        salarioBase[marca] = "X";
    anade(ranuras::ConTrabajadorConceptos, salarioBase);
    Campos transporte = linea;
    transporte.insert({{cc::campo3, "004"},
                       {cc::campo4, "PL.TRANS"},
                       {cc::campo5, "L"},
                       {cc::campo6, "A"},
                       {cc::campo19, plus}});
    // The allowance gets five of the nine marks. Fields 14 to 17, which are ENF, ACC, PAG and VAC,
    // stay Null, and that keeps it out of those bases.
    for (int marca : {cc::campo7, cc::campo10, cc::campo11, cc::campo12, cc::campo13})
        transporte[marca] = "X";
    anade(ranuras::ConTrabajadorConceptos, transporte);
}

void EmpresaNominas::embargo(const QString& trabajador, const QString& mes, const QString& importe) {
    namespace cc = campos::ConTrabajadorConceptos;
    // Unlike the lines of lineas, this one carries "D" in field 6 instead of "A", and no marks.
    anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, mes},
                                            {cc::campo1, trabajador},
                                            {cc::campo2, "001"},
                                            {cc::campo3, "152"},
                                            {cc::campo4, "EMBARGO"},
                                            {cc::campo5, "FI"},
                                            {cc::campo6, "D"},
                                            {cc::campo19, importe}});
}

void EmpresaNominas::pagas(const QString& trabajador, const QString& mes, std::initializer_list<Paga> bloques,
                           const QString& situacion) {
    namespace cp = campos::ConTrabajadorPagas;
    Campos fila = {{cp::campo0, mes}, {cp::campo1, trabajador}, {cp::campo2, situacion}};
    int bloque = 0;
    for (const Paga& p : bloques) {
        // Every extra pay takes a block of six fields in the same row: the first starts at campo3,
        // the second six fields later. The second field of a block is not filled and stays Null.
        // All pays of a month belong in one call, because another call adds another row.
        const int primero = cp::campo3 + 6 * bloque++;
        fila[primero] = p.mes;
        fila[primero + 2] = p.origen;
        fila[primero + 3] = "C";
        fila[primero + 4] = p.final;
        fila[primero + 5] = "C";
    }
    anade(ranuras::ConTrabajadorPagas, fila);
}

void EmpresaNominas::ejecuta(rendak::EstadoCalculo estado, const QStringList& trabajadores,
                             DialogoGrabado& dialogo) {
    const auto base = dao::DBEngine::OpenDatabase(sesion.RutaDatos + "EMPRESAS.MDB");
    // Without this, a second run in the same test would also calculate the workers selected for
    // the first.
    base->Execute(QStringLiteral("DELETE FROM Listados"));
    for (const QString& t : trabajadores)
        anade(ranuras::Listados,
              {{0, t}, {1, "001"}, {2, anio}, {3, estado.MesCalculo.text()}, {4, kCodigo}});
    // Opened after the rows are added, so the selection contains them all. Workers are calculated
    // in order of their code, whatever order the list has. The state was passed by value, so the
    // caller's copy doesn't receive this recordset.
    estado.SeleccionCalculo =
        base->OpenRecordset(QStringLiteral("SELECT * FROM Listados ORDER BY campo0"), dao::dbOpenDynaset);
    rendak::CalculoNominas calculo(sesion, estado, dialogo);
    calculo.CalculaSeleccion(nullptr);
}

} // namespace empresa_nominas
