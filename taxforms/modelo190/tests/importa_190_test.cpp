/*
 * Feeds stored sample bytes to LeeFichero190 through a temporary program folder and checks the
 * boxes it fills, as pairs of box number and text. One test reads the whole sample, one its
 * opening bytes, and one a path where there is no file. The samples are loaded by fichero, and
 * caja finds a box by its number, so the order of the pairs does not matter.
 */
#include "taxforms/modelo190/importa_190.h"

#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace modelo190 {
namespace {

// A sample that does not open marks the test as failed but lets it go on with empty bytes.
QByteArray fichero(const char* nombre) {
    QFile f(QStringLiteral(FICHEROS_190 "/") + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

// An absent box has to be reported here: the null string returned compares equal to "", so a test
// that expects an empty box would otherwise pass.
QString caja(const CajasImportadas& cajas, int indice) {
    for (const auto& [i, texto] : cajas)
        if (i == indice) return texto;
    ADD_FAILURE() << "box " << indice << " not filled";
    return {};
}

// A collective file of two declarants, the second with its payments marked negative.
TEST(Importa190, ThePresenterFromTheFirstRecordAndTheTotalsOfEveryDeclarant) {
    testkit::TempProgramFolder carpeta;
    const CajasImportadas cajas = LeeFichero190(carpeta.writeFile("A/RT2000", fichero("RT2000")));
    const std::pair<int, QString> esperadas[] = {
        {7, "B87654321"},  {8, "ASESORIA LOPEZ SL                       "},
        {9, "CL"},         {10, "ARAGO               "},
        {11, "00045"},     {12, "A "},
        {13, "3 "},        {14, "B "},
        {15, "08010"},     {16, "BARCELONA   "},
        {18, "934001122"}, {36, "Maria Lopez Garcia de la "},
        {30, " 2"},        {31, " 5"},
        {21, "X"},         {35, "X"},
        {27, " 5"},        {28, " 200000"},
        {29, "100000"},
    };
    // With the lookups below, equal sizes also show that no unexpected box was filled.
    ASSERT_EQ(cajas.size(), std::size(esperadas));
    for (const auto& [i, texto] : esperadas) EXPECT_EQ(caja(cajas, i), texto) << "box " << i;
}

TEST(Importa190, APresentersRecordAloneLeavesTheTotalsEmpty) {
    testkit::TempProgramFolder carpeta;
    const CajasImportadas cajas = LeeFichero190(carpeta.writeFile("RT2000", fichero("RT2000").left(252)));
    EXPECT_EQ(caja(cajas, 27), "");
    EXPECT_EQ(caja(cajas, 28), "");
    EXPECT_EQ(caja(cajas, 29), "");
    // The same text as from the whole sample, so this box comes from the presenter's record and
    // not from adding up the declarants.
    EXPECT_EQ(caja(cajas, 31), " 5");
}

TEST(Importa190, AMissingFileIsToldAndNotMade) {
    testkit::TempProgramFolder carpeta;
    try {
        LeeFichero190(carpeta.path("RT2000"));
        ADD_FAILURE();
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 53);
        EXPECT_TRUE(error.description().endsWith(carpeta.path("RT2000")))
            << error.description().toStdString();
    }
    // A failed read must not leave an empty file behind.
    EXPECT_FALSE(carpeta.exists("RT2000"));
}

} // namespace
} // namespace modelo190
