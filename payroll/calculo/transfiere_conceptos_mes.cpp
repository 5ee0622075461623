/*
 * Fills a worker's empty payroll month from the month before. TransfiereConceptosMes chooses the
 * source database and month, Convenio opens the tables and finds the rows by month, worker and
 * situation, and copiaAlMes writes them under the new month. The source rows are fetched before
 * the transaction begins, because outside January they come from the same table they are written
 * to. A failure while writing undoes both tables' copies and reaches the caller as the exception.
 */
#include "payroll/calculo/transfiere_conceptos_mes.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "store/schema/campos.h"

#include <optional>

namespace rendak {
namespace {

const QString kConceptos = QStringLiteral("ConTrabajadorConceptos");
const QString kPagas = QStringLiteral("ConTrabajadorPagas");
const QString kIndice = QStringLiteral("ICampo0_1_2");

// Both tables begin with month, worker and situation.
namespace clave = campos::ConTrabajadorConceptos;

// Pads with a zero, so 3 becomes "03": months are compared and sought as text, where "3" would not
// match.
QString dosCifras(int numero) {
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// The agreement tables of a year's database, kept open in the state for the payslips after.
class Convenio {
public:
    Convenio(QString ruta, const EstadoCalculo& estado) : ruta_(std::move(ruta)), estado_(estado) {}

    dao::Recordset& tabla(const QString& nombre) const {
        return estado_.Tablas.tabla(ruta_, nombre, kIndice);
    }

    // Seek works on the index that tabla() names and moves the current record of a table shared
    // through the state, so the position held before the call is lost.
    bool tieneLineas(dao::Recordset& t, const QString& mes) const {
        t.Seek(QStringLiteral("="), mes, estado_.TrabajadorCalculo.text(), estado_.SituacionCalculo.text());
        return !t.NoMatch();
    }

    // The worker's rows of a month, taken whole before anything is copied.
    std::shared_ptr<dao::Recordset> filas(const QString& nombre, const QString& mes) const {
        // A snapshot keeps a fixed set of rows, so those that copiaAlMes adds to the same table do
        // not join the loop that reads them.
        return estado_.Tablas.base(ruta_)->OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE campo0 = ? AND campo1 = ? AND campo2 = ?").arg(nombre),
            dao::dbOpenSnapshot, {mes, estado_.TrabajadorCalculo.text(), estado_.SituacionCalculo.text()});
    }

private:
    QString ruta_;
    const EstadoCalculo& estado_;
};

// Adds each source row to the table with the month in its first field and every other field as it stands.
void copiaAlMes(dao::Recordset& origen, dao::Recordset& destino, const QString& mes) {
    // Fields are copied by position, so source and destination need the same field order.
    const int campos = origen.Fields().Count();
    for (; !origen.Eof(); origen.MoveNext()) {
        destino.AddNew();
        destino.setValue(clave::campo0, mes);
        for (int campo = clave::campo1; campo < campos; ++campo) destino.setValue(campo, origen.value(campo));
        destino.Update();
    }
}

} // namespace

bool TransfiereConceptosMes(const store::Sesion& sesion, const EstadoCalculo& estado) {
    const QString empresa = estado.EmpresaCalculo.text();
    const QString mes = estado.MesCalculo.text();
    const Convenio propio(RutaAnioEmpresa(sesion, empresa, estado.AnioCalculo.text()), estado);
    dao::Recordset& conceptos = propio.tabla(kConceptos);
    if (TieneFilas(conceptos) && propio.tieneLineas(conceptos, mes)) return true;

    std::optional<Convenio> anterior;
    QString mesOrigen;
    if (mes != QLatin1String("01")) {
        mesOrigen = dosCifras(static_cast<int>(general::ConvierteNumero(mes)) - 1);
    } else {
        mesOrigen = QStringLiteral("12");
        const int anio = static_cast<int>(general::ConvierteNumero(estado.AnioCalculo.text()));
        // Adding 99 modulo 100 steps back one year without going negative: 5 gives 104 % 100 =
        // "04", and 0 gives "99".
        const QString ruta = RutaAnioEmpresa(sesion, empresa, dosCifras((anio + 99) % 100));
        if (!ExisteBaseDatos(ruta)) return false;
        anterior.emplace(ruta, estado);
    }
    // The previous year's Convenio is declared outside the branch that fills it, so this reference
    // stays valid to the end of the function.
    const Convenio& origen = anterior ? *anterior : propio;
    dao::Recordset& conceptosOrigen = origen.tabla(kConceptos);
    if (!TieneFilas(conceptosOrigen)) return true;
    if (!origen.tieneLineas(conceptosOrigen, mesOrigen)) return false;

    const auto lineas = origen.filas(kConceptos, mesOrigen);
    const auto pagasOrigen = origen.filas(kPagas, mesOrigen);
    // Looks again just before writing, so that lines which turned up since the first check are
    // kept and not doubled.
    if (propio.tieneLineas(conceptos, mes)) return true;

    dao::Workspace& espacio = dao::DBEngine::Workspaces(0);
    espacio.BeginTrans();
    try {
        copiaAlMes(*lineas, conceptos, mes);
        dao::Recordset& pagas = propio.tabla(kPagas);
        // The extra-pay table is tested on its own, since it can already hold the month's row when
        // the concept lines are missing.
        if (TieneFilas(pagas) && !propio.tieneLineas(pagas, mes)) copiaAlMes(*pagasOrigen, pagas, mes);
        espacio.CommitTrans();
    } catch (...) {
        espacio.Rollback();
        throw;
    }
    return true;
}

} // namespace rendak
