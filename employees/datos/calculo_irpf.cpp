/*
 * Computes a worker's income tax withholding percentage from pay and family data, with the
 * parameters of the table for the session's currency. CalculaCuotaIRPF goes from annual pay to net
 * income, takes off reductions and minimums to reach the base, applies the scale and caps the
 * result on low pay. CalculaTipoIRPF turns that quota into a share of the pay, halves it for
 * ceutaMelilla and raises it to the contract's minimum. Amounts are rounded along the way, so
 * changing the order of the sums can change the result. Nothing is stored here.
 */
#include "employees/datos/calculo_irpf.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <optional>

namespace obrant {
namespace {

using general::ConvierteNumero;

namespace P = campos::IRPF;

constexpr int kTramos = 8;
// Distance between the same field of two consecutive brackets, which have to lie one after another
// in the field numbering.
constexpr int kCamposTramo = P::campo4 - P::campo0;
constexpr int kAnchoImporte = 10;
constexpr int kAnchoTipo = 5;
const QString kTipoCortado = QStringLiteral("002 N"); // two decimals cut off, zero as the empty text
const QString kTipoFinal = QStringLiteral("002 S");   // the same, zero as "0"

constexpr int kEdadMayor = 65;
constexpr int kEdadHijoComputable = 25;
constexpr int kEdadHijoMenor = 3;
constexpr int kEdadHijoEscolar = 16;

bool esSituacionPasiva(const QString& situacion) {
    return situacion == QLatin1String("P") || situacion == QLatin1String("D");
}

// Amounts in the company's unit: R(x) rounds as the amount format of the currency does.
class Moneda {
public:
    explicit Moneda(const QString& indicadorEuros)
        : formato_(indicadorEuros == QLatin1String("P") ? QStringLiteral("100 N") : QStringLiteral("112 N")) {
    }

