#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;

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

bool Posiciones_Iguales(const LectorParametros& r, int p) {
    for (int k = 0; k < 3; ++k)
        if (r.trozo(p + k * AnchoPosicion, AnchoPosicion).trimmed() !=
            r.trozo(p + (k + 3) * AnchoPosicion, AnchoPosicion).trimmed())
            return false;
    return true;
}

void ImpresoraNominas::Imp_Antiguo(const ModeloNomina& modelo) {
    const std::optional<LectorParametros> lector = abreModelo(ajustes_.oficial, ParametrosOficial);
    if (!lector) return;
    const LectorParametros& r = *lector;
    TotalFilas filas;
    const auto imprimeTotal = [&](int alineacionCaja) {
        imprime(filas.columna, filas.linea, filas.total, alineacionCaja);
        filas.total = importe(0, u'N');
    };

    // The accruals' boxes add up their rows; unemployment and training share a line where their entries
    // give them the same positions.
    const int fin =
        recorreModelo(modelo, r, [&](int& i, const CajaNomina& caja, int p) -> std::optional<int> {
            const QString entrada = r.trozo(p, AnchoPosicion).trimmed();
            if (i >= N::campo22 && i <= N::campo117) {
                if (const std::optional<Punto> punto = r.posicion(p)) {
                    imprime(*punto, caja.texto, caja.alineacion);
                    if (!filas.empezado) {
                        filas.empezado = true;
                        filas.columna = r.numero(entrada.left(3), p, AnchoPosicion);
                        filas.fila = r.trozo(p + LineaSiguiente, 3).trimmed();
                        filas.linea = r.numero(filas.fila, p + LineaSiguiente, 3);
                    } else {
                        if (entrada.right(3) != filas.fila) {
                            imprimeTotal(caja.alineacion);
                            filas.fila = entrada.right(3);
                            filas.linea = punto->y;
                        }
                        filas.total = importe(general::ConvierteNumero(caja.texto) +
                                                  general::ConvierteNumero(filas.total),
                                              u'N');
                    }
                }
                if (i == N::campo117) imprimeTotal(caja.alineacion);
                return AnchoPosicion;
            }
            if (i == N::campo124 && !entrada.isEmpty() && Posiciones_Iguales(r, p)) {
                lineaConjunta(modelo, r, p, caja.alineacion, u'N');
                i = N::campo129;
                return 6 * AnchoPosicion;
            }
            return std::nullopt;
        });
    imprimeCola(modelo, r, fin, u'N', true);
    prn_.NewPage();
}

} // namespace rendak
