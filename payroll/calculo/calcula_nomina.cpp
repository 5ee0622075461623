#include "payroll/calculo/calcula_nomina.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_cotizacion.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/bases_periodos_it.h"
#include "payroll/calculo/calcula_conceptos.h"
#include "payroll/calculo/cuotas_trabajador.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/historico_conceptos.h"
#include "payroll/calculo/historico_nomina.h"
#include "payroll/calculo/liquido_nomina.h"
#include "payroll/calculo/pagas_extra.h"
#include "payroll/calculo/periodo_nomina.h"
#include "payroll/calculo/presenta_nomina.h"
#include "payroll/calculo/transfiere_conceptos_mes.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

using general::TextoCampo;

namespace sel = campos::Listados;

constexpr int ModoTodasLasTablas = 0;
// Payslips committed together: each one's history is written whole or not at all inside the group, and a
// group costs one write to disk instead of one per payslip.
constexpr int NominasPorGrupo = 64;
constexpr int ModoAnioEmpresa = 2;

bool vacia(dao::Recordset* tabla) {
    return !tabla || (tabla->Bof() && tabla->Eof());
}

// The lines a message gives at the most; the rest are counted.
constexpr int LineasAviso = 10;
const QString TraspasoConvenio = QStringLiteral("Convenio › Traspaso de Convenio");

// Whether an error of the calculation comes of a worker's data rather than of the files: an invalid call, an
// overflow, a division by zero, a mismatched type, a Null.
bool ErrorDeDatos(int numero) {
    return numero == 5 || numero == 6 || numero == 11 || numero == 13 || numero == 94;
}

QString mesAnio(const QString& mes, const QString& anio) {
    return mes + u'/' + anio;
}

// The month before the payroll month, which the carry-over of the agreement copies from.
QString mesAnterior(const EstadoCalculo& estado) {
    const int mes = int(general::ConvierteNumero(estado.MesCalculo.text()));
    const int anio = int(general::ConvierteNumero(estado.AnioCalculo.text()));
    const auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return mes == 1 ? mesAnio(QStringLiteral("12"), dos((anio + 99) % 100))
                    : mesAnio(dos(mes - 1), dos(anio));
}

} // namespace

void TomaClaveSeleccion(EstadoCalculo& estado, dao::Recordset& seleccion) {
    estado.TrabajadorCalculo = TextoCampo(seleccion, sel::campo0);
    estado.SituacionCalculo = TextoCampo(seleccion, sel::campo1);
    estado.AnioCalculo = TextoCampo(seleccion, sel::campo2);
    estado.MesCalculo = TextoCampo(seleccion, sel::campo3);
    estado.EmpresaCalculo = TextoCampo(seleccion, sel::campo4);
}

CalculoNominas::CalculoNominas(store::Sesion& sesion, EstadoCalculo& estado, DialogoCalculo& dialogo)
    : sesion_(sesion), estado_(estado), dialogo_(dialogo), apertura_(sesion) {}

void CalculoNominas::CalculaSeleccion(dao::Recordset* consultaTrabajadores) {
    sinCalcular_.clear();
    adelantadas_.clear();
    dao::Recordset* seleccion = estado_.SeleccionCalculo.get();
    if ((vacia(consultaTrabajadores) && dialogo_.RangoTrabajadores()) || vacia(seleccion)) return;
    mantenidas_ = EsPagaExtra(estado_) ? pagasMantenidas(*seleccion) : std::set<QStringList>{};
    seleccion->MoveFirst();
    dao::Workspace& espacio = dao::DBEngine::Workspaces(0);
    espacio.BeginTrans();
    try {
        for (int enGrupo = 1; !seleccion->Eof(); ++enGrupo) {
            TomaClaveSeleccion(estado_, *seleccion);
            // A group writes the file of one company and year: their tables are opened between groups, as
            // the opening may write in the company's other files (a stored query they lack).
            if (!tablasAbiertas()) {
                espacio.CommitTrans();
                try {
                    abreTablas();
                } catch (...) {
                    // The group the failure ends is the empty one begun here.
                    espacio.BeginTrans();
                    throw;
                }
                espacio.BeginTrans();
            }
            if (mantenidas_.count(claveSeleccion(*seleccion)))
                sinCalcular_.push_back({estado_.EmpresaCalculo.text(), estado_.TrabajadorCalculo.text(),
                                        estado_.SituacionCalculo.text(), estado_.AnioCalculo.text(),
                                        estado_.MesCalculo.text(), pagaGuardada(*seleccion) +
                                                                       QStringLiteral(": se mantiene la guardada.")});
            else
                calculaOSeSalta();
            if (enGrupo % NominasPorGrupo == 0) {
                espacio.CommitTrans();
                espacio.BeginTrans();
            }
            // The calculation may have moved the selection on, to its last row at the most.
            if (!seleccion->Eof()) seleccion->MoveNext();
        }
        espacio.CommitTrans();
        QStringList fin;
        if (!sinCalcular_.empty()) fin << AvisoSinCalcular(sinCalcular_);
        if (!adelantadas_.isEmpty()) fin << AvisoDiasAdelantados(adelantadas_);
        if (!fin.isEmpty()) dialogo_.Aviso(fin.join(QStringLiteral("\n\n")));
    } catch (...) {
        // The failing payslip's own writes are undone already; those of the payslips before it stay, unless
        // their commit fails too (a full disk undoes the whole group): then the group is undone and the
        // failure of its commit is the one shown.
        try {
            espacio.CommitTrans();
        } catch (const rt::Error&) {
            espacio.Rollback();
            throw;
        }
        throw;
    }
}

