// The payroll formula evaluator under libFuzzer: users type formulas in the agreement windows, and the
// editors only warn, so every text reaches the calculation. Each input is valued alone, with names worth
// their length, and as the formula concept of a payslip whose variables and concepts hold amounts.
#include "fuzz/fuzz_support.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/calculo/evalua_formula.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kConcepto = 40;
constexpr int kColumnasImporte[] = {19, 21, 23};

rendak::EstadoCalculo& estado() {
    static rendak::EstadoCalculo instance = [] {
        rendak::EstadoCalculo e;
        e.fijaMoneda(QStringLiteral("E"));
        for (int variable = 1; variable <= 14; ++variable)
            for (int columna = 1; columna <= 2; ++columna)
                e.VariablesFormula(variable, columna) = e.importe(variable * 10.5 * columna);
        for (int concepto = 1; concepto < 30; ++concepto)
            for (int columna : kColumnasImporte)
                e.MatrizConceptos(concepto, columna) = e.importe(concepto * 100.25);
        return e;
    }();
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString formula = fuzz::textOf(data, size);
    fuzz::errorsAllowed([&] {
        const double valor =
            rendak::ValorFormula(formula, [](const QString& nombre) { return double(nombre.size()); });
        fuzz::require(std::isfinite(valor), "a formula's value is a number");
    });
    rendak::EstadoCalculo& e = estado();
    for (int columna : kColumnasImporte) e.MatrizConceptos(kConcepto, columna) = rendak::Celda();
    fuzz::errorsAllowed([&] { rendak::EvaluaFormula(e, formula, kConcepto, QString()); });
    return 0;
}
