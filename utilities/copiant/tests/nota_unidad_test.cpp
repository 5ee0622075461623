// A backup killed half-way through putting its archives in place on the drive, then the drive opened from a
// data folder that knows nothing of the run: the data folder emptied (a disk lost), or a second data folder
// on the same drive. The opening completes the run's placement whole, so the drive holds that run's archives
// alone, and a restore from the window brings back that run's data.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/uso_unidad.h"

#include "platform/files/drive_settings.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_placement.h"
#include "platform/files/step_note.h"
#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/error.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/database_opening.h"
#include "testkit/read_only_folder.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <random>
#include <sys/stat.h>

namespace {

using Ficheros = QMap<QString, QByteArray>;
using copiant::Backup;

// A data folder whose four groups have files: the general database, a tax-forms year, the sibling products'
// files and the payroll files, each database made again from `semilla`.
class NotaUnidad : public testing::Test {
protected:
    NotaUnidad() {
        for (const char* programa : {"Tovel", "BELMIT.EXE"}) carpetas.carpeta.writeFile(programa, "programa");
    }
    void llena(char semilla) {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::UnidadDisquete.graba(registro, "A");
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
        for (const char* base :
             {"EMPRESAS.MDB", "TRIBEL02.MDB", "E0000702.MDB", "NOM00007.MDB", "N0000702.MDB"})
            CarpetasCopia::base(carpetas.datos() + base, semilla);
    }
    // The window of the program folder in use, opened as the user opens it.
    Backup& abre() {
        ventana = std::make_unique<Backup>();
        ventana->Show();
        return *ventana;
    }
    // Every box the window enables ticked, and the run of `boton`.
    void todas(const char* boton) {
        for (int i : ventana->indexes("Check1"))
            if (ventana->control("Check1", i).Enabled())
                ventana->get<forms::CheckBox>("Check1", i).SetValue(1);
        testkit::press(*ventana, boton);
    }
    // The data folder filled from `semilla` and backed up from the window; what it held.
    Ficheros respalda(char semilla) {
        llena(semilla);
        abre();
        todas("Back");
        ventana.reset();
        return CarpetasCopia::contenido(carpetas.datos());
    }

