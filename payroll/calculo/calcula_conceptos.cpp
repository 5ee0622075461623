/*
 * Builds the payslip's concept rows in MatrizConceptos in steps: it empties the matrix, copies the
 * month's lines into it, adds what was already paid when there is a reference agreement, and then
 * prices the present rows in place by their kind. The matrix columns link these steps, so lines
 * and payments must both be in before Valoracion runs, and a row must be priced only once. Days
 * come from CalendarioPeriodo, while variable incidents and formulas are looked up in their tables
 * when a row needs them.
 */
#include "payroll/calculo/calcula_conceptos.h"

#include "employees/incidencias/incidencia_variable.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/evalua_formula.h"
#include "payroll/calculo/moneda_historico.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace con = campos::ConTrabajadorConceptos;
namespace hc = campos::HistoricoCon;
namespace var = campos::TIncidenciasVar;
namespace fe = campos::FormulasEmp;

// Columns of MatrizConceptos. Pagado, PagadoMes and PagadoMesReal stand right after the amount
// they reduce: 20 after 19, 22 after 21, 24 after 23.
constexpr int Numero = 1;
constexpr int Tipo = 3;
constexpr int MarcaProrrata = 16;
constexpr int Precio = 17;
constexpr int Unidades = 18;
constexpr int Importe = 19;
constexpr int Pagado = 20;
constexpr int ImporteMes = 21;
constexpr int PagadoMes = 22;
constexpr int ImporteMesReal = 23;
constexpr int PagadoMesReal = 24;

// The row of CalendarioPeriodo that prices each kind by days.
int filaCalendario(const QString& tipo) {
    // Row 1 serves both N, priced per day, and TM, whose monthly amount is shared out over the
    // same days. 0 means the kind is not priced by calendar days, and the callers test it as
    // false.
    if (tipo == QLatin1String("N") || tipo == QLatin1String("TM")) return 1;
    if (tipo == QLatin1String("L")) return 2;
    if (tipo == QLatin1String("LV")) return 3;
    if (tipo == QLatin1String("LS")) return 4;
    if (tipo == QLatin1String("FIN")) return 6;
    if (tipo == QLatin1String("D")) return 7;
    return 0;
}

bool tomaPorcentaje(const QString& tipo) {
    return tipo == QLatin1String("FI") || filaCalendario(tipo) != 0;
}

class Valoracion {
public:
    Valoracion(const store::Sesion& sesion, EstadoCalculo& estado, const QString& propia,
               const QString& diasParcial, const QString& porcentajeSalario)
        : sesion_(sesion), estado_(estado), m_(estado.MatrizConceptos), propia_(propia),
          diasParcial_(diasParcial), porcentajeSalario_(porcentajeSalario) {}

