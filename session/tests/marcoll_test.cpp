/*
 * Checks the Marcoll class through the COM layer: its starting values, the conversions made by a
 * let, the errors that leave a property unchanged, and creation by ProgId as well as by class
 * identifier.
 */
#include "session/cls_marcoll.h"

#include "platform/com/create_object.h"
#include "testkit/raised_error.h"
#include "testkit/registry.h"

#include <gtest/gtest.h>

namespace {

class MarcollTest : public ::testing::Test {
protected:
    // Must precede object_, whose initialiser already needs the class to be registered.
    testkit::TempRegistry registry_{{"Marcoll"}};
    std::shared_ptr<session::ClsMarcoll> object_ =
        com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
};

TEST_F(MarcollTest, NewObject) {
    EXPECT_EQ(object_->AnioPrograma().toString(), "");
    EXPECT_EQ(object_->Fecha().toDate().serial, 0.0);
    EXPECT_FALSE(object_->VersionDaziruroz());
}

TEST_F(MarcollTest, PropertiesKeepWhatIsLet) {
    object_->letProperty("AnioPrograma", "2001");
    object_->letProperty("VersionDaziruroz", true);
    object_->letProperty("Fecha", "15/03/2001");
    EXPECT_EQ(object_->getProperty("AnioPrograma").toString(), "2001");
    EXPECT_TRUE(object_->VersionDaziruroz());
    EXPECT_EQ(object_->Fecha().toDate().serial, 36965.0);
    // A number is kept as its text, without padding to two digits.
    object_->setAnioPrograma(std::int16_t(1));
    EXPECT_EQ(object_->AnioPrograma().toString(), "1");
}

TEST_F(MarcollTest, FailedLetLeavesThePropertyUnchanged) {
    object_->setFecha(rt::Date{36965});
    object_->setAnioPrograma("01");
    // Text that cannot be read as a date raises 13, while Null raises 94 for date and text alike.
    // Both properties hold a value beforehand, so the final reads can tell "unchanged" from
    // "cleared".
    EXPECT_RAISES(object_->setFecha("31/02/2001x"), 13);
    EXPECT_RAISES(object_->letProperty("Fecha", rt::Null), 94);
    EXPECT_RAISES(object_->letProperty("AnioPrograma", rt::Null), 94);
    EXPECT_EQ(object_->Fecha().toDate().serial, 36965.0);
    EXPECT_EQ(object_->AnioPrograma().toString(), "01");
}

TEST_F(MarcollTest, CreatedByProgId) {
    EXPECT_NE(com::CreateObject<session::ClsMarcoll>(session::kClsMarcollProgId), nullptr);
}

} // namespace
