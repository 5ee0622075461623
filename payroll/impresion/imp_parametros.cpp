#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/runtime/numbers.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;

constexpr int AnchoPosicion = 7;
constexpr int AnchoConcepto = 22;

} // namespace

void ImpresoraNominas::ImpParametros(const ModeloNomina& modelo) {
    d_ = {rt::Val(ajustes_.oficial.horizontal.trimmed()), rt::Val(ajustes_.oficial.vertical.trimmed())};
    preparaPagina(general::ConvierteNumero(ajustes_.oficial.papel) + d_.dy);
    const std::optional<LectorParametros> lector = parametros(ParametrosOficial);
    if (!lector) return;
    const LectorParametros& r = *lector;

    // The window's printed boxes take the layout's entries in index order.
    int p = 0;
    for (int i = N::campo4; i <= N::campo155; ++i) {
        const CajaNomina* caja = cajaDelRecorrido(modelo, i);
        if (!caja) continue;
        if (esTextoConcepto(i, *caja)) {
            imprimeConcepto(r, p, *caja);
            p += AnchoConcepto;
            continue;
        }
        imprimeCaja(modelo, r, p, i, *caja);
        p += AnchoPosicion;
    }
    imprimeCola(modelo, r, p, u'S', true);
    prn_.NewPage();
}

} // namespace rendak
