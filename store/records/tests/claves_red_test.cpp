/*
 * Exercises the sealed keys record on real files in a temporary folder: what reaches the disk,
 * what reads back, and what happens when the key, the seal or the file is not as expected. Several
 * tests save conClaves with graba, disturb something and read again with lee, or with leeRegistro
 * where the record as stored matters. The key file lives in a temporary folder of its own, apart
 * from the data.
 */
#include "store/records/reg_claves_red.h"

#include "testkit/temp_program_folder.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace records::claves_red {
namespace {

// clave is built from the path of config, so config must stay declared before it.
class ClavesRed : public ::testing::Test {
protected:
    testkit::TempProgramFolder folder;
    QTemporaryDir config;
    ClaveLocal clave{config.path() + "/tovel"};

    files::Record conClaves() const {
        files::Record registro(Fichero.longitud);
        FechaAutorizacion.graba(registro, "15/01/02");
        ClaveAutorizacion.graba(registro, "00123456");
        // In the record's code page € and ñ take one byte each, so this key is six bytes padded to
        // eight. It shows that lee decodes the opened bytes with the page they were written in.
        ClaveSilcon.graba(registro, QString::fromUtf8("SIL€ñ9"));
        NumeroFichero.graba(registro, "000041");
        ClavePersonal.graba(registro, "PERS0NAL");
        return registro;
    }
    QByteArray fichero() const { return folder.readFile("DATOS/NOM00997.DAT"); }
};

TEST_F(ClavesRed, KeysAreNotInTheFileAndReadBackIntact) {
    graba(folder.dataFolder(), conClaves(), clave);

    const QByteArray bytes = fichero();
    ASSERT_EQ(bytes.size(), 256);
    // Of ClaveSilcon only the ASCII start is looked for: the UTF-8 bytes this source has for € and
    // ñ are not those of the record.
    for (const char* secreto : {"123456", "SIL", "PERS0NAL"})
        EXPECT_FALSE(bytes.contains(secreto)) << secreto;
    // Date and file number stay in clear where every reader looks for them; the key fields are blank.
    EXPECT_EQ(bytes.left(38), QByteArray("15/01/02") + QByteArray(8, ' ') + QByteArray(8, ' ') + "000041" +
                                  QByteArray(8, ' '));

    const files::Record leido = lee(folder.dataFolder(), clave);
    EXPECT_EQ(leido.bytes().left(38), conClaves().bytes().left(38));
    EXPECT_EQ(ClaveSilcon.lee(leido), QString::fromUtf8("SIL€ñ9  "));
    // Once opened, the record in memory holds the keys and no seal; graba depends on this.
    EXPECT_EQ(Sellado.lee(leido).trimmed(), "");
}

TEST_F(ClavesRed, FileAndKeyAreOwnerOnly) {
    graba(folder.dataFolder(), conClaves(), clave);
    const auto soloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // ExeOwner is not in the mask because the key's folder is checked with it too, and the owner
    // needs that bit to enter the folder.
    const auto otros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                       QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const QString& ruta : {folder.path("DATOS/NOM00997.DAT"), clave.rutaFichero()}) {
        const QFileDevice::Permissions permisos = QFile::permissions(ruta);
        EXPECT_TRUE((permisos & soloPropietario) == soloPropietario) << ruta.toStdString();
        EXPECT_FALSE(permisos & otros) << ruta.toStdString();
    }
    EXPECT_FALSE(QFile::permissions(config.path() + "/tovel") & otros);

    // A key file whose permissions were widened is narrowed again when it is read.
    QFile::setPermissions(clave.rutaFichero(), soloPropietario | QFileDevice::ReadOther);
    // The call itself narrows the file, so it has to come before the check.
    ASSERT_TRUE(clave.obten());
    EXPECT_FALSE(QFile::permissions(clave.rutaFichero()) & otros);
}

