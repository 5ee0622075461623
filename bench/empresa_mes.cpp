/*
 * Builds a small company in a temporary data folder and runs the payroll calculation over it. The
 * constructor sets up the session, makes and opens the databases, and fills them for each worker
 * and month asked for. The last rows it adds form the selection, which it then opens as a
 * recordset. Both forms of ejecuta hand that recordset to the calculation through its state, so
 * the selection must still be open when they are called. An error notice sent to the session
 * throws, so a failed calculation does not pass for a fast one.
 */
#include "empresa_mes.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/templates/template_builder.h"

#include <QFile>
#include <map>
#include <stdexcept>

namespace bench_nominas {

const QString kEmpresa = QStringLiteral("00001");
// Two digits, as they go into the file names. The constructor spells the year out in
// "TNOMINA02.MDB", so a change here must be made there too.
const QString kAnio = QStringLiteral("02");
const QString kMes = QStringLiteral("03");

// Pads to five digits, so worker 7 is "00007" and the text order of the codes is their number
// order.
QString codigo(int trabajador) {
    return QStringLiteral("%1").arg(trabajador, 5, 10, QLatin1Char('0'));
}

// Reads the process's resident memory in kB from Linux's status file: a line "VmRSS:   12345 kB"
// gives 12345. Where the file or the line is missing, it gives 0.
double residente() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

// Turns a notice into an exception, so the benchmark stops at the first error instead of timing
// work that was not done.
void Avisos::MuestraError(const rt::Error& error) {
    throw std::runtime_error(error.description().toStdString());
}

namespace {

namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;
namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

// Adds one row from a map of field index to value. Only the fields in the map are set; the others
// keep what a new row starts with.
void anade(dao::Recordset& tabla, const std::map<int, rt::Variant>& campos) {
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

} // namespace

EmpresaMes::EmpresaMes(int trabajadores, const QStringList& meses) {
    // The final slash matters, since file names are appended directly to this path.
    s.RutaDatos = dir.path() + "/";
    s.avisos = &avisos;
    // The company's code, the exchange rate and the year are set before the schema calls, which
    // take only the session and so must find there which company's files to open.
    records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, kEmpresa);
    records::empresa_activa::CambioEuro.graba(s.RegEmpresaActiva, "166,386");
    s.ponAnioEmpresa(kAnio);
    s.AnioTrabajo = kAnio;
    const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
    // The year 2002 ships no rate tables: the year's database takes those of 2001's template.
    templates::buildTemplateDatabase(templates::readTemplateSources({fuentes + "/common", fuentes + "/2001"}),
                                     s.RutaDatos + "TNOMINA02.MDB");
    schema::ActualizaFicherosGenerales(s);
    schema::AbreFicherosGenerales(s);
    schema::ActualizaBaseAnual(s);
    schema::AbreFicherosEmpresa(s);

