/*
 * Checks the Estadol class through the COM layer, as a client would use it: the object is created
 * by identifier and seen only through its interface. The cases cover the zero-filled start,
 * padding and cutting, conversions, the errors of a failed let and the independence of separate
 * objects. Each test gets a new fixture, so no value carries over from one to the next.
 */
#include "session/cls_estadol.h"

#include "platform/com/create_object.h"
#include "platform/runtime/dates.h"
#include "testkit/raised_error.h"
#include "testkit/registry.h"

#include <gtest/gtest.h>

namespace {

// Text of NUL characters, which is what a fixed-width field holds before its first assignment; it
// does not equal the same number of blanks.
QString zeros(int width) {
    return QString(width, QChar(0));
}

class EstadolTest : public ::testing::Test {
protected:
    std::shared_ptr<session::ClsEstadol> create() const {
        return com::CreateObject<session::ClsEstadol>(session::kClsEstadolClassId);
    }
    QString read(const QString& property) const { return object_->getProperty(property).toString(); }

    // Declared before object_ because members are initialised in this order: the registration has
    // to be in place when create() looks the class up.
    testkit::TempRegistry registry_{{"Estadol"}};
    std::shared_ptr<session::ClsEstadol> object_ = create();
};

TEST_F(EstadolTest, NewObjectReadsZeroFilled) {
    const std::pair<const char*, int> widths[] = {{"CODEMPRE", 5},  {"NOMBREMPRE", 53}, {"EUROS", 1},
                                                  {"ANOEMPRE", 2},  {"FECHAEMPRE", 8},  {"IMPUTACION", 1},
                                                  {"CAMBIOEURO", 7}};
    for (const auto& [property, width] : widths) EXPECT_EQ(read(property), zeros(width)) << property;
    EXPECT_EQ(object_->CODEMPRE(), zeros(5));
    EXPECT_NE(object_->EUROS(), "E");
    EXPECT_EQ(object_->TipoNomina(), "");
    EXPECT_EQ(object_->Fecha().type(), rt::VarType::Date);
    EXPECT_EQ(object_->Fecha().toDate().serial, 0.0);
    EXPECT_FALSE(object_->VersionDazirUroz());
}

TEST_F(EstadolTest, FixedWidthTextsArePaddedOrCut) {
    // Sixty characters, seven more than NOMBREMPRE holds, so the cut falls just after the blank
    // that follows "Sociedad".
    const QString sixty = QString("Construcciones y Reformas del Mediterráneo, Sociedad Anónima").left(60);
    ASSERT_EQ(sixty.size(), 60);
    struct Case {
        const char* property;
        rt::Variant value;
        QString expected;
    };
    // Blanks are added on the right only, so " 7" keeps its leading one. An empty text gives
    // blanks, unlike the zero characters of a new object. The number 166.386 becomes text with a
    // decimal comma and fills the seven characters exactly.
    const Case cases[] = {
        {"CODEMPRE", "12", "12   "},
        {"CODEMPRE", " 7", " 7   "},
        {"CODEMPRE", "", "     "},
        {"NOMBREMPRE", sixty, sixty.left(53)},
        {"NOMBREMPRE", std::int32_t(123), "123" + QString(50, ' ')},
        {"ANOEMPRE", "2001", "20"},
        {"EUROS", "Euros", "E"},
        {"FECHAEMPRE", "15/03/01", "15/03/01"},
        {"IMPUTACION", "", " "},
        {"CAMBIOEURO", 166.386, "166,386"},
    };
    for (const Case& c : cases) {
        object_->letProperty(c.property, c.value);
        EXPECT_EQ(read(c.property), c.expected) << c.property << " let " << c.value.toString().toStdString();
    }
}

TEST_F(EstadolTest, TypedAndByNameRoadsShareTheState) {
    // Each value is set by one road and read by the other; the lower-case names show that the
    // lookup ignores case.
    object_->setCODEMPRE("00001");
    object_->letProperty("tiponomina", "05");
    EXPECT_EQ(read("codempre"), "00001");
    EXPECT_EQ(object_->TipoNomina(), "05");
}

TEST_F(EstadolTest, FechaTakesDatesNumbersAndText) {
    // Serials count days from 30/12/1899, with the time of day as the fraction: 15/03/2001 is
    // 36965, and 36965.5 is noon of that day.
    const std::pair<rt::Variant, double> cases[] = {
        {rt::Date{36965.5}, 36965.5}, {std::int32_t(36965), 36965.0}, {"15/03/2001", 36965.0}};
    for (const auto& [value, serial] : cases) {
        object_->setFecha(value);
        EXPECT_EQ(object_->getProperty("Fecha").toDate().serial, serial) << value.toString().toStdString();
    }
}

TEST_F(EstadolTest, FailedLetLeavesThePropertyUnchanged) {
    object_->setFecha(rt::Date{36965});
    object_->setNOMBREMPRE("Talleres Uno");
    object_->setCODEMPRE("00001");
    object_->setTipoNomina("05");
    struct Case {
        const char* property;
        rt::Variant value;
        int error;
    };
    // Null raises 94, text that is no date 13 and an unknown name 438. "Nombre" also shows that
    // the beginning of NOMBREMPRE is not enough to match it.
    const Case cases[] = {
        {"Fecha", rt::Null, 94},    {"Fecha", "no es fecha", 13}, {"NOMBREMPRE", rt::Null, 94},
        {"CODEMPRE", rt::Null, 94}, {"TipoNomina", rt::Null, 94}, {"Nombre", "x", 438},
    };
    for (const Case& c : cases)
        EXPECT_RAISES(object_->letProperty(c.property, c.value), c.error) << c.property;
    EXPECT_EQ(object_->Fecha().toDate().serial, 36965.0);
    // The 12 characters of the name and 41 blanks make up the width of 53.
    EXPECT_EQ(object_->NOMBREMPRE().toString(), "Talleres Uno" + QString(41, ' '));
    EXPECT_EQ(object_->CODEMPRE(), "00001");
    EXPECT_EQ(object_->TipoNomina(), "05");
}

TEST_F(EstadolTest, VersionDazirUrozAlwaysReadsFalse) {
    object_->setVersionDazirUroz(true);
    object_->letProperty("VersionDazirUroz", true);
    EXPECT_FALSE(object_->VersionDazirUroz());
    EXPECT_FALSE(object_->getProperty("VersionDazirUroz").toBool());
}

TEST_F(EstadolTest, EveryCreationStartsAfresh) {
    // Changes the first object so that a second one sharing its state would read "E" instead of a
    // zero character.
    object_->setEUROS("E");
    auto byProgId = com::CreateObject<session::ClsEstadol>(session::kClsEstadolProgId);
    EXPECT_EQ(byProgId->EUROS(), zeros(1));
}

} // namespace
