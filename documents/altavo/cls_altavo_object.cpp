/*
 * Opens the TA.2 window through the same entry the contract models use. The one-model list sets
 * the name that is accepted, and the factory passed last supplies a VentanaTa2 as the window.
 */
#include "documents/altavo/cls_altavo_object.h"

#include "contracts/modelo/entrada_contratos.h"
#include "documents/altavo/modulo_altavo.h"
#include "documents/altavo/mta2.h"
#include "documents/altavo/ventana_ta2.h"

namespace altavo {

void ClsAltavoObject::Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                       std::shared_ptr<session::ClsEstadol>& ObjEstadol) {
    ModuloAltavo& modulo = moduloAltavo();
    mudral::CargaModelo(NombreForm, {&MTA2()}, QStringLiteral("Altavo"), modulo.sesion, modulo.imprContrato,
                        MiBD, MiBE, MiT, ObjEstadol,
                        [](const mudral::ModelSpec&, general::SesionLibreria& sesion,
                           mudral::LibreriaImprContrato& impresion) {
                            // The model argument is left unused because the list holds MTA2 alone;
                            // a second model added to the list would also get a VentanaTa2.
                            return std::make_unique<VentanaTa2>(sesion, impresion);
                        });
}

} // namespace altavo