    // Goes through the amount's text and back, so later steps use the figure as it would be shown:
    // 1234,5 becomes 1235 in pesetas and stays 1234,5 in euros.
    double redondea(double importe) const {
        return ConvierteNumero(general::FormateaImporte(kAnchoImporte, importe, formato_));
    }
    // A percentage in the same unit: whole or with two decimals, halves upwards.
    QString tipo(double porcentaje) const {
        return general::FormateaImporte(kAnchoTipo, porcentaje, formato_);
    }

private:
    QString formato_;
};

// The exemption limit of the table for the children class (1 none, 2 one, 3 two or more counted) and the
// family situation; 0 for a family situation that is none of the three codes.
double limiteTabla(const ParametrosIRPF& p, int hijos, const QString& situacionFamiliar) {
    const int clase = hijos == 0 ? 1 : hijos == 1 ? 2 : 3;
    int familia = 0;
    if (situacionFamiliar == QLatin1String("1")) familia = 1;
    if (situacionFamiliar == QLatin1String("2")) familia = 2;
    if (situacionFamiliar == QLatin1String("3")) familia = 3;
    if (familia == 0) return 0;
    // The limits lie in three groups of three, one group per children class. Two children (class
    // 3) and situation "2" give campo32 + 3 * 2 + 1, seven places after campo32.
    return p.valor(P::campo32 + 3 * (clase - 1) + (familia - 1));
}

double reduccionTrabajo(const ParametrosIRPF& p, const Moneda& m, double neto, const QString& minusvalia) {
    double reduccion = 0;
    if (p.valor(P::campo46) >= neto) reduccion = p.valor(P::campo47);
    // Between the two limits the reduction shrinks with the excess: with 3000 in campo47, 8000 in
    // campo48 and 0,2 in campo50, a net of 9000 leaves 3000 - 1000 * 0,2 = 2800.
    if (p.valor(P::campo48) < neto && neto < p.valor(P::campo49))
        reduccion = m.redondea(p.valor(P::campo47) - (neto - p.valor(P::campo48)) * p.valor(P::campo50));
    if (neto >= p.valor(P::campo49)) reduccion = p.valor(P::campo53);
    // The factor multiplies the reduction already chosen by income, so these lines have to stay
    // after the bands.
    if (minusvalia == QLatin1String("1")) reduccion = m.redondea(reduccion * p.valor(P::campo55));
    if (minusvalia == QLatin1String("2")) reduccion = m.redondea(reduccion * p.valor(P::campo56));
    if (minusvalia == QLatin1String("3")) reduccion = m.redondea(reduccion * p.valor(P::campo54));
    return reduccion;
}

double minimoPersonal(const ParametrosIRPF& p, const DatosRetencion& d, int anioReferencia) {
    double minimo = p.valor(P::campo57);
    // Age counts by calendar year: for 2002, someone born in 1936 is 66 and gets campo58, someone
    // born in 1937 does not. The disability tests below replace this amount and do not add to it.
    if (!d.fechaNacimiento.isEmpty() &&
        anioReferencia - rt::Year(rt::DateValue(d.fechaNacimiento)) > kEdadMayor)
        minimo = p.valor(P::campo58);
    if (d.minusvalia == QLatin1String("1") || d.minusvalia == QLatin1String("2"))
        minimo = p.valor(P::campo59);
    if (d.minusvalia == QLatin1String("3")) minimo = p.valor(P::campo60);
    return minimo;
}

double minimoFamiliar(const ParametrosIRPF& p, const Moneda& m, const RecuentoHijos& h,
                      const std::array<AscendienteRetencion, kFilasFamilia>& ascendientes) {
    // The counts are in halves, so each amount applies once per half and a whole child takes it
    // twice.
    double f = h.hijos <= 2
                   ? m.redondea(p.valor(P::campo61) * h.primeras)
                   : m.redondea(p.valor(P::campo61) * h.primeras + p.valor(P::campo62) * h.siguientes);
    f = m.redondea(f + p.valor(P::campo63) * h.de3a15);
    f = m.redondea(f + p.valor(P::campo64) * h.menores3);
    f = m.redondea(f + p.valor(P::campo65) * h.grado1);
    f = m.redondea(f + p.valor(P::campo66) * h.grado2);
    for (const AscendienteRetencion& a : ascendientes) {
        const double convivencia = ConvierteNumero(a.convivencia);
        // The value is the divisor below: 2 takes half of each amount. A zero or empty one skips
        // the row, which also avoids dividing by zero.
        if (convivencia == 0) continue;
        f = m.redondea(f + p.valor(P::campo67) / convivencia);
        if (a.minusvalia == QLatin1String("1")) f = m.redondea(f + p.valor(P::campo68) / convivencia);
        if (a.minusvalia == QLatin1String("2")) f = m.redondea(f + p.valor(P::campo69) / convivencia);
    }
    return f;
}

// The quota of the scale: the bracket is the one before the first whose lower limit exceeds the base, or the
// highest with a lower limit when none does. A base below every bracket owes nothing.
double cuotaEscala(const ParametrosIRPF& p, const Moneda& m, double base) {
    int ultimoConLimite = 0;
    std::optional<int> primeroPorEncima;
    for (int k = 0; k < kTramos && !primeroPorEncima; ++k) {
        const double limite = p.valor(P::campo0 + kCamposTramo * k);
        if (limite > base)
            primeroPorEncima = k;
        else if (limite != 0)
            ultimoConLimite = k;
    }
    // With lower limits 0, 3000 and 12000, a base of 5000 stops at the third bracket and takes the
    // second. If that one has quota 500 and 20 per cent, the result is 2000 * 20 / 100 + 500 =
    // 900.
    const int tramo = primeroPorEncima ? *primeroPorEncima - 1 : ultimoConLimite;
    if (tramo < 0) return 0;
    const int inicio = P::campo0 + kCamposTramo * tramo;
    const double limite = p.valor(inicio);
    const double cuota = p.valor(inicio + (P::campo1 - P::campo0));
    const double porcentaje = p.valor(inicio + (P::campo3 - P::campo0));
    return m.redondea(m.redondea(m.redondea(base - limite) * porcentaje / 100) + cuota);
}

int anioReferencia(const QString& anioTrabajo) {
    // A year of "02" is read as 31/12/2002 and gives 2002.
    return rt::Year(rt::DateValue(QStringLiteral("31/12/20") + anioTrabajo));
}

} // namespace

RecuentoHijos CuentaHijos(const std::array<HijoRetencion, kFilasFamilia>& hijos, int anioReferencia) {
    RecuentoHijos r;
    // The child is counted before its halves are placed, so the first two in row order go to
    // primeras and the rest to siguientes. Three young children, the second with "N", give
    // primeras 3 and siguientes 2.
    const auto cuenta = [&r](int mitades) {
        ++r.hijos;
        (r.hijos <= 2 ? r.primeras : r.siguientes) += mitades;
    };
    for (const HijoRetencion& hijo : hijos) {
        const double nacimiento = ConvierteNumero(hijo.anioNacimiento);
        if (nacimiento == 0) continue;
        const double edad = anioReferencia - nacimiento;
        const int mitades = hijo.porEntero == QLatin1String("N") ? 1 : 2;
        if (edad < kEdadHijoComputable) {
            cuenta(mitades);
            if (edad >= kEdadHijoMenor && edad < kEdadHijoEscolar) r.de3a15 += mitades;
            if (edad < kEdadHijoMenor) r.menores3 += mitades;
        }
        const QString grado = hijo.minusvalia.left(1);
        if (grado == QLatin1String("1") || grado == QLatin1String("2")) {
            // A child under 25 was counted above; this adds the older ones, so none counts twice.
            if (edad >= kEdadHijoComputable) cuenta(mitades);
            (grado == QLatin1String("1") ? r.grado1 : r.grado2) += mitades;
        }
    }
    return r;
}

CuotaIRPF CalculaCuotaIRPF(const DatosRetencion& d, const ParametrosIRPF& p, const QString& indicadorEuros,
                           const QString& anioTrabajo) {
    const Moneda m(indicadorEuros);
    const int referencia = anioReferencia(anioTrabajo);
    const double anual = ConvierteNumero(d.retribucionAnual);
    CuotaIRPF c;
    c.rendimientoNeto =
        m.redondea(anual - ConvierteNumero(d.reduccionIrregulares) - ConvierteNumero(d.gastosAnuales));
    c.reduccion = reduccionTrabajo(p, m, c.rendimientoNeto, d.minusvalia);
    c.minimoPersonal = minimoPersonal(p, d, referencia);
    c.hijos = CuentaHijos(d.hijos, referencia);
    c.minimoFamiliar = minimoFamiliar(p, m, c.hijos, d.ascendientes);

    const double pension = d.situacion == QLatin1String("P") ? p.valor(P::campo70) : 0;
    const double desempleo = d.situacion == QLatin1String("D") ? p.valor(P::campo71) : 0;
    const double familiaNumerosa = c.hijos.hijos > 2 ? p.valor(P::campo72) : 0;
    c.base = m.redondea(c.rendimientoNeto - c.reduccion - c.minimoPersonal - c.minimoFamiliar -
                        ConvierteNumero(d.anualidadesHijos) - pension - desempleo - familiaNumerosa);
    if (c.base < 0) c.base = 0;
    c.cuotaEscala = cuotaEscala(p, m, c.base);

    const double limite = limiteTabla(p, c.hijos.hijos, d.situacionFamiliar);
    c.limiteExento = limite;
    if (d.situacion == QLatin1String("P")) c.limiteExento = m.redondea(c.limiteExento + p.valor(P::campo41));
    if (d.situacion == QLatin1String("D")) c.limiteExento = m.redondea(c.limiteExento + p.valor(P::campo42));

    // On low pay the quota may not exceed a share of the pay above the table's limit, whatever the tax
    // situation adds to that limit.
    c.cuota = c.cuotaEscala;
    if (p.valor(P::campo73) >= anual) {
        // With 35 in campo74, pay of 10000 and a limit of 8000, the quota is at most 700.
        const double tope = m.redondea(p.valor(P::campo74) * (anual - limite) / 100);
        if (tope < c.cuota) c.cuota = tope;
    }
    return c;
}

QString CalculaTipoIRPF(const DatosRetencion& d, const ParametrosIRPF& p, const QString& indicadorEuros,
                        const QString& anioTrabajo, bool modoRegularizacion) {
    const Moneda m(indicadorEuros);
    const CuotaIRPF c = CalculaCuotaIRPF(d, p, indicadorEuros, anioTrabajo);
    const double anual = ConvierteNumero(d.retribucionAnual);

    QString tipo;
    // Pay up to the exempt limit leaves tipo empty, which reads as zero further on. The test on
    // zero also guards the division.
    if (c.limiteExento < anual && anual != 0) {
        if (!modoRegularizacion) {
            tipo = general::FormateaImporte(kAnchoTipo, c.cuota / anual * 100, kTipoCortado);
        } else {
            // Spreads what is still to be withheld over the pay still to come: quota 2000 with 500
            // withheld, and pay 20000 with 10000 accumulated, give 1500 / 10000, 15 per cent. With
            // no pay pending or a negative result, tipo stays empty.
            const double pendiente = anual - ConvierteNumero(d.retribucionAcumulada);
            if (pendiente != 0) {
                const double x = (c.cuota - ConvierteNumero(d.retencionAcumulada)) / pendiente * 100;
                if (x >= 0) tipo = general::FormateaImporte(kAnchoTipo, x, kTipoCortado);
            }
        }
    }
    // 15 per cent becomes 7,50 in euros but 8 in pesetas, where the result is a whole number.
    if (d.ceutaMelilla) tipo = m.tipo(ConvierteNumero(tipo) * 50 / 100);

    double porcentaje = ConvierteNumero(tipo);
    // An empty contract keeps both minimums out for situations "P" and "D". They are applied after
    // the halving, so it cannot take the percentage below them.
    const QString contrato = esSituacionPasiva(d.situacion) ? QString() : d.tipoContrato;
    if (contrato == QLatin1String("I") && p.valor(P::campo43) > porcentaje) porcentaje = p.valor(P::campo43);
    if (contrato == QLatin1String("R") && p.valor(P::campo44) > porcentaje) porcentaje = p.valor(P::campo44);
    return general::FormateaImporte(kAnchoTipo, porcentaje, kTipoFinal);
}

QString CalculaTipoIRPF(const store::Sesion& sesion, const DatosRetencion& datos, bool modoRegularizacion) {
    // The same currency flag picks the table and the rounding, so the two have to change together.
    dao::Recordset& tabla = sesion.tablaAbierta(TablaIRPF(sesion.IndicadorEuros));
    return CalculaTipoIRPF(datos, ParametrosIRPF::deRegistro(tabla), sesion.IndicadorEuros,
                           sesion.empresa().anio, modoRegularizacion);
}

} // namespace obrant
