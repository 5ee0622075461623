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

namespace rendak {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;

constexpr int ConceptoAnticipos = 151;
constexpr int ConceptoHorasComplementarias = 175;

double numero(const QString& texto) {
    return general::ConvierteNumero(texto);
}

std::vector<rt::Variant> claveNomina(const EstadoCalculo& estado) {
    return {ClaveHistorico(estado.TipoCalculo.text()), estado.MesCalculo.text(),
            estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()};
}

// Hours of a line: the daily part-time hours times its days, rounded to whole hours; empty without hours.
QString horas(const DatosNomina& datos, double dias) {
    const double diarias = numero(datos.HorasParcial);
    if (diarias == 0) return QString();
    return general::FormateaImporte(3, diarias * dias, QStringLiteral("100 N"));
}

QString diasTexto(double dias) {
    return dias > 0 ? TextoDias(dias) : QString();
}

rt::Variant fecha(const QString& texto) {
    if (texto.isEmpty()) return rt::Variant(rt::Null);
    return rt::Variant(FechaDeTexto(texto));
}

// Builds the lines as the contribution document lists them, numbered in that order: one pending line whose
// values carry over from one line to the next unless a step sets them.
class Lineas {
public:
    Lineas(const EstadoCalculo& estado, const ValoresNomina& valores, const ResultadoCoste& coste)
        : e_(estado), v_(valores), coste_(coste) {}

    std::vector<LineaTC> construye() {
        const DatosNomina& d = v_.datos;
        const BasesNomina& b = v_.bases;
        const double comunes = numero(b.BaseComunes);
        const double sinIT = numero(b.BaseProfesionalesSinIT);
        const bool conIT = !v_.basesIT.BaseITProfesionalesAcum.isEmpty();

        if (comunes != 0) {
            const bool unica = sinIT == comunes && !conIT;
            base(unica ? d.Epigrafe : QString(), v_.periodo.DiasCotizacion, unica ? "00" : "01",
                 b.BaseComunes, d.ClavePluriempleo, d.NumeroContrato, horas(d, v_.periodo.DiasCotizacion));
            grupoPrincipal();
        }
        if ((conIT || sinIT != comunes) && sinIT != 0) {
            base(d.Epigrafe, v_.periodo.DiasEfectivos, "02", b.BaseProfesionalesSinIT, {}, {},
                 horas(d, v_.periodo.DiasEfectivos));
            sinCompensacion();
            escribe();
        }
        periodosIT();

        const QString complementarias = e_.MatrizConceptos(ConceptoHorasComplementarias, 19).toString();
        if (numero(complementarias) != 0) {
            base({}, numero(d.HorasComplementarias), "09", complementarias, {}, {}, pendiente_.Horas);
            sinCompensacion();
            escribe();
        }
        for (const auto& [cuota, clave] :
             {std::pair{&v_.cuotas.HorasHE, "10"}, {&v_.cuotas.HorasHNE, "11"}}) {
            if (numero(cuota->Base) <= 0) continue;
            base({}, 0, clave, cuota->Base, {}, {}, pendiente_.Horas);
            sinCompensacion();
            escribe();
        }
        return lineas_;
    }

private:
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

    void compensacion(double dias, const char* clave, const QString& importe, const rt::Variant& dia) {
        pendiente_.DiasCompensacion = diasTexto(dias);
        pendiente_.ClaveCompensacion = QString::fromLatin1(clave);
        pendiente_.ImporteCompensacion = importe;
        pendiente_.Fecha = dia;
    }
    void sinCompensacion() { compensacion(0, "", {}, rt::Variant(rt::Null)); }

    void escribe() { lineas_.push_back(pendiente_); }
    void escribeSiguiente() { escribe(); }

    // The main line with the contract's rebate and the training rebates: the first of them goes on the
    // main line itself, each further one on a line of its own with no base.
    void grupoPrincipal() {
        const DatosNomina& d = v_.datos;
        const rt::Variant inicio = fecha(d.FechaIBonificacion);
        sinCompensacion();
        bool escrita = false;
        const auto vaciaBase = [&] {
            if (!escrita) return;
            base({}, 0, "", {}, pendiente_.SituacionEspecial, pendiente_.Contrato, {});
        };
        if (numero(coste_.Bonificaciones) != 0) {
            compensacion(0, coste_.Reduce ? "06" : "07", coste_.Bonificaciones, inicio);
            escribe();
            escrita = true;
        }
        for (const auto& [importe, clave] :
             {std::pair{&coste_.BonificacionFP, "10"}, {&coste_.BonificacionFD, "11"}}) {
            vaciaBase();
            if (numero(*importe) == 0) continue;
            compensacion(0, clave, *importe, inicio);
            escribe();
            escrita = true;
        }
        if (!escrita) {
            sinCompensacion();
            escribe();
        }
    }

