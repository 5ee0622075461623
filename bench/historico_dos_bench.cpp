// The DOS migration's employee pass over the company of 1,000 workers (12 months of 15 concept lines and of
// extra pays, 3 incidents each) with "Histórico" ticked too: 14 payslips a worker, 12 normal ones of three
// contribution lines and 2 extra pays of one, into the payroll history. The goal: under 90 s.

#include "bench/empresa_dos.h"
#include "migration/dos/empresas_dos.h"
#include "migration/dos/historico_dos.h"
#include "migration/dos/traspasa_trabajadores.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench_dos;

constexpr int Pagas[] = {6, 12};

// Adds to the base company, already built when this constructor's body runs, the two files of the
// history pass; both must be on disk before the benchmark reads the folder.
class EmpresaConHistorico : public Empresa {
public:
    EmpresaConHistorico() {
        escribe("C/Druvel/Empresas.asc",
                registro(1202, {{1, "001"}, {6, "28"}, {8, "1234567"}, {15, "89"}, {28, "28"}, {30, "7654321"}}));
        QByteArray historico;
        for (int t = 0; t < Trabajadores; ++t) {
            // Three digits hold the codes 000 to 999, so 1,000 workers is the most that keeps them
            // distinct.
            const QByteArray codigo = cifras(t, 3);
            // The first field is month, letter and worker, six characters that end just before the
            // amount at 7: "03N012" is March of worker 12.
            for (int m = 1; m <= Meses; ++m)
                historico += registro(602, {{1, cifras(m, 2) + "N" + codigo},
                                            {7, " 150000"},
                                            {21, "  15000"},
                                            {35, "  10,00"},
                                            {105, "30"},
                                            {109, "01"},
                                            {113, "100"},
                                            {137, " 150000"},
                                            {151, "010"},
                                            {157, " 140000"},
                                            {171, "  90000"},
                                            {241, "  30000"},
                                            {255, "05"},
                                            {361, "   9500"},
                                            {375, " 125500"},
                                            {431, "  45000"}});
            // The letter E keeps an extra pay apart from the normal payslip of its month: worker
            // 12 has both "06N012" and "06E012".
            for (const int m : Pagas)
                historico += registro(602, {{1, cifras(m, 2) + "E" + codigo},
                                            {7, "  80000"},
                                            {105, "30"},
                                            {137, "  80000"},
                                            {151, "010"},
                                            {157, "  80000"},
                                            {375, "  76000"}});
        }
        escribe("C/Druvel/Hist001.asc", historico);
    }
};

void BM_TraspasaHistorico(benchmark::State& state) {
    EmpresaConHistorico e;
    VentanaMuda ventana;
    traspaso::PeticionTraspaso peticion{"001", "00001", "02", {}};
    // Ticks each group between the two enumerators, both included; the qualified name is the
    // group, while the bare Trabajadores below is the number of workers.
    for (int g = traspaso::Trabajadores; g <= traspaso::Incidencias; ++g) peticion.grupos[g] = true;
    for (auto _ : state) {
        // Built inside the loop, so reading the company's record counts in the measured time. The
        // pass gets it by reference and works on this very object, which must outlive the call.
        traspaso::HistoricoTraspaso historico(traspaso::empresas_dos::Lee(e.carpeta, "001"),
                                              [&](const QString& texto) { ventana.progreso(texto); });
        traspaso::TraspasaTrabajadores(e.s, e.carpeta, peticion, ventana, std::ref(historico));
    }
    state.counters["trabajadores"] = Trabajadores;
    // With 1,000 workers, 1,000 * (12 + 2) = 14,000 payslips.
    state.counters["nominas"] = Trabajadores * (Meses + std::size(Pagas));
}
// One iteration only: the company is built outside the loop, so a second pass would run on data
// the first had already written.
BENCHMARK(BM_TraspasaHistorico)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
