/*
 * Answers two kinds of lookup, one from a query and one from lines already made, by passing each
 * on with the payroll flavour. Both use the single state() object, so what one lookup leaves there
 * meets the next, whichever object or method it comes through. The chosen text goes back through
 * Devuelto2.
 */
#include "lookup/vistor/ClsVistorObject.h"

#include "lookup/core/lookup_session.h"
#include "platform/forms/message_box.h"

namespace lookup {
namespace {

// The library's lookup state, shared by every ClsVistor object while the library is loaded.
LookupState& state() {
    // Built on the first call, not when the library loads.
    static LookupState vistor;
    return vistor;
}

} // namespace

void ClsVistorObject::Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2,
                                     const QString& ConsultaSql2, std::shared_ptr<dao::Database>& MiBD,
                                     const session::RecordsetArray& MiT, const QString& Base2,
                                     const QString& NombreConsulta2, std::int16_t Orden2, QString& Devuelto2,
                                     const std::vector<rt::Variant>& Parametros) {
    const forms::ApplicationTitleScope title(QStringLiteral("Vistor"));
    // Devuelto2 is assigned only once the lookup returns; if it raises, the caller's text stays as
    // it was.
    Devuelto2 = lookupQuery(state(), kPayrollLookup, ArrayCampos2, ConsultaSql2, Parametros, MiBD, MiT, Base2,
                            NombreConsulta2, Orden2);
}

void ClsVistorObject::Carga_ConsultaMatriz(const std::vector<rt::Variant>& MatrizConsulta2,
                                           const QString& NombreConsulta2, std::int16_t Orden2,
                                           QString& Devuelto2) {
    const forms::ApplicationTitleScope title(QStringLiteral("Vistor"));
    Devuelto2 = lookupLines(state(), kPayrollLookup, MatrizConsulta2, NombreConsulta2, Orden2);
}

} // namespace lookup
