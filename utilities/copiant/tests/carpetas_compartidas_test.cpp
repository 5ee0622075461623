// Two users of one data folder and one drive, who share them through their group as an office does, each
// working with the mask 077: what the one backs up and restores, the other writes into, backs up over and
// restores; a restore of the one that was killed keeps the other's backup program and payroll start from
// nothing.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/dos_cuentas.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/file_steps.h"
#include "platform/files/run_folder.h"
#include "platform/runtime/error.h"
#include "platform/system/program_commands.h"
#include "store/schema/database_opening.h"
#include "testkit/file_step_vfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CarpetasCompartidas : public DosCuentas {};

TEST_F(CarpetasCompartidas, WhatOneUserBacksUpAndRestoresTheOtherWritesBacksUpAndRestores) {
    como(kUna);
    unidadA();
    const QString base = carpetas.datos() + "NOM00007.MDB";
    for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"})
        CarpetasCopia::base(carpetas.datos() + nombre, 'u');
    EXPECT_EQ(ventana("Back").first(), "Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                           "EMPREBAK.ARJ\n  " + carpetas.unidad() + "NOMINBAK.ARJ");
    EXPECT_EQ(ventana("Restore").last(), copiant::Backup::EsperaDisquetera);
    dao::DBEngine::Workspaces(0).CloseFile(base);

    como(kOtra);
    {
        auto abierta = dao::DBEngine::OpenDatabase(base);
        auto tabla = abierta->OpenRecordset("T");
        EXPECT_NO_THROW(dao_test::addRow(*tabla, {QStringLiteral("fila de la otra")}));
        tabla.reset();
        abierta->Close();
    }
    dao::DBEngine::Workspaces(0).CloseFile(base);

    // A restore of the one killed once its archives were extracted: nothing of it is put in place, and its
    // folder stays. Neither the other's backup program nor the other's payroll start is kept from anything.
    static QByteArray datos;
    datos = QFile::encodeName(carpetas.datos());
    const QStringList restos{QString::fromLatin1(files::kRestoreExtraction) + '*'};
    const auto restauracionMatada = [&] {
        como(kUna);
        files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
            return paso == files::FileStep::Sync || !QByteArray(ruta).startsWith(datos);
        });
        ventana("Restore");
        files::setFileStepWatcher(nullptr);
        ASSERT_EQ(QDir(carpetas.datos()).entryList(restos, QDir::Dirs | QDir::Hidden).size(), 1);
        dao::DBEngine::Workspaces(0).CloseFile(base);
        como(kOtra);
    };
    restauracionMatada();
    const QByteArray suya = carpetas.carpeta.readFile("DATOS/NOM00007.MDB");
    // The other's opening undoes the killed restore, and says so.
    const QStringList dichos = ventana("Back");
    ASSERT_EQ(dichos.size(), 3);
    EXPECT_TRUE(dichos[0].startsWith("Una restauración de copias de seguridad que se detuvo a medias se ha "
                                     "deshecho ahora"))
        << dichos[0].toStdString();
    EXPECT_EQ(dichos.mid(1), (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                              "EMPREBAK.ARJ\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                                          copiant::Backup::EsperaDisquetera}));
    EXPECT_EQ(QDir(carpetas.datos()).entryList(restos, QDir::Dirs | QDir::Hidden), QStringList());
    restauracionMatada();
    EXPECT_NO_THROW(schema::SaneaCarpetaDatos(carpetas.datos()));
    EXPECT_EQ(QDir(carpetas.datos()).entryList(restos, QDir::Dirs | QDir::Hidden), QStringList());

    CarpetasCopia::base(base, 'v');
    dao::DBEngine::Workspaces(0).CloseFile(base);
    EXPECT_EQ(ventana("Restore").last(), copiant::Backup::EsperaDisquetera);
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00007.MDB"), suya);
}

// A commit over two files of the one's, killed before its end, leaves a super-journal that its owner's mask
// kept to itself: the other's start tells whose it is and leaves it, never taking it for one that names no
// journal, which would keep the commit half made.
TEST_F(CarpetasCompartidas, AnotherUsersSuperJournalIsToldByNameAndLeft) {
    como(kUna);
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'u');
    const QString super = carpetas.datos() + "NOM00007.MDB-mj0123456AB";
    {
        QFile fichero(super);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(QFile::encodeName(carpetas.datos() + "NOM00007.MDB-journal") + '\0');
    }
    ASSERT_EQ(::chmod(QFile::encodeName(super).constData(), 0600), 0);
    como(kOtra);
    try {
        schema::SaneaCarpetaDatos(carpetas.datos());
        ADD_FAILURE() << "the start went on";
    } catch (const rt::Error& error) {
        EXPECT_EQ(
            error.description(),
            QStringLiteral("Permiso denegado: no se puede leer el fichero %1: %1 es del usuario %2 y no deja "
                           "leerlo a los demás. Pida a %2, o al administrador del equipo, que le dé permiso "
                           "para leerlo")
                .arg(super)
                .arg(kUna));
    }
    EXPECT_TRUE(QFile::exists(super));
}

