// A class library for the tests: one class with a by-name property, one without late binding.

#include "platform/com/dispatch.h"
#include "platform/com/server.h"

namespace {

class Counter : public com::Dispatch {
public:
    Counter() { ++created_; }

    rt::Variant getProperty(const QString& name) const override { return properties().get(*this, name); }
    void letProperty(const QString& name, const rt::Variant& value) override {
        properties().let(*this, name, value);
    }

private:
    static const com::PropertyTable<Counter>& properties() {
        static const com::PropertyTable<Counter> table{
            // Objects created since the library was loaded: a fresh load starts again from one.
            {"Created", [](const Counter&) { return rt::Variant(created_); }, nullptr},
            {"Value", [](const Counter& self) { return rt::Variant(self.value_); },
             [](Counter& self, const rt::Variant& value) { self.value_ = value.toLong(); }},
            {"Reset", nullptr, [](Counter& self, const rt::Variant&) { self.value_ = 0; }},
        };
        return table;
    }

    static inline std::int32_t created_ = 0;
    std::int32_t value_ = 0;
};

class Plain : public rt::Object {};

} // namespace

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(Counter, "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}", "ComTest.Counter"),
                  TOVEL_COM_CLASS(Plain, "{1b4e28ba-2fa1-11d2-883f-0016d3cca428}", ""));
