#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/runtime/numbers.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;

constexpr int AnchoPosicion = 7;
constexpr int AnchoConcepto = 22;
// From an accrual amount's entry, the line of the next line's amount: past this amount and the next line's
// concept entry, the last three characters of its amount entry.
constexpr int LineaSiguiente = AnchoPosicion + AnchoConcepto + 4;

// The accruals added up row by row: a row is the amounts printed on one line of the sheet after the first
// amount; each row's total goes in the column of that first amount.
struct TotalFilas {
    bool empezado = false;
    double columna = 0;
    QString fila; // the line of the row being added, as the layout writes it
    double linea = 0;
    QString total; // formatted: empty for zero
};

} // namespace

bool posicionesIguales(const LectorParametros& r, int p) {
    for (int k = 0; k < 3; ++k)
        if (r.trozo(p + k * AnchoPosicion, AnchoPosicion).trimmed() !=
            r.trozo(p + (k + 3) * AnchoPosicion, AnchoPosicion).trimmed())
            return false;
    return true;
}

void ImpresoraNominas::ImpAntiguo(const ModeloNomina& modelo) {
    d_ = {rt::Val(ajustes_.oficial.horizontal.trimmed()), rt::Val(ajustes_.oficial.vertical.trimmed())};
    preparaPagina(general::ConvierteNumero(ajustes_.oficial.papel) + d_.dy);
    const std::optional<LectorParametros> lector = parametros(ParametrosOficial);
    if (!lector) return;
    const LectorParametros& r = *lector;
    TotalFilas filas;
    const auto imprimeTotal = [&](int alineacionCaja) {
        imprime(filas.columna, filas.linea, filas.total, alineacionCaja);
        filas.total = importe(0, u'N');
    };

    int p = 0;
    for (int i = N::campo4; i <= N::campo155; ++i) {
        const CajaNomina* caja = cajaDelRecorrido(modelo, i);
        if (!caja) continue;
        if (esTextoConcepto(i, *caja)) {
            imprimeConcepto(r, p, *caja);
            p += AnchoConcepto;
            continue;
        }
        const QString entrada = r.trozo(p, AnchoPosicion).trimmed();
        if (i >= N::campo22 && i <= N::campo117) {
            if (const std::optional<Punto> punto = r.posicion(p)) {
                imprime(*punto, caja->texto, caja->alineacion);
                if (!filas.empezado) {
                    filas.empezado = true;
                    filas.columna = r.numero(entrada.left(3), p, AnchoPosicion);
                    filas.fila = r.trozo(p + LineaSiguiente, 3).trimmed();
                    filas.linea = r.numero(filas.fila, p + LineaSiguiente, 3);
                } else {
                    if (entrada.right(3) != filas.fila) {
                        imprimeTotal(caja->alineacion);
                        filas.fila = entrada.right(3);
                        filas.linea = punto->y;
                    }
                    filas.total = importe(
                        general::ConvierteNumero(caja->texto) + general::ConvierteNumero(filas.total), u'N');
                }
            }
            if (i == N::campo117) imprimeTotal(caja->alineacion);
            p += AnchoPosicion;
            continue;
        }
        if (i == N::campo124 && !entrada.isEmpty() && posicionesIguales(r, p)) {
            lineaConjunta(modelo, r, p, caja->alineacion, u'N');
            p += 6 * AnchoPosicion;
            i = N::campo129;
            continue;
        }
        imprimeCaja(modelo, r, p, i, *caja);
        p += AnchoPosicion;
    }

    imprimeCola(modelo, r, p, u'N', true);
    prn_.NewPage();
}

} // namespace rendak
