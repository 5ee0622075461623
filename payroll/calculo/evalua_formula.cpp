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

bool esOperador(QChar c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}
bool esParentesis(QChar c) {
    return c == '(' || c == ')';
}
bool esDeOperando(QChar c) {
    return !esOperador(c) && !esParentesis(c);
}

// Parentheses pair up in order, and a group stands between operators, other parentheses or the ends.
bool bienFormada(const QString& formula) {
    int profundidad = 0;
    QChar anterior;
    for (const QChar c : formula) {
        if (c == '(') {
            if (anterior == ')' || (!anterior.isNull() && esDeOperando(anterior))) return false;
            ++profundidad;
        } else if (c == ')') {
            if (--profundidad < 0) return false;
        } else if (esDeOperando(c) && anterior == ')') {
            return false;
        }
        anterior = c;
    }
    return profundidad == 0;
}

double quinceCifras(double valor) {
    if (!std::isfinite(valor)) rt::raise(Desbordamiento);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.14e", valor);
    return std::strtod(texto, nullptr);
}

// Recursive descent over a well-formed formula: expression = term {+|- term}, term = factor {*|/ factor},
// factor = operand | "(" expression ")" | nothing.
class Evaluador {
public:
    Evaluador(const QString& formula, const std::function<double(const QString&)>& valorNombre)
        : f_(formula), valorNombre_(valorNombre) {}

    double expresion() {
        double valor = termino();
        while (pos_ < f_.size() && (f_.at(pos_) == '+' || f_.at(pos_) == '-')) {
            const QChar operador = f_.at(pos_++);
            const double sumando = termino();
            valor = quinceCifras(operador == '+' ? valor + sumando : valor - sumando);
        }
        return valor;
    }

private:
    double termino() {
        double valor = factor();
        while (pos_ < f_.size() && (f_.at(pos_) == '*' || f_.at(pos_) == '/')) {
            const QChar operador = f_.at(pos_++);
            const double otro = factor();
            if (operador == '*')
                valor = quinceCifras(valor * otro);
            else
                valor = otro == 0 ? 0 : quinceCifras(valor / otro);
        }
        return valor;
    }

    double factor() {
        if (pos_ >= f_.size()) return 0;
        if (f_.at(pos_) == '(') {
            ++pos_;
            const double valor = expresion();
            ++pos_; // its ")": the formula is well formed
            return valor;
        }
        const qsizetype inicio = pos_;
        while (pos_ < f_.size() && esDeOperando(f_.at(pos_))) ++pos_;
        if (pos_ == inicio) return 0;
        const QString operando = f_.mid(inicio, pos_ - inicio);
        return operando.at(0) <= QChar('9') ? general::ConvierteNumero(operando) : valorNombre_(operando);
    }

    const QString& f_;
    const std::function<double(const QString&)>& valorNombre_;
    qsizetype pos_ = 0;
};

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

std::optional<double> ValorFormula(const QString& formula,
                                   const std::function<double(const QString&)>& valorNombre) {
    if (!bienFormada(formula)) return std::nullopt;
    return Evaluador(formula, valorNombre).expresion();
}

bool EvaluaFormula(EstadoCalculo& estado, const QString& formula, int concepto, const QString& diasParcial) {
    const bool treintaDias = rt::Trim(diasParcial).isEmpty();
    for (const Evaluacion& e : kEvaluaciones) {
        const auto valorNombre = [&](const QString& nombre) -> double {
            for (int variable = 1; variable < static_cast<int>(kVariables.size()); ++variable) {
                if (nombre != kVariables[variable]) continue;
                if (variable == VariableN && e.columnaImporte == 21 && treintaDias) return 30;
                return EstadoCalculo::leeImporte(estado.VariablesFormula(variable, e.columnaVariables));
            }
            return EstadoCalculo::leeImporte(
                estado.MatrizConceptos(EstadoCalculo::filaConcepto(nombre.mid(1, 3)), e.columnaImporte));
        };
        const std::optional<double> valor = ValorFormula(formula, valorNombre);
        if (!valor) {
            for (const Evaluacion& columna : kEvaluaciones)
                estado.MatrizConceptos(concepto, columna.columnaImporte) = QString();
            return false;
        }
        QString importe = estado.importe(*valor);
        if (general::ConvierteNumero(importe) < 0) importe.clear();
        estado.MatrizConceptos(concepto, e.columnaImporte) = importe;
    }
    return true;
}

} // namespace rendak