// A commit of the one's over one file, and over two through a super-journal, killed as the engine writes
// the first file: what it leaves, made by the database engine under the one's mask, takes the folder's group
// and mode, and the other's start and opening roll the commit back in every file, and its writes leave none
// of it.
TEST_F(CarpetasCompartidas, AKilledCommitsJournalsAreTheOthersToRollBack) {
    for (const QStringList& bases :
         {QStringList{"NOM00007.MDB"}, QStringList{"NOM00007.MDB", "N0000702.MDB"}}) {
        SCOPED_TRACE(bases.join(' ').toStdString());
        como(kUna);
        QStringList antes;
        for (const QString& nombre : bases) {
            CarpetasCopia::base(carpetas.datos() + nombre, 'u');
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);
            antes << carpetas.carpeta.readFile("DATOS/" + nombre);
        }
        static QByteArray rutas[2];
        for (qsizetype i = 0; i < bases.size(); ++i)
            rutas[i] = QFile::encodeName(carpetas.datos() + bases[i]);
        const pid_t matado = ::fork();
        ASSERT_GE(matado, 0);
        if (matado == 0) {
            testkit::reportDatabaseFileSteps();
            files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
                if (paso == files::FileStep::Sync && QByteArray(ruta).endsWith(".MDB")) ::_exit(0);
                return true;
            });
            sqlite3* db = nullptr;
            sqlite3_open(rutas[0].constData(), &db);
            QByteArray sql = "BEGIN; UPDATE main.T SET campo0 = 'cambiada';";
            if (bases.size() > 1)
                sql = "ATTACH '" + rutas[1] + "' AS otra; " + sql + " UPDATE otra.T SET campo0 = 'cambiada';";
            sqlite3_exec(db, (sql + " COMMIT;").constData(), nullptr, nullptr, nullptr);
            ::_exit(1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(matado, &estado, 0), matado);
        ASSERT_EQ(WEXITSTATUS(estado), 0) << "killed as it wrote the first file";
        const QStringList restos{"*-journal", "*-mj*"};
        const QStringList dejados = QDir(carpetas.datos()).entryList(restos, QDir::Files | QDir::Hidden);
        EXPECT_EQ(dejados.size(), bases.size() == 1 ? 1 : 3) << dejados.join(' ').toStdString();
        for (const QString& nombre : dejados) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(carpetas.datos() + nombre).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0660u) << nombre.toStdString();
            EXPECT_EQ(info.st_gid, kOficina) << nombre.toStdString();
        }

        como(kOtra);
        EXPECT_NO_THROW(schema::SaneaCarpetaDatos(carpetas.datos()));
        for (qsizetype i = 0; i < bases.size(); ++i) {
            const QString base = carpetas.datos() + bases[i];
            auto abierta = dao::DBEngine::OpenDatabase(base);
            EXPECT_EQ(carpetas.carpeta.readFile("DATOS/" + bases[i]), antes[i]) << bases[i].toStdString();
            // A journal of a file the commit had not reached yet holds nothing to roll back: the next write
            // takes it.
            auto tabla = abierta->OpenRecordset("T");
            EXPECT_NO_THROW(dao_test::addRow(*tabla, {QStringLiteral("fila de la otra")}));
            tabla.reset();
            abierta->Close();
            dao::DBEngine::Workspaces(0).CloseFile(base);
        }
        EXPECT_EQ(QDir(carpetas.datos()).entryList(restos, QDir::Files | QDir::Hidden), QStringList());
    }
}

