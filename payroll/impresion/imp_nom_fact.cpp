#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace F = parametros_factura;

// A line's description box takes its concept entry up to the accrual column; its amount box takes the
// accrual and deduction columns.
constexpr int PasoDescripcion = AnchoConcepto + 2 * AnchoPosicion;
constexpr int PasoImporte = 2 * AnchoPosicion;
// Where an entry's block of its five column positions starts.
constexpr int InicioBloque = AnchoConcepto - AnchoPosicion;
constexpr double Interlinea = F::PasoLinea;

bool esLinea(int i) {
    return (i >= N::campo22 && i <= N::campo117) || (i >= N::campo143 && i <= N::campo153);
}

// A line of the list below the concepts: its caption and the boxes of its base, units and deduction.
struct LineaFactura {
    const char* texto;
    int base;
    int unidades;
    int importe;
};

const LineaFactura Cotizaciones[] = {
    {"COTIZ. SEG. SOCIAL CC", N::campo121, N::campo122, N::campo123},
    {"COTIZ. DESEMPLEO", N::campo124, N::campo125, N::campo126},
    {"COTIZ F. PROFES", N::campo127, N::campo128, N::campo129},
    {"COTIZ H. ESTRUCT", N::campo130, N::campo131, N::campo132},
    {"H. NO ESTRUCTURALES", N::campo133, N::campo134, N::campo135},
    {"RETENCION I.R.P.F", N::campo137, N::campo138, N::campo139},
};

} // namespace

void ImpresoraNominas::Imp_NomFact(const ModeloNomina& modelo) {
    const std::optional<LectorParametros> lector = abreModelo(ajustes_.factura, ParametrosFactura);
    if (!lector) return;
    const LectorParametros& r = *lector;
    // The n-th line of the window prints with the n-th concept entry of the layout; the lines below the list
    // take the columns of the last entry the list places, one that gives positions.
    int ultimaEntrada = -1;
    int p = 0;
    for (int i = N::campo4; i <= N::campo155; ++i) {
        const CajaNomina* caja = cajaDelRecorrido(modelo, i);
        if (!caja) continue;
        if (esLinea(i) && caja->maxLength == 8) {
            if (!r.blanco(p + InicioBloque, F::LongitudBloque)) ultimaEntrada = p;
            imprimeConcepto(r, p, *caja);
            p += PasoDescripcion;
            continue;
        }
        if (esLinea(i)) {
            const int columna = i <= N::campo117 ? p : p + AnchoPosicion;
            if (const std::optional<Punto> punto = r.posicion(columna))
                imprime(*punto, caja->texto, caja->alineacion);
            p += PasoImporte;
            continue;
        }
        if (i == N::campo124 && !r.blanco(p, AnchoPosicion) && Posiciones_Iguales(r, p)) {
            // Unemployment and vocational training on one line, right-aligned.
            lineaConjunta(modelo, r, p, 1, u'S');
            p += 6 * AnchoPosicion;
            i = N::campo129;
            continue;
        }
        imprimeCaja(modelo, r, p, i, *caja);
        p += AnchoPosicion;
    }

    imprimeCola(modelo, r, p, u'S', false);

    if (ultimaEntrada >= 0) {
        // The contributions, the withholding, the advances and the goods in kind as further lines of the
        // list, 4 mm apart below its last concept, each item in its column; a column without a position
        // prints none.
        double desplazamiento = Interlinea;
        const auto enColumna = [&](int c, const QString& texto, int alineacion) {
            if (const std::optional<Punto> punto =
                    r.posicion(ultimaEntrada + InicioBloque + c * AnchoPosicion))
                imprime(punto->x, punto->y + desplazamiento, texto, alineacion);
        };
        const auto linea = [&](const QString& texto,
                               const std::initializer_list<std::pair<int, QString>>& cifras) {
            enColumna(F::Descripcion, texto, 0);
            for (const auto& [c, cifra] : cifras) enColumna(c, cifra.trimmed(), 1);
            desplazamiento += Interlinea;
        };
        for (const LineaFactura& l : Cotizaciones) {
            if (modelo.texto(l.importe).trimmed().isEmpty()) continue;
            linea(QString::fromLatin1(l.texto), {{F::ValorBase, modelo.texto(l.base)},
                                                 {F::Unidades, modelo.texto(l.unidades)},
                                                 {F::Deduccion, modelo.texto(l.importe)}});
        }
        if (!modelo.texto(N::campo140).trimmed().isEmpty())
            linea(QStringLiteral("ANTICIPOS"), {{F::Deduccion, modelo.texto(N::campo140)}});
        if (!modelo.texto(N::campo141).trimmed().isEmpty())
            linea(QStringLiteral("I.R.P.F ESPECIES"), {{F::ValorBase, modelo.texto(N::campo179)},
                                                       {F::Unidades, modelo.texto(N::campo180)},
                                                       {F::Deduccion, modelo.texto(N::campo141)}});
    }
    prn_.NewPage();
}

} // namespace rendak
