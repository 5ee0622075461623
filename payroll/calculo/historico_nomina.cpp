/*
 * Writes, looks up and removes the stored history of a payslip in its company-year database.
 * HistoriaCalculo gathers from the calculation state what the history needs besides the calculated
 * values; Graba then writes the concept rows, the payslip record and the contribution-document
 * lines in one transaction. The company cost is worked out once in between, as both the record and
 * the rebate lines take amounts from it. Lineas builds the lines by filling one pending line step
 * by step and copying it out. abre has to run before the other methods of HistoricoNomina, which
 * use the tables it opens.
 */
#include "payroll/calculo/historico_nomina.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/core/importes.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/historico_conceptos.h"
#include "payroll/calculo/periodo_nomina.h"
#include "platform/dao/transaction.h"
#include "store/schema/campos.h"
#include "store/schema/historico_pago.h"

namespace rendak {
namespace {

using general::ConvierteNumero;

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;

// Rows of the concept matrix whose column 19 goes into the history: the advances into the record,
// the complementary hours into line "09".
constexpr int ConceptoAnticipos = 151;
constexpr int ConceptoHorasComplementarias = 175;

// Hours of a line: the daily part-time hours times its days, rounded to whole hours; empty without hours.
QString horas(const DatosNomina& datos, double dias) {
    // With 4 daily hours, a line of 30 days shows 120 hours.
    const double diarias = ConvierteNumero(datos.HorasParcial);
    if (diarias == 0) return QString();
    return general::FormateaImporte(3, diarias * dias, QStringLiteral("100 N"));
}

// Zero or negative days leave the field empty instead of writing a "0".
QString diasTexto(double dias) {
    return dias > 0 ? TextoDias(dias) : QString();
}

rt::Variant fecha(const QString& texto) {
    // Only an empty text becomes Null; a text that names no calendar day still goes through
    // FechaDeTexto and gets the date that function returns for it.
    if (texto.isEmpty()) return rt::Variant(rt::Null);
    return rt::Variant(FechaDeTexto(texto));
}

// Builds the lines as the contribution document lists them, numbered in that order: one pending line whose
// values carry over from one line to the next unless a step sets them.
class Lineas {
public:
    // The three arguments are kept as references, so they must outlive the object; LineasTC uses
    // it as a temporary within one expression.
    Lineas(const HistoriaNomina& historia, const ValoresNomina& valores, const ResultadoCoste& coste)
        : h_(historia), v_(valores), coste_(coste) {}

    // The order of the steps fixes the line numbers, and it also decides which values carry over,
    // because each step starts from what the one before left in pendiente_.
    std::vector<LineaTC> construye() {
        const DatosNomina& d = v_.datos;
        const BasesNomina& b = v_.bases;
        const double comunes = ConvierteNumero(b.BaseComunes);
        const double sinIT = ConvierteNumero(b.BaseProfesionalesSinIT);
        // This tests for text, not for a nonzero amount: a base written as zero still counts as
        // sick leave.
        const bool conIT = !v_.basesIT.BaseITProfesionalesAcum.isEmpty();

        if (comunes != 0) {
            // With both bases at 1500 and no sick leave, one "00" line at the worker's heading
            // covers both. With 1500 and 1600, a "01" line without heading carries the 1500 and
            // the "02" line below carries the 1600.
            const bool unica = sinIT == comunes && !conIT;
            base(unica ? d.Epigrafe : QString(), v_.periodo.DiasCotizacion, unica ? "00" : "01",
                 b.BaseComunes, d.ClavePluriempleo, d.NumeroContrato, horas(d, v_.periodo.DiasCotizacion));
            grupoPrincipal();
        }
        // When the common base is zero the professional base differs from it, so this line is
        // written alone, without a main line before it.
        if ((conIT || sinIT != comunes) && sinIT != 0) {
            base(d.Epigrafe, v_.periodo.DiasEfectivos, "02", b.BaseProfesionalesSinIT, {}, {},
                 horas(d, v_.periodo.DiasEfectivos));
            // The rebate of the main group may still be in the pending line, and would be listed
            // again here if it were not cleared.
            sinCompensacion();
            escribe();
        }
        periodosIT();

        if (ConvierteNumero(h_.complementarias) != 0) {
            // The days field of this line takes HorasComplementarias, and its hours are those the
            // last base() call left, even when that call was for a sick-leave period that wrote no
            // line.
            base({}, ConvierteNumero(d.HorasComplementarias), "09", h_.complementarias, {}, {},
                 pendiente_.Horas);
            sinCompensacion();
            escribe();
        }
        for (const auto& [cuota, clave] :
             {std::pair{&v_.cuotas.HorasHE, "10"}, {&v_.cuotas.HorasHNE, "11"}}) {
            // A negative overtime base is skipped like a zero one, while the complementary hours
            // above are skipped only at zero.
            if (ConvierteNumero(cuota->Base) <= 0) continue;
            base({}, 0, clave, cuota->Base, {}, {}, pendiente_.Horas);
            sinCompensacion();
            escribe();
        }
        return lineas_;
    }

private:
    // Sets the base half of the pending line and leaves the compensation half alone. An argument
    // may be a field of pendiente_ itself: it is then assigned to itself and keeps its value.
    void base(const QString& epigrafe, double dias, const char* clave, const QString& importe,
              const QString& situacion, const QString& contrato, const QString& horasLinea) {
        pendiente_.Epigrafe = epigrafe;
        pendiente_.Dias = diasTexto(dias);
        pendiente_.Clave = QString::fromLatin1(clave);
        pendiente_.Importe = importe;
        pendiente_.SituacionEspecial = situacion;
        pendiente_.Contrato = contrato;
        pendiente_.Horas = horasLinea;
    }

