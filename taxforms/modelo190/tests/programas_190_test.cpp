/*
 * Checks the file paths and command-line arguments prepared for the laser and validation programs,
 * and the errors raised for a year or drive that cannot give a path. FicherosLaser190 and
 * FicherosValidacion190 work out the paths, and the two argument builders put them in the order
 * each program takes. Real folders in a temporary program folder play the drives, joined to their
 * letters by a DriveMap.
 */
#include "taxforms/modelo190/programas_190.h"

#include "platform/files/drive_map.h"
#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace modelo190 {
namespace {

// The arguments of both programs by the additional-copy setting, the diskette drive and the year.
TEST(Programas190, TheArgumentsOfBothProgramsByCopyDriveAndYear) {
    testkit::TempProgramFolder carpeta;
    const QString programa = carpeta.programFolder();
    // Inside this loop `carpeta` is a subfolder's name and hides the temporary folder, whose path
    // was taken above.
    for (const char* carpeta : {"ipdf2000", "disqueteA", "disqueteB"}) QDir(programa).mkpath(carpeta);
    const QString laser = programa + "ipdf2000/";
    files::DriveMap unidades;
    unidades.setFolder('A', programa + "disqueteA");
    unidades.setFolder('B', programa + "disqueteB");
    // Of the three settings just "S" asks for the copy, giving "/C:S" and "-A"; a blank counts as
    // "N". The lower-case "a" finds the folder of drive A.
    const struct {
        const char* copia;
        const char* unidad;
        const char* anio;
        QStringList laser;
        QStringList validacion;
    } casos[] = {
        {"S",
         "A",
         "2000",
         {"/E:", laser + "TP2000", "/R:", laser + "ERRORES.TXT", "/A:", laser + "CART190", "/C:S"},
         {programa + "disqueteA/RT2000", programa + "ERRORES.TXT", programa + "CART190", "-A", "-P0"}},
        {"N",
         "B",
         "2001",
         {"/E:", laser + "TP2001", "/R:", laser + "ERRORES.TXT", "/A:", laser + "CART190", "/C:N"},
         {programa + "disqueteB/RT2001", programa + "ERRORES.TXT", programa + "CART190", "-P0"}},
        {" ",
         "a",
         "2000",
         {"/E:", laser + "TP2000", "/R:", laser + "ERRORES.TXT", "/A:", laser + "CART190", "/C:N"},
         {programa + "disqueteA/RT2000", programa + "ERRORES.TXT", programa + "CART190", "-P0"}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ArgumentosLaser190(FicherosLaser190(programa, c.anio), c.copia), c.laser);
        EXPECT_EQ(
            ArgumentosValidacion190(FicherosValidacion190(programa, unidades, c.unidad, c.anio), c.copia),
            c.validacion);
    }
    EXPECT_EQ(FicherosLaser190(programa, "2000").carpeta, programa + "ipdf2000");
}

TEST(Programas190, AYearOrADriveThatNamesNoFileOfItsFolderIsRefused) {
    testkit::TempProgramFolder carpeta;
    files::DriveMap unidades;
    unidades.setFolder('A', carpeta.path("disqueteA"));
    // The drive has a folder set but it is not on disk yet, hence 71. It is made next, so that the
    // later calls on A get as far as the year.
    EXPECT_RAISES(FicheroDisco190(unidades, "A", "2000"), 71) << "no diskette in the drive";
    QDir().mkpath(carpeta.path("disqueteA"));
    EXPECT_RAISES(FicherosLaser190(carpeta.programFolder(), "/../x"), 52);
    EXPECT_RAISES(FicheroDisco190(unidades, "A", "/../../x"), 52);
    // Drive B was given no folder and a blank names no drive: both are 68, unlike the 71 of a
    // known drive without its diskette.
    EXPECT_RAISES(FicheroDisco190(unidades, "B", "2000"), 68);
    EXPECT_RAISES(FicheroDisco190(unidades, " ", "2000"), 68);
}

} // namespace
} // namespace modelo190