    void valora(int i) {
        const QString tipo = m_(i, Tipo).toString();
        if (tipo.isEmpty()) return;
        // The percentage replaces the price in the matrix before P is read, so 1000 at 60 becomes
        // 600 for the amounts below, and pricing the row twice would reduce it twice. Variable
        // incidents and formulas do not take it.
        if (m_(i, MarcaProrrata).toString() == QLatin1String("X") && !porcentajeSalario_.isEmpty() &&
            tomaPorcentaje(tipo))
            m_(i, Precio) =
                estado_.importe(numero(m_(i, Precio)) * general::ConvierteNumero(porcentajeSalario_) / 100);
        const double P = numero(m_(i, Precio));
        const double q20 = numero(m_(i, Pagado));
        const double q22 = numero(m_(i, PagadoMes));
        const double q24 = numero(m_(i, PagadoMesReal));
        const auto& calendario = estado_.CalendarioPeriodo;

        if (tipo == QLatin1String("FI")) {
            m_(i, Unidades) = Celda();
            m_(i, Importe) = neto(P - q20);
            m_(i, ImporteMes) = m_(i, Importe);
            m_(i, ImporteMesReal) = m_(i, Importe);
        } else if (tipo == QLatin1String("N")) {
            m_(i, Unidades) = calendario(1, 1);
            m_(i, Importe) = neto(P * LeeDias(m_(i, Unidades)) - q20);
            // ImporteMes counts 30 days unless the worker has part-time days; ImporteMesReal takes
            // the calendar's own. At 50 a day with 31 in calendario(1, 2), that is 1500 against
            // 1550 before payments.
            const double diasMes = rt::Trim(diasParcial_).isEmpty() ? 30 : LeeDias(calendario(1, 2));
            m_(i, ImporteMes) = neto(P * diasMes - q22);
            m_(i, ImporteMesReal) = neto(P * LeeDias(calendario(1, 2)) - q24);
        } else if (tipo == QLatin1String("TM")) {
            m_(i, Unidades) = Celda();
            m_(i, Importe) = neto(importePeriodo(P) - q20);
            m_(i, ImporteMes) = neto(P - q22);
            m_(i, ImporteMesReal) = m_(i, ImporteMes);
        } else if (const int fila = filaCalendario(tipo)) {
            m_(i, Unidades) = calendario(fila, 1);
            m_(i, Importe) = neto(P * LeeDias(m_(i, Unidades)) - q20);
            m_(i, ImporteMes) = neto(P * LeeDias(calendario(fila, 2)) - q22);
            m_(i, ImporteMesReal) = m_(i, ImporteMes);
        } else if (tipo == QLatin1String("VAR")) {
            const IncidenciaVariable v =
                LeeIncidenciaVariable(incidencias(), estado_, m_(i, Numero).toString());
            const double importe = general::ConvierteNumero(v.Importe);
            const double x =
                v.Unidades.isEmpty() ? importe - q20 : general::ConvierteNumero(v.Unidades) * importe - q20;
            // The incident's figures replace the line's price and units, even when there is no
            // incident and both are empty. An amount of 12 with 3 units and 10 already paid leaves
            // 26.
            m_(i, Precio) = v.Importe;
            m_(i, Unidades) = v.Unidades;
            m_(i, Importe) = neto(x);
            m_(i, ImporteMes) = m_(i, Importe);
            m_(i, ImporteMesReal) = m_(i, Importe);
        } else {
            // A kind of one or two characters is passed whole as the formula number. The payments
            // read above are not taken off in this branch.
            EvaluaFormula(estado_, formula(tipo.right(2)), i, diasParcial_);
        }
    }

private:
    static double numero(const Celda& celda) { return EstadoCalculo::leeImporte(celda); }

    QString neto(double valor) const {
        // The sign is tested after rounding. A negative result gives an empty text, not a zero:
        // 900 due with 950 paid leaves the cell empty.
        const QString importe = estado_.importe(valor);
        return general::ConvierteNumero(importe) < 0 ? QString() : importe;
    }

    // A monthly amount for the worker's days: a full month is 30 days whatever its length; part-time days
    // prorate by the month's real days.
    double importePeriodo(double P) const {
        const auto& calendario = estado_.CalendarioPeriodo;
        if (!diasParcial_.isEmpty()) {
            // Without month days there is nothing to divide by, so the amount is 0; otherwise 1500
            // with 12 of 30 days gives 600.
            const double c2 = LeeDias(calendario(1, 2));
            return c2 > 0 ? numero(estado_.importe(P / c2 * LeeDias(calendario(1, 1)))) : 0;
        }
        double dias = LeeDias(calendario(1, 1));
        // A whole month becomes 30 before the division by 30: 1500 stays 1500 for 28 of 28 days
        // and for 31 of 31, while 10 days give 500.
        if (dias == general::DiasMes(estado_.MesCalculo.text(), estado_.AnioCalculo.text()).toInt())
            dias = 30;
        return numero(estado_.importe(dias * (P / 30)));
    }

    dao::Recordset& incidencias() {
        // Asked for by the path of the payslip's own year, because an arrears run puts the
        // reference year's tables in the session's company-year slots.
        return estado_.Tablas.tabla(propia_, QStringLiteral("TIncidenciasVar"), obrant::kIndiceVariable);
    }

    QString formula(const QString& numeroFormula) {
        dao::Recordset& formulas = sesion_.tablaAbierta(ranuras::FormulasEmp);
        if (!TieneFilas(formulas)) return QString();
        // Seek searches the current index, so the index is set first; NoMatch is checked before
        // reading, as a failed Seek leaves no valid current record.
        PonIndice(formulas, QStringLiteral("ICampo0"));
        formulas.Seek(QStringLiteral("="), numeroFormula);
        return formulas.NoMatch() ? QString() : general::QuitaNulo(formulas.value(fe::campo2));
    }

    const store::Sesion& sesion_;
    EstadoCalculo& estado_;
    Matriz<kFilasConceptos, kColumnasConceptos>& m_;
    QString propia_; // the payslip's own company-year database
    QString diasParcial_;
    QString porcentajeSalario_;
};

