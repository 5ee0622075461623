#pragma once

#include "platform/dao/dao.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace store {
struct Sesion;
}

// The stored history of one payslip as the payroll history window corrects it: its row of Historico, its
// contribution-document lines of HistoricoTc and, for deletion only, its concept lines of HistoricoCon, all
// under the key kind, month, worker and situation. Screen-free: the window hands its boxes in as rows of
// texts and reads the worker's records through FichasTrabajador.
namespace firmex {

// The kinds of payslip, by the window's option (tipo(0) to tipo(4)): "1 " normal, "2 " extra pay, "4 "
// complementary, "30" arrears and "50" arrears of extra pay, the codes this window writes.
QString CodigoTipo(int opcion);
// The option that shows a stored kind code, as text ranges: "30" up to "50" arrears, "50" and above arrears
// of extra pay, whatever their second digit; -1 for a code no option shows.
int OpcionDeCodigo(const QString& codigo);
// Arrears and arrears of extra pay, by the code read as a number: 30 to 49, and 50 or more.
bool EsAtrasos(const QString& codigo);
bool EsAtrasosPagas(const QString& codigo);

// A payslip's key in the three history tables.
struct ClavePago {
    QString tipo;
    QString mes;
    QString trabajador;
    QString situacion;

    std::vector<rt::Variant> valores() const { return {tipo, mes, trabajador, situacion}; }
};

// What the builders read of the worker whose payslip is saved: a field of the worker's fixed record
// (TrabajadoresFijo), of the situation (TrabajadoresVar) and of its work centre (Centros), each where the
// window's last look-up left its table; nothing while the table stands on no row.
class FichasTrabajador {
public:
    virtual ~FichasTrabajador() = default;
    virtual std::optional<QString> trabajador(int campo) const = 0;
    virtual std::optional<QString> situacion(int campo) const = 0;
    virtual std::optional<QString> centro(int campo) const = 0;
};

// The contribution account a line is declared under, its three parts joined: the first account of the
// centre that has all three parts non-zero, tried in the order that applies to the situation of `trabajador`
// (a training contract 087, 085, 097 or 421 first, then the assimilated scheme, then the general account).
// " " without a centre; nothing when no account is complete, and the line keeps the account it holds.
std::optional<QString> CuentaCotizacionLinea(const FichasTrabajador& fichas, const QString& trabajador);
// The worker's affiliation number, province, number and check digits joined; " " when none of the three
// parts holds a number.
QString AfiliacionLinea(const FichasTrabajador& fichas);

// The hours a line of a part-time worker declares: the days times the situation's daily hours, rounded half
// to even. A worker without daily hours declares none (empty).
struct HorasLinea {
    enum class Estado { Horas, SinDias, DemasiadosDias };
    Estado estado = Estado::Horas;
    QString horas;
};
HorasLinea HorasParcialLinea(const QString& dias, const FichasTrabajador& fichas, const QString& trabajador);

// The window's payslip row (30 fields of Historico) and contribution line (20 fields of HistoricoTc), each
// field as text: the kind and the key boxes in fields 0 to 3, the boxes in fields 7 to 28 of the row and 7
// to 17 of the line (its date as "dd/mm/yy"); the other fields are the builders'.
using FilaHistorico = QStringList;
using FilaLineaTc = QStringList;
FilaHistorico FilaHistoricoVacia();
FilaLineaTc FilaLineaTcVacia();

// What a save did.
enum class Grabacion {
    Grabada,
    SinDias,        // a part-time worker's line without days: nothing stored
    DemasiadosDias, // its hours above 999: nothing stored
};

// The save of the window: the payslip row of the key, added or rewritten, and, for a kind below 50 whose
// line number is not 0, the line of that number, added or rewritten; one transaction, so both land or
// neither does (a database error is raised after the rollback). The row takes the worker's identification,
// the line the contribution account, agreement, affiliation number and hours; a row or line that holds a
// currency ("E" or "P") keeps it, a new row takes `moneda` and a new line its payslip's.
Grabacion GrabaPago(dao::Recordset& historico, dao::Recordset& lineas, const FilaHistorico& pago,
                    const FilaLineaTc& linea, const FichasTrabajador& fichas, const QString& moneda);

// The contribution lines of a payslip whose number is not below `desde` (text order; empty admits every
// line) and not a blank, in number order: fields 7 to 17, the date as "dd/mm/yy". Read from the
// company-year database `anio`.
std::vector<QStringList> LineasPago(dao::Database& anio, const ClavePago& clave, const QString& desde = {});
// Where a line of LineasPago holds its number (field 7).
inline constexpr int PosicionNumeroLinea = 0;

// Deletes the lines of the given numbers of a payslip, in one transaction; the numbers that had a line.
QStringList BorraLineas(dao::Recordset& lineas, const ClavePago& clave, const QStringList& numeros);

// Deletes a payslip with its contribution and concept lines from the active company-year database, in one
// transaction; false, and nothing deleted, when `historico` holds no row of the key. `historico` then stands
// on its last row.
bool BorraPago(const store::Sesion& sesion, dao::Recordset& historico, const ClavePago& clave);

} // namespace firmex
