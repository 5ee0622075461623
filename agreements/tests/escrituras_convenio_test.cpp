/*
 * Runs the agreement writes at both levels, general and company, against tables seeded afresh for
 * each test. Failures are provoked with FailingTable on a chosen table, operation and row, and the
 * stored rows are then compared with the earlier ones to show that a write spanning several rows
 * leaves nothing half done. The last test checks the validation of a line's key and type and needs
 * no tables.
 */
#include "agreements/escrituras_convenio.h"

#include "entorno_convenio.h"

#include "testkit/failing_table.h"
#include "testkit/raised_error.h"

namespace pactor::prueba {
namespace {

// The agreements 0000001 and 0000003 at both levels (see siembra).
class EscriturasConvenio : public EntornoConvenio {
protected:
    // What the tests need to know of a level: its two slots, the database that holds them, and the
    // name of the lines table, used both for the writes and for planting failures.
    struct Nivel {
        ranuras::Ranura lineas;
        ranuras::Ranura extras;
        schema::DatabaseKind base;
        const char* tabla;
    };
    static constexpr Nivel niveles[] = {{ranuras::ConGeneralConceptos, ranuras::ConGeneralPagas,
                                         schema::DatabaseKind::General, "ConGeneralConceptos"},
                                        {ranuras::ConEmpresaConceptos, ranuras::ConEmpresaPagas,
                                         schema::DatabaseKind::Company, "ConEmpresaConceptos"}};

    // Both levels get the same five lines and two extras records, so each test can loop over
    // niveles with one set of expected rows.
    EscriturasConvenio() {
        for (const Nivel& n : niveles) siembra(n.lineas, n.extras);
    }
    TablasConvenio tablas(const Nivel& n) {
        return {*estado().tabla(n.lineas), *estado().tabla(n.extras), fichero(n), n.tabla};
    }
    QString fichero(const Nivel& n) { return schema::activeDatabasePath(estado(), n.base); }
    // The agreement, category, number and names of a level's lines.
    std::vector<QStringList> nombres(const Nivel& n) {
        std::vector<QStringList> filas;
        for (const QStringList& f : lineasDe(n.lineas)) filas.push_back(f.mid(0, 5));
        return filas;
    }
    std::vector<QStringList> extras(const Nivel& n) { return filas(n.extras, 2); }
    // Hides the base class's linea, hence the qualified call inside. Agreement 0000001 and type TM
    // are fixed, and the fields become strings because the writes are given a QStringList.
    static QStringList linea(const char* nombre, const char* categoria, const char* nombreCategoria,
                             const char* numero, const char* importe) {
        QStringList l;
        for (const rt::Variant& campo :
             EntornoConvenio::linea("0000001", nombre, categoria, nombreCategoria, numero, "TM", importe))
            l << campo.toString();
        return l;
    }
};

// Saving a line on file under new names renames the agreement's lines, and the category's (not those of the
// same category in another agreement); a new line takes its names alone.
TEST_F(EscriturasConvenio, ALineSavedUnderNewNamesCarriesThemToTheOtherLines) {
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.tabla);
        TablasConvenio t = tablas(n);
        GrabaLinea(t, linea("METAL", "01", "OFICIAL 1", "002", "35"));
        // Here the agreement's name changes, so it reaches category 01 as well, although the line
        // saved belongs to category 02.
        GrabaLinea(t, linea("METAL 2001", "02", "PEON", "001", "950"));
        GrabaLinea(t, linea("SIDERO", "01", "OFICIAL 1", "020", ""));
        EXPECT_EQ(nombres(n), std::vector<QStringList>({{"0000001", "METAL 2001", "01", "OFICIAL 1", "001"},
                                                        {"0000001", "METAL 2001", "01", "OFICIAL 1", "002"},
                                                        {"0000001", "METAL 2001", "01", "OFICIAL 1", "010"},
                                                        {"0000001", "SIDERO", "01", "OFICIAL 1", "020"},
                                                        {"0000001", "METAL 2001", "02", "PEON", "001"},
                                                        {"0000003", "HOSTELERIA", "01", "CAMARERO", "001"}}));
        EXPECT_EQ(lineasDe(n.lineas)[4][20], "950");
    }
}

// The line and the renaming of the other lines land together: a failure renaming one of them leaves the line
// as it was too.
TEST_F(EscriturasConvenio, ALineAndTheRenamingOfTheOthersLandTogether) {
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.tabla);
        const auto antes = lineasDe(n.lineas);
        TablasConvenio t = tablas(n);
        {
            testkit::FailingTable falla(fichero(n), n.tabla, "UPDATE", "OLD.campo4 = '010'");
            EXPECT_NE(testkit::raisedError(
                          [&] { GrabaLinea(t, linea("METAL 2001", "01", "OFICIAL", "002", "35")); }),
                      0);
            // The same for a category's name, which reaches 010 as another line of category 01.
            EXPECT_NE(
                testkit::raisedError([&] { GrabaLinea(t, linea("METAL", "01", "OFICIAL 1", "001", "35")); }),
                0);
        }
        EXPECT_EQ(lineasDe(n.lineas), antes);
        GrabaLinea(t, linea("METAL", "01", "OFICIAL", "002", "35"));
        EXPECT_EQ(lineasDe(n.lineas)[1][20], "35") << "the tables take writes again";
    }
}