    CarpetasCopia carpetas{{"Vistor"}};
    forms::ScriptedMessages mensajes;
    std::unique_ptr<Backup> ventana;
};

TEST_F(NotaUnidad, ABackupKilledAtItsThirdRenameIsCompletedWholeByTheNextOpeningOfTheDrive) {
    std::optional<CarpetasCopia> otra;
    const struct {
        const char* que;
        std::function<QString()> carpetaQueAbre;
    } casos[] = {
        {"the data folder emptied",
         [&] {
             QDir(carpetas.datos()).removeRecursively();
             QDir().mkpath(carpetas.datos());
             return carpetas.datos();
         }},
        {"a second data folder on the same drive",
         [&] {
             otra.emplace(QStringList{"Vistor"});
             files::setConfiguredDrive(u'A', carpetas.unidad());
             return otra->datos();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QDir(carpetas.unidad()).removeRecursively();
        QDir().mkpath(carpetas.unidad());
        llena('a');
        abre();
        todas("Back");
        ventana.reset();
        const Ficheros viejas = CarpetasCopia::contenido(carpetas.unidad());
        ASSERT_EQ(viejas.keys(),
                  (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ", "TRB02BAK.ARJ", "ZINTWBAK.ARJ"}));

        llena('b');
        const Ficheros nuevos = CarpetasCopia::contenido(carpetas.datos());
        // The changes of name on the drive: the note put in place, then the archives in name order. The
        // program stops at the third: no file step is taken from there on.
        static int renombres = 0;
        static QByteArray unidad;
        renombres = 0;
        unidad = QFile::encodeName(carpetas.unidad());
        files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
            if (paso == files::FileStep::Rename && QByteArray(ruta).startsWith(unidad)) ++renombres;
            return renombres < 3;
        });
        abre();
        todas("Back");
        ventana.reset();
        files::setFileStepWatcher(nullptr);
        Ficheros delRun = CarpetasCopia::contenido(carpetas.unidad() + ".NUEVOS");
        ASSERT_EQ(delRun.keys(), (QStringList{"NOMINBAK.ARJ", "TRB02BAK.ARJ", "ZINTWBAK.ARJ"}));
        delRun["EMPREBAK.ARJ"] = CarpetasCopia::contenido(carpetas.unidad())["EMPREBAK.ARJ"];
        ASSERT_NE(delRun["EMPREBAK.ARJ"], viejas["EMPREBAK.ARJ"]);

        const QString datos = c.carpetaQueAbre();
        const qsizetype vistos = mensajes.prompts().size();
        abre();
        EXPECT_EQ(mensajes.prompts().mid(vistos).filter("nota"), QStringList());
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), delRun);
        todas("Restore");
        EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
        Ficheros restaurados = CarpetasCopia::contenido(datos);
        // The second data folder's general database made by its own program stays out of the restore.
        for (auto it = restaurados.begin(); it != restaurados.end();)
            it = nuevos.contains(it.key()) ? std::next(it) : restaurados.erase(it);
        EXPECT_EQ(restaurados, nuevos);
        ventana.reset();
    }
}

// What stands in a backup's way and is none of its own: a folder where an earlier version kept the key of its
// notes in the data folder, and on the drive a note larger than any backup writes (its bytes a hole). The
// note is set aside unread and told as the window opens; the backup is made.
TEST_F(NotaUnidad, AFolderInTheDataFolderAndAHugeNoteOnTheDriveKeepNoBackupBack) {
    llena('a');
    ASSERT_TRUE(QDir(carpetas.datos()).mkdir(".MARCA.NOTAS"));
    const QString nota = carpetas.unidad() + ".NUEVOS.COLOCA";
    CarpetasCopia::escribe(carpetas.unidad(), {{".NUEVOS.COLOCA", "colocacion\n"}});
    {
        QFile enorme(nota);
        ASSERT_TRUE(enorme.resize(qint64(256) << 20));
    }
    abre();
    todas("Back");
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_EQ(mensajes.prompts()[0],
              "La nota " + nota +
                  " es mayor que las que deja ningún paso de este programa: no se ha leído, no "
                  "se ha hecho nada de lo que indica y se ha apartado como "
                  ".NUEVOS.COLOCA.apartada.");
    EXPECT_TRUE(mensajes.prompts()[1].startsWith("Copias de seguridad hechas:"))
        << mensajes.prompts()[1].toStdString();
    EXPECT_EQ(QDir(carpetas.unidad()).entryList(QDir::Files, QDir::Name),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ", "TRB02BAK.ARJ", "ZINTWBAK.ARJ"}));
}

// The notes the data folder's steps leave (a restore's placement, a company's change or overwrite, a
// message's change), when larger than their steps write: two million lines, or bytes that are a hole. The
// start reads none of them: each is set aside unread and told, naming it, and the start goes on.
TEST_F(NotaUnidad, ANoteInTheDataFolderLargerThanItsStepWritesIsSetAsideUnread) {
    llena('a');
    const QByteArray dosMillones(2'000'000, '\n');
    const struct {
        const char* nota;
        QByteArray bytes;
        qint64 hueco;
    } casos[] = {
        {".NUEVOS.COLOCA", "colocacion\n" + dosMillones, 0},
        {".NUEVOS.COLOCA", "colocacion\n", qint64(256) << 20},
        {".EMPRESA.CAMBIO", "cambio de empresa\n" + dosMillones, 0},
        {".EMPRESA.SOBRESCRITURA", "sobrescritura de empresa\n", qint64(256) << 20},
        {".MENSAJE.RED", "mensaje red\n" + dosMillones, 0},
    };
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        const QString nota = carpetas.datos() + c.nota;
        CarpetasCopia::escribe(carpetas.datos(), {{c.nota, c.bytes}});
        if (c.hueco) {
            ASSERT_TRUE(QFile(nota).resize(c.hueco));
        }
        EXPECT_EQ(schema::SaneaCarpetaDatos(carpetas.datos()),
                  "La nota " + nota +
                      " es mayor que las que deja ningún paso de este programa: no se ha leído, no se ha "
                      "hecho nada de lo que indica y se ha apartado como " +
                      c.nota + ".apartada.");
        EXPECT_EQ(schema::SaneaCarpetaDatos(carpetas.datos()), "");
        EXPECT_FALSE(QFileInfo::exists(nota));
        EXPECT_EQ(QFileInfo(nota + ".apartada").size(), c.hueco ? c.hueco : c.bytes.size());
        for (const QString& nombre : {nota, nota + ".apartada"}) QFile::remove(nombre);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
    }
}

// Whatever stands at the name of one of the data folder's step notes and is no whole note of its step: a
// folder, a named pipe, a note cut short at a drawn byte, one naming a file outside the folder, a link to a
// whole note elsewhere. The start sets it aside, says so naming it, and goes on to finish the restore that a
// stop left half done; the backup program opens for every use, and its restore goes on and tells it.
TEST_F(NotaUnidad, WhatIsNoWholeNoteAtAStepNotesNameIsSetAsideAndEveryRoadGoesOn) {
    const QString datos = carpetas.datos();
    const Ficheros respaldados = respalda('a');
    llena('b');
    const Ficheros cambiados = CarpetasCopia::contenido(datos);
    // A restore stopped once it has noted its files and put the first in place: no file step is taken in the
    // data folder from the second change of name after its note's.
    static QByteArray enDatos;
    static int renombres = 0;
    enDatos = QFile::encodeName(datos);
    renombres = 0;
    files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
        const QByteArray camino(ruta);
        if (!camino.startsWith(enDatos)) return true;
        if (paso == files::FileStep::Rename && (renombres > 0 || camino.contains(".NUEVOS.COLOCA.")))
            ++renombres;
        return renombres < 3;
    });
    abre();
    todas("Restore");
    ventana.reset();
    files::setFileStepWatcher(nullptr);
    ASSERT_TRUE(QFileInfo::exists(datos + ".NUEVOS.COLOCA"));
    const QString aMedias = carpetas.programa() + "a_medias";
    ASSERT_EQ(QProcess::execute("cp", {"-a", datos, aMedias}), 0);

    // Whole notes of each step, as they would name files of a change or a placement.
    const QString fuera = carpetas.programa() + "FUERA/";
    QDir().mkpath(fuera);
    const auto entera = [&](const QString& nota, const QString& nombre) -> QByteArray {
        if (nota == ".NUEVOS.COLOCA") {
            files::writeStepNote(fuera + "nota", {"colocacion", files::kDataFolderMaxFiles},
                                 {{nombre, "NOM00007.MDB", files::contentDigest("base")}});
            return CarpetasCopia::contenido(fuera)["nota"];
        }
        const QByteArray cabecera = nota == ".EMPRESA.CAMBIO"          ? "cambio de empresa"
                                    : nota == ".EMPRESA.SOBRESCRITURA" ? "sobrescritura de empresa"
                                                                       : "mensaje red";
        return cabecera + "\nviejo 00007\nnuevo 00009\nmueve " + nombre.toUtf8().toPercentEncoding() +
               " NOM00009.MDB\nfin\n";
    };
    std::mt19937 azar(20260103);
    const struct {
        const char* que;
        std::function<void(const QString& nota)> pon;
    } clases[] = {
        {"a folder", [&](const QString& nota) { ASSERT_TRUE(QDir().mkpath(datos + nota + "/dentro")); }},
        {"a named pipe",
         [&](const QString& nota) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(datos + nota).constData(), 0600), 0);
         }},
        {"a note cut short",
         [&](const QString& nota) {
             const QByteArray bytes = entera(nota, "NOM00007.MDB");
             const auto hasta = std::uniform_int_distribution<qsizetype>(1, bytes.size() - 1)(azar);
             CarpetasCopia::escribe(datos, {{nota, bytes.left(hasta)}});
         }},
        {"a note naming a file outside the folder",
         [&](const QString& nota) {
             CarpetasCopia::escribe(datos, {{nota, entera(nota, "../FUERA/nota")}});
         }},
        {"a link to a whole note elsewhere",
         [&](const QString& nota) {
             CarpetasCopia::escribe(fuera, {{"enlazada", entera(nota, "NOM00007.MDB")}});
             ASSERT_TRUE(QFile::link(fuera + "enlazada", datos + nota));
         }},
    };
    for (const QString nota :
         {".NUEVOS.COLOCA", ".EMPRESA.CAMBIO", ".EMPRESA.SOBRESCRITURA", ".MENSAJE.RED"}) {
        // In place of the placement's own note there is no half-done restore to finish.
        const bool colocacion = nota == ".NUEVOS.COLOCA";
        for (const auto& c : clases) {
            SCOPED_TRACE(nota.toStdString() + ": " + c.que);
            const auto quita = [&] {
                for (const QString& ruta : {datos + nota, datos + nota + ".apartada"})
                    if (!QFile::remove(ruta)) QDir(ruta).removeRecursively();
            };
            QDir(datos).removeRecursively();
            if (colocacion)
                CarpetasCopia::escribe(datos, cambiados);
            else
                ASSERT_EQ(QProcess::execute("cp", {"-a", aMedias, datos}), 0);
            c.pon(nota);
            const QString apartada =
                "La nota " + datos + nota +
                " no la ha dejado un paso de este programa sobre sus propios ficheros: no "
                "se ha hecho nada de lo que indica y se ha apartado como " +
                nota + ".apartada.";
            const QString dicho = schema::SaneaCarpetaDatos(datos);
            EXPECT_TRUE(dicho.split(u'\n').contains(apartada)) << dicho.toStdString();
            EXPECT_EQ(dicho.contains("se ha terminado ahora"), !colocacion) << dicho.toStdString();
            EXPECT_FALSE(files::nameTaken(datos + nota));
            EXPECT_TRUE(files::nameTaken(datos + nota + ".apartada"));
            quita();
            EXPECT_TRUE(CarpetasCopia::contenido(datos) == (colocacion ? cambiados : respaldados));

            // The backup program opens with it there, for every use.
            c.pon(nota);
            const qsizetype vistos = mensajes.prompts().size();
            abre();
            EXPECT_EQ(mensajes.prompts().mid(vistos), colocacion ? QStringList{apartada} : QStringList());
            for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa"})
                EXPECT_TRUE(ventana->control(boton).Enabled()) << boton;
            if (colocacion) {
                // Put there again after the opening: the restore sets it aside, tells it and restores.
                quita();
                c.pon(nota);
                todas("Restore");
                EXPECT_TRUE(mensajes.prompts().at(mensajes.prompts().size() - 2).endsWith(u'\n' + apartada))
                    << mensajes.prompts().at(mensajes.prompts().size() - 2).toStdString();
                EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
                quita();
                EXPECT_TRUE(CarpetasCopia::contenido(datos) == respaldados);
            }
            ventana.reset();
            quita();
        }
    }
}

