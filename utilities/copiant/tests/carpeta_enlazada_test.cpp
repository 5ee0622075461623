// A data folder reached through a link, as a disk mounted elsewhere is: the backup program backs its groups
// up and restores them, reading and writing where the link leads.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/reparacion.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_placement.h"
#include "testkit/damaged_pages.h"

#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/database_opening.h"
#include "testkit/names_seen.h"
#include "testkit/stopped_run.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each test builds its own folders with CarpetasCopia, stores the drive in the data folder's
// record where a window is used, and drives that window by its button names. What counts is then
// read back from disk: contents are compared with a snapshot taken before the step under test.
// Messages are matched as well, since a road that ends quietly could still have written in the
// wrong place.
TEST(CarpetaDeDatosEnlazada, ItsGroupsAreBackedUpAndRestored) {
    CarpetasCopia carpetas({}, testkit::DataFolder::BehindLink);
    const QString montado = carpetas.carpeta.realDataFolder();
    files::Record registro(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(registro, "A");
    records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
    carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'e');
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'n');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "disposición 7"}});
    // Taken through the real path, after the last file is written and before the window opens, so
    // the comparison at the end doesn't depend on the link itself.
    const QMap<QString, QByteArray> antes = CarpetasCopia::contenido(montado);

    // Declared before the window, so it already collects when Show runs and outlives the window.
    forms::ScriptedMessages mensajes;
    copiant::Backup ventana;
    ventana.Show();
    // Group 0 gives EMPREBAK.ARJ and group 8 gives NOMINBAK.ARJ, both from one press.
    for (const int grupo : {0, 8}) ventana.get<forms::CheckBox>("Check1", grupo).SetValue(1);
    testkit::press(ventana, "Back");
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                                   "EMPREBAK.ARJ\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                                               copiant::Backup::EsperaDisquetera}));

    // Both files are changed after the backup, so a restore that puts nothing back can't pass the
    // comparison with the snapshot.
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'x');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "cambiada"}});
    testkit::press(ventana, "Restore");
    ASSERT_FALSE(mensajes.prompts().isEmpty());
    EXPECT_EQ(mensajes.prompts().last(), copiant::Backup::EsperaDisquetera)
        << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(CarpetasCopia::contenido(montado), antes);
    // The path ends in a slash, and a path with one names the folder the link leads to. Without
    // its last character it names the link itself.
    EXPECT_TRUE(QFileInfo(carpetas.datos().chopped(1)).isSymLink()) << "the link stays a link";
}

