#pragma once

#include "payroll/ventanas_calculo/consultas_trabajadores.h"
#include "store/schema/apertura_tablas.h"

#include <memory>

namespace rendak {

// The run dialog's saved worker query "Consulta" and its open rows, ConsultaTrabajadores. Every company
// database keeps the query with the SQL it was given last, and a payroll run reads each company's there. The
// codes the query compares are bound as parameters: this object keeps them for the company whose query
// received them in this session.
class ConsultaGuardada {
public:
    // `apertura`: the dialog's table opener, whose MiConsulta is the saved query of the company database it
    // opened last.
    explicit ConsultaGuardada(schema::AperturaTablas& apertura) : apertura_(apertura) {}

    // HazSqlde: `consulta` becomes the saved query of the company database opened last, that of `empresa`,
    // and its rows are opened. True when it has any. Raises what the database raises.
    bool Fija(const QString& empresa, const ConsultaSql& consulta);
    // The saved query of the company database opened last, that of `empresa`, as it stands; true when it has
    // rows. A query never given SQL, or left by an earlier session comparing codes this session never gave
    // it, has none.
    bool Abre(const QString& empresa);
    // A query that reads the saved query of `empresa` in its FROM ("... FROM Consulta WHERE ..."), with the
    // values of its own "?" marks: the saved query's are bound first, as its FROM is read first.
    ConsultaSql Sobre(const QString& empresa, const QString& sql,
                      std::vector<rt::Variant> parametros = {}) const;

    // ConsultaTrabajadores: the rows opened last; null before any.
    dao::Recordset* Filas() const { return filas_.get(); }
    bool HayFilas() const;

private:
    std::vector<rt::Variant> parametrosDe(const QString& empresa) const;

    schema::AperturaTablas& apertura_;
    QString empresa_;
    std::vector<rt::Variant> parametros_;
    std::shared_ptr<dao::Recordset> filas_;
};

} // namespace rendak
