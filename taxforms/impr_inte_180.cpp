// Form 180 on the interior sheets: which lessors' records print, and its run.
#include "taxforms/impr_inte.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/numbers.h"

#include <memory>
#include <utility>

namespace fiscarn {
namespace {

// A record's twelve month pairs summed: the bases, the withholdings.
std::pair<double, double> sumas180(dao::Recordset& registro) {
    std::pair<double, double> sumas;
    for (int campo = 11; campo <= 33; campo += 2) {
        sumas.first += general::ConvierteNumero(listados::CampoListado(registro, campo));
        sumas.second += general::ConvierteNumero(listados::CampoListado(registro, campo + 1));
    }
    return sumas;
}

// A total counts when its text, read back by value, is above 0: under the decimal comma one below 1 does not.
bool conImportes180(const std::pair<double, double>& sumas) {
    return rt::Val(rt::CStr(sumas.first)) > 0 || rt::Val(rt::CStr(sumas.second)) > 0;
}

} // namespace

void ImprInte::HayImportes180(const std::pair<double, double>& sumas) {
    modulo_.TotalImportes = sumas.first;
    modulo_.TotalRetenciones = sumas.second;
    modulo_.TotalValoracion = 0;
}

// The record test sums the record's pairs once; the block takes the run's record's sums as totals right
// before it takes the record. The sheet count tests copies of the table, whose sums are not kept.
void ImprInte::Genera180() {
    ModeloHojas m = modelo(QStringLiteral("180"), {texto(1), QString(), QString(), QString()},
                           {D::Nif, D::Anio, D::Hoja, D::Hojas});
    const auto sumas = std::make_shared<std::pair<double, double>>();
    m.imprime = [this, sumas](dao::Recordset& r, Fase) {
        const auto deRegistro = sumas180(r);
        if (&r == modulo_.RsListado.get()) *sumas = deRegistro;
        return conImportes180(deRegistro);
    };
    m.llena = [this, sumas, llena = m.llena] {
        HayImportes180(*sumas);
        llena();
    };
    generaHojas(m);
}

} // namespace fiscarn
