#pragma once

#include "session/module_library.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace lookup {

// The members that both lookup libraries (payroll and tax forms) offer. Each shows the list window modally
// and hands back the line picked, or the empty text; it never raises to the caller (its errors are shown
// in the standard error box).
class LookupDialog : public rt::Object {
public:
    // Lists one line per row of ConsultaSql2, run over the database file Base2, laid out by the column
    // codes of ArrayCampos2 ("NNL": field campoNN, layout L: "0" left-aligned text, "1" right-aligned text,
    // "2" date "dd/mm/yy", "3" the field at the column's position; two blanks between columns). MiBD and
    // the slots 1 to 500 of MiT are kept, the caller's array is not changed. Orden2 0 lists the rows in
    // query order, 1 sorted. Values typed by the user go in Parametros, bound to the query's "?" marks.
    virtual void Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                                std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                                const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                                QString& Devuelto2, const std::vector<rt::Variant>& Parametros) = 0;
    void Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                        std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                        const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                        QString& Devuelto2) {
        Carga_Consulta(ArrayCampos2, ConsultaSql2, MiBD, MiT, Base2, NombreConsulta2, Orden2, Devuelto2, {});
    }

    // Lists the ready-made lines of MatrizConsulta2, one per element.
    virtual void Carga_ConsultaMatriz(const std::vector<rt::Variant>& MatrizConsulta2,
                                      const QString& NombreConsulta2, std::int16_t Orden2,
                                      QString& Devuelto2) = 0;
};

} // namespace lookup
