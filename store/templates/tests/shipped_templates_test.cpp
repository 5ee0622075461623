/*
 * Checks the template sources kept in the source tree, once for each year, without building a
 * database. Each test reads the common folder together with the year's folder through
 * readTemplateSources and looks tables up by lower-case name. The checks cover the set of tables,
 * the numbers that must be present, and the arithmetic that ties figures to one another and
 * pesetas to euros.
 */
#include "store/schema/campos.h"
#include "store/templates/template_sources.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <map>

namespace templates {
namespace {

const QString kSources = QStringLiteral(TOVEL_TEMPLATE_SOURCES);

// Keys are lower case, so lookups must be too. No table is lost in emplace, since the reader has
// already refused names that differ only in case.
std::map<QString, TemplateTable> templateOf(const QString& year) {
    std::map<QString, TemplateTable> byName;
    for (TemplateTable& t : readTemplateSources({kSources + "/common", kSources + "/" + year}))
        byName.emplace(t.name.toLower(), std::move(t));
    return byName;
}

// The sources may write a decimal comma: "16,5" reads as 16.5. Empty or malformed text reads as 0,
// which the greater-than-zero checks then catch.
double number(const QString& text) {
    return QString(text).replace(',', '.').toDouble();
}

// A row may stop short of the field, which then reads as empty; the row itself must exist, or at()
// throws.
QString field(const TemplateTable& t, int row, int f) {
    return f < t.rows.at(row).size() ? t.rows.at(row).at(f) : QString();
}

class ShippedTemplate : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedTemplate, FillsEveryReferenceTableWithRowsThatFit) {
    const auto tables = templateOf(GetParam());
    const char* filled[] = {
        "Delegaciones",    "Calles",    "ConceptosNOM", "ConGeneralConceptos", "ConGeneralPagas",
        "EntidadesACC",    "Epigrafes", "FormulasGen",  "Contratos",           "Cotizacion",
        "CotizacionEuros", "IRPF",      "IRPFE"};
    // With the count equal and each name found below, no extra table can slip in unnoticed.
    EXPECT_EQ(tables.size(), std::size(filled));
    for (const char* name : filled) {
        const auto found = tables.find(QString(name).toLower());
        ASSERT_NE(found, tables.end()) << name;
        EXPECT_FALSE(found->second.rows.empty()) << name;
        EXPECT_EQ(problemsWith(found->second), QStringList()) << name;
    }
}

TEST_P(ShippedTemplate, CarriesTheFixedNumbersTheCalculationUses) {
    const auto tables = templateOf(GetParam());
    QSet<QString> concepts;
    for (const QStringList& row : tables.at("conceptosnom").rows)
        concepts.insert(row.at(campos::ConceptosNOM::campo0));
    for (const char* number :
         {"170", "171", "172", "175", "180", "181", "184", "185", "194", "195", "201", "161"})
        EXPECT_TRUE(concepts.contains(number)) << number;
    QSet<QString> headings;
    for (const QStringList& row : tables.at("epigrafes").rows)
        headings.insert(row.at(campos::Epigrafes::campo0));
    EXPECT_TRUE(headings.contains("126"));
    QSet<QString> classes;
    for (const QStringList& row : tables.at("contratos").rows)
        classes.insert(row.value(campos::Contratos::campo16));
    // Equality works both ways: the three classes must all occur, and a contract with another
    // class, or with none, fails because value() gives empty text for a short row.
    EXPECT_EQ(classes, QSet<QString>({"1", "2", "3"}));
    QSet<QString> agreementConcepts;
    for (const QStringList& row : tables.at("congeneralconceptos").rows)
        agreementConcepts.insert(row.at(campos::ConGeneralConceptos::campo4));
    // Each concept an agreement row refers to must exist in the concepts table.
    for (const QString& c : agreementConcepts) EXPECT_TRUE(concepts.contains(c)) << c.toStdString();
}

// The rate table of each currency has one row: thirteen rows of limits, then the rates the cost reads.
TEST_P(ShippedTemplate, ContributionTablesHoldLimitsAndRatesInBothCurrencies) {
    const auto tables = templateOf(GetParam());
    const TemplateTable& pesetas = tables.at("cotizacion");
    const TemplateTable& euros = tables.at("cotizacioneuros");
    ASSERT_EQ(pesetas.rows.size(), 1u);
    ASSERT_EQ(euros.rows.size(), 1u);
    for (int row = 1; row <= 13; ++row) {
        // Limits come in groups of four fields from field 1: row 1 starts at 1 and row 13 at 49,
        // so the last field compared is 52, just before the rates at 53.
        const int lower = 4 * row - 3;
        EXPECT_GT(number(field(pesetas, 0, lower)), 0) << row;
        EXPECT_LT(number(field(pesetas, 0, lower)), number(field(pesetas, 0, lower + 1))) << row;
        // The group's third field, lower + 2, is not compared. 166.386 is the fixed number of
        // pesetas to the euro, and the tolerance leaves room for rounding to cents.
        for (int f : {lower, lower + 1, lower + 3}) {
            const double converted = number(field(pesetas, 0, f)) / 166.386;
            EXPECT_NEAR(number(field(euros, 0, f)), converted, 0.01) << "field " << f;
        }
    }
    for (int rate : {53, 54, 56, 57, 59, 60, 62, 63, 65, 66, 68, 69, 71, 74, 75, 80, 81, 92, 93}) {
        EXPECT_FALSE(field(pesetas, 0, rate).isEmpty()) << rate;
        EXPECT_FALSE(field(euros, 0, rate).isEmpty()) << rate;
    }
    // These are compared as text, so "4,7" and "4,70" would count as different.
    for (int rate : {53, 54, 62, 63, 71, 74, 75}) EXPECT_EQ(field(pesetas, 0, rate), field(euros, 0, rate));
}

TEST_P(ShippedTemplate, WithholdingScaleIsContinuousInBothCurrencies) {
    const auto tables = templateOf(GetParam());
    for (const char* name : {"irpf", "irpfe"}) {
        const TemplateTable& t = tables.at(name);
        ASSERT_EQ(t.rows.size(), 1u);
        // Each bracket's quota is the previous quota plus the previous width at the previous percentage.
        for (int k = 1; k < 6; ++k) {
            // Bracket k starts at field 4k: its lower bound, its quota, its width and its
            // percentage. A quota of 0 and a width of 1000 at 15 must be followed by a quota of
            // 150.
            const double expected = number(field(t, 0, 4 * k - 3)) +
                                    number(field(t, 0, 4 * k - 2)) * number(field(t, 0, 4 * k - 1)) / 100;
            EXPECT_NEAR(number(field(t, 0, 4 * k + 1)), expected, 0.02) << name << " bracket " << k;
            EXPECT_NEAR(number(field(t, 0, 4 * k)),
                        number(field(t, 0, 4 * k - 4)) + number(field(t, 0, 4 * k - 2)), 0.02)
                << name << " bracket " << k;
        }
    }
    // Amounts beyond the scale, whose checks above end at field 21, must also agree between the
    // currencies.
    for (int f : {32, 33, 35, 40, 47, 53, 57, 61, 67}) {
        const double converted = number(field(tables.at("irpf"), 0, f)) / 166.386;
        EXPECT_NEAR(number(field(tables.at("irpfe"), 0, f)), converted, 0.01) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Years, ShippedTemplate, ::testing::Values("2001", "2002"));

} // namespace
} // namespace templates
