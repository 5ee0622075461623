/*
 * Looks a work centre up by its code and turns its day-and-month fields into dates of one year,
 * giving an empty list whenever the centre cannot be found.
 */
#include "payroll/calculo/festivos_centro.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace c = campos::Centros;

} // namespace

Festivos FestivosCentro(const store::Sesion& sesion, const QString& centro, const QString& anio) {
    Festivos festivos;
    if (centro.isEmpty()) return festivos;
    dao::Recordset& centros = sesion.tablaAbierta(ranuras::Centros);
    if (!TieneFilas(centros)) return festivos;
    // Seek works on the table's current index, so the index has to be set before it.
    PonIndice(centros, QStringLiteral("ICampo0"));
    centros.Seek(QStringLiteral("="), centro);
    if (centros.NoMatch()) return festivos;

    const int anioCentro = general::AnioCompleto(static_cast<int>(general::ConvierteNumero(anio)));
    for (int campo = c::campo19; campo <= c::campo43; ++campo) {
        const QString diaMes = general::QuitaNulo(centros.value(campo));
        if (diaMes.isEmpty()) continue;
        // "2512" gives day 25 and month 12; "3102" runs on to 3 March, or to 2 March in a leap
        // year.
        festivos.push_back(rt::DateSerial(anioCentro, static_cast<int>(rt::Val(diaMes.mid(2, 2))),
                                          static_cast<int>(rt::Val(diaMes.left(2)))));
    }
    return festivos;
}

} // namespace rendak
