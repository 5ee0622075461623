/*
 * Reads and writes an object's properties by name through one table that pairs each name with a
 * getter and a setter lambda. The lambdas call the typed accessors and touch no field, so a value
 * let by name is padded, cut or converted just as one set directly, and both ways see the same
 * state. Text and Boolean properties are wrapped in a Variant on the way out and unwrapped before
 * the typed setter runs.
 */
#include "cls_estadol_object.h"

namespace session {
namespace {

using Self = ClsEstadolObject;

const com::PropertyTable<Self>& properties() {
    // Built at the first call and shared by the instances, which works because each lambda is
    // handed the object it acts on.
    static const com::PropertyTable<Self> table{
        {"CODEMPRE", [](const Self& s) { return rt::Variant(s.CODEMPRE()); },
         [](Self& s, const rt::Variant& v) { s.setCODEMPRE(v.toString()); }},
        {"NOMBREMPRE", [](const Self& s) { return s.NOMBREMPRE(); },
         [](Self& s, const rt::Variant& v) { s.setNOMBREMPRE(v); }},
        {"EUROS", [](const Self& s) { return rt::Variant(s.EUROS()); },
         [](Self& s, const rt::Variant& v) { s.setEUROS(v.toString()); }},
        {"ANOEMPRE", [](const Self& s) { return s.ANOEMPRE(); },
         [](Self& s, const rt::Variant& v) { s.setANOEMPRE(v); }},
        {"FECHAEMPRE", [](const Self& s) { return s.FECHAEMPRE(); },
         [](Self& s, const rt::Variant& v) { s.setFECHAEMPRE(v); }},
        {"IMPUTACION", [](const Self& s) { return s.IMPUTACION(); },
         [](Self& s, const rt::Variant& v) { s.setIMPUTACION(v); }},
        {"CAMBIOEURO", [](const Self& s) { return s.CAMBIOEURO(); },
         [](Self& s, const rt::Variant& v) { s.setCAMBIOEURO(v); }},
        {"VersionDazirUroz", [](const Self& s) { return rt::Variant(s.VersionDazirUroz()); },
         [](Self& s, const rt::Variant& v) { s.setVersionDazirUroz(v.toBool()); }},
        {"Fecha", [](const Self& s) { return s.Fecha(); },
         [](Self& s, const rt::Variant& v) { s.setFecha(v); }},
        {"TipoNomina", [](const Self& s) { return rt::Variant(s.TipoNomina()); },
         [](Self& s, const rt::Variant& v) { s.setTipoNomina(v.toString()); }},
    };
    return table;
}

} // namespace

rt::Variant ClsEstadolObject::getProperty(const QString& name) const {
    return properties().get(*this, name);
}

void ClsEstadolObject::letProperty(const QString& name, const rt::Variant& value) {
    properties().let(*this, name, value);
}

} // namespace session
