#include "store/records/carga_configuracion.h"
#include "store/records/reg_claves_red.h"
#include "store/records/reg_presentador.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/read_only_folder.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace records {
namespace {

TEST(CargaConfiguracion, ReadsTheFirstRecordOfEachFileWhole) {
    testkit::TempProgramFolder folder;
    const QByteArray presentador = "B12345678" + QByteArray(300, 'p'); // longer than a record: cut to 256
    folder.writeFile("DATOS/IMPM1600.DAT", presentador);
    folder.writeFile("DATOS/impm0999.dat", "66Predeterminada"); // found without regard to case

    general::EstadoGeneral estado;
    CargaConfiguracion(estado);

    EXPECT_EQ(estado.RutaPrograma, folder.programFolder());
    EXPECT_EQ(estado.RutaDatos, folder.dataFolder());
    EXPECT_EQ(estado.RegPresentador.bytes(), presentador.left(256));
    EXPECT_EQ(estado.RegDatosGenerales.bytes(), QByteArray("66Predeterminada").leftJustified(300, ' '));
    EXPECT_EQ(estado.RegClavesRed.bytes(), QByteArray(256, ' '));
    EXPECT_FALSE(folder.exists("DATOS/NOM00997.DAT")); // read blank, made by the keys window's first save
}

// The configuration of a data folder that may be read and not written loads whole; a save of a record is
// refused naming the file, or the folder where a missing file would be made.
TEST(CargaConfiguracion, AReadOnlyDataFolderLoadsAndARefusedSaveNamesWhatWasRefused) {
    testkit::TempProgramFolder folder;
    const QByteArray presentador = "B12345678" + QByteArray(247, 'p');
    folder.writeFile("DATOS/IMPM1600.DAT", presentador);
    folder.writeFile("DATOS/IMPM0999.DAT", "66Predeterminada");
    const testkit::ReadOnlyFolder soloLectura(folder);

    general::EstadoGeneral estado;
    ASSERT_NO_THROW(CargaConfiguracion(estado));
    EXPECT_EQ(estado.RegPresentador.bytes(), presentador);
    EXPECT_EQ(estado.RegDatosGenerales.bytes(), QByteArray("66Predeterminada").leftJustified(300, ' '));
    EXPECT_EQ(estado.RegClavesRed.bytes(), QByteArray(256, ' '));
    EXPECT_EQ(QDir(folder.dataFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"IMPM0999.DAT", "IMPM1600.DAT"}));

    const QString datos = QDir::cleanPath(folder.dataFolder());
    const struct {
        std::function<void()> graba;
        QString refusal;
    } guardados[] = {
        {[&] { grabaRegistro(folder.dataFolder(), presentador::Fichero, estado.RegPresentador); },
         "no se puede grabar el fichero " + datos + "/IMPM1600.DAT"},
        {[&] { claves_red::graba(folder.dataFolder(), estado.RegClavesRed); },
         "no se puede grabar en la carpeta " + datos},
    };
    for (const auto& guardado : guardados) {
        try {
            guardado.graba();
            ADD_FAILURE() << "saved";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 70);
            EXPECT_EQ(error.description(), QString::fromUtf8("Permiso denegado: ") + guardado.refusal);
        }
    }
}

TEST(CargaConfiguracion, AMissingDataFolderRaisesThePathError) {
    testkit::TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.dataFolder()).removeRecursively());
    general::EstadoGeneral estado;
    EXPECT_RAISES(CargaConfiguracion(estado), 76);
}

// The RED keys reach every library unsealed, in memory only; where their seal cannot be opened they stay
// blank and a save of the other fields keeps the seal the file holds.
TEST(CargaConfiguracion, GivesTheRedKeysUnsealedOrKeepsTheirSeal) {
    testkit::TempProgramFolder folder;
    QTemporaryDir config;
    const ClaveLocal clave(config.path() + "/tovel");
    files::Record claves(claves_red::Fichero.longitud);
    claves_red::FechaAutorizacion.graba(claves, "15/01/02");
    claves_red::ClaveAutorizacion.graba(claves, "00123456");
    claves_red::ClaveSilcon.graba(claves, "SILCON1");
    claves_red::NumeroFichero.graba(claves, "000041");
    claves_red::ClavePersonal.graba(claves, "PERSONAL");
    claves_red::graba(folder.dataFolder(), claves, clave);
    const QByteArray enDisco = folder.readFile("DATOS/NOM00997.DAT");

    general::EstadoGeneral estado;
    CargaConfiguracion(estado, clave);
    EXPECT_EQ(estado.RegClavesRed.bytes(), claves.bytes());
    EXPECT_EQ(folder.readFile("DATOS/NOM00997.DAT"), enDisco) << "the keys stay sealed on disk";

    // Another machine's key: the date and the file number, no keys, the seal kept.
    QTemporaryDir otraConfig;
    general::EstadoGeneral otra;
    EXPECT_NO_THROW(CargaConfiguracion(otra, ClaveLocal(otraConfig.path() + "/tovel")));
    EXPECT_EQ(claves_red::FechaAutorizacion.lee(otra.RegClavesRed), "15/01/02");
    EXPECT_EQ(claves_red::NumeroFichero.lee(otra.RegClavesRed), "000041");
    for (const Campo& campo : claves_red::Claves) EXPECT_EQ(campo.lee(otra.RegClavesRed).trimmed(), "");
    claves_red::NumeroFichero.graba(otra.RegClavesRed, "000042");
    claves_red::graba(folder.dataFolder(), otra.RegClavesRed, ClaveLocal(otraConfig.path() + "/tovel"));
    CargaConfiguracion(estado, clave);
    EXPECT_EQ(claves_red::ClaveSilcon.lee(estado.RegClavesRed), "SILCON1 ");
    EXPECT_EQ(claves_red::NumeroFichero.lee(estado.RegClavesRed), "000042");
}

} // namespace
} // namespace records