// A backup stopped at a drawn step of its work on the drive, the drive then reached read only and the data
// folder emptied: the window tells a backup left half placed, naming it and its owner, and its restore then
// restores nothing; otherwise the restore gives back the files of one run, the earlier or the stopped one,
// never some of each.
TEST_F(NotaUnidad, ARestoreFromADriveItCanOnlyReadRestoresOneBackupOrNothing) {
    const QString datos = carpetas.datos(), unidad = carpetas.unidad();
    const Ficheros deLaPrimera = respalda('a');
    const QString primera = carpetas.programa() + "primera";
    ASSERT_EQ(QProcess::execute("cp", {"-a", unidad, primera}), 0);
    llena('b');
    const Ficheros deLaSegunda = CarpetasCopia::contenido(datos);
    // The file steps a whole backup takes on the drive.
    static QByteArray enUnidad;
    static int pasos = 0, parada = 0;
    enUnidad = QFile::encodeName(unidad);
    pasos = 0;
    parada = 0;
    const auto cuenta = [](files::FileStep, const char* ruta) {
        if (!QByteArray(ruta).startsWith(enUnidad)) return true;
        return ++pasos < parada || parada == 0;
    };
    files::setFileStepWatcher(cuenta);
    abre();
    todas("Back");
    ventana.reset();
    files::setFileStepWatcher(nullptr);
    const int todos = pasos;
    ASSERT_GT(todos, 6);

    std::mt19937 azar(20260105);
    int negadas = 0, restauradas = 0;
    for (int caso = 0; caso < 8; ++caso) {
        parada = std::uniform_int_distribution<int>(1, todos)(azar);
        SCOPED_TRACE(parada);
        QDir(unidad).removeRecursively();
        ASSERT_EQ(QProcess::execute("cp", {"-a", primera, unidad}), 0);
        QDir(datos).removeRecursively();
        CarpetasCopia::escribe(datos, deLaSegunda);
        pasos = 0;
        files::setFileStepWatcher(cuenta);
        abre();
        todas("Back");
        ventana.reset();
        files::setFileStepWatcher(nullptr);
        const bool aMedias = !files::halfDonePlacement(unidad, copiant::NotasUnidad()).isEmpty();

        QDir(datos).removeRecursively();
        QDir().mkpath(datos);
        {
            // The program and its archiver as the user the drive lets only read.
            const passwd* nadie = ::getpwnam("nobody");
            ASSERT_TRUE(nadie);
            std::optional<ArchivadorComo> archivador;
            if (testkit::ActingUser::possible()) archivador.emplace(nadie->pw_uid, nadie->pw_gid);
            const testkit::ReadOnlyFolder soloLectura(carpetas.carpeta, "disquete");
            const qsizetype vistos = mensajes.prompts().size();
            abre();
            const QStringList dichos = mensajes.prompts().mid(vistos).filter("a medias");
            ASSERT_EQ(dichos.size(), aMedias ? 1 : 0) << dichos.join(" | ").toStdString();
            if (aMedias) {
                EXPECT_TRUE(dichos[0].startsWith("Una copia de seguridad que el usuario ") &&
                            dichos[0].contains(" dejó a medias en la carpeta " + unidad.chopped(1)) &&
                            dichos[0].contains(unidad + ".NUEVOS.COLOCA"))
                    << dichos[0].toStdString();
            }
            todas("Restore");
            ventana.reset();
            Ficheros restaurados = CarpetasCopia::contenido(datos);
            for (auto it = restaurados.begin(); it != restaurados.end();)
                it = deLaPrimera.contains(it.key()) ? std::next(it) : restaurados.erase(it);
            if (aMedias) {
                ++negadas;
                EXPECT_TRUE(
                    mensajes.prompts().last().startsWith("70  Una copia de seguridad que el usuario "))
                    << mensajes.prompts().last().toStdString();
                EXPECT_TRUE(mensajes.prompts().last().endsWith("No se ha restaurado nada."));
                EXPECT_TRUE(restaurados.isEmpty());
            } else {
                ++restauradas;
                EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
                EXPECT_TRUE(restaurados == deLaPrimera || restaurados == deLaSegunda);
            }
        }
    }
    EXPECT_GT(negadas, 0);
    EXPECT_GT(restauradas, 0);
}

