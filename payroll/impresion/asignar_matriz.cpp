#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include "platform/runtime/numbers.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace P = parametros_nomina;

// The columns of the concept matrix that the lines take.
constexpr int TextoConcepto = 2;
constexpr int Clase = 4;
constexpr int Importe = 19;

} // namespace

void ImpresoraNominas::Asignar_Matriz(const MatrizConceptosNomina& matriz, ModeloNomina& modelo) {
    const std::optional<LectorParametros> lector = parametros(ParametrosOficial);
    if (!lector) return;
    for (int fila = 0; fila < P::FilasDevengo + P::FilasDeduccion; ++fila) {
        const QString codigo = lector->trozo(P::posicion(P::campoFila(fila)), 7).trimmed();
        // A blank row reads as concept 0; a number beyond the matrix is no concept of the payroll, so it has
        // no amount.
        const int n = int(rt::roundHalfEven(rt::Val(codigo)));
        if (n < 0 || n >= kFilasConceptos) continue;
        const QString importe = general::QuitaNulo(matriz(n, Importe));
        const QString clase = general::QuitaNulo(matriz(n, Clase));
        const bool deduccion = fila >= P::FilasDevengo;
        if (importe.isEmpty() || (!deduccion && clase != QLatin1String("A") && clase != QLatin1String("D")))
            continue;
        // Line k of the accruals is the boxes 19 + 3k to 21 + 3k; of the other deductions 139 + 3k to 141 +
        // 3k.
        const int caja = deduccion ? N::campo142 + 3 * (fila - P::FilasDevengo) : N::campo22 + 3 * fila;
        modelo.PonTexto(caja, QString::number(n));
        modelo.PonTexto(caja + 1, general::QuitaNulo(matriz(n, TextoConcepto)));
        modelo.PonTexto(caja + 2, importe);
    }
}

} // namespace rendak