TEST_F(ClavesRed, SealedKeysThatCannotBeOpenedAreRefused) {
    graba(folder.dataFolder(), conClaves(), clave);
    const QByteArray sealed = fichero();

    struct Case {
        const char* what;
        std::function<void()> spoil;
        ClaveLocal reader;
    };
    QTemporaryDir otra;
    QByteArray changed = sealed;
    // The seal field starts at 38 and its mark takes four characters, so offset 50 is character 8
    // of the base64 text. The first 16 characters carry the 12-byte nonce, so the text still
    // decodes and it is the tag that no longer matches.
    changed[50] = changed[50] == 'A' ? 'B' : 'A'; // one character of the sealed keys
    const Case cases[] = {
        {"another key", [] {}, ClaveLocal(otra.path())},
        {"byte changed", [&] { folder.writeFile("DATOS/NOM00997.DAT", changed); }, clave},
        {"key file lost", [&] { QFile::remove(clave.rutaFichero()); }, clave}, // last: the others need it
    };
    // Each round starts from the sealed record again, so the changed byte does not reach the next
    // case.
    for (const Case& c : cases) {
        folder.writeFile("DATOS/NOM00997.DAT", sealed);
        c.spoil();
        try {
            lee(folder.dataFolder(), c.reader);
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 70) << c.what;
        }
    }
}

TEST_F(ClavesRed, ARecordWrittenBeforeSealingReadsAsItStandsAndIsSealedOnTheNextSave) {
    // The text is 8 + 8 + 8 + 6 + 8 = 38 bytes and ends where the seal field begins, so that field
    // reads as blanks and lee finds no mark.
    folder.writeFile("DATOS/NOM00997.DAT", "01/02/0300001234SILCON  000007PERSONAL");
    files::Record registro = lee(folder.dataFolder(), clave);
    EXPECT_EQ(ClaveAutorizacion.lee(registro), "00001234");
    EXPECT_EQ(ClavePersonal.lee(registro), "PERSONAL");
    // lee returns an unmarked record before it asks for a key, so reading alone makes no key file.
    EXPECT_FALSE(QFile::exists(clave.rutaFichero()));

    graba(folder.dataFolder(), registro, clave);
    EXPECT_FALSE(fichero().contains("PERSONAL"));
    EXPECT_EQ(ClavePersonal.lee(lee(folder.dataFolder(), clave)), "PERSONAL");
}

TEST_F(ClavesRed, AdvancingTheFileNumberKeepsTheSealedKeys) {
    graba(folder.dataFolder(), conClaves(), clave);
    // Takes no ClaveLocal: the number is replaced in the record as stored, and the old seal must
    // still open afterwards.
    grabaNumeroFichero(folder.dataFolder(), "000042");
    const files::Record leido = lee(folder.dataFolder(), clave);
    EXPECT_EQ(NumeroFichero.lee(leido), "000042");
    EXPECT_EQ(ClaveAutorizacion.lee(leido), "00123456");
    EXPECT_EQ(ClavePersonal.lee(leido), "PERS0NAL");
}

TEST_F(ClavesRed, WithoutKeysNoSecretIsMade) {
    files::Record registro(Fichero.longitud);
    NumeroFichero.graba(registro, "000001");
    graba(folder.dataFolder(), registro, clave);
    // The number sits at offset 24 and blanks fill the rest, the seal field included, because
    // graba seals nothing when the three key fields are blank.
    EXPECT_EQ(fichero(), QByteArray("                        000001").leftJustified(256, ' '));
    EXPECT_FALSE(QFile::exists(clave.rutaFichero()));
}

