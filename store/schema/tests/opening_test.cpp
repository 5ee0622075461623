/*
 * Runs the whole opening on a data folder and checks which slots of s.MiT end up filled, which
 * files appear and which rows the year's reference tables receive. The slot map says what each
 * slot must hold, and the files are read back separately to check what was stored. Whether
 * installTemplate runs before or after the first openAll matters, because the reference tables
 * take their rows from that template.
 */
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/tests/data_folder.h"
#include "store/schema/year_upgrade.h"

namespace schema::testing {
namespace {

class Opening : public DataFolder {};

const DatabaseKind kCompanySide[] = {DatabaseKind::Company, DatabaseKind::CompanyYear,
                                     DatabaseKind::Documents, DatabaseKind::YearReference};

TEST_F(Opening, AFreshFolderOpensEveryCompanyAndGeneralSlotWithItsIndex) {
    installTemplate("2002");
    openAll();
    EXPECT_TRUE(avisos.errores.empty());
    int filled = 0;
    for (const SlotMapEntry& e : slotMap()) {
        // This slot is left out of the count below as well, so filled reaches 81 without it.
        if (e.slot == ranuras::EmpresasModelos) {
            EXPECT_FALSE(s.MiT[e.slot]); // only the tax-forms hand-over fills it
            continue;
        }
        ASSERT_TRUE(s.MiT[e.slot]) << e.slot;
        EXPECT_EQ(s.MiT[e.slot]->Name().compare(e.table, Qt::CaseInsensitive), 0) << e.slot;
        EXPECT_EQ(s.MiT[e.slot]->Index().compare(e.index, Qt::CaseInsensitive), 0) << e.slot;
        ++filled;
    }
    // 53 slots belong to the company side and 28 to the general and tax-forms files.
    EXPECT_EQ(filled, 53 + 28);
    // Counting tables in the file also covers those without a slot, which the loop over the slot
    // map can't see.
    for (DatabaseKind kind : kCompanySide)
        EXPECT_EQ(tables(databaseFileName(kind, "00001", "02")).size(), qsizetype(tablesOf(kind).size()));
    EXPECT_TRUE(s.MiBD->Name().endsWith("NOM00A02.MDB", Qt::CaseInsensitive));
    EXPECT_TRUE(s.MiBE->Name().endsWith("TRIBEL02.MDB", Qt::CaseInsensitive));
    // Slots 1 and 2 are usable after the template fills: the copies never went through them.
    EXPECT_GT(s.MiT[ranuras::Delegaciones]->RecordCount(), 0);
    EXPECT_GT(s.MiT[ranuras::Calles]->RecordCount(), 0);
}

TEST_F(Opening, TheSameCompanyInAnotherYearSharesItsCompanyAndDocumentsFiles) {
    // The folder starts in year 02, so the second opening adds the files of year 01 beside those
    // of 02. NOM00001 and DOC00001 carry no year in their names and serve both.
    openAll();
    workingYear("01");
    openAll();
    EXPECT_TRUE(avisos.errores.empty());
    for (const char* fichero : {"NOM00001.MDB", "DOC00001.MDB", "N0000101.MDB", "N0000102.MDB",
                                "NOM00A01.MDB", "NOM00A02.MDB", "TRIBEL01.MDB", "TRIBEL02.MDB"})
        EXPECT_TRUE(exists(fichero)) << fichero;
    EXPECT_TRUE(s.MiT[ranuras::Centros]); // Centros of year 01
}

// The reference tables of the year, the euro twins included, receive every template row when empty.
TEST_F(Opening, TheYearReferenceTablesAreFilledFromTheTemplateInBothCurrencies) {
    installTemplate("2002");
    openAll();
    for (const char* table : {"Contratos", "Cotizacion", "IRPF", "CotizacionEuros", "IRPFE"}) {
        // Without this check the equality below would also hold for an empty template, 0 against
        // 0.
        EXPECT_GT(rows("TNOMINA02.MDB", table), 0) << table;
        EXPECT_EQ(rows("NOM00A02.MDB", table), rows("TNOMINA02.MDB", table)) << table;
    }
    // ListadosCON lives in the same yearly file but gets no rows from the template.
    EXPECT_EQ(rows("NOM00A02.MDB", "ListadosCON"), 0);
    EXPECT_TRUE(exists("TCOMUNES.MDB"));
    const auto euros = s.MiT[ranuras::CotizacionEuros];
    // The values are read from the current row, so the recordset is first put on a known one. Both
    // amounts are expected as text with a decimal comma.
    euros->MoveFirst();
    EXPECT_EQ(euros->value(campos::CotizacionEuros::campo53).toString(), "23,60");
    EXPECT_EQ(euros->value(campos::CotizacionEuros::campo1).toString(), "739,50");
}

TEST_F(Opening, AFilledYearTableIsLeftAsItIs) {
    // This opening runs without a template, so Cotizacion and IRPF start empty. The single row
    // added next makes Cotizacion count as filled when the template arrives.
    openAll();
    open("NOM00A02.MDB")->Execute("INSERT INTO Cotizacion (campo0) VALUES ('XYZ')");
    installTemplate("2002");
    releaseAll();
    openAll();
    EXPECT_EQ(rows("NOM00A02.MDB", "Cotizacion"), 1);
    // The choice is made table by table: Cotizacion keeps its one row while IRPF, still empty, is
    // filled in the same opening.
    EXPECT_GT(rows("NOM00A02.MDB", "IRPF"), 0);
}

TEST_F(Opening, WithoutACompanyOnlyTheGeneralSlotsAreFilled) {
    // Only the general pair of calls runs here, the update before the opening, so no company step
    // has a chance to fill a slot or make a file.
    ActualizaFicherosGenerales(s);
    AbreFicherosGenerales(s);
    for (const SlotMapEntry& e : slotMap())
        if (e.kind != DatabaseKind::General && e.kind != DatabaseKind::TaxForms) {
            EXPECT_FALSE(s.MiT[e.slot]) << e.slot;
        }
    EXPECT_FALSE(exists("NOM00001.MDB"));
}

} // namespace
} // namespace schema::testing