// Repair and compaction, of a sound database and of a damaged one made again from what reads, work where
// the link leads, as in a plain folder: every SQLite file they open or make is named through the folders'
// real paths.
TEST(CarpetaDeDatosEnlazada, ItsDatabasesAreRepairedAndCompactedWhereTheLinkLeads) {
    CarpetasCopia carpetas({}, testkit::DataFolder::BehindLink);
    const QString montado = carpetas.carpeta.realDataFolder();
    const QString ruta = carpetas.datos() + "NOM00001.MDB";
    constexpr int kFilas = 300;
    using Paso = QStringList (*)(const QString&, const QString&);
    // Two operations, each on a sound and on a damaged database. The flag decides three things
    // below: whether rows are spoiled, whether a list of losses is expected, and whether the
    // damaged file must be found beside the new one.
    const struct {
        const char* paso;
        Paso correr;
        bool danada;
    } casos[] = {{"repair", copiant::ReparaBase, false},
                 {"repair of a damaged database", copiant::ReparaBase, true},
                 {"compaction", copiant::CompactaBase, false},
                 {"compaction of a damaged database", copiant::CompactaBase, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        // Each case starts from an empty folder. The second leaves NOM00001.MDB.DAÑADA behind, and
        // the third, on a sound database, expects no such file. Removing through the real path
        // leaves the link alone.
        for (const QString& resto : QDir(montado).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(montado + resto);
        {
            auto db = dao::DBEngine::CreateDatabase(ruta);
            dao_test::buildTable(*db, "T", {"60"}, {{"ICampo0", {"campo0"}}});
            auto t = db->OpenRecordset("T");
            // One transaction holds the 300 insertions, so they are committed together instead of
            // row by row.
            dao::DBEngine::Workspaces(0).BeginTrans();
            for (int i = 0; i < kFilas; ++i)
                dao_test::addRow(*t, {QString::number(i).leftJustified(60, 'x')});
            dao::DBEngine::Workspaces(0).CommitTrans();
            // The recordset goes before its database is closed, and the file is then released,
            // because spoilRowsOf is about to alter it outside this connection.
            t.reset();
            db->Close();
            dao::DBEngine::Workspaces(0).CloseFile(ruta);
        }
        // The count of spoiled rows sets what must survive: if 20 were lost, the table would have
        // to hold 280 of its 300.
        const int perdidas = caso.danada ? testkit::spoilRowsOf(ruta, "T") : 0;
        // An error is noted as a failure of this case without ending the test, so the state it
        // left is still examined below.
        try {
            const QStringList perdido = caso.correr(carpetas.datos(), ruta);
            // The returned list must be empty for a sound database and must name something for a
            // damaged one: a silent loss fails too.
            EXPECT_EQ(perdido.isEmpty(), !caso.danada) << perdido.join(" | ").toStdString();
        } catch (const rt::Error& error) {
            ADD_FAILURE() << error.description().toStdString();
        }
        dao::DBEngine::CheckDatabase(ruta);
        auto db = dao::DBEngine::OpenDatabase(ruta);
        EXPECT_EQ(db->TableDefs()("T")->RecordCount(), kFilas - perdidas);
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
        EXPECT_TRUE(QFileInfo(carpetas.datos().chopped(1)).isSymLink()) << "the link stays a link";
        EXPECT_TRUE(QFileInfo::exists(montado + "NOM00001.MDB"));
        EXPECT_EQ(QFileInfo::exists(montado + "NOM00001.MDB.DAÑADA"), caso.danada) << "kept where it was";
    }
}

// A file of the linked folder that is itself a link, a database or any other, is never read through it into
// an archive: the backup names it and stops, and the drive keeps the archive it had.
TEST(CarpetaDeDatosEnlazada, AFileOfItThatIsALinkIsRefusedByTheBackup) {
    CarpetasCopia carpetas({}, testkit::DataFolder::BehindLink);
    files::Record registro(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(registro, "A");
    records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'n');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "disposición 7"}});
    // Plain text serves as the earlier archive, because it is only compared byte by byte and never
    // restored.
    const QMap<QString, QByteArray> anterior{{"NOMINBAK.ARJ", "la copia anterior"}};
    const QString fuera = carpetas.programa() + "fuera/";
    // The bytes are kept to show later that nothing was written through the link into the other
    // folder.
    const QByteArray ajena = CarpetasCopia::base(fuera + "AJENA.MDB", 'a');
    CarpetasCopia::escribe(fuera, {{"ajeno.txt", "de otro"}});
    const struct {
        const char* fichero;
        const char* destino;
    } casos[] = {{"PAR00007.DAT", "ajeno.txt"}, {"NOM00007.MDB", "AJENA.MDB"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        CarpetasCopia::escribe(carpetas.unidad(), anterior);
        const QString enlace = carpetas.datos() + caso.fichero;
        // The real file waits under this name while the link takes its place. It has to move
        // first, since QFile::link does not replace an existing name.
        const QString propio = carpetas.programa() + "propio";
        ASSERT_TRUE(QFile::rename(enlace, propio));
        ASSERT_TRUE(QFile::link(fuera + caso.destino, enlace));

        forms::ScriptedMessages mensajes;
        copiant::Backup ventana;
        ventana.Show();
        ventana.get<forms::CheckBox>("Check1", 8).SetValue(1);
        testkit::press(ventana, "Back");
        ASSERT_FALSE(mensajes.prompts().isEmpty());
        const QString dicho = mensajes.prompts().join(" | ");
        EXPECT_TRUE(dicho.contains("No se puede copiar " + QDir::toNativeSeparators(enlace)) &&
                    dicho.contains("enlace simbólico"))
            << dicho.toStdString();
        EXPECT_FALSE(dicho.contains("Copias de seguridad hechas")) << dicho.toStdString();
        EXPECT_TRUE(CarpetasCopia::contenido(carpetas.unidad()) == anterior) << "the drive's archive kept";
        EXPECT_TRUE(CarpetasCopia::contenido(fuera) ==
                    (QMap<QString, QByteArray>{{"AJENA.MDB", ajena}, {"ajeno.txt", "de otro"}}));
        // Removing the link leaves its target alone, and QFile::rename needs the name free.
        // Without this step the second case would still find PAR00007.DAT a link, and the refusal
        // might name that file instead of the database.
        ASSERT_TRUE(QFile::remove(enlace));
        ASSERT_TRUE(QFile::rename(propio, enlace));
    }
}

