// The transfer-order diskette with the data folder on a disk mounted elsewhere, reached through the link
// DATOS: the disk panel extracts and writes the bank's file as in a plain folder.
#include "entorno_relavo.h"

#include "listings/lis_transferencia_controles.h"
#include "listings/transferencias/disco_transferencias.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace relavo::prueba {
namespace {

using namespace controles;

class TransferenciasEnCarpetaEnlazada : public EntornoRelavo {
protected:
    // The company's databases let go, as by a program that has not used them yet.
    TransferenciasEnCarpetaEnlazada() : EntornoRelavo(testkit::DataFolder::BehindLink) {
        for (const char* base : {"NOM00001.MDB", "N0000101.MDB"})
            dao::DBEngine::Workspaces(0).CloseFile(programa.realDataFolder() + base);
    }
};

// Payment method 01 of March: the bank's file on the drive holds Ana's transfer from the company's account.
// A window that gave the engine the company's database by its path through the link, which the engine
// refuses, would write no file.
TEST_F(TransferenciasEnCarpetaEnlazada, TheDiskPanelWritesTheBanksFileFromTheFolderTheLinkLeadsTo) {
    auto v = abrePanelDisco("01", "01");
    testkit::typeInto(*v, FechaEnvio, "150301");
    testkit::typeInto(*v, FechaEmision, "160301");
    mensajes.answer(forms::vbOK); // the file told
    mensajes.answer(forms::vbNo); // no check listing
    testkit::press(*v, "CmdAceptar");
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Se ha grabado el fichero " +
                                                   QDir::toNativeSeparators(disquete + NombreFicheroDisco),
                                               PreguntaComprobacion}));
    const QStringList registros =
        files::decodeLines(programa.readFile("disquete/" + NombreFicheroDisco), files::CodePage::Cp1252);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_EQ(registros[0].mid(49, 10), "0200051332") << "the first bank's account";
    EXPECT_TRUE(registros.join('\n').contains("000000123450")) << "Ana's net pay";
    EXPECT_TRUE(QFileInfo(programa.dataFolder().chopped(1)).isSymLink()) << "the link stays a link";
}

} // namespace
} // namespace relavo::prueba
