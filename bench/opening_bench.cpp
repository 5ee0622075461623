// Start-up opening of the data: the general upgrade and opening, then the year upgrade and the opening of a
// company's databases, every slot filled; on a fresh data folder and on one opened before.

#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class Silent : public schema::Avisos {
public:
    void MuestraError(const rt::Error&) override {}
};

schema::DatosSesion session(const QTemporaryDir& dir, Silent& avisos) {
    schema::DatosSesion s;
    s.RutaDatos = dir.path() + "/";
    s.RegEmpresaActiva.codigo = "00001";
    s.RegEmpresaActiva.anio = "02";
    s.AnioTrabajo = "02";
    s.avisos = &avisos;
    return s;
}

void openAll(schema::DatosSesion& s) {
    schema::ActualizaFicherosGenerales(s);
    schema::AbreFicherosGenerales(s);
    schema::ActualizaBaseAnual(s);
    schema::AbreFicherosEmpresa(s);
}

void BM_OpeningFreshFolder(benchmark::State& state) {
    Silent avisos;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto s = std::make_unique<schema::DatosSesion>(session(*dir, avisos));
        state.ResumeTiming();
        openAll(*s);
        benchmark::DoNotOptimize(s->MiT[450]);
        state.PauseTiming();
        s.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpeningFreshFolder)->Unit(benchmark::kMillisecond);

void BM_OpeningExistingFolder(benchmark::State& state) {
    Silent avisos;
    QTemporaryDir dir;
    schema::DatosSesion s = session(dir, avisos);
    openAll(s);
    for (auto _ : state) {
        s = session(dir, avisos);
        openAll(s);
        benchmark::DoNotOptimize(s.MiT[450]);
    }
}
BENCHMARK(BM_OpeningExistingFolder)->Unit(benchmark::kMillisecond);

} // namespace