// A drive open to all with the sticky bit, where only a file's owner may move or remove it: a backup of the
// one's killed as it put its archives in place, before its note (its files left in the work folder) and
// after (its note and half of its archives placed), is told to the other by whose it is, its files and what
// to do, as the window opens and as a backup or a restore is asked; nothing of the other's is written there,
// the window opens for every use, and the one's next opening completes or undoes the run.
TEST_F(CarpetasCompartidas, InAStickyDriveAnotherUsersKilledBackupIsToldByName) {
    ASSERT_EQ(::chmod(QFile::encodeName(carpetas.unidad()).constData(), 01777), 0);
    const QString unidad = carpetas.unidad().chopped(1);
    for (const int renombresHastaMatar : {1, 3}) {
        SCOPED_TRACE(renombresHastaMatar);
        como(kUna);
        QDir(carpetas.unidad()).removeRecursively();
        QDir().mkpath(unidad);
        ::chmod(QFile::encodeName(unidad).constData(), 01777);
        unidadA();
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"})
            CarpetasCopia::base(carpetas.datos() + nombre, 'u');
        ventana("Back");
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"}) {
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);
            CarpetasCopia::base(carpetas.datos() + nombre, 'v');
        }
        // The changes of name on the drive: the note put in place, then the archives. The program stops at
        // the one given: no file step is taken from there on.
        static int renombres = 0, hasta = 0;
        static QByteArray enUnidad;
        renombres = 0;
        hasta = renombresHastaMatar;
        enUnidad = QFile::encodeName(carpetas.unidad());
        files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
            if (paso == files::FileStep::Rename && QByteArray(ruta).startsWith(enUnidad)) ++renombres;
            return renombres < hasta;
        });
        ventana("Back");
        files::setFileStepWatcher(nullptr);
        const QMap<QString, QByteArray> dejado = CarpetasCopia::contenido(carpetas.unidad());

        como(kOtra);
        // Killed before its note, the run is undone: the other removes its files from its work folder, which
        // the drive's sticky bit keeps for its owner to remove.
        QStringList suyos;
        if (renombresHastaMatar > 1) suyos << unidad + "/.NUEVOS.COLOCA";
        suyos << unidad + "/.NUEVOS";
        if (renombresHastaMatar > 1) suyos << unidad + "/.NUEVOS/NOMINBAK.ARJ";
        const QString dicho =
            "Una copia de seguridad que el usuario 40031 dejó a medias en la carpeta " + unidad +
            " solo la puede terminar o deshacer 40031, que lo hará al abrir el programa de copias de "
            "seguridad con esta unidad. Hasta entonces no se pueden hacer ni restaurar copias en ella; si "
            "no, pida a 40031, o al administrador del equipo, que quite sus ficheros:\n  " +
            suyos.join("\n  ");
        const QStringList alHacer = ventana("Back");
        ASSERT_GE(alHacer.size(), 2);
        EXPECT_EQ(alHacer[0], dicho);
        EXPECT_EQ(alHacer[1], "70  " + dicho);
        EXPECT_EQ(ventana("Restore").at(1), "70  " + dicho);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), dejado);

        como(kUna);
        ventana("Back");
        EXPECT_EQ(QDir(unidad).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{".COPIAS.USO", "EMPREBAK.ARJ", "NOMINBAK.ARJ"}));
    }
}