    // A transaction writes one database file: the rows go in one per table, as the tables lie in the
    // general, the company's and the company-year's files.
    anade(*s.tabla(ranuras::Empresas), {{0, kEmpresa}, {4, "B00000001"}, {5, "BANCO DE PRUEBAS"}});
    anade(*s.tabla(ranuras::EmpresasNom), {{0, kEmpresa}, {14, "E"}});
    anade(*s.tabla(ranuras::Centros), {{0, "01"}, {7, "28"}, {8, "1234567"}, {9, "89"}});
    // Each of the four methods gets a transaction of its own covering all the workers. 40 workers
    // and 12 months give 80 worker rows, then 960 concept rows, 480 extra-pay rows and 480
    // selection rows. A method may fill two tables, as anadeFichas does, only if both lie in the
    // same file.
    for (const auto anadeFilas : {&EmpresaMes::anadeFichas, &EmpresaMes::anadeConceptos,
                                  &EmpresaMes::anadePagas, &EmpresaMes::anadeSeleccion})
        dao::inTransaction([&] {
            for (int t = 1; t <= trabajadores; ++t) (this->*anadeFilas)(codigo(t), meses);
        });
    // Opened after the selection rows are committed. The order by campo0 keeps the rows of one
    // worker together; it does not fix the order of the months within a worker.
    seleccion =
        dao::DBEngine::OpenDatabase(s.RutaDatos + "EMPRESAS.MDB")
            ->OpenRecordset(QStringLiteral("SELECT * FROM Listados ORDER BY campo0"), dao::dbOpenDynaset);
}

// Adds a worker's two rows, joined by the code in campo0 of each. The months are not used: the
// parameter gives the four methods one signature, so that the constructor can call them from one
// loop.
void EmpresaMes::anadeFichas(const QString& t, const QStringList&) {
    anade(*s.tabla(ranuras::TrabajadoresFijo), {{tf::campo0, t},
                                                {tf::campo1, "APELLIDO"},
                                                {tf::campo2, "SEGUNDO"},
                                                {tf::campo3, "NOMBRE"},
                                                {tf::campo5, "12345678Z"},
                                                {tf::campo6, "28"},
                                                {tf::campo7, "12345678"},
                                                {tf::campo8, "90"}});
    anade(*s.tabla(ranuras::TrabajadoresVar), {{tv::campo0, t},
                                               {tv::campo1, "001"},
                                               {tv::campo3, rt::Variant(rt::DateSerial(2000, 1, 1))},
                                               {tv::campo15, "127"},
                                               {tv::campo17, "05"},
                                               {tv::campo19, "100"},
                                               {tv::campo20, "00"},
                                               {tv::campo44, "12"},
                                               {tv::campo49, "01"}});
}

// Adds two concept lines for each month, "001" and "004", so a worker paid for twelve months gets
// 24. The month and the worker's code open each row, and the amounts are text with a decimal
// comma.
void EmpresaMes::anadeConceptos(const QString& t, const QStringList& meses) {
    dao::Recordset& conceptos = *s.tabla(ranuras::ConTrabajadorConceptos);
    for (const QString& mes : meses) {
        anade(conceptos, {{cc::campo0, mes},
                          {cc::campo1, t},
                          {cc::campo2, "001"},
                          {cc::campo3, "001"},
                          {cc::campo4, "SAL.BASE"},
                          {cc::campo5, "TM"},
                          {cc::campo6, "A"},
                          {cc::campo7, "X"},
                          {cc::campo10, "X"},
                          {cc::campo13, "X"},
                          {cc::campo16, "X"},
                          {cc::campo17, "X"},
                          {cc::campo19, "900,00"}});
        anade(conceptos, {{cc::campo0, mes},
                          {cc::campo1, t},
                          {cc::campo2, "001"},
                          {cc::campo3, "004"},
                          {cc::campo4, "PL.TRANS"},
                          {cc::campo5, "L"},
                          {cc::campo6, "A"},
                          {cc::campo19, "3,00"}});
    }
}

// Adds one row of extra pays for each month. Its two pairs of day and month digits, "0101" to
// "3006" and "0107" to "3112", cover the two halves of the year without a gap.
void EmpresaMes::anadePagas(const QString& t, const QStringList& meses) {
    for (const QString& mes : meses)
        anade(*s.tabla(ranuras::ConTrabajadorPagas), {{cp::campo0, mes},
                                                      {cp::campo1, t},
                                                      {cp::campo2, "001"},
                                                      {cp::campo3, "06"},
                                                      {cp::campo5, "0101"},
                                                      {cp::campo7, "3006"},
                                                      {cp::campo9, "12"},
                                                      {cp::campo11, "0107"},
                                                      {cp::campo13, "3112"}});
}

// Adds the rows that tell the calculation what to do: one for each worker and month, with the year
// and company. Months for which anadeConceptos added no lines would be selected with nothing to
// pay, so both get the same list.
void EmpresaMes::anadeSeleccion(const QString& t, const QStringList& meses) {
    for (const QString& mes : meses)
        anade(*s.tabla(ranuras::Listados), {{0, t}, {1, "001"}, {2, kAnio}, {3, mes}, {4, kEmpresa}});
}

// Uses a fresh state for each run, so nothing a run leaves in it reaches the next; the dialog is
// the object's own.
void EmpresaMes::ejecuta() {
    rendak::EstadoCalculo estado;
    ejecuta(estado, dialogo);
}

// Lets the caller keep the state and watch through its own dialog. The fields below are set on
// every call, the two references to empty, so a state used before starts with the same options.
void EmpresaMes::ejecuta(rendak::EstadoCalculo& estado, rendak::DialogoCalculo& visor) {
    estado.TipoCalculo = QStringLiteral("1");
    estado.ModoAtrasos = QStringLiteral("1");
    estado.AnioConvenioRef = QString();
    estado.MesConvenioRef = QString();
    // The state gets the member opened by the constructor. Once a caller has reset seleccion,
    // another run would have no rows to go through.
    estado.SeleccionCalculo = seleccion;
    rendak::CalculoNominas calculo(s, estado, visor);
    calculo.CalculaSeleccion(nullptr);
}

// Joins the company and the year into the name of the company-year's database: "N" + "00001" +
// "02" gives "N0000102.MDB" in the data folder.
QString EmpresaMes::anioEmpresa() const {
    return s.RutaDatos + "N" + kEmpresa + kAnio + ".MDB";
}

} // namespace bench_nominas
