/*
 * Supplies the two parts of the lookup object that are not in its base template: the library's
 * state and the accounting lookup. The lookup draws its title, flavour and state from the virtual
 * methods of the class.
 */
#include "lookup/consultas/cls_consultas_object.h"

namespace lookup {

// The library's lookup state, shared by every ClsConsultas object while the library is loaded.
LookupState& ClsConsultasObject::libraryState() const {
    // A const method can hand out a modifiable reference because the static belongs to no object.
    static LookupState consultas;
    return consultas;
}

void ClsConsultasObject::Carga_Consulta_DazirUroz(const std::vector<rt::Variant>& ArrayCampos2,
                                                  const QString& ConsultaSql2,
                                                  std::shared_ptr<dao::Database>& MiBD,
                                                  const session::RecordsetArray& MiT, const QString&,
                                                  const QString& NombreConsulta2, std::int16_t Orden2,
                                                  QString& Devuelto2) {
    // Must stay alive during the lookup, hence a named local.
    const forms::ApplicationTitleScope title(libraryTitle());
    Devuelto2 = lookupAccounting(libraryState(), flavour(), ArrayCampos2, ConsultaSql2, MiBD, MiT,
                                 NombreConsulta2, Orden2);
}

} // namespace lookup
