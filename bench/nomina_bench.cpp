// A monthly payroll run of a company through the real tables and the real run loop, beside the same history
// rows written with plain SQLite statements, committed in the same groups on both sides, timed alternately in
// one run; and the memory the run takes, for companies of different sizes.

#include "payroll/calculo/calcula_nomina.h"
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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

namespace {

namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;
namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

const QString kEmpresa = QStringLiteral("00001");
const QString kAnio = QStringLiteral("02");
const QString kMes = QStringLiteral("03");
// Payslips committed together, as the run commits them; each in a savepoint of its own.
constexpr int NominasPorGrupo = 64;

class Avisos : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override {
        throw std::runtime_error(error.description().toStdString());
    }
};

// A run that shows every payslip on a viewer that keeps nothing.
class DialogoMudo : public rendak::DialogoCalculo,
                    rendak::VisorNomina,
                    rendak::RejillaNomina,
                    rendak::ImpresionNomina {
public:
    bool Imprimir() const override { return false; }
    bool RangoTrabajadores() const override { return false; }
    QString FechaRecibo() const override { return QStringLiteral("31/03/02"); }
    void Aviso(const QString&) override {}
    rendak::VisorNomina& Visor() override { return *this; }
    rendak::ImpresionNomina& Impresion() override { return *this; }
    void PonTexto(int, const QString&) override {}
    void LimpiaRejilla() override {}
    rendak::RejillaNomina& Rejilla() override { return *this; }
    void SetRowHeight(int, int) override {}
    void SetRow(int) override {}
    void SetCol(int) override {}
    void SetColWidth(int, int) override {}
    void SetColAlignment(int, int) override {}
    void SetText(const QString&) override {}
    void SetRows(int) override {}
    void Refresh() override {}
    void PonCasilla(int, const QString&) override {}
    QString NumeroCopias() const override { return {}; }
    bool PapelEnBlanco() const override { return true; }
    void AsignarMatriz() override {}
    void Blanco() override {}
    void ImpParametros() override {}
};

QString codigo(int trabajador) {
    return QStringLiteral("%1").arg(trabajador, 5, 10, QLatin1Char('0'));
}

