/*
 * Keeps a set of session values that can be reached by typed accessor or by property name. Seven
 * of them are FixedText fields, so a read gives the field's width whatever the length of the text
 * that was set. Conversions from Variant run before the assignment they feed, so one that raises
 * leaves the old value in place.
 */
#pragma once

#include "platform/runtime/fixed_text.h"
#include "session/cls_estadol.h"

namespace session {

class ClsEstadolObject final : public ClsEstadol {
public:
    QString CODEMPRE() const override { return codEmpre_.text(); }
    void setCODEMPRE(const QString& value) override { codEmpre_.assign(value); }
    rt::Variant NOMBREMPRE() const override { return nombreEmpre_.text(); }
    void setNOMBREMPRE(const rt::Variant& value) override { nombreEmpre_.assign(value.toString()); }
    QString EUROS() const override { return euros_.text(); }
    void setEUROS(const QString& value) override { euros_.assign(value); }
    rt::Variant ANOEMPRE() const override { return anoEmpre_.text(); }
    void setANOEMPRE(const rt::Variant& value) override { anoEmpre_.assign(value.toString()); }
    rt::Variant FECHAEMPRE() const override { return fechaEmpre_.text(); }
    void setFECHAEMPRE(const rt::Variant& value) override { fechaEmpre_.assign(value.toString()); }
    rt::Variant IMPUTACION() const override { return imputacion_.text(); }
    void setIMPUTACION(const rt::Variant& value) override { imputacion_.assign(value.toString()); }
    rt::Variant CAMBIOEURO() const override { return cambioEuro_.text(); }
    void setCAMBIOEURO(const rt::Variant& value) override { cambioEuro_.assign(value.toString()); }
    // The setter takes a value and drops it: a let by name succeeds and the next read is still
    // false.
    bool VersionDazirUroz() const override { return false; }
    void setVersionDazirUroz(bool) override {}
    rt::Variant Fecha() const override { return fecha_; }
    void setFecha(const rt::Variant& value) override { fecha_ = value.toDate(); }
    QString TipoNomina() const override { return tipoNomina_; }
    void setTipoNomina(const QString& value) override { tipoNomina_ = value; }

    rt::Variant getProperty(const QString& name) const override;
    void letProperty(const QString& name, const rt::Variant& value) override;

private:
    // The number is the width in characters: "12" reads back with three blanks after it. Until its
    // first assignment a field reads as zero characters, not blanks.
    rt::FixedText codEmpre_{5};
    rt::FixedText nombreEmpre_{53};
    rt::FixedText euros_{1};
    // Keeps the leading two characters, so "2001" is stored as "20".
    rt::FixedText anoEmpre_{2};
    rt::FixedText fechaEmpre_{8};
    rt::FixedText imputacion_{1};
    rt::FixedText cambioEuro_{7};
    rt::Date fecha_;
    QString tipoNomina_;
};

} // namespace session
