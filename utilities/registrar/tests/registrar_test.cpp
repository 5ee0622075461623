#include "utilities/registrar/frm_crearegistro.h"
#include "utilities/registrar/frm_registrar.h"
#include "utilities/registrar/registrar_librerias.h"

#include "platform/com/registry_file.h"
#include "platform/files/lock_table.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "testkit/hung_holder.h"
#include "testkit/installed_program.h"
#include "testkit/names_seen.h"
#include "testkit/temp_program_folder.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

const char* const kCounter = "{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}";

// A program folder whose path holds blanks, with a class library, a plain library, the files every
// capitalisation of the program library that is not the suite's would have, and a file that is not a library
// at all.
class RegistrarTest : public testing::Test {
protected:
    RegistrarTest() {
        EXPECT_TRUE(QFile::copy(TEST_CLASSES_LIBRARY, carpeta() + "libcom_test_classes.so"));
        EXPECT_TRUE(QFile::copy(TEST_PLAIN_LIBRARY, carpeta() + "libcom_test_plain.so"));
        programa.writeFile("PROGRAM.DLL", "x");
        programa.writeFile("LibProgram.SO", "x");
        programa.writeFile("Program.so", "x");
        programa.writeFile("leeme.txt", "x");
    }
    QString carpeta() const { return programa.programFolder(); }

    // The log of a registration from the program's windows: Registrar's Registrar, the log window's lines.
    QStringList registraDesdeLaVentana() {
        registrar::frmRegistrar inicio;
        inicio.Show();
        QStringList lineas;
        forms::InterceptModal registro([&](forms::Ventana& ventana) {
            auto& acciones = ventana.get<forms::ListBox>("lstAcciones");
            for (int i = 0; i < acciones.ListCount(); ++i) lineas << acciones.List(i);
            testkit::press(ventana, "Command1");
        });
        testkit::press(inicio, "cmdRegistrar");
        EXPECT_EQ(registro.count(), 1);
        return lineas;
    }

    testkit::TempProgramFolder programa;
};

// Every library file gets its line; a plain library is passed over, saying so.
TEST_F(RegistrarTest, ClassLibrariesAreRegisteredAndEveryLibraryGetsALine) {
    EXPECT_EQ(registrar::RegistrarLibrerias(carpeta()),
              (QStringList{"Registrando libcom_test_classes.so... OK",
                           "Registrando libcom_test_plain.so... OMITIDA (no es una librería de clases)"}));
    EXPECT_EQ(com::RegistryFile(carpeta()).libraryFor(kCounter), carpeta() + "libcom_test_classes.so");
}

// A damaged library, and one whose own library is missing, fail in the process that loads them: each gets
// its line with the loader's reason, and the libraries after them are registered.
TEST_F(RegistrarTest, ADamagedLibraryAndOneMissingALibraryItNeedsGetTheirErrors) {
    // Cut short a few bytes into its second loadable segment: the loader maps pages the file does not have.
    QFile completa(TEST_CLASSES_LIBRARY);
    ASSERT_TRUE(completa.open(QIODevice::ReadOnly));
    const QByteArray elf = completa.readAll();
    const auto entero = [&](qsizetype en, int bytes) {
        quint64 v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(elf[en + i]);
        return qsizetype(v);
    };
    qsizetype corte = 0;
    for (qsizetype h = 0, cargables = 0; h < entero(56, 2) && cargables < 2; ++h) {
        const qsizetype cabecera = entero(32, 8) + h * entero(54, 2);
        if (entero(cabecera, 4) == 1 && ++cargables == 2) corte = entero(cabecera + 8, 8) + 16;
    }
    ASSERT_GT(corte, 16);
    programa.writeFile("liba_danada.so", elf.left(corte));
    ASSERT_TRUE(QFile::copy(TEST_DEPENDENT_LIBRARY, carpeta() + "liba_sin_dependencia.so"));
    const QStringList registro = registrar::RegistrarLibrerias(carpeta());
    ASSERT_EQ(registro.size(), 4) << registro.join('\n').toStdString();
    EXPECT_TRUE(registro[0].startsWith("Registrando liba_danada.so... ERROR (48 "))
        << registro[0].toStdString();
    EXPECT_TRUE(
        registro[1].startsWith("Registrando liba_sin_dependencia.so... ERROR (48 Error al cargar la DLL"))
        << registro[1].toStdString();
    EXPECT_TRUE(registro[1].contains("libregistrar_test_dependencia.so")) << registro[1].toStdString();
    EXPECT_EQ(registro[2], "Registrando libcom_test_classes.so... OK");
    EXPECT_EQ(com::RegistryFile(carpeta()).libraryFor(kCounter), carpeta() + "libcom_test_classes.so");
}