    void periodosIT() {
        const auto& m = e_.MatrizIncidencias;
        for (int fila = 1; fila <= 10; ++fila) {
            const QString tipo = m(fila, 1).toString();
            // Compared as text, as the document's kinds are: "11" and "12" fall between "1" and "5" too.
            if (tipo < QLatin1String("1") || tipo > QLatin1String("5")) continue;
            base(QStringLiteral("126"), LeeDias(m(fila, 12)), "02", m(fila, 11).toString(), {}, {},
                 horas(v_.datos, v_.periodo.DiasEfectivos));
            const char* clave = nullptr;
            QString importe = m(fila, 8).toString();
            if (tipo == QLatin1String("1") ||
                (tipo == QLatin1String("4") && EstadoCalculo::leeImporte(e_.MatrizConceptos(180, 19)) != 0)) {
                clave = "01";
            } else if (tipo == QLatin1String("2")) {
                clave = "02";
                importe = coste_.ReducMaternidad;
            } else if (tipo == QLatin1String("3") ||
                       (tipo == QLatin1String("5") &&
                        EstadoCalculo::leeImporte(e_.MatrizConceptos(181, 19)) != 0)) {
                clave = "03";
            }
            if (!clave) continue;
            compensacion(LeeDias(m(fila, 3)), clave, importe, fecha(m(fila, 6).toString()));
            escribe();
        }
    }

