/*
 * Stores, reads and deletes payslips of the history and their contribution lines. GrabaPago is the
 * way in for a save: it checks the part-time hours, then writes the payslip and, when there is
 * one, its line in a single transaction, passing the payslip's currency on to the line. The
 * account, affiliation and hours are derived from the worker's records rather than typed.
 * LineasPago and BorraLineas work on lines alone, and BorraPago removes a payslip by its key.
 */
#include "company/registros_historico.h"

#include "employees/incidencias/filas_clave.h"
#include "general/core/bas_general.h"
#include "payroll/calculo/cuenta_cotizacion.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/historico_nomina.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/numbers.h"
#include "store/schema/campos.h"
#include "store/session/sesion.h"

#include <array>

namespace firmex {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;
namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;

// The limit itself is accepted: 999 hours pass and 1000 do not.
constexpr int kHorasMaximas = 999;
// The position is the option number, so "1 " is option 0 and "50" is option 4. The blank after a
// single digit is part of the stored code.
constexpr std::array kTipos = {"1 ", "2 ", "4 ", "30", "50"};
constexpr std::array kContratosFormacion = {87, 85, 97, 421};

double valor(const std::optional<QString>& texto) {
    // A missing field counts as zero, and so does text that does not begin with a number.
    return texto ? rt::Val(*texto) : 0;
}

// The situation's field, when the situation looked up is the worker's.
std::optional<QString> deSituacion(const FichasTrabajador& fichas, const QString& trabajador, int campo) {
    // The records may still hold the situation of a worker looked up earlier; his data must not
    // reach this one's row.
    if (fichas.situacion(tv::campo0) != trabajador) return std::nullopt;
    return fichas.situacion(campo);
}

bool esMoneda(const rt::Variant& valor) {
    const QString texto = general::QuitaNulo(valor);
    return texto == QLatin1String("E") || texto == QLatin1String("P");
}

// The payslip row: key, the worker's identification, the boxes, and the currency it keeps or takes. The
// row's currency.
QString GrabaCamposHistorico(dao::Recordset& fila, const FilaHistorico& pago, const FichasTrabajador& fichas,
                             const QString& moneda) {
    for (int campo = h::campo0; campo <= h::campo3; ++campo) fila.setValue(campo, pago[campo]);
    // Each only when the worker's record holds it: a correction never blanks what a run stored.
    if (fichas.trabajador(tf::campo0) == pago[h::campo2]) {
        const QString tipo = fichas.trabajador(tf::campo4).value_or(QString());
        const QString numero = fichas.trabajador(tf::campo5).value_or(QString());
        const QString contrato = fichas.trabajador(tf::campo21).value_or(QString());
        if (rt::Val(tipo) != 0) fila.setValue(h::campo4, tipo);
        // A foreigner's number begins with a letter: any text but blanks and zeros is a number.
        if (!QString(numero).remove(u'0').trimmed().isEmpty()) fila.setValue(h::campo5, numero);
        if (!contrato.isEmpty()) fila.setValue(h::campo6, contrato);
    }
    for (int campo = h::campo7; campo <= h::campo28; ++campo) fila.setValue(campo, pago[campo]);
    // A row stored in "P" stays in "P" even when the session now works in "E". The result is read
    // back from the row, so the contribution line follows the payslip and not the session.
    if (!esMoneda(fila.value(h::campo29))) fila.setValue(h::campo29, moneda);
    return general::QuitaNulo(fila.value(h::campo29));
}

// The contribution line: key, account, agreement, affiliation, the boxes (an empty date keeps the stored
// one), hours and currency.
void VuelcaLineaTc(dao::Recordset& fila, const FilaLineaTc& linea, const FichasTrabajador& fichas,
                   const QString& horas, const QString& monedaPago) {
    const QString trabajador = linea[tc::campo2];
    for (int campo = tc::campo0; campo <= tc::campo3; ++campo) fila.setValue(campo, linea[campo]);
    const std::optional<QString> convenio = deSituacion(fichas, trabajador, tv::campo10);
    // No agreement, or one of zero, is written as a blank and replaces what was stored.
    fila.setValue(tc::campo5, valor(convenio) != 0 ? *convenio : QStringLiteral(" "));
    // Without a complete account the stored one stays. A centre that was not found gives a blank,
    // which is written.
    if (const std::optional<QString> cuenta = CuentaCotizacionLinea(fichas, trabajador))
        fila.setValue(tc::campo4, *cuenta);
    fila.setValue(tc::campo6, AfiliacionLinea(fichas));
    for (int campo = tc::campo7; campo <= tc::campo16; ++campo) fila.setValue(campo, linea[campo]);
    if (!linea[tc::campo17].trimmed().isEmpty())
        fila.setValue(tc::campo17, rt::Variant(rt::CDate(rt::Variant(linea[tc::campo17]))));
    // Written even when empty, so a line that no longer has part-time hours loses its old ones.
    fila.setValue(tc::campo18, horas);
    if (!esMoneda(fila.value(tc::campo19))) fila.setValue(tc::campo19, monedaPago);
}

} // namespace