// " OK" says a library was registered; a registry that cannot be written ends its line with the error.
TEST_F(RegistrarTest, ALibraryThatCouldNotBeRegisteredEndsInItsError) {
    ASSERT_TRUE(QDir(carpeta()).mkdir(com::kRegistryFileName));
    const QStringList registro = registrar::RegistrarLibrerias(carpeta());
    ASSERT_EQ(registro.size(), 2);
    EXPECT_TRUE(registro[0].startsWith("Registrando libcom_test_classes.so... ERROR (75 "))
        << registro[0].toStdString();
    EXPECT_TRUE(registro[0].endsWith(")"));
}

// What stands at the registry's name and is no registry this program may write or read: a link of any kind,
// wherever it leads, is never written through, and each library's line says so naming it; a file larger than
// any registry is not read, and is named; a registry of drawn garbage is read for what lines of its own it
// holds and written anew. Registered from the program's windows, as a user does.
TEST_F(RegistrarTest, ARegistryThatIsALinkOrLargerThanAnyIsNeitherWrittenThroughNorRead) {
    const QString registro = carpeta() + com::kRegistryFileName;
    const QString fuera = programa.programFolder() + "fuera/";
    ASSERT_TRUE(QDir().mkpath(fuera));
    const QByteArray ajeno = "[Classes]\n{11111111-2222-3333-4444-555555555555}=/opt/otro/libOtra.so\n";
    std::mt19937 azar(20260111);
    const auto basura = [&](qsizetype largo) {
        QByteArray bytes(largo, Qt::Uninitialized);
        for (char& b : bytes) b = char(azar());
        return bytes;
    };
    const auto tamano = [&](qint64 desde, qint64 hasta) {
        return std::uniform_int_distribution<qint64>(desde, hasta)(azar);
    };
    struct Caso {
        QString que;
        std::function<void()> pon;
        QString dicho; // what every class library's line says; empty when it is registered
    };
    const QString enlace = registro + " es un enlace simbólico y no se abre a través de él)";
    const QString mayor = registro +
                          " es mayor que ningún registro de clases que escriba este programa, y no se "
                          "ha leído)";
    std::vector<Caso> casos = {
        {"a link to a registry elsewhere",
         [&] {
             programa.writeFile("fuera/registry.ini", ajeno);
             ASSERT_TRUE(QFile::link(fuera + "registry.ini", registro));
         },
         enlace},
        {"a link to another file",
         [&] {
             programa.writeFile("fuera/nominas.txt", "no es un registro\n");
             ASSERT_TRUE(QFile::link(fuera + "nominas.txt", registro));
         },
         enlace},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(fuera + "nada.ini", registro)); }, enlace},
        {"a link to a folder", [&] { ASSERT_TRUE(QFile::link(fuera.chopped(1), registro)); }, enlace},
        {"a chain of links",
         [&] {
             programa.writeFile("fuera/registry.ini", ajeno);
             ASSERT_TRUE(QFile::link(fuera + "registry.ini", fuera + "eslabon"));
             ASSERT_TRUE(QFile::link(fuera + "eslabon", registro));
         },
         enlace},
    };
    // Larger than any registry, by a byte or by gigabytes, its end left empty; and garbage of drawn lengths.
    for (const qint64 largo : {qint64(4 << 20) + 1, tamano(5 << 20, qint64(3) << 30)})
        casos.push_back({QStringLiteral("%1 bytes").arg(largo),
                         [&, largo] {
                             programa.writeFile("registry.ini", ajeno);
                             ASSERT_TRUE(QFile(registro).resize(largo));
                         },
                         mayor});
    for (int i = 0; i < 3; ++i)
        casos.push_back({QStringLiteral("garbage %1").arg(i),
                         [&] { programa.writeFile("registry.ini", basura(tamano(1, 64 << 10))); },
                         QString()});

    const QString antiguo = "{11111111-2222-3333-4444-555555555555}";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que.toStdString());
        QFile::remove(registro);
        QDir(fuera).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(fuera));
        c.pon();
        const testkit::NamesSeen antes = testkit::namesSeen({registro, fuera});
        const QStringList lineas = registraDesdeLaVentana();
        ASSERT_EQ(lineas.size(), 2) << lineas.join('\n').toStdString();
        EXPECT_EQ(lineas[1], "Registrando libcom_test_plain.so... OMITIDA (no es una librería de clases)");
        if (c.dicho.isEmpty()) {
            EXPECT_EQ(lineas[0], "Registrando libcom_test_classes.so... OK");
            EXPECT_EQ(com::RegistryFile(carpeta()).libraryFor(kCounter),
                      carpeta() + "libcom_test_classes.so");
            EXPECT_EQ(com::RegistryFile(carpeta()).libraryFor(antiguo), "");
            continue;
        }
        EXPECT_EQ(lineas[0],
                  "Registrando libcom_test_classes.so... ERROR (75 Error de acceso a ruta o archivo: " +
                      c.dicho)
            << lineas[0].toStdString();
        EXPECT_EQ(testkit::namesSeen({registro, fuera}), antes) << "written through or replaced";
    }
}

