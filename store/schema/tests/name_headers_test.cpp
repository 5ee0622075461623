/*
 * Checks that nameHeaders turns parsed schema texts into two pieces of C++ source: ranuras, with
 * the slot enum and its name table, and campos, with one namespace of field constants per table.
 * The first test compares generated text with literal strings, so a change of spacing or order in
 * the generator fails here too. The second feeds it slots that contradict the sample company and
 * expects NotationError.
 */
#include "store/schema/name_headers.h"

#include <gtest/gtest.h>

namespace schema {
namespace {

// Table 7 stands before table 2 on purpose: the expected enum runs 2, 3, 7, 78, so the order must
// come from the slot numbers and not from the text.
const char* const kCompany = R"(kind company
table 7 Delegaciones 3
    campo0-campo2: 5, "F08", "M12"
table 2 Calles 1
    campo0: 15
table - Callejero 1
    campo0: 4
)";

TEST(NameHeaders, NamesEverySlotInOrderAndEveryFieldWithItsTypeAndWidth) {
    const NameHeaders h =
        nameHeaders({parseSchema(kCompany), parseSchema("slot 3 CallesCopia Calles\nslot 78 Lista\n")});
    EXPECT_TRUE(h.ranuras.contains("enum Ranura : int {\n"
                                   "    Calles = 2,\n"
                                   "    CallesCopia = 3, // Calles\n"
                                   "    Delegaciones = 7,\n"
                                   "    Lista = 78, // rows its user opens\n"
                                   "};\n"))
        << h.ranuras.toStdString();
    // The third member is the table a slot holds: its own name for a plain table, Calles for the
    // copy, and an empty string for Lista, whose slot line names no table.
    EXPECT_TRUE(h.ranuras.contains("    {Calles, \"Calles\", \"Calles\"},\n"
                                   "    {CallesCopia, \"CallesCopia\", \"Calles\"},\n"
                                   "    {Delegaciones, \"Delegaciones\", \"Delegaciones\"},\n"
                                   "    {Lista, \"Lista\", \"\"},\n"))
        << h.ranuras.toStdString();
    // Code 5 gives a text field of width 5, while F08 and M12 give a date and a memo of width 0.
    // The text runs straight from Calles to Delegaciones, so CallesCopia gets no namespace of its
    // own, and the table without a slot comes after those with one.
    EXPECT_TRUE(
        h.campos.contains("namespace Calles {\n"
                          "inline constexpr schema::Campo campo0{\"campo0\", 0, schema::kTextType, 15};\n"
                          "} // namespace Calles\n"
                          "\n"
                          "namespace Delegaciones {\n"
                          "inline constexpr schema::Campo campo0{\"campo0\", 0, schema::kTextType, 5};\n"
                          "inline constexpr schema::Campo campo1{\"campo1\", 1, schema::kDateType, 0};\n"
                          "inline constexpr schema::Campo campo2{\"campo2\", 2, schema::kMemoType, 0};\n"
                          "} // namespace Delegaciones\n"
                          "\n"
                          "namespace Callejero {\n"
                          "inline constexpr schema::Campo campo0{\"campo0\", 0, schema::kTextType, 4};\n"
                          "} // namespace Callejero\n"))
        << h.campos.toStdString();
    EXPECT_FALSE(h.ranuras.contains("Callejero")) << "a table without a slot has no slot name";
}

TEST(NameHeaders, RefusesSlotsThatClash) {
    const char* bad[] = {
        "slot 7 Otra\n",                                // the number of a table
        "slot 3 A\nslot 3 B\n",                         // one number twice
        "slot 3 calles\n",                              // a table's name in another case
        "slot 3 CallesCopia Callejo\n",                 // a table that no schema defines
        "slot 3 callejero\n",                           // the name of a table without a slot
        "kind general\ntable - Calles 1\n campo0: 5\n", // a table's name for a table without a slot
    };
    // Parsing and naming share one statement, so the test passes whichever of the two throws.
    for (const char* named : bad)
        EXPECT_THROW(nameHeaders({parseSchema(kCompany), parseSchema(named)}), NotationError) << named;
}

} // namespace
} // namespace schema
