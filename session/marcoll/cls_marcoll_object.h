/*
 * Holds a date, a text and a flag, reachable by typed accessor or by name. Date and text are
 * converted before they are stored, so a Null raises and the old value stays.
 */
#pragma once

#include "session/cls_marcoll.h"

namespace session {

class ClsMarcollObject final : public ClsMarcoll {
public:
    rt::Variant Fecha() const override { return fecha_; }
    void setFecha(const rt::Variant& value) override { fecha_ = value.toDate(); }
    rt::Variant AnioPrograma() const override { return anioPrograma_; }
    // Text of free length: the number 1 reads back as "1", unpadded.
    void setAnioPrograma(const rt::Variant& value) override { anioPrograma_ = value.toString(); }
    bool VersionDaziruroz() const override { return versionDaziruroz_; }
    void setVersionDaziruroz(bool value) override { versionDaziruroz_ = value; }

    rt::Variant getProperty(const QString& name) const override;
    void letProperty(const QString& name, const rt::Variant& value) override;

private:
    rt::Date fecha_;
    QString anioPrograma_;
    bool versionDaziruroz_ = false;
};

} // namespace session
