/*
 * Delivers a finished payslip to one of two windows, chosen by the dialog's print flag: the viewer
 * gets text boxes and a grid, the print window gets numbered boxes and then its printing calls.
 * Amounts arrive calculated and are copied as text; the only sums made here are the accrual and
 * deduction totals, built up as grid rows are written. Those totals are therefore complete only
 * after the last row. The calculation state is read and not written, but looking up concept texts
 * moves the cursor of the session's catalogue table.
 */
#include "payroll/calculo/presenta_nomina.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/fechas_calculo.h"
#include "store/schema/campos.h"

#include <optional>

namespace rendak {
namespace {

using general::ConvierteNumero;

constexpr int AlineaDerecha = 7;
constexpr int AlineaIzquierda = 1;
// Row of the concept matrix whose amount (column 19) goes to box 140 of the print window.
constexpr int ConceptoAnticipos = 151;

// Writes one payslip's lines into the grid, keeping the last row used and both running totals.
// Neither is ever reset, so an object serves a single payslip. It holds references: session, state
// and viewer must outlive it.
class Visor {
public:
    Visor(const store::Sesion& sesion, const EstadoCalculo& estado, VisorNomina& visor)
        : sesion_(sesion), e_(estado), visor_(visor), rejilla_(visor.Rejilla()) {}

    // Must run before deduccion: it clears and lays out the grid, and the deductions are then
    // added below the concepts, in the rows that are left.
    void lineas() {
        visor_.LimpiaRejilla();
        PreparaRejillaNomina(rejilla_);
        const auto& m = e_.MatrizConceptos;
        for (int n = 1; n <= 200; ++n) {
            // Most rows hold no concept: nothing to convert.
            if (m(n, 19).isEmpty() && m(n, 4).isEmpty()) continue;
            const QString importe = m(n, 19).toString();
            const QString tipo = m(n, 4).toString();
            // filaLibre stands last because it moves the grid on: a concept lacking its amount or
            // type must not use up a row. Once the grid is full, later concepts are neither shown
            // nor added to the totals.
            if (importe.isEmpty() || tipo.isEmpty() || !filaLibre()) continue;
            celda(1, m(n, 17).toString());
            rejilla_.SetColAlignment(0, AlineaDerecha);
            celda(0, m(n, 18).toString());
            rejilla_.SetColAlignment(1, AlineaDerecha);
            // A concept without a catalogue text still gets its line, with column 2 left
            // untouched.
            if (const auto texto = textoConcepto(m(n, 1).toString())) {
                celda(2, *texto);
                rejilla_.SetColAlignment(2, AlineaIzquierda);
            }
            // Type A counts as an accrual in column 3 and type D as a deduction in column 4. Any
            // other type is listed without its amount and enters neither total.
            if (tipo == QLatin1String("A")) {
                suma(devengos_, importe);
                celda(3, importe);
            } else if (tipo == QLatin1String("D")) {
                suma(deducciones_, importe);
                celda(4, importe);
            } else {
                celda(4, QString());
            }
            rejilla_.SetColAlignment(3, AlineaDerecha);
            rejilla_.SetColAlignment(4, AlineaDerecha);
        }
    }

    void deduccion(const QString& importe, const QString& texto) {
        // The amount is tested first, so that a deduction of zero or less takes no row.
        if (ConvierteNumero(importe) <= 0 || !filaLibre()) return;
        celda(2, texto);
        rejilla_.SetColAlignment(2, AlineaIzquierda);
        celda(4, importe);
        suma(deducciones_, importe);
        rejilla_.SetColAlignment(4, AlineaDerecha);
    }

    QString devengos() const { return devengos_; }
    QString deducciones() const { return deducciones_; }

private:
    // Moves to the next row of the grid; false when the grid has no row left.
    bool filaLibre() {
        // Row 0 is the header, so lines use rows 1 to 199: from 198 the move to 199 is allowed,
        // from 199 it is refused and the row stays.
        if (fila_ + 1 >= kFilasRejillaNomina) return false;
        rejilla_.SetRow(++fila_);
        return true;
    }

