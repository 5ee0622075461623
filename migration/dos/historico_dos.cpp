/*
 * Writes a worker's staged DOS payslips into the history tables. Each stored record may hold a
 * payslip and its arrears, which lie side by side in the same columns, so operator() calls
 * historico for whichever of them has a net pay. That method deletes the old payment, adds its
 * row, and then adds its contribution lines, where the common fields go in before each line's own.
 * The open year database, the row count and the list of payslips without hours last from one
 * worker to the next.
 */
#include "migration/dos/historico_dos.h"

#include "migration/dos/lineas_tc_dos.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/historico_pago.h"
#include "store/session/sesion.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace traspaso {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;
namespace tf = campos::TrabajadoresFijo;

constexpr int Largo = 601;
constexpr int Ancho = 7;
constexpr Posicion Mes{1, 2};
constexpr Posicion Liquido{375, 381};
constexpr Posicion LiquidoAtrasos{382, 388};

// The fields copied from the record, 7 characters as they stand, by their distance from the kind's column.
struct Copiado {
    int campo;
    int desde;
};
// The distances count from column 7 for a payslip and 14 for arrears: 368 gives 375 or 382, the
// starts of the two net-pay fields. Distance 42 appears twice because one amount fills two fields.
constexpr Copiado Copiados[] = {{h::campo7, 0},    {h::campo8, 14},   {h::campo9, 42},   {h::campo10, 56},
                                {h::campo25, 270}, {h::campo26, 284}, {h::campo21, 340}, {h::campo18, 354},
                                {h::campo24, 368}, {h::campo17, 396}, {h::campo19, 424}, {h::campo20, 42}};

// What the payslip row takes from the worker's fixed record: identification type and number, contract type.
struct Identificacion {
    QString tipo, numero, contrato;
};

// Expects the table to be on its worker index. An unknown worker gives three empty texts, and the
// payslip row is still written.
Identificacion identificacion(dao::Recordset& fijo, const QString& Traba) {
    fijo.Seek(QStringLiteral("="), Traba);
    if (fijo.NoMatch()) return {};
    return {general::TextoCampo(fijo, tf::campo4), general::TextoCampo(fijo, tf::campo5),
            general::TextoCampo(fijo, tf::campo21)};
}

QString claveTipo(int tipo) {
    // Keys are two characters wide, so kind 1 becomes "1 " while 30 stays "30". The deletion, the
    // row and its lines must share this form.
    return tipo < 3 ? QString::number(tipo) + u' ' : QString::number(tipo);
}

} // namespace

HistoricoTraspaso::HistoricoTraspaso(std::optional<RegistroDos> empresaDos,
                                     std::function<void(const QString&)> progreso)
    : empresaDos_(std::move(empresaDos)), progreso_(std::move(progreso)) {}

void HistoricoTraspaso::operator()(store::Sesion& s, const std::vector<FilaTemp3>& filas,
                                   const TrabajadorTraspasado& t) {
    const auto pagas = [&](const QString& guardado, int atrasos, int propia) {
        if (guardado.isEmpty()) return;
        // Padding to the full 601 characters lets the late columns be read from a shorter stored
        // text, and anything longer is cut.
        const RegistroDos r(guardado.leftJustified(Largo, u' ', true));
        // Only blanks mean that the payment is absent; a net pay written as zeros still produces a
        // row.
        if (!rt::Trim(r.texto(LiquidoAtrasos)).isEmpty()) historico(s, atrasos, r, t);
        if (!rt::Trim(r.texto(Liquido)).isEmpty()) historico(s, propia, r, t);
    };
    for (const FilaTemp3& f : filas) {
        pagas(f.normal, 30, 1);
        pagas(f.otra, 50, 2);
    }
}

