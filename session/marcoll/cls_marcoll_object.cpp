/*
 * Maps property names to the typed accessors of the object passed in, for reads and lets by name.
 * VersionDaziruroz is converted to Boolean in its lambda, while Fecha and AnioPrograma go on as
 * Variants and are converted by their setters.
 */
#include "cls_marcoll_object.h"

namespace session {
namespace {

using Self = ClsMarcollObject;

const com::PropertyTable<Self>& properties() {
    // One table serves all instances, since it stores no object.
    static const com::PropertyTable<Self> table{
        {"Fecha", [](const Self& s) { return s.Fecha(); },
         [](Self& s, const rt::Variant& v) { s.setFecha(v); }},
        {"AnioPrograma", [](const Self& s) { return s.AnioPrograma(); },
         [](Self& s, const rt::Variant& v) { s.setAnioPrograma(v); }},
        {"VersionDaziruroz", [](const Self& s) { return rt::Variant(s.VersionDaziruroz()); },
         [](Self& s, const rt::Variant& v) { s.setVersionDaziruroz(v.toBool()); }},
    };
    return table;
}

} // namespace

rt::Variant ClsMarcollObject::getProperty(const QString& name) const {
    return properties().get(*this, name);
}

void ClsMarcollObject::letProperty(const QString& name, const rt::Variant& value) {
    properties().let(*this, name, value);
}

} // namespace session