void CalculoNominas::calculaOSeSalta() {
    try {
        CalculaNomina(Historia::Graba);
    } catch (const rt::Error& error) {
        // What a worker's data make of a calculation (an overflow, a division by zero, a value of no kind the
        // step takes) ends his payslip, whose own writes are undone, and not the run.
        if (!ErrorDeDatos(error.number())) throw;
        sinNomina(
            Historia::Graba,
            QStringLiteral("no se ha podido calcular: %1 %2.").arg(error.number()).arg(error.description()));
    }
}

void CalculoNominas::CalculaNomina(Historia historia) {
    estado_.empiezaNomina();
    valores_ = ValoresNomina();
    // Tables that do not open end the run with their error, as any error of the engine does.
    abreTablas();

    ValoresNomina& v = valores_;
    LeeDatosNomina(sesion_, estado_, v.datos);
    if (const auto& mal = v.datos.cifraNoValida) {
        sinNomina(historia, QStringLiteral("tiene «%1» en «%2», que no es una cifra de esa casilla: "
                                           "Trabajadores › Situación.")
                                .arg(mal->second, mal->first));
        return;
    }
    FijaPeriodoNomina(estado_, v.datos, v.periodo);
    CuentaDiasNomina(sesion_, estado_, v.datos, v.periodo);
    if (!hayConceptos(historia)) return;

    CalculaConceptos(sesion_, estado_, v.datos.DiasParcial, v.datos.PorcentajeSalario);
    CalculaDevengos(sesion_, estado_, v.datos, v.periodo, v.devengos);
    CalculaBasesPeriodosIT(estado_, v.datos, v.periodo, v.devengos, v.basesIT);
    CalculaBasesCotizacion(estado_, v.datos, v.periodo, v.devengos, v.basesIT, v.bases);
    CalculaCuotasTrabajador(sesion_, estado_, v.datos, v);

    // The payslip's history, and the withholding stored with the month's normal payslip, live in its own
    // year's database, also when arrears take their agreement from another year.
    historico_.abre(sesion_, estado_);
    CalculaLiquido(estado_, historico_.PorcentajeRetencion(estado_), v);

    const bool atrasosGlobales = EsAtrasos(estado_) && estado_.ModoAtrasos.text() == QLatin1String("2");
    if (!atrasosGlobales) PresentaNomina(sesion_, estado_, v, dialogo_);
    RestableceBases(estado_, v.bases);
    if (historia == Historia::SoloPresenta) return;

    if (general::ConvierteNumero(v.liquido.Liquido) > 0 || v.basesIT.HayMaternidad) {
        historico_.Graba(sesion_, estado_, v);
        if (v.devengos.DiasPagaAdelantados != 0)
            adelantadas_ << QStringLiteral("%1: %2 días de %3.")
                                .arg(trabajador(), TextoDias(v.devengos.DiasPagaAdelantados),
                                     mesAnio(estado_.MesCalculo.text(), estado_.AnioCalculo.text()));
        return;
    }
    historico_.Borra(estado_);
    const QString mes = mesAnio(estado_.MesCalculo.text(), estado_.AnioCalculo.text());
    // Arrears of nothing are months the reference agreement pays as they were paid. A zero amount is
    // written blank.
    const QString liquido = v.liquido.Liquido.trimmed();
    if (EsAtrasos(estado_) && general::ConvierteNumero(liquido) == 0)
        sinNomina(historia, QStringLiteral("no tiene diferencia que pagar en el mes %1.").arg(mes), true);
    else
        sinNomina(historia,
                  QStringLiteral("líquido no positivo en el mes %1: %2.")
                      .arg(mes, liquido.isEmpty() ? QStringLiteral("0") : liquido),
                  true);
}

