// The DOS migration's agreement steps over large exports: "ConGen.asc" of 20,000 lines (500 agreements of 40
// lines) into the general agreement lines, then "PagasGen.asc" of those 500 agreements, which names every
// line and writes each agreement's extra pays; beside them the same lines inserted with plain prepared
// SQLite statements into a table of the same fields and indexes. The goal: both steps in under 5 s.
// The employee pass over a company of 1,000 workers, each with 12 months of 15 concept lines and of extra
// pays and 3 incidents, with every employee group ticked. The goal: under 60 s.

#include "bench/empresa_dos.h"
#include "migration/dos/convenios_dos.h"
#include "migration/dos/pagas_dos.h"
#include "migration/dos/traspasa_trabajadores.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

using namespace bench_dos;

// The same lines inserted with plain prepared statements, in one transaction.
double insercionesPlanas(const QString& ruta, const std::vector<traspaso::RegistroDos>& registros) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.toUtf8().constData(), &db);
    QByteArray columnas, marcas;
    for (int i = 0; i < 21; ++i) {
        columnas += (i ? "," : "") + QByteArray("campo") + QByteArray::number(i) + " TEXT";
        marcas += i ? ",?" : "?";
    }
    sqlite3_exec(db,
                 ("PRAGMA synchronous=NORMAL; DROP TABLE IF EXISTS C; CREATE TABLE C(" + columnas +
                  "); CREATE UNIQUE INDEX I024 ON C(campo0,campo2,campo4); CREATE INDEX I0 ON C(campo0);"
                  "CREATE INDEX I02 ON C(campo0,campo2);")
                     .constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* inserta = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO C VALUES(" + marcas + ")", -1, &inserta, nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const traspaso::RegistroDos& r : registros) {
        std::vector<QByteArray> valores(21);
        valores[0] = "0000" + r.texto({1, 3}).toLatin1();
        valores[1] = "CONVENIO";
        valores[2] = r.texto({4, 5}).toLatin1();
        valores[3] = r.texto({6, 19}).toLatin1();
        valores[4] = r.texto({22, 24}).toLatin1();
        valores[5] = r.texto({25, 32}).toLatin1();
        for (int i = 0; i < 21; ++i)
            sqlite3_bind_text(inserta, i + 1, valores[i].constData(), int(valores[i].size()),
                              SQLITE_TRANSIENT);
        sqlite3_step(inserta);
        sqlite3_reset(inserta);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    sqlite3_finalize(inserta);
    sqlite3_close(db);
    return segundos;
}

void BM_TraspasaConveniosGenerales(benchmark::State& state) {
    Carpeta c;
    const std::vector<traspaso::RegistroDos> registros = c.carpeta.lee(traspaso::ConGen);
    double conceptos = 0, pagas = 0, planas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.vacia();
        state.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        traspaso::TraspasaConGen(c.s, c.carpeta);
        const auto medio = std::chrono::steady_clock::now();
        traspaso::TraspasaPagGen(c.s, c.carpeta);
        const auto fin = std::chrono::steady_clock::now();
        conceptos += std::chrono::duration<double>(medio - inicio).count();
        pagas += std::chrono::duration<double>(fin - medio).count();
        state.PauseTiming();
        planas += insercionesPlanas(c.ruta("PLANO.DB"), registros);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["lineas_s"] = conceptos / n;
    state.counters["pagas_s"] = pagas / n;
    state.counters["SQLite_lineas_s"] = planas / n;
    state.counters["veces_SQLite"] = conceptos / planas;
}
BENCHMARK(BM_TraspasaConveniosGenerales)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TraspasaTrabajadores(benchmark::State& state) {
    Empresa e;
    VentanaMuda ventana;
    traspaso::PeticionTraspaso peticion{"001", "00001", "02", {}};
    for (int g = traspaso::Trabajadores; g <= traspaso::Incidencias; ++g) peticion.grupos[g] = true;
    for (auto _ : state) traspaso::TraspasaTrabajadores(e.s, e.carpeta, peticion, ventana);
    state.counters["trabajadores"] = Trabajadores;
}
BENCHMARK(BM_TraspasaTrabajadores)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
