/*
 * Evaluates formula texts by recursive descent and stores their results in the concept matrix.
 * Evaluador walks the text once with a single position shared by its methods, and asks a callback
 * for the value of each name. EvaluaFormula supplies that callback, tied to one column of
 * variables and one amount column, and repeats the evaluation for each pair.
 */
#include "payroll/calculo/evalua_formula.h"

#include "general/core/bas_general.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rendak {
namespace {

constexpr int Desbordamiento = 6;

bool esDeOperando(QChar c) {
    return c != '+' && c != '-' && c != '*' && c != '/' && c != '(' && c != ')';
}

// Printing one digit before the point and 14 after it, then reading the text back, drops binary
// noise: 0.1 + 0.2 becomes exactly the double nearest 0.3. Infinity and NaN are stopped before
// they can be printed.
double quinceCifras(double valor) {
    if (!std::isfinite(valor)) rt::raise(Desbordamiento);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.14e", valor);
    return std::strtod(texto, nullptr);
}

// Recursive descent: expression = term {+|- term}; term = factor {*|/ factor | factor}; factor = operand |
// "(" expression [")"] | nothing. Every read is bounded by the text's end.
class Evaluador {
public:
    // Keeps references only, so the formula and the callback must outlive the object; ValorFormula
    // meets this by using it within one expression.
    Evaluador(const QString& formula, const std::function<double(const QString&)>& valorNombre)
        : f_(formula), valorNombre_(valorNombre) {}

    // `profundidad` counts the open groups. At 0, termino swallows stray ")" characters, so
    // evaluation stops only at the end of the text; deeper down, a ")" ends the expression and is
    // left for factor to consume.
    double expresion(int profundidad) {
        double valor = termino(profundidad);
        while (hay('+') || hay('-')) {
            const QChar operador = f_.at(pos_++);
            const double sumando = termino(profundidad);
            valor = quinceCifras(operador == '+' ? valor + sumando : valor - sumando);
        }
        return valor;
    }

private:
    bool hay(QChar c) const { return pos_ < f_.size() && f_.at(pos_) == c; }

    // Products, quotients and implied products share one precedence and run left to right: 8/2(4)
    // is 4 times 4, that is 16, not 8 divided by 8. Each turn of the loop consumes at least one
    // character, which is what makes it end.
    double termino(int profundidad) {
        double valor = factor(profundidad);
        while (pos_ < f_.size()) {
            const QChar c = f_.at(pos_);
            if (c == '*' || c == '/') {
                ++pos_;
                const double otro = factor(profundidad);
                if (c == '*')
                    valor = quinceCifras(valor * otro);
                else
                    valor = otro == 0 ? 0 : quinceCifras(valor / otro);
            } else if (c == ')' && profundidad == 0) {
                ++pos_; // closes no group
            } else if (c == '(' || esDeOperando(c)) {
                // factor takes the longest run of operand characters, so an operand can only
                // follow directly after a parenthesis, as in (N+1)2.
                valor = quinceCifras(valor * factor(profundidad)); // no operator between them
            } else {
                break;
            }
        }
        return valor;
    }

    double factor(int profundidad) {
        if (hay('(')) {
            ++pos_;
            const double valor = expresion(profundidad + 1);
            if (hay(')')) ++pos_;
            return valor;
        }
        const qsizetype inicio = pos_;
        while (pos_ < f_.size() && esDeOperando(f_.at(pos_))) ++pos_;
        // Nothing is consumed when an operator, a ")" or the end stands here. In 2*-3 the product
        // becomes 2*0, the "-" is left for expresion, and the result is -3.
        if (pos_ == inicio) return 0;
        const QString operando = f_.mid(inicio, pos_ - inicio);
        // The first character alone decides. A blank sorts below "9", so an operand that starts
        // with one is read as a number and never looked up as a name.
        return operando.at(0) <= QChar('9') ? general::ConvierteNumero(operando) : valorNombre_(operando);
    }

    const QString& f_;
    const std::function<double(const QString&)>& valorNombre_;
    qsizetype pos_ = 0;
};

// The position in this list is the row in VariablesFormula, so the order must match the rows; the
// empty entry at 0 only keeps the count starting at 1.
const std::array<QString, 15> kVariables = {
    QString(),
    QStringLiteral("N"),
    QStringLiteral("L"),
    QStringLiteral("LV"),
    QStringLiteral("LS"),
    QStringLiteral("FIN"),
    QStringLiteral("D"),
    QStringLiteral("IRP"),
    QStringLiteral("BON"),
    QStringLiteral("HTP"),
    QStringLiteral("PS"),
    QStringLiteral("HC"),
    QStringLiteral("ANT"),
    QStringLiteral("DIT"),
    QStringLiteral("DVA"),
};
constexpr int VariableN = 1;

// The three evaluations: the column of the formula variables and the amount column read and written.
struct Evaluacion {
    int columnaVariables;
    int columnaImporte;
};
constexpr std::array<Evaluacion, 3> kEvaluaciones = {{{1, 19}, {2, 21}, {2, 23}}};

} // namespace

double ValorFormula(const QString& formula, const std::function<double(const QString&)>& valorNombre) {
    return Evaluador(formula, valorNombre).expresion(0);
}

// With "N*2", N at 15 in the first variable column and 28 in the second, and blank part-time days,
// column 19 gets 30, column 21 gets 60 (from the fixed 30) and column 23 gets 56.
void EvaluaFormula(EstadoCalculo& estado, const QString& formula, int concepto, const QString& diasParcial) {
    const bool treintaDias = rt::Trim(diasParcial).isEmpty();
    for (const Evaluacion& e : kEvaluaciones) {
        const auto valorNombre = [&](const QString& nombre) -> double {
            for (int variable = 1; variable < static_cast<int>(kVariables.size()); ++variable) {
                if (nombre != kVariables[variable]) continue;
                if (variable == VariableN && e.columnaImporte == 21 && treintaDias) return 30;
                return EstadoCalculo::leeImporte(estado.VariablesFormula(variable, e.columnaVariables));
            }
            // Reads the other concept as it is now, so that concept has to be valued earlier; a
            // line not yet filled counts as 0. Only three characters after the first are used:
            // "C0015" is concept 1.
            return EstadoCalculo::leeImporte(
                estado.MatrizConceptos(EstadoCalculo::filaConcepto(nombre.mid(1, 3)), e.columnaImporte));
        };
        // The cell is written after the whole formula is valued, so a formula naming its own
        // concept sees the amount from before.
        QString importe = estado.importe(ValorFormula(formula, valorNombre));
        if (general::ConvierteNumero(importe) < 0) importe.clear();
        estado.MatrizConceptos(concepto, e.columnaImporte) = importe;
    }
}

} // namespace rendak