void anade(dao::Recordset& tabla, const std::map<int, rt::Variant>& campos) {
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

// A euro company of year 2002 with `trabajadores` full-time office workers, each with a base salary, a
// transport allowance per working day and two extra pays prorated into the bases, and the run's selection
// of all of them for March.
class Empresa {
public:
    explicit Empresa(int trabajadores) {
        s.RutaDatos = dir.path() + "/";
        s.avisos = &avisos;
        records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, kEmpresa);
        records::empresa_activa::CambioEuro.graba(s.RegEmpresaActiva, "166,386");
        s.ponAnioEmpresa(kAnio);
        s.AnioTrabajo = kAnio;
        const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
        // The year 2002 ships no rate tables: the year's database takes those of 2001's template.
        templates::buildTemplateDatabase(
            templates::readTemplateSources({fuentes + "/common", fuentes + "/2001"}),
            s.RutaDatos + "TNOMINA02.MDB");
        schema::ActualizaFicherosGenerales(s);
        schema::AbreFicherosGenerales(s);
        schema::ActualizaBaseAnual(s);
        schema::AbreFicherosEmpresa(s);

        dao::inTransaction([&] {
            anade(*s.tabla(ranuras::Empresas), {{0, kEmpresa}, {4, "B00000001"}, {5, "BANCO DE PRUEBAS"}});
            anade(*s.tabla(ranuras::EmpresasNom), {{0, kEmpresa}, {14, "E"}});
            anade(*s.tabla(ranuras::Centros), {{0, "01"}, {7, "28"}, {8, "1234567"}, {9, "89"}});
            for (int t = 1; t <= trabajadores; ++t) anadeTrabajador(codigo(t));
        });
        seleccion =
            dao::DBEngine::OpenDatabase(s.RutaDatos + "EMPRESAS.MDB")
                ->OpenRecordset(QStringLiteral("SELECT * FROM Listados ORDER BY campo0"), dao::dbOpenDynaset);
    }

    void anadeTrabajador(const QString& t) {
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
        dao::Recordset& conceptos = *s.tabla(ranuras::ConTrabajadorConceptos);
        anade(conceptos, {{cc::campo0, kMes},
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
        anade(conceptos, {{cc::campo0, kMes},
                          {cc::campo1, t},
                          {cc::campo2, "001"},
                          {cc::campo3, "004"},
                          {cc::campo4, "PL.TRANS"},
                          {cc::campo5, "L"},
                          {cc::campo6, "A"},
                          {cc::campo19, "3,00"}});
        anade(*s.tabla(ranuras::ConTrabajadorPagas), {{cp::campo0, kMes},
                                                      {cp::campo1, t},
                                                      {cp::campo2, "001"},
                                                      {cp::campo3, "06"},
                                                      {cp::campo5, "0101"},
                                                      {cp::campo7, "3006"},
                                                      {cp::campo9, "12"},
                                                      {cp::campo11, "0107"},
                                                      {cp::campo13, "3112"}});
        anade(*s.tabla(ranuras::Listados), {{0, t}, {1, "001"}, {2, kAnio}, {3, kMes}, {4, kEmpresa}});
    }

    void ejecuta() {
        rendak::EstadoCalculo estado;
        estado.TipoCalculo = QStringLiteral("1");
        estado.ModoAtrasos = QStringLiteral("1");
        estado.AnioConvenioRef = QString();
        estado.MesConvenioRef = QString();
        estado.SeleccionCalculo = seleccion;
        rendak::CalculoNominas calculo(s, estado, dialogo);
        calculo.CalculaSeleccion(nullptr);
    }

    QString anioEmpresa() const { return s.RutaDatos + "N" + kEmpresa + kAnio + ".MDB"; }

    QTemporaryDir dir;
    Avisos avisos;
    store::Sesion s;
    DialogoMudo dialogo;
    std::shared_ptr<dao::Recordset> seleccion;
};

// Resident memory of the process, in kilobytes.
double residente() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

// The history rows of one run, as the run wrote them: per payslip, its key and the rows of each table.
struct FilasNomina {
    std::vector<QByteArray> clave;
    std::vector<std::vector<QByteArray>> conceptos;
    std::vector<QByteArray> registro;
    std::vector<std::vector<QByteArray>> lineas;
};

// Every row of a history table, by worker, in the order they were written.
std::map<QString, std::vector<std::vector<QByteArray>>> filasPorTrabajador(dao::Database& base,
                                                                           const QString& tabla) {
    const auto t = base.OpenRecordset(tabla, dao::dbOpenTable);
    std::map<QString, std::vector<std::vector<QByteArray>>> resultado;
    for (; !t->Eof(); t->MoveNext()) {
        std::vector<QByteArray> fila;
        for (int campo = 0; campo < t->Fields().Count(); ++campo) {
            // A null array stands for Null, an empty one for the empty text.
            const rt::Variant valor = t->value(campo);
            fila.push_back(valor.isNull() ? QByteArray() : valor.toString().toUtf8().append(""));
        }
        resultado[t->value(2).toString()].push_back(std::move(fila));
    }
    return resultado;
}

class Sentencia {
public:
    Sentencia(sqlite3* db, const QByteArray& sql) {
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt_, nullptr);
    }
    ~Sentencia() { sqlite3_finalize(stmt_); }
    void ejecuta(const std::vector<QByteArray>& valores) {
        for (std::size_t i = 0; i < valores.size(); ++i) {
            if (valores[i].isNull())
                sqlite3_bind_null(stmt_, int(i + 1));
            else
                sqlite3_bind_text(stmt_, int(i + 1), valores[i].constData(), int(valores[i].size()),
                                  SQLITE_STATIC);
        }
        if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error("sqlite");
        sqlite3_reset(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

QByteArray insercion(const char* tabla, int campos) {
    QByteArray sql = QByteArray("INSERT INTO ") + tabla + " VALUES (?";
    for (int i = 1; i < campos; ++i) sql += ",?";
    return sql + ")";
}

QByteArray creacion(const char* tabla, int campos, const char* clave) {
    QByteArray sql = QByteArray("CREATE TABLE ") + tabla + "(";
    for (int i = 0; i < campos; ++i) sql += (i ? ",campo" : "campo") + QByteArray::number(i) + " TEXT";
    return sql + ", PRIMARY KEY(" + clave + "));";
}

// The same history rows written with plain SQLite statements into tables with only their primary keys:
// each payslip's rows deleted by its key and inserted again in a savepoint of its own, committed in the
// groups the run commits.
class EscriturasPlanas {
public:
    EscriturasPlanas(const QString& ruta, std::vector<FilasNomina> nominas) : nominas_(std::move(nominas)) {
        sqlite3_open(ruta.toUtf8().constData(), &db_);
        const QByteArray esquema = "PRAGMA synchronous=NORMAL;" +
                                   creacion("HistoricoCon", 9, "campo0,campo1,campo2,campo3,campo4") +
                                   creacion("Historico", 30, "campo0,campo1,campo2,campo3") +
                                   creacion("HistoricoTc", 20, "campo0,campo1,campo2,campo3,campo7");
        sqlite3_exec(db_, esquema.constData(), nullptr, nullptr, nullptr);
        const char* borra = " WHERE campo0 = ? AND campo1 = ? AND campo2 = ? AND campo3 = ?";
        borraConceptos_ =
            std::make_unique<Sentencia>(db_, QByteArray("DELETE FROM HistoricoCon").append(borra));
        borraRegistro_ = std::make_unique<Sentencia>(db_, QByteArray("DELETE FROM Historico").append(borra));
        borraLineas_ = std::make_unique<Sentencia>(db_, QByteArray("DELETE FROM HistoricoTc").append(borra));
        conceptos_ = std::make_unique<Sentencia>(db_, insercion("HistoricoCon", 9));
        registro_ = std::make_unique<Sentencia>(db_, insercion("Historico", 30));
        lineas_ = std::make_unique<Sentencia>(db_, insercion("HistoricoTc", 20));
    }
    ~EscriturasPlanas() {
        borraConceptos_.reset();
        borraRegistro_.reset();
        borraLineas_.reset();
        conceptos_.reset();
        registro_.reset();
        lineas_.reset();
        sqlite3_close(db_);
    }

    void escribe() {
        int enGrupo = 0;
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        for (const FilasNomina& n : nominas_) {
            sqlite3_exec(db_, "SAVEPOINT nomina", nullptr, nullptr, nullptr);
            borraConceptos_->ejecuta(n.clave);
            for (const auto& fila : n.conceptos) conceptos_->ejecuta(fila);
            borraRegistro_->ejecuta(n.clave);
            registro_->ejecuta(n.registro);
            borraLineas_->ejecuta(n.clave);
            for (const auto& fila : n.lineas) lineas_->ejecuta(fila);
            sqlite3_exec(db_, "RELEASE nomina", nullptr, nullptr, nullptr);
            if (++enGrupo % NominasPorGrupo == 0)
                sqlite3_exec(db_, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    std::vector<FilasNomina> nominas_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Sentencia> borraConceptos_, borraRegistro_, borraLineas_, conceptos_, registro_, lineas_;
};

std::vector<FilasNomina> historia(Empresa& empresa, int trabajadores) {
    const auto base = dao::DBEngine::OpenDatabase(empresa.anioEmpresa());
    auto conceptos = filasPorTrabajador(*base, QStringLiteral("HistoricoCon"));
    auto registros = filasPorTrabajador(*base, QStringLiteral("Historico"));
    auto lineas = filasPorTrabajador(*base, QStringLiteral("HistoricoTc"));
    std::vector<FilasNomina> nominas;
    for (int t = 1; t <= trabajadores; ++t) {
        const QString trabajador = codigo(t);
        if (registros[trabajador].size() != 1) throw std::runtime_error("a payslip without its history");
        nominas.push_back({{"1 ", kMes.toUtf8(), trabajador.toUtf8(), "001"},
                           std::move(conceptos[trabajador]),
                           std::move(registros[trabajador].front()),
                           std::move(lineas[trabajador])});
    }
    return nominas;
}

struct Tiempo {
    double real = 0;
    double cpu = 0;
};

template <class Trabajo> Tiempo mide(Trabajo trabajo) {
    timespec cpu0{}, cpu1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    const auto fin = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
    return {std::chrono::duration<double>(fin - inicio).count(),
            double(cpu1.tv_sec - cpu0.tv_sec) + double(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9};
}

// The run, timed, and after each run in the same iteration the plain writes of the rows it wrote, so that
// the ratio between them holds however busy the machine is: "veces_SQLite" in elapsed time, "_cpu" in the
// processor's time, which leaves out the waits for the disk that both sides share.
void BM_NominaMensual(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    Empresa empresa(trabajadores);
    empresa.ejecuta(); // the history exists, as in every later run of the month
    QTemporaryDir dir;
    EscriturasPlanas planas(dir.filePath("PLANO.DB"), historia(empresa, trabajadores));
    planas.escribe();
    const double antes = residente();
    Tiempo nomina, sqlite;
    for (auto _ : state) {
        const Tiempo n = mide([&] { empresa.ejecuta(); });
        const Tiempo p = mide([&] { planas.escribe(); });
        state.SetIterationTime(n.real);
        nomina.real += n.real;
        nomina.cpu += n.cpu;
        sqlite.real += p.real;
        sqlite.cpu += p.cpu;
    }
    state.counters["memoria_crecida_kB"] = residente() - antes;
    state.counters["nominas_por_segundo"] =
        benchmark::Counter(trabajadores, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["SQLite_nominas_por_segundo"] =
        double(trabajadores) * double(state.iterations()) / sqlite.real;
    state.counters["veces_SQLite"] = nomina.real / sqlite.real;
    state.counters["veces_SQLite_cpu"] = nomina.cpu / sqlite.cpu;
}
BENCHMARK(BM_NominaMensual)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