    // Writes in the row last selected by filaLibre, which must have succeeded first.
    void celda(int columna, const QString& texto) {
        rejilla_.SetCol(columna);
        rejilla_.SetText(texto);
    }

    // The total is kept as amount text, so each addition goes through the same currency formatting
    // as the amounts themselves.
    void suma(QString& total, const QString& importe) const {
        total = e_.importe(ConvierteNumero(total) + ConvierteNumero(importe));
    }

    // The concept's normal text in the catalogue; nothing when the catalogue is empty or lacks it.
    std::optional<QString> textoConcepto(const QString& codigo) const {
        dao::Recordset& catalogo = sesion_.tablaAbierta(ranuras::ConceptosNOM);
        if (!TieneFilas(catalogo)) return std::nullopt;
        // Seek uses the table's current index, which is not chosen here: the table has to come
        // with the one on the concept code.
        catalogo.Seek(QStringLiteral("="), codigo);
        if (catalogo.NoMatch()) return std::nullopt;
        return general::QuitaNulo(catalogo.value(campos::ConceptosNOM::campo1));
    }

    const store::Sesion& sesion_;
    const EstadoCalculo& e_;
    VisorNomina& visor_;
    RejillaNomina& rejilla_;
    int fila_ = 0;
    QString devengos_;
    QString deducciones_;
};

void muestra(const store::Sesion& sesion, const EstadoCalculo& estado, const ValoresNomina& v,
             DialogoCalculo& dialogo) {
    VisorNomina& visor = dialogo.Visor();
    // Blanks the boxes first, so nothing of a payslip shown earlier remains.
    for (int caja = 1; caja <= VisorNomina::kCajas; ++caja) visor.PonTexto(caja, QString());
    const DatosNomina& d = v.datos;
    const PeriodoNomina& p = v.periodo;
    const CuotasNomina& c = v.cuotas;
    visor.PonTexto(1, d.NombreEmpresa);
    visor.PonTexto(2, d.CuentaCotizacion);
    visor.PonTexto(3, d.NombreTrabajador);
    visor.PonTexto(4, d.AfiliacionTrabajador);
    visor.PonTexto(5, d.CategoriaProfesional);
    visor.PonTexto(6, d.LibroMatricula);
    visor.PonTexto(7, dialogo.FechaRecibo());
    visor.PonTexto(8, p.DiaInicioPeriodo + " de " + p.MesInicioPeriodoNombre + " de " + p.AnioInicioPeriodo +
                          " al " + p.DiaFinPeriodo + " de " + p.MesFinPeriodoNombre + " de " +
                          p.AnioFinPeriodo);

    Visor lineas(sesion, estado, visor);
    lineas.lineas();
    lineas.deduccion(c.TotalCuotasTrabajador, QStringLiteral("Deduccion Seguridad Social"));
    lineas.deduccion(v.liquido.RetencionIRPF, QStringLiteral("Retención de I.R.P.F."));
    lineas.deduccion(v.liquido.RetencionEspecie, QStringLiteral("Retención de I.R.P.F. Epecies"));

    visor.PonTexto(9, v.bases.RemuneracionComunes);
    visor.PonTexto(10, v.devengos.ProrrataPagas);
    visor.PonTexto(11, v.bases.BaseComunesBruta);
    int caja = 12;
    // Five contributions of three boxes each fill 12 to 26, ending just before the totals at 27.
    // The order of the list decides the boxes: unemployment, second, takes 15 to 17.
    for (const Cuota* cuota : {&c.Comunes, &c.Desempleo, &c.Formacion, &c.HorasHE, &c.HorasHNE}) {
        visor.PonTexto(caja++, cuota->Base);
        visor.PonTexto(caja++, cuota->Porcentaje);
        visor.PonTexto(caja++, cuota->Importe);
    }
    // Read only now, since the three deductions above also add to the total. The net pay comes
    // from the calculation, not from subtracting these two.
    visor.PonTexto(27, lineas.devengos());
    visor.PonTexto(28, lineas.deducciones());
    visor.PonTexto(29, v.liquido.Liquido);
}

void imprime(const EstadoCalculo& estado, const ValoresNomina& v, DialogoCalculo& dialogo) {
    // Leaves before touching any box, so the print window keeps what it held.
    if (ConvierteNumero(v.liquido.Liquido) <= 0) return;
    ImpresionNomina& impresion = dialogo.Impresion();
    // Boxes 176 to 179 lie outside this range, but each is written further down.
    for (int caja = 4; caja <= 155; ++caja) impresion.PonCasilla(caja, QString());
    const DatosNomina& d = v.datos;
    const PeriodoNomina& p = v.periodo;
    const CuotasNomina& c = v.cuotas;
    const LiquidoNomina& l = v.liquido;
    // Eighteen texts in box order, 4 to 21; inserting one shifts all that follow. The months are
    // cut out of the full dates: "31/01/1999" gives "01".
    const QString cabecera[] = {d.NombreEmpresa,
                                d.DomicilioCentro,
                                d.NifEmpresa,
                                d.CuentaCotizacion,
                                d.NombreTrabajador,
                                d.NifTrabajador,
                                d.LibroMatricula,
                                d.AfiliacionTrabajador,
                                d.CategoriaProfesional,
                                d.GrupoTarifa,
                                TextoFechaCorta(d.FechaAntiguedad),
                                p.DiaInicioPeriodo,
                                p.FechaInicioPeriodo.mid(3, 2),
                                p.AnioInicioPeriodo,
                                p.DiaFinPeriodo,
                                p.FechaFinPeriodo.mid(3, 2),
                                p.AnioFinPeriodo,
                                p.DiasCotizacionTexto};
    int caja = 4;
    for (const QString& texto : cabecera) impresion.PonCasilla(caja++, texto);
    impresion.PonCasilla(118, v.bases.TotalDevengado);
    caja = 121;
    // The same order as in the viewer, here in boxes 121 to 135, just before the worker's total at
    // 136.
    for (const Cuota* cuota : {&c.Comunes, &c.Desempleo, &c.Formacion, &c.HorasHE, &c.HorasHNE}) {
        impresion.PonCasilla(caja++, cuota->Base);
        impresion.PonCasilla(caja++, cuota->Porcentaje);
        impresion.PonCasilla(caja++, cuota->Importe);
    }
    impresion.PonCasilla(136, c.TotalCuotasTrabajador);
    impresion.PonCasilla(137, l.BaseIRPF);
    impresion.PonCasilla(138, l.PorcentajeIRPF);
    impresion.PonCasilla(139, l.RetencionIRPF);
    impresion.PonCasilla(140, estado.MatrizConceptos(ConceptoAnticipos, 19).toString());
    impresion.PonCasilla(179, l.BaseEspecie);
    // The net pay after both of its terms, so that the window's own subtraction leaves it as calculated.
    impresion.PonCasilla(154, l.TotalDeducciones);
    impresion.PonCasilla(155, l.Liquido);
    const QString recibo = dialogo.FechaRecibo();
    // The receipt date is cut by position: "05/02/1999" gives "05", "02" and "99", the year then
    // passing through AnioConSiglo. Taking the last two characters works for years of two or four
    // digits.
    impresion.PonCasilla(176, recibo.left(2));
    impresion.PonCasilla(177, recibo.mid(3, 2));
    impresion.PonCasilla(178, general::AnioConSiglo(recibo.right(2)));
    impresion.PonCasilla(119, v.bases.RemuneracionComunes);
    impresion.PonCasilla(120, v.devengos.ProrrataPagas);

    // With 0 copies nothing is printed, though the boxes stay filled. Asignar_Matriz runs again
    // before every copy, once all boxes are written.
    const double copias = ConvierteNumero(impresion.NumeroCopias());
    for (int copia = 1; copia <= copias; ++copia) {
        impresion.Asignar_Matriz();
        if (impresion.PapelEnBlanco())
            impresion.Blanco();
        else
            impresion.Imp_Parametros();
    }
}

} // namespace

void PresentaNomina(const store::Sesion& sesion, const EstadoCalculo& estado, const ValoresNomina& valores,
                    DialogoCalculo& dialogo) {
    if (dialogo.Imprimir())
        imprime(estado, valores, dialogo);
    else
        muestra(sesion, estado, valores, dialogo);
}

} // namespace rendak
