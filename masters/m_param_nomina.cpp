/*
 * Lays out the editing sheet of the official payslip's parameters and turns its boxes into the
 * stored text and back. The sheet is drawn from top to bottom by three steps, the company's band,
 * the accruals and the deductions, with the bands common to other layouts called from within.
 * Every position is in sheet units, and the box numbers come from the parameter format, so the
 * drawing, the focus offsets and the stored text must agree on them.
 */
#include "masters/m_param_nomina.h"

#include "payroll/parametrizacion/parametros_nomina.h"

namespace basteo {
namespace {

namespace P = rendak::parametros_nomina;

const FichaParametros& fichaParamNomina() {
    // The negative offsets are the tops the sheet takes as the boxes listed get the focus. They go
    // with the positions drawn below: the accruals' heading at 4180 stands 4180 - 4148 = 32 under
    // the edge, the lower rows at 8600 stand 41 under it. A band that is moved needs its offset
    // moved too.
    static const FichaParametros ficha{
        .nombre = "MParamNomina",
        .titulo = "Parametrización de Nómina",
        .contextoAyuda = 80001,
        .ayudaGrabar = " Graba Parametrización",
        .formato = rendak::ParametrosOficial,
        .numeroCajas = P::NumeroCampos,
        .tipo = P::tipo,
        .papel = P::Papel,
        .pruebaNecesita = {P::Papel, P::Vertical},
        .maximoHoja = -18200,
        .desplazamientos = {{{0, 17}, 0},
                            {{18, 49, 82, 113}, -4148},
                            {{50, 81, 114, 146}, -8559},
                            {{147, 183}, -12529},
                            {{184, 191}, -17004},
                            {{192, 195}, -18200}},
        .defectos = {{"Modelo Oficial", rendak::DefectoOficial,
                      "No existe el fichero de parametrización del modelo oficial"},
                     {"Modelo Oficial antiguo", rendak::DefectoAntiguo,
                      "No existe el fichero de parametrización del modelo oficial antiguo"}},
        .sinCopia = "No existe un fichero de parametrización para la empresa ",
    };
    return ficha;
}

// Where a concept row's boxes stand from its left edge: concept, short text, the text's position and the
// amount's.
constexpr int ColumnaDescripcion = HojaParametros::DesdeConcepto;
// Both are counted from the row's own left edge: in the column at 120 the boxes stand at 1900 and
// 2820.
constexpr int ColumnaPosicion = 1780;
constexpr int ColumnaValor = 2700;

void encabezadosFila(HojaParametros& hoja, int x, int y, const QString& descripcion, const QString& valor) {
    hoja.rotulo(QStringLiteral("Concepto:"), x, y);
    hoja.rotulo(descripcion, x + ColumnaDescripcion, y);
    hoja.rotulo(QStringLiteral("Coord. Desc:"), x + ColumnaPosicion, y);
    hoja.rotulo(valor, x + ColumnaValor, y);
}

// A row owns four consecutive boxes from campoFila: concept, text, the text's position and the
// amount's. Their order here is the order of the format.
void filaConcepto(HojaParametros& hoja, int fila, int x, int y) {
    const int caja = P::campoFila(fila);
    hoja.concepto(caja, x, y);
    hoja.caja(caja + 1, x + ColumnaDescripcion, y, HojaParametros::AnchoDescripcion, false);
    hoja.coordenada(caja + 2, x + ColumnaPosicion, y);
    hoja.coordenada(caja + 3, x + ColumnaValor, y);
}

// The accruals: salary rows in the left column, the others in the right one, eight rows of each where the
// focus brings the sheet up to the accruals and eight more where it brings it to their totals.
void devengos(HojaParametros& hoja) {
    constexpr int Columnas[] = {120, 4260};
    hoja.encabezado(QStringLiteral("I.DEVENGOS"), Columnas[0], 4180);
    hoja.encabezado(QStringLiteral("TOTALES"), 7500, 4180);
    hoja.rotulo(QStringLiteral("I. Percepciones salariales"), Columnas[0], 4450);
    hoja.rotulo(QStringLiteral("2. Percepciones no salariales"), Columnas[1], 4450);
    encabezadosFila(hoja, Columnas[0], 4720, QStringLiteral("Descripción:"), QStringLiteral("Coord. Valor:"));
    encabezadosFila(hoja, Columnas[1], 4720, QStringLiteral("Descripción:"), QStringLiteral("Coord Valor"));
    // Row 7 ends the upper block, row 8 starts the lower one at 8600, and row 16 goes back to 4990
    // in the second column. Two columns of sixteen hold 32 rows; more would index past Columnas.
    for (int fila = 0; fila < P::FilasDevengo; ++fila) {
        const int k = fila % 16;
        const int y = k < 8 ? 4990 + k * HojaParametros::Paso : 8600 + (k - 8) * HojaParametros::Paso;
        filaConcepto(hoja, fila, Columnas[fila / 16], y);
    }
    hoja.rotulo(QStringLiteral("A.  TOTAL DEVENGADO......................"), Columnas[1], 11100);
    hoja.coordenada(P::TotalDevengado, Columnas[1] + ColumnaValor, 11100);
}

void deducciones(HojaParametros& hoja) {
    hoja.encabezado(QStringLiteral("II.DEDUCCIONES"), 120, 12560);
    // The contributions' band returns the height it reached, and the other deductions continue
    // from there.
    int y = bandaAportaciones(hoja, P::BaseComunes, 12830);
    constexpr int x = 4300;
    hoja.rotulo(QStringLiteral("5. Otras deducciones::"), x, y);
    y += HojaParametros::Paso;
    encabezadosFila(hoja, x, y, QStringLiteral("Descripcion:"), QStringLiteral("Coord Valor"));
    for (int fila = 0; fila < P::FilasDeduccion; ++fila) {
        // The first row stands 270 under the headings, the rest one step apart. Their row numbers
        // follow the accruals', so both lists share one numbering in the format.
        y += fila ? HojaParametros::Paso : 270;
        filaConcepto(hoja, P::FilasDevengo + fila, x, y);
    }
    hoja.rotulo(QStringLiteral("B.  TOTAL A DEDUCIR........................"), 3900, 17050);
    hoja.coordenada(P::TotalDeducir, 7500, 17050);
    bandaLiquido(hoja, P::Liquido, 17350);
}

} // namespace

MParamNomina::MParamNomina(general::SesionLibreria& sesion) : VentanaParametros(fichaParamNomina(), sesion) {
    defineHoja(
        [](HojaParametros& hoja) {
            bandaEmpresa(hoja);
            devengos(hoja);
            deducciones(hoja);
        },
        true);
}

QString MParamNomina::AltasRegistro() const {
    return P::codifica(textos());
}

// Boxes count from 0 here. Each index is read unchecked, so the decoded list must hold at least
// NumeroCampos values.
void MParamNomina::MuestraParametros(const QString& texto) {
    const QStringList valores = P::decodifica(texto);
    for (int i = 0; i < P::NumeroCampos; ++i) ponTexto(i, valores[i]);
}

} // namespace basteo