QString CodigoTipo(int opcion) {
    return opcion >= 0 && opcion < int(kTipos.size()) ? QString::fromLatin1(kTipos[opcion]) : QString();
}

// The codes are compared as text. The exact matches must come first, because "4 " sorts after "30"
// and would otherwise be taken for option 3. After them "35" gives 3, "62" gives 4 and "3 " gives
// -1.
int OpcionDeCodigo(const QString& codigo) {
    for (int opcion = 0; opcion < 3; ++opcion)
        if (codigo == QLatin1String(kTipos[opcion])) return opcion;
    if (codigo >= QLatin1String("50")) return 4;
    if (codigo >= QLatin1String("30")) return 3;
    return -1;
}

bool EsAtrasos(const QString& codigo) {
    const double numero = rt::Val(codigo);
    return numero >= 30 && numero < 50;
}

bool EsAtrasosPagas(const QString& codigo) {
    return rt::Val(codigo) >= 50;
}

// There are three outcomes: a blank when there is no centre, the first complete account, or
// nothing when none is complete. VuelcaLineaTc treats the last as "keep what is stored".
std::optional<QString> CuentaCotizacionLinea(const FichasTrabajador& fichas, const QString& trabajador) {
    if (!fichas.centro(campos::Centros::campo0)) return QStringLiteral(" ");
    const double contrato = valor(deSituacion(fichas, trabajador, tv::campo19));
    const bool formacion = std::find(kContratosFormacion.begin(), kContratosFormacion.end(), contrato) !=
                           kContratosFormacion.end();
    const bool asimilado = valor(deSituacion(fichas, trabajador, tv::campo48)) == 1;
    for (const int primero : rendak::CuentasCentro(formacion, asimilado)) {
        QString cuenta;
        bool completa = true;
        // An account is three consecutive fields of the centre joined together. Parts "28",
        // "1234567" and "03" give "28123456703"; if one of them is zero or missing, the next
        // candidate is tried.
        for (int parte = primero; parte < primero + 3; ++parte) {
            const std::optional<QString> texto = fichas.centro(parte);
            completa = completa && valor(texto) != 0;
            cuenta += texto.value_or(QString());
        }
        if (completa) return cuenta;
    }
    return std::nullopt;
}

// Here one part other than zero is enough, unlike the account, where all three are needed. The
// parts are joined as stored, zeros included.
QString AfiliacionLinea(const FichasTrabajador& fichas) {
    QString afiliacion;
    bool alguna = false;
    for (int parte : {tf::campo6, tf::campo7, tf::campo8}) {
        const std::optional<QString> texto = fichas.trabajador(parte);
        alguna = alguna || valor(texto) != 0;
        afiliacion += texto.value_or(QString());
    }
    return alguna ? afiliacion : QStringLiteral(" ");
}

HorasLinea HorasParcialLinea(const QString& dias, const FichasTrabajador& fichas, const QString& trabajador) {
    const QString diarias = deSituacion(fichas, trabajador, tv::campo39).value_or(QString());
    // No daily hours means that the line carries no part-time hours; this is not an error, and the
    // days are not even looked at.
    if (rt::Val(diarias) == 0) return {};
    if (dias.trimmed().isEmpty()) return {HorasLinea::Estado::SinDias, {}};
    // The hours are read as the payroll run reads them, with a decimal comma.
    const double horas =
        rt::roundHalfEven(general::ConvierteNumero(dias) * general::ConvierteNumero(diarias));
    if (horas > kHorasMaximas) return {HorasLinea::Estado::DemasiadosDias, {}};
    return {HorasLinea::Estado::Horas, rt::CStr(horas)};
}

FilaHistorico FilaHistoricoVacia() {
    // One place more than the highest field number, so the row can be indexed directly by field.
    return FilaHistorico(h::campo29 + 1, QString());
}

FilaLineaTc FilaLineaTcVacia() {
    return FilaLineaTc(tc::campo19 + 1, QString());
}

