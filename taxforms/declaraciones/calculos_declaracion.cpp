/*
 * Turns payee rows into the boxes of a return and works out its totals. AlEntrar converts the
 * period into months, adds up the rows key by key through Suma190para110 and writes each section's
 * boxes. CALCULOS reads the box texts, extracted or typed, and derives the total, the result and
 * the payment part. The two share nothing but those texts, so CALCULOS has to run again after a
 * box it reads changes.
 */
#include "taxforms/declaraciones/calculos_declaracion.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/forma_pago.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/campos.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

#include <cstdint>
#include <limits>
#include <map>

namespace fiscarn {
namespace {

namespace man190 = campos::Man190;

constexpr int AnchoImporte = 12;
const QString FormatoCasilla = QStringLiteral("100 N");

// An amount of a payee row: its text with the decimal comma; Null and no number count 0.
double importe(dao::Recordset& perceptores, int campo) {
    return general::ConvierteNumero(general::QuitaNulo(perceptores.value(campo)));
}

std::int16_t cuenta(int payees) {
    // Checked before the narrowing, which would turn 32768 into -32768.
    if (payees > std::numeric_limits<std::int16_t>::max()) rt::raise(6);
    return static_cast<std::int16_t>(payees);
}

} // namespace

SumaPerceptores Suma190para110(EstadoFiscarn& estado, dao::Recordset& perceptores, const QString& empresa,
                               const QString& clave, int mesInicial, int mesFinal) {
    SumaPerceptores suma{};
    int enDinero = 0;
    int enEspecie = 0;
    // Cleared first, so that a company without rows, or an error during the walk, leaves no counts
    // from an earlier call.
    estado.NumPerceptores = 0;
    estado.NumPerceptoresEspecie = 0;
    // For a company without rows this can land on the next company's first row, which the
    // comparison in the loop rejects at once.
    perceptores.Seek(QStringLiteral(">"), empresa, QString(), QString(), QString(), QString(), QString());
    dao::DBEngine::Idle();
    // The index starts with the company: its rows stand together, and the walk ends with them.
    if (perceptores.NoMatch()) return suma;
    for (; !perceptores.Eof(); perceptores.MoveNext()) {
        if (general::QuitaNulo(perceptores.value(man190::campo0)) != empresa) break;
        if (general::QuitaNulo(perceptores.value(man190::campo3)) == clave) {
            double dinero = 0;
            double especie = 0;
            for (int mes = mesInicial; mes <= mesFinal; ++mes) {
                // Six amounts a month from January's cash amount on; the sixth, social security, is not read.
                const int k = man190::campo7 + 6 * (mes - 1);
                // For March, k is campo7 + 12: the cash amount, followed by its withholding, the
                // value in kind and the two payments on account.
                dinero += importe(perceptores, k);
                especie += importe(perceptores, k + 2);
                suma[Percepciones] += importe(perceptores, k);
                suma[Retenciones] += importe(perceptores, k + 1);
                suma[Valoracion] += importe(perceptores, k + 2);
                suma[IngresosCuenta] += importe(perceptores, k + 3) + importe(perceptores, k + 4);
            }
            // Counts rows, not months: 100 in each of three months is one payee, while 100 and
            // then -100 add up to 0 and count as none, though both enter the sums.
            if (dinero > 0) ++enDinero;
            if (especie > 0) ++enEspecie;
        }
        dao::DBEngine::Idle();
    }
    estado.NumPerceptores = cuenta(enDinero);
    estado.NumPerceptoresEspecie = cuenta(enEspecie);
    suma[Perceptores] = estado.NumPerceptores;
    suma[PerceptoresEspecie] = estado.NumPerceptoresEspecie;
    return suma;
}

std::optional<std::pair<int, int>> MesesDelPeriodo(const QString& periodicidad, const QString& periodo) {
    const double numero = rt::Val(periodo);
    // The range is tested before the conversion to int, which is undefined for a number too large
    // for it. "2" gives the months 4 to 6; 2.5 fails the last test.
    if (periodicidad == u"Trimestral" && numero >= 1 && numero <= 4 && numero == int(numero))
        return std::pair{3 * int(numero) - 2, 3 * int(numero)};
    if (periodicidad == u"Mensual" && numero >= 1 && numero <= 12 && numero == int(numero))
        return std::pair{int(numero), int(numero)};
    return std::nullopt;
}

Extraccion AlEntrar(EstadoFiscarn& estado, VentanaModelo& ventana, const DisenoDeclaracion& diseno) {
    // A layout whose sections are typed reads no payee.
    if (diseno.grupos.empty()) return Extraccion::Tecleada;
    const auto meses = MesesDelPeriodo(QString::fromLatin1(diseno.periodicidad), ventana.Text1(CajaPeriodo));
    // Returns before any box is written, so the boxes keep their texts.
    if (!meses) return Extraccion::FueraDelAnio;
    // Each year's payees lie in its own database: another year's figures never fill the return.
    const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(
        estado.sesion, EjercicioDeLaCaja(estado.sesion, ventana.Text1(CajaEjercicio)));
    const QString empresa = ventana.Text1(CajaEmpresa);
    bool hayCifras = false;
    for (const GrupoClaves& grupo : diseno.grupos) {
        SumaPerceptores seccion{};
        // Without a table the loop does not run and the section stays at zero, so its boxes are
        // still overwritten and keep no earlier figures. Each call replaces the counts in the
        // module state, which end as those of the last key alone.
        for (const char* clave = grupo.claves; *clave && perceptores.tabla; ++clave) {
            const SumaPerceptores suma = Suma190para110(estado, *perceptores.tabla, empresa,
                                                        QString(QChar(*clave)), meses->first, meses->second);
            for (int cifra = 0; cifra < NumeroCifras; ++cifra) seccion[cifra] += suma[cifra];
        }
        for (double cifra : seccion) hayCifras = hayCifras || cifra != 0;
        // Figures given the same box add up in it, in the order of the figures.
        std::map<int, double> cajas;
        // With the boxes 37, 38, 39, 0, 38, 39, a second figure of 300 and a fifth of 50 give 350
        // in box 38; writing them one by one would leave 50. The fourth figure, with box 0, is
        // dropped.
        for (int cifra = 0; cifra < NumeroCifras; ++cifra)
            if (grupo.cajas[cifra] > 0) cajas[grupo.cajas[cifra]] += seccion[cifra];
        for (const auto& [caja, valor] : cajas)
            ventana.SetText1(caja, general::FormateaImporte(AnchoImporte, valor, FormatoCasilla,
                                                            general::ReglaRedondeo::Fiscal));
    }
    if (!perceptores.tabla) return Extraccion::SinBaseDelAnio;
    return hayCifras ? Extraccion::Extraida : Extraccion::SinPerceptores;
}

QString CALCULOS(const EstadoFiscarn& estado, VentanaModelo& ventana, const DisenoDeclaracion& diseno) {
    const auto formatea = [&](double importe) {
        return general::FormateaImporte(AnchoImporte, importe, QString::fromLatin1(diseno.formato),
                                        general::ReglaRedondeo::Fiscal);
    };
    double total = 0;
    for (int caja : diseno.sumandos) total += general::ConvierteNumero(ventana.Text1(caja));
    QString texto = formatea(total);
    ventana.SetText1(diseno.cajaTotal, texto);
    if (diseno.cajaResultado > 0) {
        // The total as rounded is what the deduction comes off.
        texto = formatea(general::ConvierteNumero(texto) -
                         general::ConvierteNumero(ventana.Text1(diseno.cajaDeduccion)));
        ventana.SetText1(diseno.cajaResultado, texto);
    }
    // By now texto is the result where the layout has one, otherwise the total: 1000 less a
    // deduction of 300 passes on 700.
    AsignaFormaPago(estado, ventana, texto, ventana.Text1(CajaPeriodo));
    return texto;
}

} // namespace fiscarn
