/*
 * Checks how parseSchema reads the schema notation: the kind line, tables with their field codes
 * and indexes, and named slots. The accepted texts are compared with the expanded result, since
 * ranges, blocks and repeats all end up as one flat list of codes with one entry per field. The
 * refused texts must end in NotationError and not in a partly read schema.
 */
#include "store/schema/schema_notation.h"

#include <gtest/gtest.h>

namespace schema {
namespace {

TEST(SchemaNotation, ExpandsRepeatsGroupsAndBlocks) {
    const ParsedSchema parsed = parseSchema(R"(kind documents
block A: 2, 7
table 460 T 9
    campo0-campo1: 5, "F08"
    campo2-campo3: block A
    campo4-campo7: 2 x (1, "M12")
    campo8: 3
    index ICampo0_1 (Campo0, campo1) primary required
    index -
    index ICampo8 (Campo8)
)");
    ASSERT_EQ(parsed.tables.size(), 1u);
    const TableSchema& t = parsed.tables.front();
    EXPECT_EQ(parsed.kind, DatabaseKind::Documents);
    // The ranges give 2 + 2 + 4 + 1 = 9 codes, as the heading says. Block A puts 2 in campo2 and 7
    // in campo3, and the repeated group gives 1, M12 twice for campo4 to campo7.
    EXPECT_EQ(t.codes, QStringList({"5", "F08", "2", "7", "1", "M12", "1", "M12", "3"}));
    // Key fields keep the spelling of the index line, so Campo0 stays capitalised though the field
    // line has campo0: the match ignores case.
    EXPECT_EQ(t.indexes[0].keyFields, QStringList({"Campo0", "campo1"}));
    EXPECT_TRUE(t.indexes[0].primary && t.indexes[0].required);
    // A dash takes up a position without defining an index, which is why ICampo8 is found at 2 and
    // not at 1.
    EXPECT_FALSE(t.indexes[1].present());
    EXPECT_FALSE(t.indexes[2].primary);
}

TEST(SchemaNotation, NamedSlotsEndATableAndNeedNoKind) {
    const ParsedSchema parsed = parseSchema("kind general\ntable 400 Empresas 1\n campo0: 5\n"
                                            "slot 3 EmpresasModelos Empresas\nslot 78 ListaConsulta\n");
    ASSERT_EQ(parsed.tables.size(), 1u);
    // A slot line without a table name leaves the last member empty.
    EXPECT_EQ(parsed.namedSlots,
              (std::vector<NamedSlot>{{3, "EmpresasModelos", "Empresas"}, {78, "ListaConsulta", ""}}));
    // A text of slot lines alone needs no kind, because it defines no table that would have to go
    // into a file.
    EXPECT_EQ(parseSchema("slot 78 ListaConsulta\n").namedSlots.size(), 1u);
    EXPECT_THROW(parseSchema("kind general\ntable 1 T 1\nslot 3 S T\n campo0: 5\n"), NotationError)
        << "a field line after a slot line belongs to no table";
}

TEST(SchemaNotation, ATableWithoutASlotIsReadWithAllItsParts) {
    const ParsedSchema parsed =
        parseSchema("kind taxforms\ntable - Man349 2\n campo0-campo1: 5, 2\n"
                    " index Icampo0_1 (Campo0, Campo1)\ntable 119 C347 1\n campo0: 5\n");
    ASSERT_EQ(parsed.tables.size(), 2u);
    const TableSchema& t = parsed.tables.front();
    EXPECT_EQ(t.name, "Man349");
    // The dash in place of the number means no slot. The table keeps its place in the text order,
    // ahead of C347.
    EXPECT_FALSE(t.hasSlot());
    EXPECT_EQ(t.codes, QStringList({"5", "2"}));
    EXPECT_EQ(t.indexes[0].keyFields, QStringList({"Campo0", "Campo1"}));
    EXPECT_EQ(parsed.tables.back().slot, 119);
}

TEST(SchemaNotation, RefusesTextsWhoseCountsDisagree) {
    // Blank definitions count towards the limit too: four index lines are refused even when each
    // is a dash. A slot of -1 is an error and not another way to write the lone dash.
    const char* bad[] = {
        "kind company\ntable 1 T 3\n campo0-campo1: 5, 5\n",                // fewer fields than the heading
        "kind company\ntable 1 T 2\n campo0-campo1: 5\n",                   // range longer than its codes
        "kind company\ntable 1 T 2\n campo0: 5\n campo2: 5\n",              // a gap in the ranges
        "kind company\ntable 1 T 1\n campo0: 5\n index ICampo1 (Campo1)\n", // key beyond the last field
        "kind company\ntable 1 T 1\n campo0: 5\n index -\n index -\n index -\n index -\n", // four definitions
        "kind company\ntable 1 T 1\n campo0: 5 x\n",                                       // unreadable code
        "table 1 T 1\n campo0: 5\n",                                                       // no kind
        "kind company\ntable 0 T 1\n campo0: 5\n",                                         // slot 0
        "kind company\ntable -1 T 1\n campo0: 5\n",                                        // no slot number
    };
    for (const char* text : bad) EXPECT_THROW(parseSchema(text), NotationError) << text;
}

} // namespace
} // namespace schema