Grabacion GrabaPago(dao::Recordset& historico, dao::Recordset& lineas, const FilaHistorico& pago,
                    const FilaLineaTc& linea, const FichasTrabajador& fichas, const QString& moneda) {
    const QString tipo = pago[h::campo0];
    // A payslip of type 50 or above, or one whose line number is zero or blank, is saved without a
    // line.
    const bool conLinea = !EsAtrasosPagas(tipo) && rt::Val(linea[tc::campo7]) != 0;
    HorasLinea horas;
    if (conLinea) {
        horas = HorasParcialLinea(linea[tc::campo9], fichas, pago[h::campo2]);
        // The hours are refused before the transaction opens, so neither row has been touched when
        // an error state is returned.
        if (horas.estado == HorasLinea::Estado::SinDias) return Grabacion::SinDias;
        if (horas.estado == HorasLinea::Estado::DemasiadosDias) return Grabacion::DemasiadosDias;
    }
    dao::inTransaction([&] {
        const bool existe =
            obrant::BuscaClaveLibre(historico, QStringLiteral("ICampo0_1_2_3"),
                                    {pago[h::campo0], pago[h::campo1], pago[h::campo2], pago[h::campo3]});
        QString monedaPago;
        obrant::EscribeFila(historico, existe,
                            [&] { monedaPago = GrabaCamposHistorico(historico, pago, fichas, moneda); });
        if (!conLinea) return;
        FilaLineaTc clave = linea;
        // The line takes its key from the payslip, whatever its own first four fields held, so the
        // two rows always match.
        for (int campo = tc::campo0; campo <= tc::campo3; ++campo) clave[campo] = pago[campo];
        const bool hay = obrant::BuscaClaveLibre(
            lineas, QStringLiteral("ICampo0_1_2_3_7"),
            {clave[tc::campo0], clave[tc::campo1], clave[tc::campo2], clave[tc::campo3], clave[tc::campo7]});
        obrant::EscribeFila(lineas, hay,
                            [&] { VuelcaLineaTc(lineas, clave, fichas, horas.horas, monedaPago); });
    });
    return Grabacion::Grabada;
}

std::vector<QStringList> LineasPago(dao::Database& anio, const ClavePago& clave, const QString& desde) {
    // The starting number is included, which lets InsertaLineaRejilla find the line just saved at
    // the head of the result. Lines with a blank number are left out.
    const auto filas = anio.OpenRecordset(
        QStringLiteral("SELECT campo7, campo8, campo9, campo10, campo11, campo12, campo13, campo14, campo15, "
                       "campo16, campo17 FROM HistoricoTc WHERE campo0 = ? AND campo1 = ? AND campo2 = ? AND "
                       "campo3 = ? AND campo7 >= ? AND campo7 <> ' ' ORDER BY campo7"),
        dao::dbOpenSnapshot, {clave.tipo, clave.mes, clave.trabajador, clave.situacion, desde});
    std::vector<QStringList> lineas;
    // Each field read by its name, so the line keeps its order whatever the SELECT's.
    const auto campo = [&filas](int numero) { return filas->value(QStringLiteral("campo%1").arg(numero)); };
    for (; !filas->Eof(); filas->MoveNext()) {
        QStringList linea;
        for (int numero = tc::campo7; numero < tc::campo17; ++numero)
            linea << general::QuitaNulo(campo(numero));
        // The date is added apart because it needs its short form; it must stay last, where the
        // grid expects it.
        linea << rendak::FechaCorta(campo(tc::campo17));
        lineas.push_back(linea);
    }
    return lineas;
}

QStringList BorraLineas(dao::Recordset& lineas, const ClavePago& clave, const QStringList& numeros) {
    QStringList borradas;
    dao::inTransaction([&] {
        for (const QString& numero : numeros) {
            // A number no longer on file is skipped and missing from the result, so the caller
            // learns which lines really went. An error on any line undoes the earlier ones.
            if (!obrant::BuscaClave(lineas, QStringLiteral("ICampo0_1_2_3_7"),
                                    {clave.tipo, clave.mes, clave.trabajador, clave.situacion, numero}))
                continue;
            lineas.Delete();
            borradas << numero;
        }
    });
    return borradas;
}

bool BorraPago(const store::Sesion& sesion, dao::Recordset& historico, const ClavePago& clave) {
    // Without a payslip under this key nothing is opened or deleted.
    if (!obrant::BuscaClaveLibre(historico, QStringLiteral("ICampo0_1_2_3"), clave.valores())) return false;
    const store::EmpresaActiva empresa = sesion.empresa();
    rendak::HistoricoNomina historia;
    historia.abre(sesion, empresa.codigo, empresa.anio);
    historia.Borra(clave.valores());
    // The search left the table on the payslip being deleted, so it is moved to a row that still
    // exists; an empty table has none.
    if (historico.RecordCount() > 0) historico.MoveLast();
    return true;
}

} // namespace firmex
