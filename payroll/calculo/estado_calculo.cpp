/*
 * Prepares the shared state for a payslip and holds the rules for turning amounts into text and
 * back. The currency set through fijaEmpresa decides how importe and sumaImporte round, so it has
 * to be in place before amounts are written.
 */
#include "payroll/calculo/estado_calculo.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "platform/runtime/numbers.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

namespace rendak {

void EstadoCalculo::empiezaNomina() {
    VariablesFormula.vacia();
    MatrizConceptos.vacia();
    // EsPagaExtra and EsAtrasos both recognise "5" and neither knows "4", so without this change
    // the run would be treated as neither.
    if (TipoCalculo.text() == QLatin1String("4")) TipoCalculo = QStringLiteral("5");
}

void EstadoCalculo::fijaSituacion(dao::Recordset& situacion) {
    namespace c = campos::TrabajadoresVar;
    const QString contrato = general::QuitaNulo(situacion.value(c::campo19));
    // Codes are matched as texts with their leading zero: "85" would not count as "085".
    ContratoEspecialCalculo = contrato == QLatin1String("085") || contrato == QLatin1String("097") ||
                              contrato == QLatin1String("421");
    RegimenAsimiladoCalculo = general::QuitaNulo(situacion.value(c::campo48)) == QLatin1String("1");
    const rt::Variant inicio = situacion.value(c::campo3);
    // The null and empty tests come before toDate, so a situation with no start date gives default
    // parts instead of a conversion.
    InicioSituacionCalculo =
        inicio.isNull() || inicio.isEmpty() ? PartesFecha{} : LeePartesFecha(TextoFecha(inicio.toDate()));
    TiempoParcialCalculo = !general::QuitaNulo(situacion.value(c::campo38)).isEmpty() ||
                           general::ConvierteNumero(general::QuitaNulo(situacion.value(c::campo39))) > 0;
}

void EstadoCalculo::fijaEmpresa(dao::Recordset& empresa) {
    namespace c = campos::EmpresasNom;
    fijaMoneda(general::QuitaNulo(empresa.value(c::campo14)));
    DescuentaITPagas = general::QuitaNulo(empresa.value(c::campo13)) == QLatin1String("1");
}

void EstadoCalculo::fijaMoneda(const QString& indicadorEuros) {
    // Stored first because euros(), used by the three choices below, reads this field.
    IndicadorEurosCalculo = indicadorEuros;
    UnidadRedondeo = euros() ? 0 : 100;
    UnidadRedondeoBases = euros() ? 0 : 3000;
    NtablaCot = euros() ? ranuras::CotizacionEuros : ranuras::Cotizacion;
}

QString formatoImporte(bool euros) {
    return euros ? QStringLiteral("112 N") : QStringLiteral("100 N");
}

QString EstadoCalculo::importe(double valor) const {
    return general::FormateaImporte(kAnchoImporte, valor, formatoImporte());
}

double EstadoCalculo::leeImporte(const Celda& celda) {
    // Most cells of the matrices are empty: no text to read. An amount is read in place.
    if (celdaVacia(celda)) return 0;
    if (const QString* texto = celda.stringIf()) return general::ConvierteNumero(*texto);
    // A cell that holds something other than text is converted to text first, so both paths end in
    // the same number reading.
    return general::ConvierteNumero(celda.toString());
}

// Rounds at every step, not just at the end: in euros, adding 0.004 three times leaves zero, while
// adding 0.012 once gives 0.01.
void EstadoCalculo::sumaImporte(Celda& celda, double valor) const {
    celda = importe(leeImporte(celda) + valor);
}

int EstadoCalculo::filaConcepto(const QString& numero) {
    constexpr int SubindiceFueraDeIntervalo = 9;
    const double fila = rt::roundHalfEven(rt::Val(numero));
    // The range is checked on the rounded double, before the cast, so a huge number raises 9
    // rather than overflowing an int. Halves go to the even row: "250.5" is row 250, while "250.6"
    // rounds to 251 and raises.
    if (fila < 0 || fila >= kFilasConceptos) rt::raise(SubindiceFueraDeIntervalo);
    return static_cast<int>(fila);
}

} // namespace rendak