void HistoricoTraspaso::historico(store::Sesion& s, int tipo, const RegistroDos& r, const TrabajadorTraspasado& t) {
    progreso_(QStringLiteral("Traspasando histórico del trabajador  ") + t.Traba);
    // Opened at the first payslip and kept for the following ones, so one object must serve a
    // single company year.
    if (!anual_)
        anual_ = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::CompanyYear));
    dao::Recordset& fijo = s.tablaAbierta(ranuras::TrabajadoresFijo);
    // Seek works on the current index, so both are set before identificacion and ComunesTcDos look
    // anything up.
    fijo.setIndex(QStringLiteral("ICampo0"));
    dao::Recordset& var = s.tablaAbierta(ranuras::TrabajadoresVar);
    var.setIndex(QStringLiteral("Icampo0_1"));
    const QString clave = claveTipo(tipo);
    const QString mes = r.texto(Mes);
    // Must come before the new row and lines are added under the same key, or it would remove them
    // too; done first, it lets a repeated run replace the payment instead of doubling it.
    schema::BorraHistoricoPago(*anual_, {clave, mes, t.Traba, t.Situ});

    dao::Recordset& fila = s.tablaAbierta(ranuras::Historico);
    fila.AddNew();
    fila.setValue(h::campo0, clave);
    fila.setValue(h::campo1, mes);
    fila.setValue(h::campo2, t.Traba);
    fila.setValue(h::campo3, t.Situ);
    const Identificacion id = identificacion(fijo, t.Traba);
    fila.setValue(h::campo4, id.tipo);
    fila.setValue(h::campo5, id.numero);
    fila.setValue(h::campo6, id.contrato);
    const int columna = tipo < 3 ? 7 : 14;
    for (const Copiado& c : Copiados) fila.setValue(c.campo, r.texto(columna + c.desde, Ancho));
    // The last 5 of the 7 characters are kept, as in "0012345" giving "12345"; the next field
    // keeps 6 in the same way.
    fila.setValue(h::campo12, r.texto(columna + 28, Ancho).right(5));
    fila.setValue(h::campo27, r.texto(columna + 298, Ancho).right(6));
    fila.setValue(h::campo13, general::AnioConSiglo(records::empresa_activa::Anio.lee(s.RegEmpresaActiva)));
    fila.setValue(h::campo14, mes);
    // This field is two characters wide, so its arrears twin lies 2 columns further on, not 7.
    fila.setValue(h::campo15, r.texto(tipo < 3 ? 109 : 111, 2));
    for (const int campo : {h::campo11, h::campo16, h::campo22, h::campo28}) fila.setValue(campo, QString());
    double bruto = 0;
    // For a payslip the three amounts start at columns 7, 49 and 91: 100000, 20000 and 5000 are
    // stored as 125000.
    for (const int desde : {0, 42, 84}) bruto += general::ConvierteNumero(r.texto(columna + desde, Ancho));
    fila.setValue(h::campo23, rt::CStr(bruto));
    fila.setValue(h::campo29, QStringLiteral("P"));
    fila.Update();
    ++nominas_;

    const ComunesTc comunes = ComunesTcDos(fijo, var, empresaDos_, t.Traba, t.Situ);
    dao::Recordset& linea = s.tablaAbierta(ranuras::HistoricoTc);
    bool sinHoras = false;
    int numero = 1;
    for (const CamposLineaTc& propios : LineasTcDos(r, tipo)) {
        linea.AddNew();
        bool conHoras = TraspasaHistoricoTc(linea, clave, r, t.Traba, t.Situ, numero++, comunes);
        // The line's own values go in after the common ones because they replace some of them,
        // such as the blank compensation fields.
        for (const auto& [campo, valor] : propios) {
            linea.setValue(campo, valor);
            // A line whose own hours are none loses nothing.
            if (campo == tc::campo18) conHoras = true;
        }
        sinHoras = sinHoras || !conHoras;
        linea.Update();
    }
    const QString pago = QStringLiteral("trabajador %1, mes %2").arg(t.Traba, mes);
    // A payslip and its arrears in one month give the same text, which is listed once.
    if (sinHoras && !sinHoras_.contains(pago)) sinHoras_ << pago;
}

QString HistoricoTraspaso::avisoSinHoras() const {
    if (sinHoras_.isEmpty()) return {};
    return QStringLiteral("Se han traspasado sin horas las líneas de cotización de estas nóminas, cuyas horas "
                          "pasan de 999: ") +
           sinHoras_.join(QStringLiteral("; "));
}

} // namespace traspaso