    const EstadoCalculo& e_;
    const ValoresNomina& v_;
    const ResultadoCoste& coste_;
    LineaTC pendiente_;
    std::vector<LineaTC> lineas_;
};

ResultadoCoste costeEmpresa(const store::Sesion& sesion, const EstadoCalculo& estado,
                            const ValoresNomina& v) {
    ResultadoCoste coste;
    if (v.datos.Autonomo || EsPagaExtra(estado)) return coste;
    const DatosNomina& d = v.datos;
    // The cost reads the contract type's row and the rate table's first row where they stand.
    dao::Recordset& contratos = TablaRanura(sesion, ranuras::Contratos);
    if (TieneFilas(contratos)) contratos.Seek(QStringLiteral("="), d.NumeroContrato, d.TipoContrato);
    if (v.devengos.Topes.ExisteCotizacion)
        TablaRanura(sesion, static_cast<ranuras::Ranura>(estado.NtablaCot)).MoveFirst();
    DatosCoste datos;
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
    datos.HorasFormacionD = d.HorasFormacionD;
    datos.HorasFormacionP = d.HorasFormacionP;
    datos.NtablaCot = estado.NtablaCot;
    datos.ExisteCotizacion = v.devengos.Topes.ExisteCotizacion;
    CalculaCosteEmpresa(sesion, datos, ReglasCosteCalculo(estado), coste);
    return coste;
}

// The sum of the deduction lines 186 to 191, rounded after each addition; empty when below 0.
QString otrasDeducciones(const EstadoCalculo& estado) {
    QString suma;
    for (int concepto = 186; concepto <= 191; ++concepto)
        suma = estado.importe(numero(suma) + EstadoCalculo::leeImporte(estado.MatrizConceptos(concepto, 19)));
    return numero(suma) >= 0 ? suma : QString();
}

void grabaRegistro(dao::Recordset& tabla, const EstadoCalculo& estado, const ValoresNomina& v,
                   const ResultadoCoste& coste) {
    const DatosNomina& d = v.datos;
    const LiquidoNomina& l = v.liquido;
    const bool propio = !EsAtrasos(estado);
    const QString anticipos = estado.MatrizConceptos(ConceptoAnticipos, 19).toString();
    tabla.AddNew();
    const std::pair<int, QString> campos[] = {
        {h::campo0, ClaveHistorico(estado.TipoCalculo.text())},
        {h::campo1, estado.MesCalculo.text()},
        {h::campo2, estado.TrabajadorCalculo.text()},
        {h::campo3, estado.SituacionCalculo.text()},
        {h::campo4, d.TipoIdentificacion},
        {h::campo5, d.NifTrabajador},
        {h::campo6, d.TipoContratoIRPF},
        {h::campo7, l.BaseIRPF},
        {h::campo8, l.RetencionIRPF},
        {h::campo9, l.BaseEspecie},
        {h::campo10, l.RetencionEspecie},
        {h::campo11, QString()},
        {h::campo12, l.PorcentajeIRPF},
        {h::campo13,
         general::AnioConSiglo(propio ? estado.AnioCalculo.text() : estado.AnioConvenioRef.text())},
        {h::campo14, propio ? estado.MesCalculo.text() : estado.MesConvenioRef.text()},
        {h::campo15, d.GrupoTarifa},
        {h::campo16, v.devengos.ProrrataPagasDias},
        {h::campo17, v.devengos.ProrrataPagas},
        {h::campo18, v.cuotas.TotalCuotasTrabajador},
        {h::campo19, coste.CosteSS},
        {h::campo20, l.BaseEspecie},
        {h::campo21, numero(anticipos) > 0 ? anticipos : QString()},
        {h::campo22, otrasDeducciones(estado)},
        {h::campo23, v.bases.TotalDevengado},
        {h::campo24, l.Liquido},
        {h::campo25, QString()},
        {h::campo26, QString()},
        {h::campo27, QString()},
        {h::campo28, QString()},
        {h::campo29, estado.IndicadorEurosCalculo.text()},
    };
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

void grabaLineas(dao::Recordset& tabla, const EstadoCalculo& estado, const DatosNomina& d,
                 const std::vector<LineaTC>& lineas) {
    const std::vector<rt::Variant> clave = claveNomina(estado);
    int numeroLinea = 0;
    for (const LineaTC& l : lineas) {
        tabla.AddNew();
        for (int campo = tc::campo0; campo <= tc::campo3; ++campo) tabla.setValue(campo, clave[campo]);
        const std::pair<int, QString> campos[] = {
            {tc::campo4, d.CuentaCotizacionDigitos},
            {tc::campo5, d.ConvenioTrabajador},
            {tc::campo6, d.AfiliacionDigitos},
            {tc::campo7, QStringLiteral("%1").arg(++numeroLinea, 2, 10, QLatin1Char('0'))},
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
            {tc::campo19, estado.IndicadorEurosCalculo.text()},
        };
        for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
        tabla.setValue(tc::campo17, l.Fecha);
        tabla.Update();
    }
}

} // namespace

std::vector<LineaTC> LineasTC(const EstadoCalculo& estado, const ValoresNomina& valores,
                              const ResultadoCoste& coste) {
    if (valores.datos.Autonomo) return {};
    return Lineas(estado, valores, coste).construye();
}

void HistoricoNomina::abre(const store::Sesion& sesion, const EstadoCalculo& estado) {
    const QString ruta = RutaAnioEmpresa(sesion, estado.EmpresaCalculo.text(), estado.AnioCalculo.text());
    if (ruta == ruta_ && base_) return;
    ruta_.clear();
    base_ = dao::DBEngine::OpenDatabase(ruta);
    historico_ = base_->OpenRecordset(QStringLiteral("Historico"), dao::dbOpenTable);
    historico_->setIndex(QStringLiteral("ICampo0_1_2_3"));
    lineas_ = base_->OpenRecordset(QStringLiteral("HistoricoTc"), dao::dbOpenTable);
    lineas_->setIndex(QStringLiteral("ICampo0_1_2_3_7"));
    ruta_ = ruta;
}

QString HistoricoNomina::PorcentajeRetencion(const EstadoCalculo& estado) {
    historico_->Seek(QStringLiteral("="), QStringLiteral("1 "), estado.MesCalculo.text(),
                     estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text());
    if (!historico_->NoMatch()) {
        const QString guardado = general::QuitaNulo(historico_->value(h::campo12));
        if (!guardado.isEmpty()) return guardado;
    }
    return estado.VariablesFormula(7, 1).toString();
}

void HistoricoNomina::borraRegistro(const EstadoCalculo& estado) {
    historico_->Seek(QStringLiteral("="), claveNomina(estado));
    if (!historico_->NoMatch()) historico_->Delete();
}

void HistoricoNomina::borraLineas(const EstadoCalculo& estado) {
    const std::vector<rt::Variant> clave = claveNomina(estado);
    for (;;) {
        lineas_->Seek(QStringLiteral("="), clave);
        if (lineas_->NoMatch()) return;
        lineas_->Delete();
    }
}

void HistoricoNomina::Graba(const store::Sesion& sesion, const EstadoCalculo& estado,
                            const ValoresNomina& valores) {
    dao::inTransaction([&] {
        GrabaHistoricoConceptos(*base_, estado);
        borraRegistro(estado);
        const ResultadoCoste coste = costeEmpresa(sesion, estado, valores);
        grabaRegistro(*historico_, estado, valores, coste);
        borraLineas(estado);
        grabaLineas(*lineas_, estado, valores.datos, LineasTC(estado, valores, coste));
    });
}

void HistoricoNomina::Borra(const EstadoCalculo& estado) {
    dao::inTransaction([&] {
        BorraHistoricoConceptos(*base_, estado);
        borraRegistro(estado);
        borraLineas(estado);
    });
}

} // namespace rendak
