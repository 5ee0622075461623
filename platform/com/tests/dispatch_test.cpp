#include "platform/com/dispatch.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

namespace {

class Account : public com::Dispatch {
public:
    rt::Variant getProperty(const QString& name) const override { return properties().get(*this, name); }
    void letProperty(const QString& name, const rt::Variant& value) override {
        properties().let(*this, name, value);
    }

    QString owner;
    QString code = "A1";

private:
    static const com::PropertyTable<Account>& properties() {
        static const com::PropertyTable<Account> table{
            {"Owner", [](const Account& self) { return rt::Variant(self.owner); },
             [](Account& self, const rt::Variant& value) { self.owner = value.toString(); }},
            {"Code", [](const Account& self) { return rt::Variant(self.code); }, nullptr},
            {"Secret", nullptr, [](Account&, const rt::Variant&) {}},
        };
        return table;
    }
};

class NotDispatch : public rt::Object {};

TEST(Dispatch, PropertiesAreReachedByNameWithoutRegardToCase) {
    auto account = std::make_shared<Account>();
    com::letProperty(account, "OWNER", "Ana");
    EXPECT_EQ(account->owner, "Ana");
    EXPECT_EQ(com::getProperty(account, "owner").toString(), "Ana");
    EXPECT_EQ(com::getProperty(account, "Code").toString(), "A1");
}

TEST(Dispatch, MembersTheObjectLacksRaiseTheirError) {
    auto account = std::make_shared<Account>();
    rt::ObjectRef none;
    struct Case {
        const char* what;
        std::function<void()> action;
        int error;
    };
    const Case cases[] = {
        {"unknown get", [&] { com::getProperty(account, "Balance"); }, 438},
        {"unknown let", [&] { com::letProperty(account, "Balance", 1); }, 438},
        {"get of a write-only property", [&] { com::getProperty(account, "Secret"); }, 438},
        {"let of a read-only property", [&] { com::letProperty(account, "Code", "B2"); }, 438},
        {"object without late binding", [&] { com::getProperty(std::make_shared<NotDispatch>(), "Owner"); },
         438},
        {"empty reference", [&] { com::getProperty(none, "Owner"); }, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(testkit::raisedError(c.action), c.error);
    }
    EXPECT_EQ(account->code, "A1");
}

} // namespace
