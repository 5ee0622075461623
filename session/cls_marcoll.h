#pragma once

#include "platform/com/dispatch.h"

namespace session {

// The tax-forms session object of the library Marcoll.
inline constexpr const char* kClsMarcollClassId = "{00EA3583-8B43-46F0-B151-F621C0475C34}";
inline constexpr const char* kClsMarcollProgId = "Marcoll.ClsMarcoll";

// Carries the working date and year into the tax-forms library. Create it with
// com::CreateObject<session::ClsMarcoll>(kClsMarcollClassId); every property is also reachable by name.
// A let that cannot convert its value (13, 94) leaves the property as it was.
class ClsMarcoll : public com::Dispatch {
public:
    // The working date; date zero (30/12/1899) on a new object.
    virtual rt::Variant Fecha() const = 0;
    virtual void setFecha(const rt::Variant& value) = 0;

    // The working year as text, kept whole (no width); empty on a new object.
    virtual rt::Variant AnioPrograma() const = 0;
    virtual void setAnioPrograma(const rt::Variant& value) = 0;

    // The accounting-link flag, kept as let.
    virtual bool VersionDaziruroz() const = 0;
    virtual void setVersionDaziruroz(bool value) = 0;
};

} // namespace session
