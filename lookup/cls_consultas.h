#pragma once

#include "lookup/lookup_dialog.h"

namespace lookup {

// The tax-forms lookup dialog of the library Consultas.
inline constexpr const char* kClsConsultasClassId = "{89DA62CD-EE36-4A3C-B767-AB269555756F}";
inline constexpr const char* kClsConsultasProgId = "Consultas.ClsConsultas";

// As ClsVistor, with the tax-forms lines: layouts "0", "1" and "2" only, and a row whose text column holds
// no value ends the lookup with the error box.
class ClsConsultas : public LookupDialog {
public:
    // Lists the recordset in the slot ListaConsulta of MiT, already opened by the caller over the accounting
    // product's data: field 2 (30 characters), a blank, field 0 (2), a blank, field 1 (12). The column codes,
    // the query and MiBD are kept and not used; Base2 is not used. The recordset is left after its last row.
    virtual void Carga_Consulta_DazirUroz(const std::vector<rt::Variant>& ArrayCampos2,
                                          const QString& ConsultaSql2, std::shared_ptr<dao::Database>& MiBD,
                                          const session::RecordsetArray& MiT, const QString& Base2,
                                          const QString& NombreConsulta2, std::int16_t Orden2,
                                          QString& Devuelto2) = 0;
};

} // namespace lookup
