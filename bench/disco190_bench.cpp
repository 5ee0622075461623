// The form-190 diskette file of one company with 10,000 payees, each with a year of monthly amounts, beside
// the same bytes written plainly to a file, timed alternately in one run. Goal: under a second.

#include "tamano.h"
#include "taxforms/modelo190/disco_190.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>

namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;
namespace M = campos::Man190;

// Takes any callable and returns its elapsed seconds. The steady clock never goes back, so a
// change of the system's time cannot spoil a measurement.
template <class F> double segundos(F&& f) {
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// "veces_plano": the writer's time, the reading of the tables included, over the plain write of its bytes.
void BM_Disco190(benchmark::State& state) {
    // The number of payees comes from the Arg given at the registration and sets both the rows
    // built and the size expected of the file.
    const int perceptores = static_cast<int>(state.range(0));
    // A program folder of its own, with its data folder, as the program runs in one.
    const testkit::TempProgramFolder programa;
    const QString datos = programa.dataFolder();
    const auto empresas =
        testkit::buildTable(datos, "EMPRESAS.MDB", schema::DatabaseKind::General,
                            {"Empresas",
                             {testkit::rowWith(41, {{E::campo0, "00001"},
                                                    {E::campo4, "B12345678"},
                                                    {E::campo5, "Construcciones Peña, S.L."},
                                                    {E::campo15, "934567890"}})}});
    // C190 and Man190 are both built in TRIBEL00.MDB. This summary row carries the count of payees
    // in campo11, so it must agree with the rows made below.
    const auto resumenes = testkit::buildTable(
        datos, "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
        {"C190", {testkit::rowWith(23, {{C::campo1, "00001"}, {C::campo11, QString::number(perceptores)}})}});
    testkit::Rows filas;
    for (int i = 0; i < perceptores; ++i) {
        // The row number goes into campo1 and campo6, so no two payees are alike: payee 42 gets
        // "00000042Z".
        std::map<int, rt::Variant> campos{{M::campo0, "00001"},
                                          {M::campo1, QStringLiteral("%1Z").arg(i, 8, 10, QChar(u'0'))},
                                          {M::campo2, "2000"},
                                          {M::campo3, "A"},
                                          {M::campo4, "01"},
                                          {M::campo5, "1"},
                                          {M::campo6, QStringLiteral("Núñez Pérez, José %1").arg(i)},
                                          {M::campo80, "08"},
                                          {M::campo82, "1970"}};
        for (int mes = 0; mes < 12; ++mes) {
            // Each month lies six fields after the one before: month 0 starts at campo7 and month
            // 11 starts 66 fields further on. Three of the six are filled, with amounts written as
            // text with a decimal comma.
            campos[M::campo7 + 6 * mes] = "1500,25";
            campos[M::campo8 + 6 * mes] = "225";
            campos[M::campo12 + 6 * mes] = "95,4";
        }
        filas.push_back(testkit::rowWith(101, campos));
    }
    const auto man190 =
        testkit::buildTable(datos, "TRIBEL00.MDB", schema::DatabaseKind::TaxForms, {"Man190", filas});
    const modelo190::TablasDisco tablas{*empresas, *resumenes, *man190};
    const files::Record filer(records::presentador::Fichero.longitud);
    const QString ruta = datos + "RT2000";
    const QString plano = datos + "PLANO";
    // Each call starts with a fresh RunDisco, so nothing counted in one run carries into the next.
    // Any result but 1 ends the benchmark, as a run that wrote no company would look very fast.
    const auto genera = [&] {
        modelo190::RunDisco run;
        if (modelo190::Generadisco190(tablas, filer, ruta, {"00001", "00001", "2000", false}, run) != 1)
            throw std::runtime_error("the company was not written");
    };
    // One run before the timing makes the file whose bytes the plain write then repeats.
    genera();
    QFile escrito(ruta);
    if (!escrito.open(QIODevice::ReadOnly)) throw std::runtime_error("no file");
    const QByteArray bytes = escrito.readAll();
    // The file holds one record more than there are payees, each of 252 bytes: 10,000 payees give
    // 10,001 * 252 = 2,520,252 bytes. A short file would make both times too low.
    if (bytes.size() != qsizetype(perceptores + 1) * 252) throw std::runtime_error("records missing");
    const auto escribe = [&] {
        QFile f(plano);
        // Opening for writing empties the earlier file. The flush hands Qt's buffer to the system
        // within the timed part, and a failure there is caught instead of being lost at the close.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            throw std::runtime_error("plain write failed");
        f.close();
    };
    double disco = 0, simple = 0;
    for (auto _ : state) {
        const double t = segundos(genera);
        const double p = segundos(escribe);
        // Only the writer's time is given to the library; the plain write counts in the ratio
        // alone.
        state.SetIterationTime(t);
        disco += t;
        simple += p;
    }
    state.counters["perceptores"] = perceptores;
    // The ratio is taken of the summed times, so a single slow iteration weighs by its length: 0.9
    // s over 0.3 s gives 3.
    state.counters["veces_plano"] = disco / simple;
}
// Manual time makes the library report, and choose its iterations by, the times set in the loop
// and not the whole loop's.
BENCHMARK(BM_Disco190)->Arg(bench_tamano::Tamano(10000, 200))->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
