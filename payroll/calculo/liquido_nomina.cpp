/*
 * Turns the payslip's accruals, bases and contributions into withholdings, deductions and net pay,
 * kept in v.liquido and in row 194 of the concept matrix. CalculaLiquido reads v.devengos,
 * v.cuotas and v.bases, so those must be filled first, and it blanks the unpaid rows last because
 * its sums read their column 19. RestableceBases is a separate, later step that changes nothing
 * but the bases.
 */
#include "payroll/calculo/liquido_nomina.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/devengos_nomina.h"

namespace rendak {
namespace {

using general::ConvierteNumero;

constexpr int TotalIRPF = 7;
constexpr int ConceptoPagaExtra = 170;
constexpr int ConceptoRetencionEspecie = 194;

bool deduccion(const EstadoCalculo& estado, int concepto) {
    return estado.MatrizConceptos(concepto, 4).toString() == QLatin1String("D");
}

QString importe(const EstadoCalculo& estado, int concepto) {
    return estado.MatrizConceptos(concepto, 19).toString();
}

bool descuentoPagaExtra(int concepto) {
    return concepto >= 186 && concepto <= 189;
}

// Takes both ends of the range and leaves the rows' other columns, such as number and mark, in
// place.
void vaciaImportes(EstadoCalculo& estado, int desde, int hasta) {
    for (int concepto = desde; concepto <= hasta; ++concepto)
        for (int columna : {19, 21, 23}) estado.MatrizConceptos(concepto, columna) = Celda();
}

} // namespace

void CalculaLiquido(EstadoCalculo& estado, const QString& porcentajeIRPF, ValoresNomina& v) {
    LiquidoNomina& l = v.liquido;
    // suma adds to whatever a total holds, so figures left from an earlier calculation would be
    // counted again.
    l = LiquidoNomina();
    const bool pagaExtra = EsPagaExtra(estado);
    const bool conPagaExtra = v.devengos.PagaExtraCalculada;
    const auto suma = [&](QString& total, const QString& sumando) {
        total = estado.importe(ConvierteNumero(total) + ConvierteNumero(sumando));
    };
    // A percentage of 15 becomes 0.15, so a base of 1000 withholds 150.
    const double tanto = ConvierteNumero(porcentajeIRPF) / 100;

    l.PorcentajeIRPF = porcentajeIRPF;
    if (pagaExtra) {
        l.BaseIRPF = importe(estado, ConceptoPagaExtra);
    } else {
        for (int concepto : {180, 181, 184}) suma(l.BaseIRPF, importe(estado, concepto));
        suma(l.BaseIRPF, estado.TotalesNomina(TotalIRPF).toString());
    }
    l.RetencionIRPF = estado.importe(ConvierteNumero(l.BaseIRPF) * tanto);

    // Row 194 is rewritten after this loop, so the withholding in kind worked out below reaches
    // TotalDeducciones through its own term.
    for (int concepto = 151; concepto <= 199; ++concepto) {
        if (!deduccion(estado, concepto)) continue;
        // In a normal run this goes with the blanking at the end: a row left out of the sum must
        // not keep an amount.
        if (descuentoPagaExtra(concepto) && !conPagaExtra) continue;
        suma(l.OtrasDeducciones, importe(estado, concepto));
    }
    if (!pagaExtra)
        for (int concepto = 195; concepto <= 199; ++concepto)
            if (deduccion(estado, concepto)) suma(l.BaseEspecie, importe(estado, concepto));
    l.RetencionEspecie = estado.importe(ConvierteNumero(l.BaseEspecie) * tanto);

    auto& m = estado.MatrizConceptos;
    const int r = ConceptoRetencionEspecie;
    m(r, 1) = QStringLiteral("194");
    m(r, 2) = QStringLiteral("IRPF ESP");
    m(r, 4) = QStringLiteral("D");
    m(r, 11) = QStringLiteral("X");
    m(r, 17) = l.RetencionEspecie;
    m(r, 18) = QString();
    const QString neto =
        estado.importe(ConvierteNumero(l.RetencionEspecie) - EstadoCalculo::leeImporte(m(r, 20)));
    // Just the row is netted: 30 withheld with 12 in column 20 shows 18, while l.RetencionEspecie
    // stays 30 for the totals.
    m(r, 19) = ConvierteNumero(neto) < 0 ? QString() : neto;
    m(r, 21) = m(r, 19);
    m(r, 23) = m(r, 19);

    l.TotalDeducciones =
        estado.importe(ConvierteNumero(l.OtrasDeducciones) + ConvierteNumero(v.cuotas.TotalCuotasTrabajador) +
                       ConvierteNumero(l.RetencionIRPF) + ConvierteNumero(l.RetencionEspecie));
    l.Liquido = estado.importe(ConvierteNumero(v.bases.TotalDevengado) - ConvierteNumero(l.TotalDeducciones));

    if (pagaExtra) {
        vaciaImportes(estado, 1, 169);
        vaciaImportes(estado, 171, 185);
        vaciaImportes(estado, 190, 250);
    } else if (!conPagaExtra) {
        vaciaImportes(estado, 186, 189);
    }
}

void RestableceBases(const EstadoCalculo& estado, BasesNomina& bases) {
    if (EsPagaExtra(estado)) return;
    // Overwrites the partial bases, so whatever needs them must have read them before.
    bases.BaseComunes = bases.BaseComunesTotal;
    bases.BaseProfesionales = bases.BaseProfesionalesTotal;
}

} // namespace rendak
