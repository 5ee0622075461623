/*
 * Runs the configuration load on a temporary program folder and checks the paths and fixed-length
 * records it leaves in the state. A file longer than its record is cut and a shorter one is filled
 * with blanks. A missing data folder raises error 76 instead.
 */
#include "general/core/bas_general.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(CargaConfiguracion, ReadsTheFirstRecordOfEachFileWhole) {
    testkit::TempProgramFolder folder;
    const QByteArray presentador = "B12345678" + QByteArray(300, 'p'); // longer than a record: cut to 256
    folder.writeFile("DATOS/IMPM1600.DAT", presentador);
    folder.writeFile("DATOS/impm0999.dat", "66Predeterminada"); // found without regard to case

    general::EstadoGeneral estado;
    general::CargaConfiguracion(estado);

    EXPECT_EQ(estado.RutaPrograma, folder.programFolder());
    EXPECT_EQ(estado.RutaDatos, folder.dataFolder());
    EXPECT_EQ(estado.RegPresentador.bytes(), presentador.left(256));
    EXPECT_EQ(estado.RegDatosGenerales.bytes(), QByteArray("66Predeterminada").leftJustified(300, ' '));
    // A record with nothing to read is blanks over its full length, not an empty text.
    EXPECT_EQ(estado.RegClavesRed.bytes(), QByteArray(256, ' '));
    EXPECT_TRUE(folder.exists("DATOS/NOM00997.DAT")); // created empty by the read
    EXPECT_TRUE(folder.readFile("DATOS/NOM00997.DAT").isEmpty());
}

TEST(CargaConfiguracion, AMissingDataFolderRaisesThePathError) {
    testkit::TempProgramFolder folder;
    // The constructor leaves a data folder behind, so it has to be gone before the load runs.
    ASSERT_TRUE(QDir(folder.dataFolder()).removeRecursively());
    general::EstadoGeneral estado;
    EXPECT_RAISES(general::CargaConfiguracion(estado), 76);
}

} // namespace