    // Sets the other half, the compensation with its date, without touching the base fields.
    void compensacion(double dias, const QString& clave, const QString& importe, const rt::Variant& dia) {
        pendiente_.DiasCompensacion = diasTexto(dias);
        pendiente_.ClaveCompensacion = clave;
        pendiente_.ImporteCompensacion = importe;
        pendiente_.Fecha = dia;
    }
    void sinCompensacion() { compensacion(0, "", {}, rt::Variant(rt::Null)); }

    // Stores a copy, so the pending line keeps its values for the next step.
    void escribe() { lineas_.push_back(pendiente_); }

    // The main line with the contract's rebate and the training rebates: the first of them goes on the
    // main line itself, each further one on a line of its own with no base.
    void grupoPrincipal() {
        const DatosNomina& d = v_.datos;
        const rt::Variant inicio = fecha(d.FechaIBonificacion);
        sinCompensacion();
        bool escrita = false;
        // Once the main line is out, later lines of the group keep its special situation and
        // contract but drop the base, days and hours, so that the base is not listed twice. Before
        // that it does nothing, and the first rebate still lands on the main line.
        const auto vaciaBase = [&] {
            if (!escrita) return;
            base({}, 0, "", {}, pendiente_.SituacionEspecial, pendiente_.Contrato, {});
        };
        if (ConvierteNumero(coste_.Bonificaciones) != 0) {
            compensacion(0, QLatin1String(coste_.Reduce ? "06" : "07"), coste_.Bonificaciones, inicio);
            escribe();
            escrita = true;
        }
        // With a contract rebate of 100, BonificacionFP at 0 and BonificacionFD at 20, the main
        // line carries the 100 and a second line without base carries the 20 under "11".
        for (const auto& [importe, clave] :
             {std::pair{&coste_.BonificacionFP, "10"}, {&coste_.BonificacionFD, "11"}}) {
            // This runs before the amount is tested, so after a written rebate the pending line
            // ends without base or hours even when no further line follows.
            vaciaBase();
            if (ConvierteNumero(*importe) == 0) continue;
            compensacion(0, QLatin1String(clave), *importe, inicio);
            escribe();
            escrita = true;
        }
        // Without a rebate the main line is still due, so a nonzero common base gives at least one
        // line.
        if (!escrita) {
            sinCompensacion();
            escribe();
        }
    }

    // One line per period that carries a compensation; the month's maternity reduction goes with the first
    // maternity period only, so that it is deducted once however many periods the month holds.
    void periodosIT() {
        bool maternidad = false;
        for (const PeriodoITHistorico& p : h_.periodosIT) {
            // The hours come from the payslip's effective days, not from the days of the period.
            base(QStringLiteral("126"), p.diasCotizacion, "02", p.base, {}, {},
                 horas(v_.datos, v_.periodo.DiasEfectivos));
            // A period without a compensation key adds no line, though its base values stay in the
            // pending line.
            if (p.clave.isEmpty()) continue;
            QString importe = p.importe;
            // The period's own amount is replaced here. With two maternity periods and a reduction
            // of 50, the first line shows 50 and the second an empty amount.
            if (p.clave == QLatin1String("02")) {
                importe = maternidad ? QString() : coste_.ReducMaternidad;
                maternidad = true;
            }
            compensacion(p.diasPrestacion, p.clave, importe, fecha(p.fecha));
            escribe();
        }
    }