void cargaLineas(dao::Database& base, EstadoCalculo& estado, const QString& mes) {
    const auto lineas = base.OpenRecordset(
        QStringLiteral("SELECT * FROM ConTrabajadorConceptos WHERE Campo0 = ? AND Campo1 = ? AND Campo2 = ? "
                       "ORDER BY Campo3"),
        dao::dbOpenSnapshot, {mes, estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()});
    const int campos = lineas->Fields().Count();
    for (; !lineas->Eof(); lineas->MoveNext()) {
        const int fila = EstadoCalculo::filaConcepto(general::QuitaNulo(lineas->value(con::campo3)));
        // The line from its number on fills the matrix from column 1; a field without a value is empty.
        for (int campo = con::campo3; campo < campos; ++campo)
            estado.MatrizConceptos(fila, campo - con::campo3 + 1) = general::QuitaNulo(lineas->value(campo));
    }
}

void cargaPagado(const store::Sesion& sesion, dao::Database& propia, EstadoCalculo& estado) {
    const auto pagado = propia.OpenRecordset(
        QStringLiteral(
            "SELECT * FROM HistoricoCon WHERE campo0 = '1 ' AND Campo1 = ? AND Campo2 = ? AND Campo3 = ? "
            "ORDER BY Campo4, Campo0"),
        dao::dbOpenSnapshot,
        {estado.MesCalculo.text(), estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()});
    const QString cambio = sesion.empresa().cambioEuro;
    for (; !pagado->Eof(); pagado->MoveNext()) {
        const int fila = EstadoCalculo::filaConcepto(general::QuitaNulo(pagado->value(hc::campo4)));
        const QString moneda = general::QuitaNulo(pagado->value(hc::campo8));
        const std::pair<int, int> columnas[] = {
            {hc::campo5, Pagado}, {hc::campo6, PagadoMes}, {hc::campo7, PagadoMesReal}};
        for (const auto& [campo, columna] : columnas) {
            // Each history row is converted from its own currency before it is added, so rows of
            // one concept kept in different currencies can be summed.
            const double importe = general::ConvierteNumero(general::QuitaNulo(pagado->value(campo)));
            estado.sumaImporte(estado.MatrizConceptos(fila, columna),
                               EnMonedaEmpresa(importe, moneda, estado.euros(), cambio));
        }
    }
}

} // namespace

IncidenciaVariable LeeIncidenciaVariable(dao::Recordset& incidencias, const EstadoCalculo& estado,
                                         const QString& concepto) {
    if (!TieneFilas(incidencias)) return {};
    if (!obrant::BuscaIncidenciaVariable(incidencias,
                                         {estado.MesCalculo.text(), estado.TrabajadorCalculo.text(),
                                          estado.SituacionCalculo.text(), concepto}))
        return {};
    return {general::QuitaNulo(incidencias.value(var::campo6)),
            general::QuitaNulo(incidencias.value(var::campo7))};
}

void CalculaConceptos(const store::Sesion& sesion, EstadoCalculo& estado, const QString& diasParcial,
                      const QString& porcentajeSalario) {
    // Payments are added to their cells, so amounts left by an earlier payslip would be counted
    // again without this.
    estado.MatrizConceptos.vacia();
    const QString empresa = estado.EmpresaCalculo.text();
    const bool conReferencia = !rt::Trim(estado.MesConvenioRef.text()).isEmpty() &&
                               !rt::Trim(estado.AnioConvenioRef.text()).isEmpty();
    const QString propia = RutaAnioEmpresa(sesion, empresa, estado.AnioCalculo.text());

    if (conReferencia) {
        const auto referencia =
            estado.Tablas.base(RutaAnioEmpresa(sesion, empresa, estado.AnioConvenioRef.text()));
        cargaLineas(*referencia, estado, estado.MesConvenioRef.text());
        // Payments go in after the lines, since copying a line overwrites the cells it fills while
        // sumaImporte adds to them.
        cargaPagado(sesion, *estado.Tablas.base(propia), estado);
    } else {
        cargaLineas(*estado.Tablas.base(propia), estado, estado.MesCalculo.text());
    }

    Valoracion valoracion(sesion, estado, propia, diasParcial, porcentajeSalario);
    for (int i = 1; i < kFilasConceptos; ++i)
        if (estado.lineaPresente(i)) valoracion.valora(i);
}

} // namespace rendak
