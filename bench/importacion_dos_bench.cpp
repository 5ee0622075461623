// The employee import of the program folder's Tra00001.Dat into company 00001 of 2002: the 1,000 workers of
// the migration benchmarks' company with their 180,000 concept records, in Con00001.Dat (12 months of 15
// concepts each). The goal: under 60 s.

#include "empresa_dos.h"

#include "migration/dos/traspasa_trabajadores.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

using namespace bench_dos;

// The company with the same workers and concept lines in the import's records, in the program folder.
class Importacion : public Empresa {
public:
    Importacion() {
        QByteArray trabajadores, conceptos;
        for (int t = 0; t < Trabajadores; ++t) {
            const QByteArray codigo = cifras(t, 3);
            trabajadores += registro(1007, {{6, codigo},
                                            {9, "28" + cifras(t, 8) + "00"},
                                            {21, "GARCIA LOPEZ JUAN " + codigo},
                                            {250, "010395"},
                                            {308, "250260"},
                                            {734, "0000001"}});
            for (int m = 1; m <= Meses; ++m)
                for (int c = 1; c <= ConceptosPorMes; ++c)
                    conceptos += registro(101, {{4, cifras(m, 2)},
                                                {6, codigo},
                                                {9, cifras(c, 3)},
                                                {12, "CONCEPTO"},
                                                {23, "A"},
                                                {24, "SNSNSNSNSNS"},
                                                {35, "  95000"}});
        }
        escribe("Tra00001.Dat", trabajadores);
        escribe("Con00001.Dat", conceptos);
    }
};

void BM_ImportaTrabajadores(benchmark::State& state) {
    Importacion e;
    VentanaMuda ventana;
    const traspaso::CarpetaDos programa = traspaso::CarpetaDos::local(e.s.RutaPrograma);
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        traspaso::TraspaTrabajadores(e.s, programa, ventana);
        std::printf("import of %d workers and %d concept records: %.1f s (goal 60 s)\n", Trabajadores,
                    Trabajadores * Meses * ConceptosPorMes,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    state.counters["trabajadores"] = Trabajadores;
    state.counters["conceptos"] = Trabajadores * Meses * ConceptosPorMes;
}
BENCHMARK(BM_ImportaTrabajadores)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
