/*
 * Gives late-bound access by name: the free functions check the reference and forward to the
 * object's virtual methods, whose defaults raise 438, so a class overrides only the direction it
 * supports.
 */
#include "dispatch.h"

namespace com {

rt::Variant Dispatch::getProperty(const QString&) const {
    rt::raise(438);
}

void Dispatch::letProperty(const QString&, const rt::Variant&) {
    rt::raise(438);
}

namespace {

Dispatch& dispatchOf(const rt::ObjectRef& object) {
    if (!object) rt::raise(91);
    auto* dispatch = dynamic_cast<Dispatch*>(object.get());
    if (!dispatch) rt::raise(438);
    return *dispatch;
}

} // namespace

rt::Variant getProperty(const rt::ObjectRef& object, const QString& name) {
    return dispatchOf(object).getProperty(name);
}

void letProperty(const rt::ObjectRef& object, const QString& name, const rt::Variant& value) {
    dispatchOf(object).letProperty(name, value);
}

} // namespace com
