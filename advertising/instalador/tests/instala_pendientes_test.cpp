#include "advertising/instalador/instala_pendientes.h"
#include "advertising/instalador/lista_firmada.h"

#include "testkit/stopped_run.h"
#include "testkit/temp_program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

// The maker's key pair, made for the test; the program folder holds its public half.
class Firmante {
public:
    Firmante() : clave_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~Firmante() { EVP_PKEY_free(clave_); }
    QByteArray publica() const {
        QByteArray bytes(32, '\0');
        size_t largo = size_t(bytes.size());
        EVP_PKEY_get_raw_public_key(clave_, reinterpret_cast<unsigned char*>(bytes.data()), &largo);
        return bytes;
    }
    QByteArray firma(const QByteArray& datos) const {
        EVP_MD_CTX* contexto = EVP_MD_CTX_new();
        QByteArray firma(64, '\0');
        size_t largo = size_t(firma.size());
        EVP_DigestSignInit(contexto, nullptr, nullptr, nullptr, clave_);
        EVP_DigestSign(contexto, reinterpret_cast<unsigned char*>(firma.data()), &largo,
                       reinterpret_cast<const unsigned char*>(datos.constData()), size_t(datos.size()));
        EVP_MD_CTX_free(contexto);
        return firma;
    }

private:
    EVP_PKEY* clave_;
};