// A save from a record whose seal could not be opened, as the keys window holds it then, changes the clear
// fields and keeps the sealed keys; keys typed anew replace them, and keys cleared after a good read go.
TEST_F(ClavesRed, ASaveWithoutTheKeysOpenedKeepsTheSeal) {
    graba(folder.dataFolder(), conClaves(), clave);
    QTemporaryDir otra;
    try {
        lee(folder.dataFolder(), ClaveLocal(otra.path()));
        FAIL() << "read with another key";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 70);
        EXPECT_TRUE(error.description().contains("se conservan", Qt::CaseInsensitive))
            << error.description().toStdString();
    }
    // The record as stored, with blank key fields and the seal in place, stands for what is held
    // after a failed lee.
    files::Record enVentana = leeRegistro(folder.dataFolder(), Fichero);
    NumeroFichero.graba(enVentana, "000050");
    // The other ClaveLocal does not matter here: with no keys in the fields, graba copies the seal
    // from the file and never asks for a key.
    graba(folder.dataFolder(), enVentana, ClaveLocal(otra.path()));
    files::Record leido = lee(folder.dataFolder(), clave);
    EXPECT_EQ(NumeroFichero.lee(leido), "000050");
    EXPECT_EQ(ClaveAutorizacion.lee(leido), "00123456");
    EXPECT_EQ(ClavePersonal.lee(leido), "PERS0NAL");

    // enVentana still carries the old seal, but one key in its field is enough for graba to seal
    // all three fields anew. The two left blank are sealed as blanks, so the old ClaveAutorizacion
    // is gone below.
    ClavePersonal.graba(enVentana, "NUEVA001");
    graba(folder.dataFolder(), enVentana, clave);
    leido = lee(folder.dataFolder(), clave);
    EXPECT_EQ(ClavePersonal.lee(leido), "NUEVA001");
    EXPECT_EQ(ClaveAutorizacion.lee(leido).trimmed(), "");

    // leido comes from a good lee, so its seal field is blank; with the keys cleared too, graba
    // has no seal to keep and writes none.
    for (const Campo& campo : Claves) campo.graba(leido, QString());
    graba(folder.dataFolder(), leido, clave);
    EXPECT_EQ(Sellado.lee(leeRegistro(folder.dataFolder(), Fichero)).trimmed(), "");
}

// A key file left empty or short by a write that was cut short is no key: the next save makes a whole one.
TEST_F(ClavesRed, AKeyFileCutShortIsMadeAgain) {
    // Both lengths, 0 and 20, fall short of the 32 bytes that sella demands of a key.
    for (const QByteArray& cortada : {QByteArray(), QByteArray(20, 'k')}) {
        // Opening a file for writing does not make its folder, which is not there yet in the first
        // round.
        QDir().mkpath(config.path() + "/tovel");
        QFile fichero(clave.rutaFichero());
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(cortada);
        fichero.close();
        EXPECT_FALSE(clave.obten());
        graba(folder.dataFolder(), conClaves(), clave);
        EXPECT_EQ(QFileInfo(clave.rutaFichero()).size(), ClaveLocal::Longitud);
        EXPECT_EQ(ClavePersonal.lee(lee(folder.dataFolder(), clave)), "PERS0NAL");
    }
    // Longer than a key is not a key of ours.
    QFile fichero(clave.rutaFichero());
    // One byte is added to the whole key left by the last round. obten raises for it, where for a
    // short file it returned nothing.
    ASSERT_TRUE(fichero.open(QIODevice::Append));
    fichero.write("x");
    fichero.close();
    EXPECT_THROW(clave.obten(), rt::Error);
}

TEST_F(ClavesRed, ALinkInPlaceOfTheRecordFileIsNeitherFollowedNorNarrowed) {
    const QString fuera = folder.writeFile("fuera.txt", "ajeno");
    // Others are given read permission so that a narrowing that went through the link would show
    // in the comparison with antes.
    QFile::setPermissions(fuera, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QFileDevice::Permissions antes = QFile::permissions(fuera);
    ASSERT_TRUE(QFile::link(fuera, folder.path("DATOS/NOM00997.DAT")));
    // Both writers call aseguraPrivado before grabaRegistro, so the link is refused there at the
    // latest, before any record is written.
    for (const auto& escritura : std::initializer_list<std::function<void()>>{
             [&] { graba(folder.dataFolder(), conClaves(), clave); },
             [&] { grabaNumeroFichero(folder.dataFolder(), "000002"); }}) {
        try {
            escritura();
            ADD_FAILURE() << "written through the link";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 75);
        }
    }
    // The target must keep both its permissions and its content, since a followed link could have
    // changed either one.
    EXPECT_EQ(QFile::permissions(fuera), antes);
    EXPECT_EQ(folder.readFile("fuera.txt"), "ajeno");
}

} // namespace
} // namespace records::claves_red
