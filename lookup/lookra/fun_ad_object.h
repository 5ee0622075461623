/*
 * Declares the listing object of the library: the path, table name and subtitle wait in the object
 * for the next GTabla, while the calling window goes to the library-wide state.
 */
#pragma once

#include "lookup/fun_ad.h"

namespace lookup {

class FunAdObject final : public FunAd {
public:
    void GTabla(const std::vector<rt::Variant>& TYNC) override;
    void GInforme(std::shared_ptr<dao::Recordset> table, const QString& title,
                  const std::vector<GridColumn>& columns) override;
    void setDba(const QString& dba) override { dba_ = dba; }
    void setTba(const QString& tba) override { tba_ = tba; }
    void setFormulario(const forms::Ventana* Formulario) override;
    void setTitulo2(const rt::Variant& Titulo2) override {
        // Null and empty text both end up empty, which GTabla takes as no subtitle.
        titulo2_ = Titulo2.isNull() ? QString() : Titulo2.toString();
    }
    void Carga_ListaPendientes(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                               std::shared_ptr<dao::Database>& MiBE, const session::RecordsetArray& MiT,
                               const QString& TipoPeriodo, std::int16_t Modelo,
                               const forms::Ventana* Formulario) override;

private:
    QString dba_;
    QString tba_;
    QString titulo2_;
    // Declared before the recordset, so it is destroyed after it.
    std::shared_ptr<dao::Database> database_;
    std::shared_ptr<dao::Recordset> table_; // held until the object is released
};

} // namespace lookup