QByteArray digesto(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class InstalaPendientesTest : public testing::Test {
protected:
    InstalaPendientesTest() {
        QSettings ajustes(programa.path(publicidad::kFicheroClave), QSettings::IniFormat);
        ajustes.setValue(publicidad::kClaveClave, QString::fromLatin1(maker.publica().toBase64()));
    }
    // The update: its files in temp05 and the list of the digests given, signed by `firmante`.
    void actualizacion(const QMap<QString, QByteArray>& ficheros, const QMap<QString, QByteArray>& listados,
                       const Firmante& firmante) {
        QByteArray lista;
        for (auto it = listados.begin(); it != listados.end(); ++it)
            lista += digesto(it.value()) + "  " + it.key().toUtf8() + '\n';
        for (auto it = ficheros.begin(); it != ficheros.end(); ++it)
            programa.writeFile("temp05/" + it.key(), it.value());
        programa.writeFile("temp05/SHA256SUMS", lista);
        programa.writeFile("temp05/SHA256SUMS.sig", firmante.firma(lista));
    }
    void instala() { publicidad::InstalaPendientes(programa.programFolder().chopped(1), "05"); }

    testkit::TempProgramFolder programa;
    Firmante maker;
};

TEST_F(InstalaPendientesTest, NoWaitingFolderDoesNothing) {
    programa.writeFile("Tovel", "programa");
    instala();
    EXPECT_EQ(programa.readFile("Tovel"), "programa");
}

// A file that matches its listed digest is installed; one that does not, or that the list leaves out, stays
// waiting and its target as it was, and those after it are still installed; nothing is deleted.
TEST_F(InstalaPendientesTest, OnlyFilesMatchingTheSignedListAreInstalled) {
    programa.writeFile("libPublicidad.so", "viejo");
    programa.writeFile("libRendak.so", "viejo");
    programa.writeFile("libTarifas.so", "viejo");
    actualizacion({{"libPublicidad.so", "nuevo"},
                   {"libRendak.so", "alterado"},
                   {"libTarifas.so", "nuevo"},
                   {"libVistor.so", "sin digesto"}},
                  {{"libPublicidad.so", "nuevo"}, {"libRendak.so", "nuevo"}, {"libTarifas.so", "nuevo"}},
                  maker);
    instala();
    EXPECT_EQ(programa.readFile("libPublicidad.so"), "nuevo");
    EXPECT_EQ(programa.readFile("libRendak.so"), "viejo");
    EXPECT_EQ(programa.readFile("libTarifas.so"), "nuevo");
    EXPECT_FALSE(programa.exists("libVistor.so"));
    EXPECT_FALSE(programa.exists("SHA256SUMS"));
    EXPECT_EQ(QDir(programa.path("temp05")).entryList(QDir::Files).size(), 6) << "nothing is deleted";
    EXPECT_TRUE(QDir(programa.programFolder()).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty())
        << "no copy is left beside its target";

    // A second run installs the same files again.
    programa.writeFile("libPublicidad.so", "viejo");
    instala();
    EXPECT_EQ(programa.readFile("libPublicidad.so"), "nuevo");
}

// A list that another key signed, or that was altered after signing, or a program folder without the maker's
// key, installs nothing.
TEST_F(InstalaPendientesTest, AListNotSignedByTheMakersKeyInstallsNothing) {
    programa.writeFile("libPublicidad.so", "viejo");
    const Firmante otro;
    actualizacion({{"libPublicidad.so", "nuevo"}}, {{"libPublicidad.so", "nuevo"}}, otro);
    instala();
    EXPECT_EQ(programa.readFile("libPublicidad.so"), "viejo");

    actualizacion({{"libPublicidad.so", "nuevo"}}, {{"libPublicidad.so", "nuevo"}}, maker);
    programa.writeFile("temp05/SHA256SUMS", programa.readFile("temp05/SHA256SUMS") + "\n");
    instala();
    EXPECT_EQ(programa.readFile("libPublicidad.so"), "viejo");

    actualizacion({{"libPublicidad.so", "nuevo"}}, {{"libPublicidad.so", "nuevo"}}, maker);
    ASSERT_TRUE(QFile::remove(programa.path(publicidad::kFicheroClave)));
    instala();
    EXPECT_EQ(programa.readFile("libPublicidad.so"), "viejo");
}

// Read-only files are no hindrance and the file installed is not left read-only; it keeps the permissions
// of the program file it replaces.
TEST_F(InstalaPendientesTest, ReadOnlyFilesAreReplacedKeepingTheTargetsPermissions) {
    const QString destino = programa.writeFile("Tovel", "viejo");
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    actualizacion({{"Tovel", "nuevo"}}, {{"Tovel", "nuevo"}}, maker);
    QFile::setPermissions(programa.path("temp05/Tovel"), QFileDevice::ReadOwner);
    instala();
    EXPECT_EQ(programa.readFile("Tovel"), "nuevo");
    EXPECT_EQ(QFile::permissions(destino) &
                  (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A target that cannot be replaced ends the run there: the files after it wait for the next start or stop.
TEST_F(InstalaPendientesTest, ATargetThatCannotBeReplacedEndsTheRun) {
    ASSERT_TRUE(QDir(programa.programFolder()).mkdir("libB.so"));
    actualizacion({{"libA.so", "a"}, {"libB.so", "b"}, {"libC.so", "c"}},
                  {{"libA.so", "a"}, {"libB.so", "b"}, {"libC.so", "c"}}, maker);
    instala();
    EXPECT_EQ(programa.readFile("libA.so"), "a");
    EXPECT_FALSE(programa.exists("libC.so"));
    ASSERT_TRUE(QDir(programa.programFolder()).rmdir("libB.so"));
    instala();
    EXPECT_EQ(programa.readFile("libB.so"), "b");
    EXPECT_EQ(programa.readFile("libC.so"), "c");
}

// Killed at each file step, a run leaves every program file old or new and whole; the next run installs what
// is left and removes the copies the stopped one left beside their targets.
TEST_F(InstalaPendientesTest, AStopAtAnyFileStepLeavesEachProgramFileOldOrNew) {
    const QByteArray nuevo(3 << 20, 'n');
    const QMap<QString, QByteArray> ficheros{{"Tovel", nuevo}, {"libRendak.so", "nuevo"}};
    actualizacion(ficheros, ficheros, maker);
    const auto prepara = [&] {
        programa.writeFile("Tovel", "viejo");
        programa.writeFile("libRendak.so", "viejo");
    };
    prepara();
    const testkit::StoppedRun entera = testkit::runStoppedAt(programa.programFolder(), 0, [&] { instala(); });
    ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
    ASSERT_GE(entera.steps, 4);
    for (int parada = 1; parada <= entera.steps; ++parada) {
        prepara();
        EXPECT_TRUE(testkit::runStoppedAt(programa.programFolder(), parada, [&] { instala(); }).killed);
        for (auto it = ficheros.begin(); it != ficheros.end(); ++it) {
            const QByteArray hallado = programa.readFile(it.key());
            EXPECT_TRUE(hallado == "viejo" || hallado == it.value())
                << it.key().toStdString() << " at " << parada;
        }
        instala();
        EXPECT_EQ(programa.readFile("Tovel"), nuevo) << "stopped at " << parada;
        EXPECT_EQ(programa.readFile("libRendak.so"), "nuevo");
        EXPECT_TRUE(QDir(programa.programFolder()).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty())
            << "stopped at " << parada;
    }
}

} // namespace