// A restore stopped once it had noted its files, its work folder then replaced by a link of any kind, even
// to a folder that holds the very files the note waits for: the start and the backup program, whichever
// meets it first, never follow it; they set it aside and say so, once, take nothing of where it leads into
// the data folder, and every road goes on: the backup program opens for every use and its restore restores
// (the mend: every start said "75 … es un enlace simbólico" and the backup program could only repair).
TEST(CarpetaDeDatosEnlazada, AWorkFolderThatIsALinkIsSetAsideAndEveryRoadGoesOn) {
    // Asked for without BehindLink: the link under test here is the work folder, not the data
    // folder.
    CarpetasCopia carpetas;
    const QString datos = carpetas.datos();
    const QString fuera = carpetas.programa() + "fuera/";
    files::Record registro(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(registro, "A");
    records::grabaRegistro(datos, records::datos_generales::Fichero, registro);
    // Three texts tell where a file came from: "respaldada" is in the archive, "vieja" in the data
    // folder before each round, and "restaurada" in the work folder the link leads to.
    CarpetasCopia::escribe(datos, {{"PAR00007.DAT", "respaldada"}});
    forms::ScriptedMessages mensajes;
    {
        copiant::Backup ventana;
        ventana.Show();
        ventana.get<forms::CheckBox>("Check1", 8).SetValue(1);
        testkit::press(ventana, "Back");
    }
    const QMap<QString, QByteArray> respaldados = CarpetasCopia::contenido(datos);
    const QString obra = datos + ".NUEVOS";
    // Every target but "nada" is created in each round, so that one is a dangling link; "eslabon"
    // is itself a link to "obra".
    const struct {
        const char* que;
        const char* destino; // where the link leads, in `fuera`
    } casos[] = {
        {"a link to a folder holding the files the note waits for", "obra"},
        {"a link to nothing", "nada"},
        {"a link to a file", "fichero"},
        {"a chain of links to that folder", "eslabon"},
    };
    for (const bool programaPrimero : {false, true})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.que) +
                         (programaPrimero ? ", met by the start" : ", met by the backup"));
            CarpetasCopia::escribe(datos, {{"PAR00007.DAT", "vieja"}});
            QDir(fuera).removeRecursively();
            // Leftovers of the round before must go: an old .NUEVOS.apartada would satisfy the
            // check that this round's link was set aside.
            for (const QString& resto : {obra + ".apartada", datos + ".NUEVOS.COLOCA.apartada"})
                QFile::remove(resto);
            // Stopped at the first step after its note, the file still in the work folder.
            for (int parada = 1; !QFileInfo::exists(datos + ".NUEVOS.COLOCA"); ++parada) {
                // Each try begins with a new work folder and stops one step later than the last.
                // If the note appears at step 4, tries 1 to 3 leave none and the fourth ends the
                // loop. A run that finishes without being killed fails the assertion, so the loop
                // can't go on forever.
                files::freshWorkFolder(datos);
                CarpetasCopia::escribe(obra, {{"PAR00007.DAT", "restaurada"}});
                const files::MadeFile hecho = files::madeFile(obra, "PAR00007.DAT");
                ASSERT_TRUE(testkit::runStoppedAt(carpetas.programa(), parada, [&] {
                                files::placeWorkFolder(datos, {hecho});
                            }).killed);
            }
            ASSERT_TRUE(QDir().mkpath(fuera));
            // The folder keeps its files but changes place, which frees its name for the link made
            // below.
            ASSERT_TRUE(QDir().rename(obra, fuera + "obra"));
            CarpetasCopia::escribe(fuera, {{"fichero", "de otro"}});
            ASSERT_TRUE(QFile::link(fuera + "obra", fuera + "eslabon"));
            ASSERT_TRUE(QFile::link(fuera + c.destino, obra));
            // Taken once all the links exist, so any later difference comes from the program.
            const testkit::NamesSeen alli = testkit::namesSeen({fuera});
            const QString apartado =
                "La carpeta de trabajo " + obra +
                " es un enlace simbólico, que no ha hecho ningún paso de este programa: no "
                "se ha seguido, y se ha apartado como .NUEVOS.apartada.";

            // The messages pile up over the eight rounds; only those after this mark belong to the
            // window about to open.
            const qsizetype vistos = mensajes.prompts().size();
            if (programaPrimero) {
                const QString dicho = schema::SaneaCarpetaDatos(datos);
                EXPECT_TRUE(dicho.split(u'\n').contains(apartado)) << dicho.toStdString();
                // The first call moved the link away, so the second finds nothing to tell.
                EXPECT_EQ(schema::SaneaCarpetaDatos(datos), "") << "said once";
            }
            copiant::Backup ventana;
            ventana.Show();
            const QStringList alAbrir = mensajes.prompts().mid(vistos);
            if (programaPrimero)
                EXPECT_EQ(alAbrir, QStringList()) << alAbrir.join(" | ").toStdString();
            else
                EXPECT_TRUE(alAbrir.size() == 1 && alAbrir[0].split(u'\n').contains(apartado))
                    << alAbrir.join(" | ").toStdString();
            EXPECT_EQ(alAbrir.filter("75").size(), 0) << alAbrir.join(" | ").toStdString();
            EXPECT_TRUE(QFileInfo(obra + ".apartada").isSymLink());
            EXPECT_FALSE(files::nameTaken(obra));
            EXPECT_EQ(testkit::namesSeen({fuera}), alli) << "followed";
            // "restaurada" here would mean that the note was completed through the link.
            EXPECT_EQ(CarpetasCopia::contenido(datos).value("PAR00007.DAT"), "vieja")
                << "taken from the link";
            for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa"})
                EXPECT_TRUE(ventana.control(boton).Enabled()) << boton;
            ventana.get<forms::CheckBox>("Check1", 8).SetValue(1);
            testkit::press(ventana, "Restore");
            EXPECT_EQ(mensajes.prompts().last(), copiant::Backup::EsperaDisquetera)
                << mensajes.prompts().join(" | ").toStdString();
            // The restore must bring "respaldada" from the archive, which also shows that the work
            // folder's name can be used again.
            EXPECT_EQ(CarpetasCopia::contenido(datos).value("PAR00007.DAT"),
                      respaldados.value("PAR00007.DAT"));
        }
}

} // namespace
