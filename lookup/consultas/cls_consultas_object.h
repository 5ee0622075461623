/*
 * Adapts the common LookupDialogObject to the tax-forms library by overriding its title, flavour
 * and state, and adds the accounting lookup on top.
 */
#pragma once

#include "lookup/cls_consultas.h"
#include "lookup/core/lookup_dialog_object.h"

namespace lookup {

class ClsConsultasObject final : public LookupDialogObject<ClsConsultas> {
public:
    void Carga_Consulta_DazirUroz(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                                  std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                                  const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                                  QString& Devuelto2) override;

protected:
    // These three overrides are protected: they serve the lookup methods, not the callers.
    QString libraryTitle() const override { return QStringLiteral("Consultas"); }
    const LookupFlavour& flavour() const override { return kTaxFormsLookup; }
    LookupState& libraryState() const override;
};

} // namespace lookup