// On that drive a note of the one's that is no backup's own stays where the other may not move it: the other
// is told whose it is and what to do as the window opens and as a backup is asked, and nothing is written.
TEST_F(CarpetasCompartidas, InAStickyDriveAnotherUsersNoteThatCannotBeSetAsideIsToldByName) {
    ASSERT_EQ(::chmod(QFile::encodeName(carpetas.unidad()).constData(), 01777), 0);
    como(kUna);
    unidadA();
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'u');
    // Shared as the program shares what it writes there.
    CarpetasCopia::escribe(carpetas.unidad(), {{".NUEVOS.COLOCA", "colocacion\n"}});
    ASSERT_EQ(::chmod(QFile::encodeName(carpetas.unidad() + ".NUEVOS.COLOCA").constData(), 0666), 0);
    como(kOtra);
    const QString dicho =
        "La nota " + carpetas.unidad() +
        ".NUEVOS.COLOCA no la ha dejado un paso de este programa sobre sus propios ficheros: "
        "no se ha hecho nada de lo que indica y no se ha podido apartar: es del usuario "
        "40031, y en esta carpeta solo su dueño puede quitarla. Pida a 40031, o al "
        "administrador del equipo, que la quite.";
    EXPECT_EQ(ventana("Back"), (QStringList{dicho, "70  " + dicho}));
    EXPECT_EQ(QDir(carpetas.unidad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".COPIAS.USO", ".NUEVOS.COLOCA"}));
}

