// A monthly payroll run of a company through the real tables and the real run loop, beside the same history
// rows written with plain SQLite statements, committed in the same groups on both sides, timed alternately in
// one run; and the memory the run takes, for companies of different sizes.

#include "empresa_mes.h"
#include "tamano.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

namespace {

using namespace bench_nominas;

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

std::vector<FilasNomina> historia(EmpresaMes& empresa, int trabajadores) {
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
    EmpresaMes empresa(trabajadores);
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
BENCHMARK(BM_NominaMensual)
    ->Apply([](benchmark::internal::Benchmark* b) {
        bench_tamano::Argumentos(b, {250, 1000}, {20});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
