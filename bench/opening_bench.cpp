// Start-up opening of the data: the general upgrade and opening, then the year upgrade and the opening of a
// company's databases, every slot filled; on a fresh data folder and on one opened before.

#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Receives the error notices a session raises and drops them; its single instance in each
// benchmark serves all the sessions made there.
class Silent : public store::Avisos {
public:
    void MuestraError(const rt::Error&) override {}
};

// The session keeps a plain pointer to the notices object, so that object must outlive it. The
// slash is added because QTemporaryDir gives its path without one.
store::Sesion session(const QTemporaryDir& dir, Silent& avisos) {
    store::Sesion s;
    s.RutaDatos = dir.path() + "/";
    records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, "00001");
    s.ponAnioEmpresa("02");
    s.AnioTrabajo = "02";
    s.avisos = &avisos;
    return s;
}

void openAll(store::Sesion& s) {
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
        auto s = std::make_unique<store::Sesion>(session(*dir, avisos));
        state.ResumeTiming();
        openAll(*s);
        benchmark::DoNotOptimize(s->MiT[ranuras::Nomina]);
        state.PauseTiming();
        // The session goes before the folder its databases lie in, both with the clock stopped.
        s.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpeningFreshFolder)->Unit(benchmark::kMillisecond);

void BM_OpeningExistingFolder(benchmark::State& state) {
    Silent avisos;
    QTemporaryDir dir;
    store::Sesion s = session(dir, avisos);
    // An untimed first opening makes the files, so every timed one finds them there.
    openAll(s);
    for (auto _ : state) {
        // Assigning over the old session also drops what it held, inside the timed span.
        s = session(dir, avisos);
        openAll(s);
        benchmark::DoNotOptimize(s.MiT[ranuras::Nomina]);
    }
}
BENCHMARK(BM_OpeningExistingFolder)->Unit(benchmark::kMillisecond);

} // namespace