bool CalculoNominas::tablasAbiertas() const {
    return estado_.EmpresaCalculo.text() + estado_.AnioCalculo.text() == abiertas_;
}

// Every payslip works on the tables of its company and year; they are opened again only when the slots may
// hold others, as reopening them takes longer than the rest of a payslip.
void CalculoNominas::abreTablas() {
    if (tablasAbiertas()) return;
    abiertas_.clear();
    apertura_.AbreTablasEmpresa(ModoTodasLasTablas, estado_.EmpresaCalculo.text(),
                                estado_.AnioCalculo.text());
    abiertas_ = estado_.EmpresaCalculo.text() + estado_.AnioCalculo.text();
}

bool CalculoNominas::hayConceptos(Historia historia) {
    if (!lineasDelMes(historia)) return false;
    // An extra pay is the pay due in the month: without one there is nothing to pay.
    if (EsPagaExtra(estado_) && !HayPagaEnElMes(sesion_, estado_)) {
        sinNomina(historia,
                  QStringLiteral("no tiene paga extra en el mes %1: Convenio › Convenio del Trabajador.")
                      .arg(mesAnio(estado_.MesCalculo.text(), estado_.AnioCalculo.text())));
        return false;
    }
    return true;
}

bool CalculoNominas::lineasDelMes(Historia historia) {
    if (!EsAtrasos(estado_)) {
        if (TransfiereConceptosMes(sesion_, estado_)) return true;
        sinNomina(historia,
                  QStringLiteral("no tiene conceptos en el mes %1 ni en el %2, de donde se traspasan: %3.")
                      .arg(mesAnio(estado_.MesCalculo.text(), estado_.AnioCalculo.text()),
                           mesAnterior(estado_), TraspasoConvenio));
        return false;
    }

    const QString empresa = estado_.EmpresaCalculo.text();
    const QString anioReferencia = estado_.AnioConvenioRef.text();
    if (!ExisteBaseDatos(RutaAnioEmpresa(sesion_, empresa, anioReferencia))) {
        dialogo_.Aviso(QStringLiteral("No existen conceptos para ese año de convenio"));
        if (estado_.SeleccionCalculo) estado_.SeleccionCalculo->MoveLast();
        return false;
    }
    // The reference year's agreement tables take the company-year slots for the rest of the payslip.
    abiertas_.clear();
    apertura_.AbreTablasEmpresa(ModoAnioEmpresa, empresa, anioReferencia);
    dao::Recordset& conceptos = sesion_.tablaAbierta(ranuras::ConTrabajadorConceptos);
    if (TieneFilas(conceptos)) {
        conceptos.Seek(QStringLiteral("="), estado_.MesConvenioRef.text(), estado_.TrabajadorCalculo.text(),
                       estado_.SituacionCalculo.text());
        if (!conceptos.NoMatch()) return true;
    }
    saltaTrabajador(historia,
                    QStringLiteral("no tiene conceptos en el mes %1 del convenio de referencia: %2.")
                        .arg(mesAnio(estado_.MesConvenioRef.text(), anioReferencia), TraspasoConvenio));
    return false;
}

QString CalculoNominas::trabajador() const {
    return QStringLiteral("%1 %2 (situación %3)")
        .arg(estado_.TrabajadorCalculo.text(), valores_.datos.NombreTrabajador.trimmed(),
             estado_.SituacionCalculo.text());
}

void CalculoNominas::sinNomina(Historia historia, const QString& motivo, bool calculada) {
    if (historia != Historia::Graba) return;
    sinCalcular_.push_back({estado_.EmpresaCalculo.text(), estado_.TrabajadorCalculo.text(),
                            estado_.SituacionCalculo.text(), estado_.AnioCalculo.text(),
                            estado_.MesCalculo.text(), trabajador() + u' ' + motivo, calculada});
}

