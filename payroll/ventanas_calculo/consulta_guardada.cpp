/*
 * Stores a worker query in the open company database and opens its rows, keeping the bound values
 * in memory because the saved query holds only SQL text. Fija writes and remembers; Abre and Sobre
 * reuse the values, but only for the company they were remembered for.
 */
#include "payroll/ventanas_calculo/consulta_guardada.h"

#include "platform/dao/dao.h"

namespace rendak {
namespace {

constexpr int ObjetoNoDefinido = 91;
constexpr int FaltanParametros = 3061;

} // namespace

bool ConsultaGuardada::Fija(const QString& empresa, const ConsultaSql& consulta) {
    if (!apertura_.MiConsulta) rt::raise(ObjetoNoDefinido);
    // Dropped first, so a failure further down leaves no rows of the earlier query behind.
    filas_.reset();
    apertura_.MiConsulta->setSQL(consulta.sql);
    empresa_ = empresa;
    parametros_ = consulta.parametros;
    filas_ = apertura_.MiConsulta->OpenRecordset(dao::dbOpenDynaset, parametros_);
    return HayFilas();
}

bool ConsultaGuardada::Abre(const QString& empresa) {
    if (!apertura_.MiConsulta) rt::raise(ObjetoNoDefinido);
    filas_.reset();
    if (apertura_.MiConsulta->SQL().trimmed().isEmpty()) return false;
    try {
        filas_ = apertura_.MiConsulta->OpenRecordset(dao::dbOpenDynaset, parametrosDe(empresa));
    } catch (const rt::Error& error) {
        // Error 3061 means the SQL has marks with no values, as when parametrosDe has none for
        // this company. It counts as no rows; other errors go on to the caller.
        if (error.number() != FaltanParametros) throw;
    }
    return HayFilas();
}

ConsultaSql ConsultaGuardada::Sobre(const QString& empresa, const QString& sql,
                                    std::vector<rt::Variant> parametros) const {
    std::vector<rt::Variant> todos = parametrosDe(empresa);
    todos.insert(todos.end(), parametros.begin(), parametros.end());
    return {sql, std::move(todos)};
}

bool ConsultaGuardada::HayFilas() const {
    // A recordset is at its beginning and its end at once only when it is empty.
    return filas_ && !(filas_->Bof() && filas_->Eof());
}

std::vector<rt::Variant> ConsultaGuardada::parametrosDe(const QString& empresa) const {
    return empresa == empresa_ ? parametros_ : std::vector<rt::Variant>{};
}

} // namespace rendak
