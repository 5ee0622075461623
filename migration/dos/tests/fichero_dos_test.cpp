#include "entorno_dos.h"

#include "platform/files/drive_settings.h"
#include "testkit/raised_error.h"

namespace traspaso::prueba {
namespace {

class FicheroDosTest : public EntornoDos {};

TEST_F(FicheroDosTest, TheProgramCodeNamesTheDosFolder) {
    EXPECT_EQ(RutaDos("04"), "\\Druvel\\");
    EXPECT_EQ(RutaDos("05"), "\\Tolvaran\\");
    EXPECT_EQ(RutaDos("06"), "");
    EXPECT_EQ(RutaDos(""), "");
}

// Records of 7 bytes of which 5 are read: a last record that holds its 5 is read, one of 3 is not.
TEST_F(FicheroDosTest, RecordsAreReadInTheDosCodePageUntilOneIsNotThereWhole) {
    const FicheroDos fichero{"PRUEBA.ASC", 7, 5, 5};
    const auto textos = [&] {
        std::vector<QString> leidos;
        for (const RegistroDos& r : carpeta.lee(fichero)) leidos.push_back(r.texto());
        return leidos;
    };
    const QByteArray primero = registroDos(7, {{1, "A"}, {2, QString::fromUtf8("ÑAÑO")}});
    escribeDos("prueba.asc", {primero, "BBBBB\r\n"}, "CCCCC");
    EXPECT_EQ(textos(), (std::vector<QString>{QString::fromUtf8("AÑAÑO"), "BBBBB", "CCCCC"}));
    EXPECT_EQ(carpeta.faltas(), QStringList());
    escribeDos("prueba.asc", {primero, "BBBBB\r\n"}, "CCC");
    EXPECT_EQ(textos(), (std::vector<QString>{QString::fromUtf8("AÑAÑO"), "BBBBB"}));
    EXPECT_EQ(carpeta.lee(fichero).front().texto({2, 3}), QString::fromUtf8("ÑA"));
    EXPECT_TRUE(carpeta.noEncontrados().isEmpty());
}

// What a read did not take whole is noted once a file, however often it is read: a last record cut short
// (the end-of-file mark alone is no record), control characters of the fields taken as blanks, a missing
// file. Records of 8 bytes, 7 read, 5 of fields, as a DOS export has them: the line end is read in part, and
// neither it nor the fill after the fields is a damaged byte.
TEST_F(FicheroDosTest, ACutFileControlCharactersInTheFieldsAndAMissingFileAreNoted) {
    const FicheroDos fichero{"Trab001.Asc", 8, 7, 5};
    escribeDos("Trab001.Asc",
               {QByteArray("A\0B\x01"
                           "C \r\n",
                           8),
                "BBBBB \r\n", "C\x7f  D \r\n", QByteArray("DDDDD\0\r\n", 8)},
               "EE");
    for (int vez = 0; vez < 2; ++vez) {
        std::vector<QString> leidos;
        for (const RegistroDos& r : carpeta.lee(fichero)) leidos.push_back(r.texto());
        EXPECT_EQ(leidos, (std::vector<QString>{"A B C  ", "BBBBB  ", "C   D  ", "DDDDD  "}));
    }
    carpeta.lee({"Hist001.asc", 602, 601, 481});
    escribeDos("Inc001.asc", {"IIIII\n"}, "\x1a");
    EXPECT_EQ(carpeta.lee({"Inc001.asc", 6, 5, 5}).size(), 1u);
    const QString aqui = entorno.folder.programFolder() + "C/Tolvaran";
    EXPECT_EQ(carpeta.faltas(),
              QStringList(
                  {QString::fromUtf8("El fichero Trab001.Asc está cortado: su registro 5 no está entero y no "
                                     "se ha traspasado."),
                   QString::fromUtf8("No está el fichero Hist001.asc en ") + aqui + "."}));
    EXPECT_EQ(carpeta.cambios(),
              QStringList({"El fichero Trab001.Asc tiene caracteres de control, traspasados como "
                           "blancos, en los registros 1, 3."}));
}

TEST_F(FicheroDosTest, AMissingFileHoldsNoRecordsAndIsNotCreated) {
    EXPECT_TRUE(carpeta.lee({"ConGen.asc", 98, 97, 54}).empty());
    EXPECT_FALSE(entorno.folder.exists("C/Tolvaran/ConGen.asc"));
    EXPECT_TRUE(carpeta.noEncontrados().isEmpty());
}

TEST_F(FicheroDosTest, AMissingFolderIsErrorSeventySixAndNotesTheFile) {
    const CarpetaDos druvel("\\Druvel\\");
    for (const char* nombre : {"ConGen.asc", "PagasGen.asc", "ConGen.asc"})
        EXPECT_RAISES(druvel.lee({nombre, 98, 97, 54}), 76);
    EXPECT_EQ(druvel.noEncontrados(), QStringList({"ConGen.asc", "PagasGen.asc"}));
    EXPECT_FALSE(entorno.folder.exists("C/Druvel"));
}

TEST_F(FicheroDosTest, DriveCWithoutAFolderSaysWhereToGiveItOne) {
    files::setConfiguredDrive(u'C', QString());
    try {
        carpeta.lee({"ConGen.asc", 98, 97, 54});
        ADD_FAILURE() << "read without a drive";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 68);
        EXPECT_EQ(error.description(), files::driveWithoutFolder(u'C').description());
    }
}

// The DOS company code is typed: a name built from it stays a file of the DOS folder.
TEST_F(FicheroDosTest, ANameThatLeavesTheFolderIsRefused) {
    entorno.folder.writeFile("C/ConE.asc", registroDos(82, {{1, "001"}}));
    for (const char* nombre : {"ConE/../../ConE.asc", "../ConE.asc", "/etc/passwd"})
        EXPECT_RAISES(carpeta.lee({nombre, 82, 81, 54}), 52) << nombre;
}

} // namespace
} // namespace traspaso::prueba
