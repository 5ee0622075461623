#pragma once

#include "platform/com/dispatch.h"

#include <QString>

namespace session {

// The payroll session object of the library Estadol.
inline constexpr const char* kClsEstadolClassId = "{211D631D-2F2F-4436-AECE-6525E4A987B4}";
inline constexpr const char* kClsEstadolProgId = "Estadol.ClsEstadol";

// Carries the active company, year, dates and currency into a module library. Create it with
// com::CreateObject<session::ClsEstadol>(kClsEstadolClassId); every property is also reachable by name.
//
// The seven company texts are stored at a fixed width: a let pads with blanks or cuts to it, a get returns
// the whole width, and a new object reads as that many characters of code 0. A let that cannot convert
// its value (13, 94) leaves the property as it was.
class ClsEstadol : public com::Dispatch {
public:
    virtual QString CODEMPRE() const = 0; // 5
    virtual void setCODEMPRE(const QString& value) = 0;
    virtual rt::Variant NOMBREMPRE() const = 0; // 53
    virtual void setNOMBREMPRE(const rt::Variant& value) = 0;
    virtual QString EUROS() const = 0; // 1: "E" euros, "P" pesetas
    virtual void setEUROS(const QString& value) = 0;
    virtual rt::Variant ANOEMPRE() const = 0; // 2: "yy"
    virtual void setANOEMPRE(const rt::Variant& value) = 0;
    virtual rt::Variant FECHAEMPRE() const = 0; // 8: "dd/mm/yy"
    virtual void setFECHAEMPRE(const rt::Variant& value) = 0;
    virtual rt::Variant IMPUTACION() const = 0; // 1
    virtual void setIMPUTACION(const rt::Variant& value) = 0;
    virtual rt::Variant CAMBIOEURO() const = 0; // 7
    virtual void setCAMBIOEURO(const rt::Variant& value) = 0;

    // Always false: a let is accepted and kept nowhere.
    virtual bool VersionDazirUroz() const = 0;
    virtual void setVersionDazirUroz(bool value) = 0;

    // The working date; date zero (30/12/1899) on a new object.
    virtual rt::Variant Fecha() const = 0;
    virtual void setFecha(const rt::Variant& value) = 0;

    // The caller's program code ("05" from the main program), stored whole.
    virtual QString TipoNomina() const = 0;
    virtual void setTipoNomina(const QString& value) = 0;
};

} // namespace session
