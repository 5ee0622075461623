/*
 * Runs the tax-forms lookups by handing each entry point to its own core function, together with
 * one common LookupState and the kTaxFormsLookup flavour. Each call sets the application title,
 * runs the lookup and puts the text it returns in Devuelto2. The class adds no data members, so
 * whatever is kept between calls is in the common state.
 */
#include "lookup/consultas/ClsConsultasObject.h"

#include "lookup/core/lookup_session.h"
#include "platform/forms/message_box.h"

namespace lookup {
namespace {

// The library's lookup state, shared by every ClsConsultas object while the library is loaded.
LookupState& state() {
    // Local to the function, so it is built on the first lookup and not before.
    static LookupState consultas;
    return consultas;
}

const QString kTitle = QStringLiteral("Consultas");

} // namespace

void ClsConsultasObject::Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2,
                                        const QString& ConsultaSql2, std::shared_ptr<dao::Database>& MiBD,
                                        const session::RecordsetArray& MiT, const QString& Base2,
                                        const QString& NombreConsulta2, std::int16_t Orden2,
                                        QString& Devuelto2, const std::vector<rt::Variant>& Parametros) {
    // The scope object has a name so that it lives until the method returns; a nameless temporary
    // would be gone before the lookup starts.
    const forms::ApplicationTitleScope title(kTitle);
    // The core function takes Parametros before MiBD, unlike this method, where it comes last.
    Devuelto2 = lookupQuery(state(), kTaxFormsLookup, ArrayCampos2, ConsultaSql2, Parametros, MiBD, MiT,
                            Base2, NombreConsulta2, Orden2);
}

// The unnamed parameter is Base2: the interface demands it, but lookupAccounting has no argument
// for it.
void ClsConsultasObject::Carga_Consulta_DazirUroz(const std::vector<rt::Variant>& ArrayCampos2,
                                                  const QString& ConsultaSql2,
                                                  std::shared_ptr<dao::Database>& MiBD,
                                                  const session::RecordsetArray& MiT, const QString&,
                                                  const QString& NombreConsulta2, std::int16_t Orden2,
                                                  QString& Devuelto2) {
    const forms::ApplicationTitleScope title(kTitle);
    // Devuelto2 is assigned once the lookup has returned, so an exception leaves the caller's text
    // as it was.
    Devuelto2 = lookupAccounting(state(), kTaxFormsLookup, ArrayCampos2, ConsultaSql2, MiBD, MiT,
                                 NombreConsulta2, Orden2);
}

// The lines come ready made in MatrizConsulta2, so neither a database nor a recordset is passed.
void ClsConsultasObject::Carga_ConsultaMatriz(const std::vector<rt::Variant>& MatrizConsulta2,
                                              const QString& NombreConsulta2, std::int16_t Orden2,
                                              QString& Devuelto2) {
    const forms::ApplicationTitleScope title(kTitle);
    Devuelto2 = lookupLines(state(), kTaxFormsLookup, MatrizConsulta2, NombreConsulta2, Orden2);
}

} // namespace lookup
