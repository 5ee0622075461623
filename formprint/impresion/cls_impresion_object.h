/*
 * Declares the concrete class behind the ClsImpresion interface; it has no fields, so objects
 * created one after another work on the same module state.
 */
#pragma once

#include "formprint/impresion/cls_impresion.h"

namespace impresion {

class ClsImpresionObject final : public ClsImpresion {
public:
    // Replaces the page list and empties the period. The handles and the array come as non-const
    // references, but are copied from and not reassigned.
    void Carga_Impresion_MultiPagina(forms::Ventana* Formularius,
                                     const std::vector<forms::Ventana*>& MultiPag, const QString& NombreForm,
                                     std::shared_ptr<dao::Database>& MiBD,
                                     std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                     const QString& TP, std::int16_t Mode, const QString& NomFormulario,
                                     const QString& NumEmp, const QString& NomEmp,
                                     const QString& FechaModelo) override;
    // Sets the period.
    void Carga_Impresion(forms::Ventana* Formularius, const QString& NombreForm,
                         std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                         session::RecordsetArray& MiT, const QString& TP, std::int16_t Mode,
                         const QString& NumEmp, const QString& NomEmp, const QString& Peri) override;
};

} // namespace impresion