// A program hung holding the registry's lock: the first library waits for it no longer than a save takes, its
// line names the lock file, that program and its user, and the run ends there, the registry as it was (the
// mend: each of the folder's libraries waited as long and ended in a bare "70 Permiso denegado").
TEST_F(RegistrarTest, ARegistryLockAHungProgramHoldsEndsTheRunAtItsFirstLineNamingIt) {
    for (const char* otra : {"libcom_test_classes_2.so", "libcom_test_classes_3.so"})
        ASSERT_TRUE(QFile::copy(TEST_CLASSES_LIBRARY, carpeta() + otra));
    const QString cerrojo = carpeta() + com::kRegistryFileName + ".lock";
    const testkit::HungHolder colgado(cerrojo);
    const QStringList lineas = registraDesdeLaVentana();
    ASSERT_EQ(lineas.size(), 1) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas[0].startsWith(
        "Registrando libcom_test_classes.so... ERROR (70 Permiso denegado: el fichero " + cerrojo +
        " lo tiene tomado el programa flock (proceso " + QString::number(colgado.pid()) + ") del usuario " +
        files::accountName(::getuid()) + " desde hace más de 10 segundos"))
        << lineas[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(carpeta() + com::kRegistryFileName));
}

TEST_F(RegistrarTest, AFolderThatCannotBeReadGetsALineOfItsOwn) {
    const QStringList registro = registrar::RegistrarLibrerias(carpeta() + "no existe");
    ASSERT_EQ(registro.size(), 1);
    EXPECT_TRUE(registro[0].contains("ERROR (76 ")) << registro[0].toStdString();
}

// A program folder as it is installed, every library the build ships beside the program and nothing of the
// tests: each library loads alone with what it links, and is registered or passed over as a plain one.
TEST(RegistrarProgramaInstalado, EveryLibraryOfTheProgramFolderLoadsAndGetsNoError) {
    const testkit::InstalledProgram instalado;
    ASSERT_GT(instalado.libraries().size(), 50);
    const QStringList registro = registrar::RegistrarLibrerias(instalado.folder());
    EXPECT_EQ(registro.size(), instalado.libraries().size());
    EXPECT_EQ(registro.filter(" ERROR ("), QStringList());
}

// Registrar leads to the log window, which shows up with the whole log and Salir enabled.
TEST_F(RegistrarTest, TheFirstWindowLeadsToTheLogWindow) {
    registrar::frmRegistrar inicio;
    inicio.Show();
    EXPECT_EQ(inicio.Caption(), "Registrar");
    EXPECT_TRUE(inicio.control("lbTexto").prop("Caption").toString().contains(
        "LIBRERIAS de los programas de Quimbel"));
    QStringList vistas;
    bool salirHabilitado = false;
    forms::InterceptModal registro([&](forms::Ventana& ventana) {
        EXPECT_EQ(ventana.Caption(), "Espere mientras se realizan las operaciones");
        auto& acciones = ventana.get<forms::ListBox>("lstAcciones");
        for (int i = 0; i < acciones.ListCount(); ++i) vistas << acciones.List(i);
        salirHabilitado = ventana.control("Command1").Enabled();
        testkit::press(ventana, "Command1");
    });
    testkit::press(inicio, "cmdRegistrar");
    EXPECT_EQ(registro.count(), 1);
    EXPECT_FALSE(inicio.isLoaded());
    EXPECT_EQ(vistas,
              (QStringList{"Registrando libcom_test_classes.so... OK",
                           "Registrando libcom_test_plain.so... OMITIDA (no es una librería de clases)"}));
    EXPECT_TRUE(salirHabilitado);
}

} // namespace