// A restore asked while another data folder's backup is putting its archives in place on the same drive,
// paused at a drawn step of its work there: the restore is refused, saying why, and restores nothing; once
// that backup has ended, it restores the files of that backup alone.
TEST_F(NotaUnidad, ARestoreWhileAnotherBackupPlacesItsArchivesWaitsForIt) {
    const QString datos = carpetas.datos(), unidad = carpetas.unidad();
    const Ficheros propios = respalda('a');
    // The other data folder, of another program folder.
    const QString otros = carpetas.programa() + "OTROS/";
    for (const char* base : {"EMPRESAS.MDB", "TRIBEL02.MDB", "E0000702.MDB", "NOM00007.MDB", "N0000702.MDB"})
        CarpetasCopia::base(otros + base, 'c');
    const Ficheros ajenos = CarpetasCopia::contenido(otros);
    std::vector<copiant::Copia> grupos;
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(otros)) grupos.push_back(g.copia);

    static std::mutex cerrojo;
    static std::condition_variable cambio;
    static bool parado = false, sigue = false;
    static int pasos = 0, parada = 0;
    static QByteArray enUnidad;
    enUnidad = QFile::encodeName(unidad);
    std::mt19937 azar(20260106);
    for (int caso = 0; caso < 3; ++caso) {
        parada = std::uniform_int_distribution<int>(1, 12)(azar);
        SCOPED_TRACE(parada);
        pasos = 0;
        parado = sigue = false;
        files::setFileStepWatcher([](files::FileStep, const char* ruta) {
            if (!QByteArray(ruta).startsWith(enUnidad) || ++pasos != parada) return true;
            std::unique_lock<std::mutex> espera(cerrojo);
            parado = true;
            cambio.notify_all();
            cambio.wait(espera, [] { return sigue; });
            return true;
        });
        QString fallo;
        std::unique_ptr<QThread> copiando(QThread::create([&] {
            copiant::Marcha suya;
            try {
                copiant::HazCopias(otros, unidad, grupos, suya);
            } catch (const rt::Error& e) {
                fallo = e.description();
            }
        }));
        copiando->start();
        {
            std::unique_lock<std::mutex> espera(cerrojo);
            ASSERT_TRUE(cambio.wait_for(espera, std::chrono::seconds(60), [] { return parado; }));
        }
        abre();
        const qsizetype vistos = mensajes.prompts().size();
        todas("Restore");
        EXPECT_EQ(mensajes.prompts().mid(vistos),
                  QStringList{"70  Otra copia de seguridad o restauración, de este equipo o de otro, usa la "
                              "carpeta " +
                              unidad.chopped(1) +
                              " de la unidad. Espere a que termine. No se ha restaurado nada."});
        EXPECT_TRUE(CarpetasCopia::contenido(datos) == propios);
        {
            const std::lock_guard<std::mutex> suelta(cerrojo);
            sigue = true;
        }
        cambio.notify_all();
        copiando->wait();
        files::setFileStepWatcher(nullptr);
        EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
        testkit::press(*ventana, "Restore");
        EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
        Ficheros restaurados = CarpetasCopia::contenido(datos);
        for (auto it = restaurados.begin(); it != restaurados.end();)
            it = ajenos.contains(it.key()) ? std::next(it) : restaurados.erase(it);
        EXPECT_TRUE(restaurados == ajenos);
        ventana.reset();
        CarpetasCopia::escribe(datos, propios);
    }
}

} // namespace