// A category's lines go, with the agreement's extras when it was the agreement's last category, all or none;
// the marked lines of a category go all or none.
TEST_F(EscriturasConvenio, DeletesOfSeveralRowsLandWholeOrNotAtAll) {
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.tabla);
        TablasConvenio t = tablas(n);
        const auto lineas = lineasDe(n.lineas);
        {
            // 002 is named before 010, so a delete working through the list would already have
            // removed it when 010 fails; the comparison below requires it to be there still.
            testkit::FailingTable falla(fichero(n), n.tabla, "DELETE", "OLD.campo4 = '010'");
            EXPECT_NE(testkit::raisedError([&] { BorraLineas(t, "0000001", "01", {"002", "010"}); }), 0);
        }
        {
            // Category 01 is the only one of agreement 0000003, so its extras go with it, and a
            // failure there must leave the category's lines in place too. QLatin1String makes the
            // comparison one of text, not of pointers.
            testkit::FailingTable falla(fichero(n),
                                        n.tabla == QLatin1String("ConGeneralConceptos") ? "ConGeneralPagas"
                                                                                        : "ConEmpresaPagas",
                                        "DELETE");
            EXPECT_NE(testkit::raisedError([&] { BorraCategoria(t, "0000003", "01"); }), 0);
        }
        EXPECT_EQ(lineasDe(n.lineas), lineas);
        EXPECT_EQ(extras(n).size(), 2u);

        BorraLineas(t, "0000001", "01", {"002", "010"});
        // Five seeded lines less the two marked ones.
        EXPECT_EQ(lineasDe(n.lineas).size(), 3u);
        // The result tells whether the agreement still has lines: 0000001 keeps category 02 and so
        // its extras, while 0000003 loses its last category and gives false.
        EXPECT_TRUE(BorraCategoria(t, "0000001", "01")) << "category 02 stays";
        EXPECT_FALSE(BorraCategoria(t, "0000003", "01"));
        EXPECT_EQ(nombres(n), std::vector<QStringList>({{"0000001", "METAL", "02", "PEON", "001"}}));
        // 06 is the June first pay of 0000001; the record of 0000003, with its 12, is gone.
        EXPECT_EQ(extras(n), std::vector<QStringList>({{"0000001", "06"}}));
    }
}

// The extras are changed in place, never doubled (the company table has no unique index), and an agreement
// without lines gets its first line with them, or nothing when that line cannot be written.
TEST_F(EscriturasConvenio, ExtrasAreKeptOnceAndANewAgreementTakesItsFirstLineWithThem) {
    // The first box is the month of the first pay; the other 123 stay empty.
    QStringList cajas(124);
    cajas[0] = "07";
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.tabla);
        TablasConvenio t = tablas(n);
        // The second save meets the record left by the first and must change it; an insert would
        // show as an extra row in the comparison below.
        GrabaExtras(t, "0000001", cajas, {});
        GrabaExtras(t, "0000001", cajas, {});
        QStringList primera = linea("NUEVO", "01", "UNICA", "001", "");
        // linea fixes agreement 0000001, so the key is replaced to get an agreement without lines.
        primera[0] = "0000005";
        {
            // The failure is on the lines table, so the first line cannot be written, and the
            // extras of 0000005 must not remain without it.
            testkit::FailingTable falla(fichero(n), n.tabla, "INSERT");
            EXPECT_NE(testkit::raisedError([&] { GrabaExtras(t, "0000005", cajas, primera); }), 0);
        }
        EXPECT_EQ(extras(n), std::vector<QStringList>({{"0000001", "07"}, {"0000003", "12"}}));
        GrabaExtras(t, "0000005", cajas, primera);
        EXPECT_EQ(extras(n).back(), QStringList({"0000005", "07"}));
        EXPECT_EQ(nombres(n).back(), QStringList({"0000005", "NUEVO", "01", "UNICA", "001"}));
        // Five seeded lines and the one just added make six; saving that line again must not make
        // seven.
        GrabaLinea(t, primera);
        EXPECT_EQ(nombres(n).size(), 6u) << "a line on file is changed, not added again";
    }
}

// Each refused case has a single bad part, so the result must name that part. An empty type
// passes, as do F and TM, while VA and a T followed by a blank count as unfinished. An agreement
// of seven zeros is refused just like the short 123.
TEST(CompruebaLinea, AStoredLineNeedsItsKeyAndAFinishedType) {
    const struct {
        const char* convenio;
        const char* categoria;
        const char* numero;
        const char* tipo;
        FaltaLinea falta;
    } casos[] = {
        {"0000001", "01", "001", "TM", FaltaLinea::Nada},
        {"0000001", "01", "001", "", FaltaLinea::Nada},
        {"0000001", "01", "001", "F", FaltaLinea::Nada},
        {"123", "01", "001", "TM", FaltaLinea::Convenio},
        {"0000000", "01", "001", "TM", FaltaLinea::Convenio},
        {"0000001", " ", "001", "TM", FaltaLinea::Categoria},
        {"0000001", "01", "1", "TM", FaltaLinea::Numero},
        {"0000001", "01", "001", "VA", FaltaLinea::Tipo},
        {"0000001", "01", "001", "T ", FaltaLinea::Tipo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CompruebaLinea(c.convenio, c.categoria, c.numero, c.tipo), c.falta) << c.convenio << c.tipo;
}

} // namespace
} // namespace pactor::prueba