    const HistoriaNomina& h_;
    const ValoresNomina& v_;
    const ResultadoCoste& coste_;
    LineaTC pendiente_;
    std::vector<LineaTC> lineas_;
};

ResultadoCoste costeEmpresa(const store::Sesion& sesion, const HistoriaNomina& historia,
                            const ValoresNomina& v) {
    ResultadoCoste coste;
    // A self-employed worker or an extra pay gets the untouched default result, which the record
    // and the lines then read like any other.
    if (v.datos.Autonomo || !historia.conCoste) return coste;
    const DatosNomina& d = v.datos;
    // The cost reads the contract type's row and the rate table's first row where they stand.
    dao::Recordset& contratos = sesion.tablaAbierta(ranuras::Contratos);
    // No index is set here: the table must already be on one that takes contract number and type,
    // in that order.
    if (TieneFilas(contratos)) contratos.Seek(QStringLiteral("="), d.NumeroContrato, d.TipoContrato);
    if (v.devengos.Topes.ExisteCotizacion)
        sesion.tablaAbierta(static_cast<ranuras::Ranura>(historia.NtablaCot)).MoveFirst();
    DatosCoste datos;
    // The professional base is passed in parts, outside sick leave and accumulated over its
    // periods, and BaseProfesionales goes in as well through BaseATEP.
    datos.BaseEpiNor = v.bases.BaseProfesionalesSinIT;
    datos.Base126 = v.basesIT.BaseITProfesionalesAcum;
    datos.BaseMatCC = v.basesIT.BaseMaternidadComunes;
    datos.BaseMatATEP = v.basesIT.BaseMaternidadProfesionales;
    datos.Epigrafe = d.Epigrafe;
    datos.TipoDesempleo = d.TipoDesempleo;
    datos.FechaIBonificacion = d.FechaIBonificacion;
    datos.FechaFBonificacion = d.FechaFBonificacion;
    datos.BaseCC = v.bases.BaseComunes;
    datos.BaseATEP = v.bases.BaseProfesionales;
    datos.BaseHE = v.cuotas.HorasHE.Base;
    datos.BaseHNE = v.cuotas.HorasHNE.Base;
    datos.HorasFormacionD = d.HorasFormacionD;
    datos.HorasFormacionP = d.HorasFormacionP;
    datos.NtablaCot = historia.NtablaCot;
    datos.ExisteCotizacion = v.devengos.Topes.ExisteCotizacion;
    CalculaCosteEmpresa(sesion, datos, historia.reglas, coste);
    return coste;
}

// The sum of the deduction lines 186 to 191, rounded after each addition; empty when below 0.
QString otrasDeducciones(const EstadoCalculo& estado) {
    // The running sum is kept as text so that each step starts from the rounded amount; rounding
    // once at the end could give another total. A sum of exactly 0 is kept.
    QString suma;
    for (int concepto = 186; concepto <= 191; ++concepto)
        suma = estado.importe(ConvierteNumero(suma) +
                              EstadoCalculo::leeImporte(estado.MatrizConceptos(concepto, 19)));
    return ConvierteNumero(suma) >= 0 ? suma : QString();
}

void grabaRegistro(dao::Recordset& tabla, const HistoriaNomina& historia, const ValoresNomina& v,
                   const ResultadoCoste& coste) {
    const DatosNomina& d = v.datos;
    const LiquidoNomina& l = v.liquido;
    tabla.AddNew();
    for (int campo = h::campo0; campo <= h::campo3; ++campo) tabla.setValue(campo, historia.clave[campo]);
    // Values are paired with their fields and written in one pass between AddNew and Update.
    // BaseEspecie goes into two fields, and five fields are written as empty text.
    const std::pair<int, QString> campos[] = {
        {h::campo4, d.TipoIdentificacion},
        {h::campo5, d.NifTrabajador},
        {h::campo6, d.TipoContratoIRPF},
        {h::campo7, l.BaseIRPF},
        {h::campo8, l.RetencionIRPF},
        {h::campo9, l.BaseEspecie},
        {h::campo10, l.RetencionEspecie},
        {h::campo11, QString()},
        {h::campo12, l.PorcentajeIRPF},
        {h::campo13, historia.anio},
        {h::campo14, historia.mes},
        {h::campo15, d.GrupoTarifa},
        {h::campo16, v.devengos.ProrrataPagasDias},
        {h::campo17, v.devengos.ProrrataPagas},
        {h::campo18, v.cuotas.TotalCuotasTrabajador},
        {h::campo19, coste.CosteSS},
        {h::campo20, l.BaseEspecie},
        {h::campo21, historia.anticipos},
        {h::campo22, historia.otrasDeducciones},
        {h::campo23, v.bases.TotalDevengado},
        {h::campo24, l.Liquido},
        {h::campo25, QString()},
        {h::campo26, QString()},
        {h::campo27, QString()},
        {h::campo28, QString()},
        {h::campo29, historia.moneda},
    };
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

void grabaLineas(dao::Recordset& tabla, const HistoriaNomina& historia, const DatosNomina& d,
                 const std::vector<LineaTC>& lineas) {
    // Numbers restart at "01" for each payslip and are padded to two digits, so they sort in line
    // order as text up to "99".
    int numeroLinea = 0;
    for (const LineaTC& l : lineas) {
        tabla.AddNew();
        for (int campo = tc::campo0; campo <= tc::campo3; ++campo)
            tabla.setValue(campo, historia.clave[campo]);
        const std::pair<int, QString> campos[] = {
            {tc::campo4, d.CuentaCotizacionDigitos},
            {tc::campo5, d.ConvenioTrabajador},
            {tc::campo6, d.AfiliacionDigitos},
            {tc::campo7, QString::number(++numeroLinea).rightJustified(2, u'0')},
            {tc::campo8, l.Epigrafe},
            {tc::campo9, l.Dias},
            {tc::campo10, l.Clave},
            {tc::campo11, l.Importe},
            {tc::campo12, l.SituacionEspecial},
            {tc::campo13, l.Contrato},
            {tc::campo14, l.DiasCompensacion},
            {tc::campo15, l.ClaveCompensacion},
            {tc::campo16, l.ImporteCompensacion},
            {tc::campo18, l.Horas},
            {tc::campo19, historia.moneda},
        };
        for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
        // The date is written apart from the text fields because it may be Null, which a QString
        // in the array could not carry.
        tabla.setValue(tc::campo17, l.Fecha);
        tabla.Update();
    }
}

// The sick-leave periods of the incident matrix: kinds "1" to "5" compared as text, as the document's kinds
// are ("11" and "12" fall between them too). Illness and accident carry their benefit; the complement kinds
// "4" and "5" do when their concept (180, 181) is paid; maternity its reduction.
std::vector<PeriodoITHistorico> periodosIT(const EstadoCalculo& estado) {
    const auto& m = estado.MatrizIncidencias;
    std::vector<PeriodoITHistorico> periodos;
    for (int fila = 1; fila <= 10; ++fila) {
        const QString tipo = m(fila, 1).toString();
        // An empty type sorts before "1" and "51" after "5", so both are skipped; "11" passes but
        // matches no kind below and keeps an empty key.
        if (tipo < QLatin1String("1") || tipo > QLatin1String("5")) continue;
        QString clave;
        if (tipo == QLatin1String("1") ||
            (tipo == QLatin1String("4") && EstadoCalculo::leeImporte(estado.MatrizConceptos(180, 19)) != 0))
            clave = QStringLiteral("01");
        else if (tipo == QLatin1String("2"))
            clave = QStringLiteral("02");
        else if (tipo == QLatin1String("3") ||
                 (tipo == QLatin1String("5") &&
                  EstadoCalculo::leeImporte(estado.MatrizConceptos(181, 19)) != 0))
            clave = QStringLiteral("03");
        // The values follow the member order of PeriodoITHistorico: contribution days from column
        // 12, base from 11, benefit days from 3, amount from 8 and first day from 6.
        periodos.push_back({clave, LeeDias(m(fila, 12)), m(fila, 11).toString(), LeeDias(m(fila, 3)),
                            m(fila, 8).toString(), m(fila, 6).toString()});
    }
    return periodos;
}

} // namespace

HistoriaNomina HistoriaCalculo(const EstadoCalculo& estado) {
    HistoriaNomina h;
    h.clave = ClaveNomina(estado);
    h.conceptos = LineasConceptos(estado);
    h.moneda = estado.IndicadorEurosCalculo.text();
    // Arrears are recorded against the month of the agreement they apply.
    const bool propio = !EsAtrasos(estado);
    // The key keeps the month of the run, so for arrears the two can differ: a May run applying a
    // February agreement is keyed under May and records February.
    h.anio = general::AnioConSiglo(propio ? estado.AnioCalculo.text() : estado.AnioConvenioRef.text());
    h.mes = propio ? estado.MesCalculo.text() : estado.MesConvenioRef.text();
    const QString anticipos = estado.MatrizConceptos(ConceptoAnticipos, 19).toString();
    // Zero or negative advances are stored as an empty text.
    h.anticipos = ConvierteNumero(anticipos) > 0 ? anticipos : QString();
    h.otrasDeducciones = otrasDeducciones(estado);
    h.complementarias = estado.MatrizConceptos(ConceptoHorasComplementarias, 19).toString();
    h.periodosIT = periodosIT(estado);
    h.conCoste = !EsPagaExtra(estado);
    h.reglas = ReglasCosteCalculo(estado);
    h.NtablaCot = estado.NtablaCot;
    return h;
}

std::vector<LineaTC> LineasTC(const HistoriaNomina& historia, const ValoresNomina& valores,
                              const ResultadoCoste& coste) {
    // No lines are made for a self-employed worker, whatever bases the values hold.
    if (valores.datos.Autonomo) return {};
    return Lineas(historia, valores, coste).construye();
}

std::vector<LineaTC> LineasTC(const EstadoCalculo& estado, const ValoresNomina& valores,
                              const ResultadoCoste& coste) {
    return LineasTC(HistoriaCalculo(estado), valores, coste);
}

void HistoricoNomina::abre(const store::Sesion& sesion, const QString& empresa, const QString& anio) {
    const QString ruta = RutaAnioEmpresa(sesion, empresa, anio);
    // The same path with a database already open keeps the tables as they are, which spares
    // reopening them for each payslip.
    if (ruta == ruta_ && base_) return;
    // The path is cleared first and set again last. If an opening fails midway, the next call
    // finds no matching path and opens everything anew instead of using a half-open set.
    ruta_.clear();
    base_ = dao::DBEngine::OpenDatabase(ruta);
    conceptos_ = base_->OpenRecordset(QStringLiteral("HistoricoCon"), dao::dbOpenTable);
    historico_ = base_->OpenRecordset(QStringLiteral("Historico"), dao::dbOpenTable);
    // PorcentajeRetencion and Guardada seek by the four key fields and rely on this index.
    historico_->setIndex(QStringLiteral("ICampo0_1_2_3"));
    lineas_ = base_->OpenRecordset(QStringLiteral("HistoricoTc"), dao::dbOpenTable);
    ruta_ = ruta;
}

void HistoricoNomina::abre(const store::Sesion& sesion, const EstadoCalculo& estado) {
    abre(sesion, estado.EmpresaCalculo.text(), estado.AnioCalculo.text());
}

QString HistoricoNomina::PorcentajeRetencion(const EstadoCalculo& estado) {
    // The kind is fixed to "1 " instead of taken from the run, so an extra pay or arrears finds
    // the percentage of the normal payslip.
    historico_->Seek(QStringLiteral("="), QStringLiteral("1 "), estado.MesCalculo.text(),
                     estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text());
    if (!historico_->NoMatch()) {
        const QString guardado = general::QuitaNulo(historico_->value(h::campo12));
        // A stored row with an empty percentage does not count, and the situation's value is used.
        if (!guardado.isEmpty()) return guardado;
    }
    return estado.VariablesFormula(7, 1).toString();
}

bool HistoricoNomina::Guardada(const std::vector<rt::Variant>& clave) {
    // The search moves the current row of the shared Historico table.
    historico_->Seek(QStringLiteral("="), clave);
    return !historico_->NoMatch();
}

void HistoricoNomina::Graba(const store::Sesion& sesion, const HistoriaNomina& historia,
                            const ValoresNomina& valores) {
    dao::inTransaction([&] {
        GuardaHistoricoConceptos(*base_, *conceptos_, historia.clave, historia.conceptos, historia.moneda);
        schema::BorraClaveHistorico(*base_, QStringLiteral("Historico"), historia.clave);
        // The cost has to be ready before the record, which stores it, and the same result then
        // feeds the lines.
        const ResultadoCoste coste = costeEmpresa(sesion, historia, valores);
        grabaRegistro(*historico_, historia, valores, coste);
        // The old lines are deleted even when no new ones follow, so a worker who is now
        // self-employed keeps none from an earlier calculation.
        schema::BorraClaveHistorico(*base_, QStringLiteral("HistoricoTc"), historia.clave);
        grabaLineas(*lineas_, historia, valores.datos, LineasTC(historia, valores, coste));
    });
}

void HistoricoNomina::Graba(const store::Sesion& sesion, const EstadoCalculo& estado,
                            const ValoresNomina& valores) {
    Graba(sesion, HistoriaCalculo(estado), valores);
}

void HistoricoNomina::Borra(const std::vector<rt::Variant>& clave) {
    schema::BorraHistoricoPago(*base_, clave);
}

void HistoricoNomina::Borra(const EstadoCalculo& estado) {
    Borra(ClaveNomina(estado));
}

} // namespace rendak