std::set<QStringList> CalculoNominas::pagasMantenidas(dao::Recordset& seleccion) {
    std::set<QStringList> guardadas;
    QStringList nombradas;
    HistoricoNomina historico;
    for (seleccion.MoveFirst(); !seleccion.Eof(); seleccion.MoveNext()) {
        const QString empresa = TextoCampo(seleccion, sel::campo4);
        const QString anio = TextoCampo(seleccion, sel::campo2);
        if (!ExisteBaseDatos(RutaAnioEmpresa(sesion_, empresa, anio))) continue;
        historico.abre(sesion_, empresa, anio);
        if (!historico.Guardada({ClaveHistorico(estado_.TipoCalculo.text()), TextoCampo(seleccion, sel::campo3),
                                 TextoCampo(seleccion, sel::campo0), TextoCampo(seleccion, sel::campo1)}))
            continue;
        guardadas.insert(claveSeleccion(seleccion));
        if (nombradas.size() < LineasAviso) nombradas << pagaGuardada(seleccion) + u'.';
    }
    if (guardadas.empty()) return {};
    if (qsizetype(guardadas.size()) > nombradas.size())
        nombradas << QStringLiteral("Y %1 más.").arg(qsizetype(guardadas.size()) - nombradas.size());
    const bool sustituye = dialogo_.Pregunta(
        QStringLiteral("Estas pagas extra ya están calculadas y guardadas:\n") + nombradas.join(u'\n') +
            QStringLiteral("\n¿Desea calcularlas de nuevo? Si responde Sí, se sustituirán las guardadas; si "
                           "responde No, se mantienen y se calculan las demás."),
        true);
    return sustituye ? std::set<QStringList>{} : guardadas;
}

QStringList CalculoNominas::claveSeleccion(dao::Recordset& seleccion) {
    QStringList clave;
    for (const int campo : {sel::campo4, sel::campo0, sel::campo1, sel::campo2, sel::campo3})
        clave << TextoCampo(seleccion, campo);
    return clave;
}

QString CalculoNominas::pagaGuardada(dao::Recordset& seleccion) {
    return QStringLiteral("Empresa %1, trabajador %2 (situación %3), mes %4")
        .arg(TextoCampo(seleccion, sel::campo4), TextoCampo(seleccion, sel::campo0),
             TextoCampo(seleccion, sel::campo1),
             mesAnio(TextoCampo(seleccion, sel::campo3), TextoCampo(seleccion, sel::campo2)));
}

// Leaves the selection on the last of the consecutive rows of the run key's worker, so that the run goes
// on with the next worker; each of them is noted as a row without a payslip.
void CalculoNominas::saltaTrabajador(Historia historia, const QString& motivo) {
    sinNomina(historia, motivo);
    dao::Recordset* seleccion = estado_.SeleccionCalculo.get();
    if (vacia(seleccion) || seleccion->Eof()) return;
    const rt::FixedText trabajador = estado_.TrabajadorCalculo;
    const QString linea = sinCalcular_.empty() ? QString() : sinCalcular_.back().motivo;
    for (;;) {
        seleccion->MoveNext();
        if (seleccion->Eof() || rt::FixedText(5, TextoCampo(*seleccion, sel::campo0)) != trabajador) {
            seleccion->MovePrevious();
            return;
        }
        if (historia == Historia::Graba)
            sinCalcular_.push_back({TextoCampo(*seleccion, sel::campo4), TextoCampo(*seleccion, sel::campo0),
                                    TextoCampo(*seleccion, sel::campo1), TextoCampo(*seleccion, sel::campo2),
                                    TextoCampo(*seleccion, sel::campo3), linea});
    }
}

QString AvisoDiasAdelantados(const QStringList& adelantadas) {
    QStringList lineas{
        QStringLiteral("Estas pagas extra cuentan los días de su mes como los contará la nómina "
                       "del mes, que aún no está calculada:")};
    lineas << adelantadas.mid(0, LineasAviso);
    if (adelantadas.size() > LineasAviso)
        lineas << QStringLiteral("Y %1 más.").arg(adelantadas.size() - LineasAviso);
    return lineas.join(u'\n');
}

QString AvisoSinCalcular(const std::vector<NominaSinCalcular>& sinCalcular) {
    QStringList lineas;
    int dichas = 0;
    qsizetype resto = 0;
    for (const bool calculadas : {false, true}) {
        QStringList grupo;
        for (const NominaSinCalcular& n : sinCalcular)
            if (n.calculada == calculadas && !grupo.contains(n.motivo)) grupo << n.motivo;
        if (grupo.isEmpty()) continue;
        lineas << (calculadas ? QStringLiteral("Estas nóminas se han calculado pero no se guardan:")
                              : QStringLiteral("No se han calculado estas nóminas:"));
        for (const QString& linea : grupo)
            if (dichas < LineasAviso) {
                lineas << linea;
                ++dichas;
            } else {
                ++resto;
            }
    }
    if (resto > 0) lineas << QStringLiteral("Y %1 más.").arg(resto);
    return lineas.join(u'\n');
}

} // namespace rendak