// Every file and folder the program makes or places in the drive folder or the data folder, whatever the
// drive's mode (shared through the group, or open to all with the sticky bit): the folder's group and the
// group's bits, never writing for others, so that an account outside the group spoils none of them. One
// user's backup over the other's archives on a drive with the sticky bit is refused by name and leaves
// nothing behind; elsewhere it is made. A file that another account puts among a running backup's archives
// is refused by name, and nothing is placed.
TEST_F(CarpetasCompartidas, WhatIsMadeOrPlacedKeepsToTheFoldersGroupAndNoOtherAccountSpoilsIt) {
    const passwd* nadie = ::getpwnam("nobody");
    ASSERT_TRUE(nadie);
    const uid_t ajeno = nadie->pw_uid;
    const gid_t grupoAjeno = nadie->pw_gid;
    const QString unidad = carpetas.unidad();
    // What the folder gives what is made in it.
    const auto compruebaArbol = [&](const QString& carpeta) {
        struct stat suya {};
        ASSERT_EQ(::stat(QFile::encodeName(carpeta).constData(), &suya), 0);
        for (QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString ruta = it.next();
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &info), 0);
            // Others read only where the folder lets them read and not write.
            const mode_t ajenos = (suya.st_mode & S_IWOTH) ? 0 : suya.st_mode & 05;
            const mode_t esperado = S_ISDIR(info.st_mode) ? 0700 | (suya.st_mode & 02070) | ajenos
                                                          : 0600 | (suya.st_mode & 060) | (ajenos & 04);
            EXPECT_EQ(info.st_mode & 07777, esperado) << ruta.toStdString();
            EXPECT_EQ(info.st_gid, kOficina) << ruta.toStdString();
        }
    };
    const auto deLaUnidad = [&] {
        return QDir(unidad).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    como(kUna);
    unidadA();
    std::mt19937 azar(20260104);
    const mode_t modos[] = {01777, 03775, 02770, 02775, 0770};
    for (const mode_t modo : modos) {
        SCOPED_TRACE(modo);
        usuario.reset();
        QDir(unidad).removeRecursively();
        QDir().mkpath(unidad);
        ASSERT_EQ(::chown(QFile::encodeName(unidad).constData(), 0, kOficina), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(unidad).constData(), modo), 0);
        const bool pegajosa = modo & S_ISVTX;
        // Either user first, drawn.
        const bool unaPrimero = std::bernoulli_distribution(0.5)(azar);
        const uid_t primero = unaPrimero ? kUna : kOtra, segundo = unaPrimero ? kOtra : kUna;
        como(primero);
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"}) {
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);
            CarpetasCopia::base(carpetas.datos() + nombre, char('a' + (modo & 7)));
        }
        EXPECT_TRUE(ventana("Back").first().startsWith("Copias de seguridad hechas:"));
        EXPECT_EQ(ventana("Restore").last(), copiant::Backup::EsperaDisquetera);
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"})
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);
        compruebaArbol(unidad);
        compruebaArbol(carpetas.datos());
        const QMap<QString, QByteArray> hecho = CarpetasCopia::contenido(unidad);
        const QStringList entradas = deLaUnidad();

        // An account outside the group writes none of it.
        usuario.reset();
        usuario.emplace(ajeno, grupoAjeno);
        for (const QString& carpeta : {unidad, carpetas.datos()})
            for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) {
                errno = 0;
                const int fd = ::open(QFile::encodeName(carpeta + nombre).constData(), O_WRONLY | O_CLOEXEC);
                EXPECT_LT(fd, 0) << (carpeta + nombre).toStdString();
                if (fd >= 0) ::close(fd);
            }
        como(segundo);
        const QStringList dicho = ventana("Back");
        if (pegajosa) {
            ASSERT_FALSE(dicho.isEmpty());
            EXPECT_TRUE(dicho.last().startsWith("70  ") && dicho.last().contains(unidad) &&
                        dicho.last().contains(QStringLiteral("es del usuario %1").arg(primero)))
                << dicho.join(" | ").toStdString();
            EXPECT_EQ(deLaUnidad(), entradas);
            EXPECT_TRUE(CarpetasCopia::contenido(unidad) == hecho);
            // Nothing of it keeps either user from the drive.
            const QStringList alAbrir = ventana("Restore");
            EXPECT_EQ(alAbrir.filter("a medias"), QStringList()) << alAbrir.join(" | ").toStdString();
            EXPECT_EQ(alAbrir.last(), copiant::Backup::EsperaDisquetera);
            como(primero);
        } else {
            EXPECT_TRUE(dicho.first().startsWith("Copias de seguridad hechas:"))
                << dicho.join(" | ").toStdString();
            compruebaArbol(unidad);
        }
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"})
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);

        // The other user puts a file of its own among the archives the archiver has just made.
        const uid_t hace = pegajosa ? primero : segundo, cuela = hace == kUna ? kOtra : kUna;
        usuario.reset();
        const QString guion = carpetas.carpeta.writeFile(
            "archivador.sh",
            QStringLiteral("setpriv --reuid=%1 --regid=%2 --clear-groups arj \"$@\" || exit $?\n"
                           "case \"$1\" in a|A) setpriv --reuid=%3 --regid=%2 --clear-groups sh -c "
                           "'printf ajena > \"$(dirname \"$1\")/TRB01BAK.ARJ\"' sh \"$2\";; esac\n")
                .arg(hace)
                .arg(kOficina)
                .arg(cuela)
                .toUtf8());
        ::chmod(QFile::encodeName(guion).constData(), 0755);
        sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
        ::chmod(QFile::encodeName(carpetas.programa() + sys::kProgramsFile).constData(), 0644);
        usuario.emplace(hace, kOficina);
        const QStringList antes = deLaUnidad();
        const QMap<QString, QByteArray> archivos = CarpetasCopia::contenido(unidad);
        const QStringList colada = ventana("Back");
        ASSERT_FALSE(colada.isEmpty());
        EXPECT_EQ(
            colada.last(),
            QStringLiteral("75  Error de acceso a ruta o archivo: %1.NUEVOS/TRB01BAK.ARJ no lo ha hecho esta "
                           "operación (es del usuario %2): no se ha colocado nada en %3.")
                .arg(unidad)
                .arg(cuela)
                .arg(unidad.chopped(1)));
        EXPECT_EQ(deLaUnidad(), antes);
        EXPECT_TRUE(CarpetasCopia::contenido(unidad) == archivos);
        for (const char* nombre : {"EMPRESAS.MDB", "NOM00007.MDB"})
            dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + nombre);
    }
}

} // namespace
