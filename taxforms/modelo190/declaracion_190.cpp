/*
 * Makes a company's whole return in memory. The payee rows are walked first, each adding to the
 * totals, and then the declarant records are made from those totals. Records for the file not
 * asked for are made too and dropped, so that their refusals still surface as exceptions; the two
 * checking functions rely on just that and ignore the results.
 */
#include "taxforms/modelo190/declaracion_190.h"

#include "taxforms/modelo190/caratula_190.h"
#include "taxforms/modelo190/disco_190.h"

#include "store/schema/campos.h"

#include "platform/dao/dao.h"

#include <array>

namespace modelo190 {
namespace {

// LineasDeclaracion190 picks a payee's record by its place here, 0 for laser and 1 for diskette,
// so a change of order has to be made there too.
constexpr std::array<Soporte, 2> kSoportes = {Soporte::Laser, Soporte::Disquete};

// A payee's record in each file, in the order of kSoportes.
std::array<QString, 2> registrosPerceptor(const Fila& perceptor, const Anuales190& anuales,
                                          const QString& nifDeclarante, const QString& ejercicio) {
    std::array<QString, 2> registros;
    for (std::size_t i = 0; i < kSoportes.size(); ++i)
        registros[i] = RegistroPerceptor(perceptor, anuales, nifDeclarante, ejercicio, kSoportes[i]);
    return registros;
}

} // namespace

QStringList LineasDeclaracion190(const Fila& empresa, const Fila& resumen, dao::Recordset& perceptores,
                                 const QString& cajaAnio, Soporte soporte) {
    const QString ejercicio = Ejercicio(cajaAnio);
    const QString codigo = empresa(campos::Empresas::campo0);
    const QString nif = empresa(campos::Empresas::campo4);
    const std::size_t pedido = soporte == Soporte::Laser ? 0 : 1;
    Totales190 totales;
    // This walk has to come before the declarant records, since its callback fills `totales`. The
    // empty texts after the company code start the search at the company's first payee.
    const QStringList registros = RegistrosDetalle(
        perceptores, QStringLiteral("Icampo0_1_2_3_4_5"),
        {codigo, QString(), QString(), QString(), QString(), QString()}, [&](dao::Recordset& tabla) {
            const Fila fila(tabla);
            const Anuales190 anuales = AnualesPerceptor(fila);
            totales.suma(anuales);
            return registrosPerceptor(fila, anuales, nif, ejercicio)[pedido];
        });
    QString declarante;
    for (const Soporte cada : kSoportes) {
        const QString registro = RegistroDeclarante(empresa, resumen, ejercicio, totales, cada);
        if (cada == soporte) declarante = registro;
    }
    // Called only for what they refuse; the sheets themselves are discarded.
    for (const Caratula caratula : {Caratula::Laser, Caratula::Validacion})
        LineaCaratula(caratula, empresa, resumen, cajaAnio);
    return QStringList{declarante} + registros;
}

void CompruebaDeclaracion190(const Fila& empresa, const Fila& resumen, dao::Recordset& perceptores,
                             const QString& cajaAnio) {
    LineasDeclaracion190(empresa, resumen, perceptores, cajaAnio);
}

void CompruebaPerceptor190(const Fila& perceptor, const QString& nifDeclarante, const QString& cajaAnio) {
    registrosPerceptor(perceptor, AnualesPerceptor(perceptor), nifDeclarante, Ejercicio(cajaAnio));
}

} // namespace modelo190
