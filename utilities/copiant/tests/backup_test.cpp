#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/programa_copiant.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/step_note.h"
#include "platform/forms/buttons.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/damaged_pages.h"
#include "testkit/lookup_pick.h"
#include "testkit/schema_tables.h"
#include "testkit/stopped_run.h"
#include "testkit/window_actions.h"

#include "platform/system/program_commands.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <tuple>

namespace {

using Ficheros = QMap<QString, QByteArray>;
using copiant::Backup;

class BackupTest : public testing::Test {
protected:
    BackupTest() {
        unidad("A");
        testkit::buildTables(carpetas.datos(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                             {{"Empresas",
                               {testkit::rowWith({{campos::Empresas::campo0, "00007"},
                                                  {campos::Empresas::campo5, "TALLERES SIETE, S.L."}}),
                                testkit::rowWith({{campos::Empresas::campo0, "00012"},
                                                  {campos::Empresas::campo5, "DOCE, S.A."}})}}})
            ->Close();
        carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
        for (const char* base : {"NOM00007.MDB", "N0000701.MDB", "DOC00007.MDB", "N0001201.MDB"})
            nomina[base] = CarpetasCopia::base(carpetas.datos() + base, base[3]);
        nomina["PAR00007.DAT"] = "disposición 7";
        CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", nomina["PAR00007.DAT"]}});
    }
    // The diskette letter of the general settings, the others as the payroll program's start leaves them.
    void unidad(const QString& letra) {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::aplicaValoresIniciales(registro);
        records::datos_generales::UnidadDisquete.graba(registro, letra);
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
    }
    Backup& abre() {
        ventana = std::make_unique<Backup>();
        ventana->Show();
        return *ventana;
    }
    void marca(int grupo) { ventana->get<forms::CheckBox>("Check1", grupo).SetValue(1); }
    bool habilitado(const QString& nombre, int indice = -1) {
        return ventana->control(nombre, indice).Enabled();
    }
    Ficheros datos() const {
        Ficheros d = CarpetasCopia::contenido(carpetas.datos());
        d.remove("EMPRESAS.MDB");
        d.remove("IMPM0999.DAT");
        return d;
    }
    // The year typed and the box left with Enter, as a user starts a company operation.
    void empresaYAnio(const QString& codigo, const QString& anio) {
        testkit::typeInto(*ventana, "Text1", 1, codigo);
        testkit::pressKey(*ventana, Qt::Key_Return);
        testkit::typeInto(*ventana, "Text1", 2, anio);
        testkit::pressKey(*ventana, Qt::Key_Return);
    }

    CarpetasCopia carpetas{{"Vistor"}};
    forms::ScriptedMessages mensajes;
    std::unique_ptr<Backup> ventana;
    Ficheros nomina;
};

// The general database's group always, a tax-forms year by its database, the payroll group by the payroll
// program; the others stay disabled.
TEST_F(BackupTest, GroupsAreEnabledByWhatThereIs) {
    carpetas.carpeta.writeFile("DATOS/TRIBEL99.MDB", "x");
    abre();
    std::vector<int> habilitados;
    for (int i = 0; i <= 8; ++i)
        if (habilitado("Check1", i)) habilitados.push_back(i);
    EXPECT_EQ(habilitados, (std::vector<int>{0, 4, 8}));
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(BackupTest, TheGroupsTickedAreBackedUpToTheDriveFolderAndRestored) {
    abre();
    marca(0);
    marca(8);
    testkit::press(*ventana, "Back");
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                                   "EMPREBAK.ARJ\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                                               Backup::EsperaDisquetera}));
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ"}));

    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'c');
    testkit::press(*ventana, "Restore");
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
    EXPECT_EQ(datos(), nomina);
}

// A database found damaged as it is copied makes no archive: the drive keeps the earlier one, and the user is
// told which database and to repair it first; the other archives are made. The groups' backup and the
// company's alike. The page lost is one of a later table than the first, which the copy itself never reads.
TEST_F(BackupTest, ADamagedDatabaseMakesNoArchiveAndTheEarlierOneStays) {
    const QString danada = carpetas.datos() + "N0000701.MDB";
    {
        const auto base = dao::DBEngine::OpenDatabase(danada);
        dao_test::buildTable(*base, "U", {"60"});
        const auto filas = base->OpenRecordset("U");
        for (int i = 0; i < 400; ++i)
            dao_test::addRow(*filas, {QStringLiteral("fila %1 de la segunda").arg(i)});
    }
    dao::DBEngine::Workspaces(0).CloseFile(danada);
    abre();
    marca(0);
    marca(8);
    testkit::press(*ventana, "Back");
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    const Ficheros buenas = CarpetasCopia::contenido(carpetas.unidad());
    ASSERT_EQ(buenas.keys(), (QStringList{"D0000701.ARJ", "EMPREBAK.ARJ", "N0000701.ARJ", "NOMINBAK.ARJ"}));
    dao::DBEngine::Workspaces(0).CloseFile(danada);
    ASSERT_GT(testkit::pagesOfTree(danada, "U", "leaf").size(), 2u);
    testkit::zeroRowsOf(danada, "U");
    const auto noHecha = [&](const QString& archivo) {
        return "No se ha hecho la copia " + archivo + ": la base de datos N0000701.MDB de " +
               carpetas.datos() +
               " está dañada, y una copia suya no serviría para recuperar los datos. Repárela antes con "
               "«Reparar Base de Datos» y haga la copia de nuevo. La copia anterior, " +
               archivo + " del " +
               QFileInfo(carpetas.unidad() + archivo).lastModified().toString("dd/MM/yyyy hh:mm") +
               ", sigue en la unidad.";
    };
    const qsizetype vistos = mensajes.messages().size();
    testkit::press(*ventana, "Back");
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    const auto dichos = mensajes.messages().mid(vistos);
    ASSERT_EQ(dichos.size(), 4);
    EXPECT_EQ(dichos[0].prompt, "Copias de seguridad hechas:\n  " + carpetas.unidad() + "EMPREBAK.ARJ\n" +
                                    noHecha("NOMINBAK.ARJ"));
    EXPECT_EQ(dichos[2].prompt, "Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                    "D0000701.ARJ\nSin ficheros que copiar:\n  E0000701.ARJ\n" +
                                    noHecha("N0000701.ARJ"));
    for (int i : {0, 2}) EXPECT_EQ(dichos[i].style, forms::vbExclamation);
    for (int i : {1, 3}) EXPECT_EQ(dichos[i].prompt, Backup::EsperaDisquetera);
    const Ficheros unidad = CarpetasCopia::contenido(carpetas.unidad());
    for (const char* archivo : {"NOMINBAK.ARJ", "N0000701.ARJ"}) EXPECT_EQ(unidad[archivo], buenas[archivo]);
}

// A company-year database shaped as a year of payroll leaves it, its history and payslips under their
// indexes, with one page of its rows or indexes lost, drawn anywhere: the backup makes no archive of it and
// the drive keeps the earlier one, and says so.
TEST_F(BackupTest, APageLostAnywhereInADatabaseMakesNoArchive) {
    const QString anual = carpetas.datos() + "N0000701.MDB";
    {
        testkit::Rows historico, conceptos, nominas;
        for (int mes = 1; mes <= 12; ++mes)
            for (int t = 1; t <= 25; ++t) {
                const QString m = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
                const QString codigo = QStringLiteral("%1").arg(t, 5, 10, QLatin1Char('0'));
                nominas.push_back(testkit::rowWith({{0, m},
                                                    {1, "01"},
                                                    {2, codigo},
                                                    {3, "001"},
                                                    {4, "APELLIDO " + codigo},
                                                    {5, "NOMBRE " + codigo}}));
                for (int c = 1; c <= 3; ++c) {
                    const QString concepto = QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'));
                    historico.push_back(testkit::rowWith({{0, m},
                                                          {1, "01"},
                                                          {2, codigo},
                                                          {3, concepto},
                                                          {5, "SALARIO BASE"},
                                                          {7, "1.234,56"}}));
                    conceptos.push_back(testkit::rowWith(
                        {{0, m}, {1, "01"}, {2, codigo}, {3, concepto}, {4, "001"}, {5, "900,00"}}));
                }
            }
        testkit::buildTables(carpetas.datos(), "N0000701.MDB", schema::DatabaseKind::CompanyYear,
                             {{"Historico", historico}, {"HistoricoCon", conceptos}, {"Nomina", nominas}})
            ->Close();
    }
    dao::DBEngine::Workspaces(0).CloseFile(anual);
    abre();
    marca(8);
    testkit::press(*ventana, "Back");
    const QByteArray buena = carpetas.carpeta.readFile("DATOS/N0000701.MDB");
    const QByteArray anterior = carpetas.carpeta.readFile("disquete/NOMINBAK.ARJ");
    ASSERT_FALSE(anterior.isEmpty());
    const std::vector<int> paginas = testkit::rowAndIndexPages(anual);
    ASSERT_GT(paginas.size(), 30u);
    const QString dicho =
        "No se ha hecho ninguna copia.\nNo se ha hecho la copia NOMINBAK.ARJ: la base de datos N0000701.MDB "
        "de " +
        carpetas.datos() +
        " está dañada, y una copia suya no serviría para recuperar los datos. Repárela antes con «Reparar "
        "Base de Datos» y haga la copia de nuevo. La copia anterior, NOMINBAK.ARJ del " +
        QFileInfo(carpetas.unidad() + "NOMINBAK.ARJ").lastModified().toString("dd/MM/yyyy hh:mm") +
        ", sigue en la unidad.";
    std::mt19937 azar(20260102);
    for (int caso = 0; caso < 10; ++caso) {
        const int pagina = paginas[std::uniform_int_distribution<std::size_t>(0, paginas.size() - 1)(azar)];
        SCOPED_TRACE(pagina);
        CarpetasCopia::escribe(carpetas.datos(), {{"N0000701.MDB", buena}});
        testkit::zeroPage(anual, pagina);
        const qsizetype vistos = mensajes.prompts().size();
        testkit::press(*ventana, "Back");
        EXPECT_EQ(mensajes.prompts().mid(vistos), QStringList{dicho});
        EXPECT_EQ(carpetas.carpeta.readFile("disquete/NOMINBAK.ARJ"), anterior);
    }
}

// After a disk loss: every group the window offers backed up, the data folder emptied, the window opened
// again. Without the general settings it reads the payroll program's drive A and says which folder; it offers
// each group whose archive the drive holds, the tax-forms years beyond the table's among them, in year order
// and with the archive's date; a backup of the empty folder asks before it would remove those archives, and
// No keeps them; the restore of all that is offered gives every file back.
TEST_F(BackupTest, AfterTheDataFolderIsEmptiedEveryGroupOnTheDriveIsOfferedAndRestored) {
    for (const char* base : {"TRIBEL01.MDB", "TRIBEL02.MDB", "TRIBEL03.MDB"})
        CarpetasCopia::base(carpetas.datos() + base, base[7]);
    CarpetasCopia::escribe(carpetas.datos(),
                           {{"NOMM0999.DAT", "empresa activa"}, {"NOM00997.DAT", "claves"}});
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    // Every box the window enables ticked; their captions.
    const auto marcaTodas = [&] {
        QStringList rotulos;
        for (int i : ventana->indexes("Check1"))
            if (habilitado("Check1", i)) {
                marca(i);
                rotulos << ventana->control("Check1", i).prop("Caption").toString();
            }
        return rotulos;
    };
    abre();
    EXPECT_EQ(marcaTodas(),
              (QStringList{"Fichero de Empresas.", "Trobany 2001", "Pellindo Dastro y Pellindo Orvik",
                           "Trobany 2002", "Trobany 2003"}));
    testkit::press(*ventana, "Back");
    const Ficheros unidad = CarpetasCopia::contenido(carpetas.unidad());
    ASSERT_EQ(unidad.keys(),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ", "TRB01BAK.ARJ", "TRB02BAK.ARJ", "TRB03BAK.ARJ"}));
    testkit::press(*ventana, "Salir");

    for (const QString& fichero : antes.keys()) ASSERT_TRUE(QFile::remove(carpetas.datos() + fichero));
    const qsizetype vistos = mensajes.prompts().size();
    abre();
    ASSERT_GT(mensajes.prompts().size(), vistos);
    EXPECT_EQ(mensajes.prompts()[vistos],
              "La carpeta de datos " + carpetas.datos() +
                  " no tiene los datos generales (IMPM0999.DAT), donde se elige la unidad "
                  "de las copias: se usa la unidad A:, carpeta " +
                  carpetas.unidad() + ", como en el programa de nóminas.");
    const QString hoy = " (" + QDate::currentDate().toString("dd/MM/yyyy") + ")";
    EXPECT_EQ(marcaTodas(), (QStringList{"Fichero de Empresas." + hoy, "Trobany 2001" + hoy,
                                         "Pellindo Dastro y Pellindo Orvik" + hoy, "Trobany 2002" + hoy,
                                         "Trobany 2003" + hoy}));
    EXPECT_EQ(ventana->control("Check1", 9).prop("Caption").toString(), "Trobany 2002" + hoy);

    testkit::press(*ventana, "Back");
    EXPECT_TRUE(mensajes.prompts().last().startsWith("No se ha hecho ninguna copia: no hay ficheros para"));
    EXPECT_TRUE(mensajes.prompts()[mensajes.prompts().size() - 2].contains("TRB02BAK.ARJ, del "));
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), unidad);

    testkit::press(*ventana, "Restore");
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
}

// General settings that do not choose the drive (their file missing, empty or blank) give the payroll
// program's drive A: the window says which folder it reads and offers every run.
TEST_F(BackupTest, WithoutGeneralSettingsTheDriveIsThePayrollPrograms) {
    const struct {
        const char* que;
        std::optional<QByteArray> ajustes;
    } casos[] = {{"missing", std::nullopt}, {"empty", QByteArray()}, {"blank", QByteArray(255, ' ')}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QFile::remove(carpetas.datos() + "IMPM0999.DAT");
        if (c.ajustes) CarpetasCopia::escribe(carpetas.datos(), {{"IMPM0999.DAT", *c.ajustes}});
        const qsizetype vistos = mensajes.prompts().size();
        abre();
        EXPECT_EQ(mensajes.prompts().mid(vistos),
                  QStringList{"La carpeta de datos " + carpetas.datos() +
                              " no tiene los datos generales (IMPM0999.DAT), donde se elige la unidad de las "
                              "copias: se usa la unidad A:, carpeta " +
                              carpetas.unidad() + ", como en el programa de nóminas."});
        for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa"})
            EXPECT_TRUE(habilitado(boton)) << boton;
        ventana.reset();
    }
}

// A restore killed half-way is finished, or undone, when the window opens next, and the window says which:
// the restored data with "terminado", the data as they were with "deshecho".
TEST_F(BackupTest, ARestoreStoppedHalfWayIsFinishedOrUndoneAndTheNextStartSaysWhich) {
    abre();
    marca(8);
    testkit::press(*ventana, "Back");
    ventana.reset();
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'c');
    const Ficheros cambiados = datos();
    const auto restaura = [&] {
        copiant::Marcha marcha;
        const std::vector<copiant::Copia> nominas{copiant::GruposCopia()[8].copia};
        copiant::RestauraCopias(
            carpetas.datos(),
            copiant::PlaneaRestauracion(copiant::BuscaCopias(carpetas.unidad(), nominas).presentes), marcha);
    };
    const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, restaura);
    ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
    ASSERT_EQ(datos(), nomina);
    const QString terminada =
        "Una restauración de copias de seguridad que se detuvo a medias se ha terminado "
        "ahora: ya están en " +
        carpetas.datos() +
        " los ficheros que restauraba:\n  DOC00007.MDB\n  N0000701.MDB\n  "
        "N0001201.MDB\n  NOM00007.MDB\n  PAR00007.DAT";
    const QString deshecha = "Una restauración de copias de seguridad que se detuvo a medias se ha deshecho "
                             "ahora: no había puesto ningún fichero en " +
                             carpetas.datos() +
                             ", que sigue como estaba antes de ella. Repítala si la necesita.";
    int terminadas = 0, deshechas = 0;
    for (int parada = entera.steps; parada > 0 && (terminadas == 0 || deshechas == 0); --parada) {
        SCOPED_TRACE(parada);
        CarpetasCopia::escribe(carpetas.datos(), cambiados);
        ASSERT_TRUE(testkit::runStoppedAt(carpetas.programa(), parada, restaura).killed);
        const qsizetype vistos = mensajes.prompts().size();
        abre();
        const QStringList dichos = mensajes.prompts().mid(vistos);
        ventana.reset();
        if (dichos.isEmpty()) continue;
        EXPECT_EQ(dichos.size(), 1);
        if (dichos[0] == terminada) {
            ++terminadas;
            EXPECT_EQ(datos(), nomina);
        } else {
            EXPECT_EQ(dichos[0], deshecha);
            ++deshechas;
            EXPECT_EQ(datos(), cambiados);
        }
    }
    EXPECT_GT(terminadas, 0);
    EXPECT_GT(deshechas, 0);
}

// A backup or a restore that fails says why, naming the archive, and never tells to wait for the drive.
TEST_F(BackupTest, ASpoiledArchiveIsRefusedAndNoWaitingMessageFollows) {
    abre();
    marca(8);
    CarpetasCopia::escribe(carpetas.unidad(), {{"NOMINBAK.ARJ", "no es una copia"}});
    testkit::press(*ventana, "Restore");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(mensajes.prompts()[0],
              "75  La copia NOMINBAK.ARJ no se puede leer: no es una copia del archivador. No "
              "se ha restaurado nada.");
    EXPECT_EQ(datos(), nomina);
}

// Without a data folder, or with a letter that has no folder, the drive's message is given and only the
// repair and the exit are offered.
TEST_F(BackupTest, WithoutDataFolderOrDriveFolderOnlyRepairAndExitAreOffered) {
    const QStringList datosYUnidad{"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa"};
    unidad("C");
    abre();
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].contains("la unidad C: no tiene carpeta"))
        << mensajes.prompts()[0].toStdString();
    EXPECT_TRUE(mensajes.prompts()[0].endsWith("Solo puede reparar una base de datos o salir."));
    for (const QString& boton : datosYUnidad) EXPECT_FALSE(habilitado(boton)) << boton.toStdString();
    EXPECT_TRUE(habilitado("Reparar"));
    EXPECT_TRUE(habilitado("Salir"));
    ventana.reset();

    QDir(carpetas.datos()).removeRecursively();
    abre();
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_TRUE(mensajes.prompts()[1].contains(QDir::toNativeSeparators(carpetas.datos())));
    for (const QString& boton : datosYUnidad) EXPECT_FALSE(habilitado(boton)) << boton.toStdString();
    EXPECT_FALSE(QFileInfo::exists(carpetas.datos())) << "nothing is made in its place";
}

// A note on the drive that is no whole note of a backup's own archives (one written by hand, one that names
// another file) is set aside as the window opens and told, naming it, and nothing it names changes: the
// archives it would remove or replace, a file of the user's that no backup writes, a name that is no plain
// name; the window offers every run as usual. One found with an archive waiting in the work folder may be
// of a backup cut short once it had begun to place its archives: it stays with that archive, told as such,
// and no restore is made from the drive.
TEST_F(BackupTest, ANoteOnTheDriveThatIsNoBackupsIsSetAsideAndTold) {
    const Ficheros suyos{
        {"EMPREBAK.ARJ", "copia general"}, {"NOMINBAK.ARJ", "copia de nóminas"}, {"MIS.DOC", "un documento"}};
    const QString nota = carpetas.unidad() + ".NUEVOS.COLOCA";
    const struct {
        const char* que;
        std::function<void()> prepara;
        bool espera = false;
    } casos[] = {
        {"an archive removed",
         [&] { carpetas.carpeta.writeFile("disquete/.NUEVOS.COLOCA", "colocacion\nEMPREBAK.ARJ\nfin\n"); }},
        {"an archive replaced",
         [&] {
             carpetas.carpeta.writeFile("disquete/.NUEVOS/NOMINBAK.ARJ", "otra copia");
             carpetas.carpeta.writeFile("disquete/.NUEVOS.COLOCA",
                                        "colocacion\nNOMINBAK.ARJ NOMINBAK.ARJ\nfin\n");
         },
         true},
        {"a file no backup writes, in a whole note",
         [&] {
             files::writeStepNote(nota, {"colocacion", 1},
                                  {{"MIS.DOC", files::digestAt(carpetas.unidad() + "MIS.DOC")}});
         }},
        {"a name that is no plain name",
         [&] {
             carpetas.carpeta.writeFile("disquete/.NUEVOS.COLOCA",
                                        "colocacion\n..%2FDATOS%2FEMPRESAS.MDB\nfin\n");
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QDir(carpetas.unidad()).removeRecursively();
        CarpetasCopia::escribe(carpetas.unidad(), suyos);
        c.prepara();
        const Ficheros puestos = CarpetasCopia::contenido(carpetas.unidad());
        const qsizetype vistos = mensajes.prompts().size();
        abre();
        const QStringList dichos = mensajes.prompts().mid(vistos);
        if (c.espera) {
            ASSERT_EQ(dichos.size(), 1);
            EXPECT_TRUE(dichos[0].startsWith("Una copia de seguridad que el usuario ") &&
                        dichos[0].contains("no se puede terminar ni deshacer: su nota " + nota) &&
                        dichos[0].contains("no se sabe cuáles son de la que se detuvo") &&
                        dichos[0].contains(carpetas.unidad() + ".NUEVOS: NOMINBAK.ARJ."))
                << dichos[0].toStdString();
            EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), puestos);
            EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad() + ".NUEVOS"),
                      (Ficheros{{"NOMINBAK.ARJ", "otra copia"}}));
            marca(8);
            testkit::press(*ventana, "Restore");
            EXPECT_EQ(mensajes.prompts().last(), "70  " + dichos[0]);
            EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), puestos);
        } else {
            EXPECT_EQ(dichos, QStringList{"La nota " + nota +
                                          " no la ha dejado un paso de este programa sobre sus propios "
                                          "ficheros: no se ha hecho nada de lo que indica y se ha apartado "
                                          "como .NUEVOS.COLOCA.apartada."});
            Ficheros quedan = suyos;
            quedan[".NUEVOS.COLOCA.apartada"] = carpetas.carpeta.readFile("disquete/.NUEVOS.COLOCA.apartada");
            EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), quedan);
        }
        EXPECT_TRUE(habilitado("Back") && habilitado("Restore"));
        ventana.reset();
    }
}

// Code "7", year "01", the year box left with Enter: three archives, the sibling products' one left out for
// want of files.
TEST_F(BackupTest, ACompanyIsBackedUpWhenItsYearBoxIsLeft) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    EXPECT_TRUE(ventana->control("Frame1").Visible());
    testkit::typeInto(*ventana, "Text1", 1, "7");
    testkit::pressKey(*ventana, Qt::Key_Return);
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00007");
    EXPECT_EQ(ventana->control("Text2").prop("Text").toString(), "TALLERES SIETE, S.L.");
    EXPECT_EQ(ventana->control("Text1", 1).BackColor(), 0x00808080u);
    testkit::typeInto(*ventana, "Text1", 2, "01");
    testkit::pressKey(*ventana, Qt::Key_Return);
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() + "D0000701.ARJ\n  " +
                               carpetas.unidad() + "N0000701.ARJ\nSin ficheros que copiar:\n  E0000701.ARJ",
                           Backup::EsperaDisquetera}));
    EXPECT_FALSE(ventana->control("Frame1").Visible());
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"D0000701.ARJ", "N0000701.ARJ"}));
}

// The question before a company restore of "7" and "01": every file it replaces, those that hold the
// company's data of every year apart.
QString preguntaEmpresa(const CarpetasCopia& carpetas) {
    return "Se restaurarán las copias D0000701.ARJ, N0000701.ARJ de " + carpetas.unidad() +
           " sobre estos ficheros de la empresa 00007 en " + carpetas.datos() +
           ", que se perderán como están ahora:\n  del año 01: N0000701.MDB\n  con los datos de la empresa "
           "de "
           "todos los años, no solo del 01: DOC00007.MDB, PAR00007.DAT, NOM00007.MDB\n\n¿Restaurar también "
           "los "
           "de todos los años? Sí: todos. No: solo los del año 01 (N0000701.MDB). Cancelar: ninguno.";
}

// A restore asks first; Cancelar, Escape and Salir leave the data as they are.
TEST_F(BackupTest, ACompanyRestoreAsksFirstAndStartsNothingOnCancelEscapeOrSalir) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'c');
    CarpetasCopia::base(carpetas.datos() + "N0000701.MDB", 'c');
    const Ficheros cambiados = datos();
    mensajes.answer(forms::vbCancel);
    testkit::press(*ventana, "RestauraEmpresa");
    empresaYAnio("7", "01");
    EXPECT_EQ(mensajes.messages().last().prompt, preguntaEmpresa(carpetas));
    EXPECT_EQ(mensajes.messages().last().style,
              forms::vbYesNoCancel | forms::vbQuestion | forms::vbDefaultButton3);
    EXPECT_EQ(datos(), cambiados);
    const qsizetype preguntas = mensajes.messages().size();

    // The year typed again, and the window left by Salir, then by Escape: no question, nothing restored.
    testkit::typeInto(*ventana, "Text1", 2, "01");
    testkit::press(*ventana, "Salir");
    EXPECT_FALSE(ventana->isLoaded());
    abre();
    testkit::press(*ventana, "RestauraEmpresa");
    testkit::typeInto(*ventana, "Text1", 2, "01");
    testkit::pressKey(*ventana, Qt::Key_Escape);
    EXPECT_FALSE(ventana->isLoaded());
    EXPECT_EQ(mensajes.messages().size(), preguntas);
    EXPECT_EQ(datos(), cambiados);

    abre();
    mensajes.answer(forms::vbYes);
    testkit::press(*ventana, "RestauraEmpresa");
    empresaYAnio("7", "01");
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
    EXPECT_EQ(datos(), nomina);
}

// A company's archives hold its files of every year beside the year's own: with No the restore of its copy of
// 2001 brings back the year's database alone, and the company database, which holds a later year's sick
// leave, and its payslip layout stay as they are now.
TEST_F(BackupTest, ACompanyRestoreOfAYearCanLeaveTheCompanysFilesOfEveryYear) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    const QByteArray conBaja = CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'b');
    CarpetasCopia::base(carpetas.datos() + "N0000701.MDB", 'x');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "disposición nueva"}});
    mensajes.answer(forms::vbNo);
    testkit::press(*ventana, "RestauraEmpresa");
    empresaYAnio("7", "01");
    const QStringList dichos = mensajes.prompts();
    ASSERT_GE(dichos.size(), 3);
    EXPECT_EQ(dichos.mid(dichos.size() - 3),
              (QStringList{preguntaEmpresa(carpetas),
                           "Restauración terminada: 1 fichero restaurado en " + carpetas.datos() +
                               " de las copias:\n  N0000701.ARJ",
                           Backup::EsperaDisquetera}));
    Ficheros esperados = nomina;
    esperados["NOM00007.MDB"] = conBaja;
    esperados["PAR00007.DAT"] = "disposición nueva";
    EXPECT_TRUE(datos() == esperados) << datos().keys().join(' ').toStdString();
    EXPECT_FALSE(ventana->control("Frame1").Visible());
}

// A company restore tells an archive missing from the drive only when a backup from here would have made it:
// the sibling products' archive of a company when one of their programs is installed, or their files are in
// the data folder.
TEST_F(BackupTest, AMissingCompanyArchiveIsToldOnlyWhenABackupWouldHaveMadeIt) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    const QString ausente = "No están en " + carpetas.unidad() + " y no se han restaurado:\n  E0000701.ARJ";
    const struct {
        const char* que;
        const char* fichero; // what the folders hold besides
        bool dicho;
    } casos[] = {{"neither the products nor their files", nullptr, false},
                 {"a program of the products installed", "BELMIT.EXE", true},
                 {"their file of the company", "DATOS/E00007GE.MDB", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.fichero) carpetas.carpeta.writeFile(c.fichero, "x");
        const qsizetype vistos = mensajes.prompts().size();
        mensajes.answer(forms::vbYes);
        testkit::press(*ventana, "RestauraEmpresa");
        empresaYAnio("7", "01");
        EXPECT_EQ(mensajes.prompts().mid(vistos).contains(ausente), c.dicho)
            << mensajes.prompts().mid(vistos).join(" | ").toStdString();
        EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
        if (c.fichero) QFile::remove(carpetas.programa() + c.fichero);
    }
}

// In a restore, the company lookup lists the companies' archives on the drive, by company and year with their
// dates, the name where the companies table gives it: the line chosen gives the code and the year. After the
// data folder is lost, the company chosen there comes back.
TEST_F(BackupTest, TheRestoreLookupListsTheCompanyArchivesOnTheDriveWithTheirDates) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("12", "01");
    testkit::press(*ventana, "Salir");
    const auto linea = [&](const QString& nombre, const QString& codigo, const QStringList& archivos) {
        QStringList partes{codigo, "01"};
        for (const QString& a : archivos)
            partes << a + " " + QFileInfo(carpetas.unidad() + a).lastModified().toString("dd/MM/yyyy hh:mm");
        if (!nombre.isEmpty()) partes << nombre;
        return partes.join("  ");
    };
    const auto consulta = [&](const QString& elegida) {
        testkit::press(*ventana, "RestauraEmpresa");
        const testkit::LookupList lista =
            testkit::pickFromLookup([&] { testkit::press(*ventana, "Image1", 1); }, elegida);
        EXPECT_EQ(lista.title, "Consulta de Copias de Empresas");
        return lista.lines;
    };
    abre();
    EXPECT_EQ(consulta("00012"),
              (QStringList{linea("TALLERES SIETE, S.L.", "00007", {"D0000701.ARJ", "N0000701.ARJ"}),
                           linea("DOCE, S.A.", "00012", {"N0001201.ARJ"})}));
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00012");
    EXPECT_EQ(ventana->control("Text2").prop("Text").toString(), "DOCE, S.A.");
    EXPECT_EQ(testkit::boxText(*ventana, 2), "01");
    testkit::press(*ventana, "Salir");

    for (const QString& fichero : CarpetasCopia::contenido(carpetas.datos()).keys())
        ASSERT_TRUE(QFile::remove(carpetas.datos() + fichero));
    abre();
    EXPECT_EQ(consulta("00007"), (QStringList{linea("", "00007", {"D0000701.ARJ", "N0000701.ARJ"}),
                                              linea("", "00012", {"N0001201.ARJ"})}));
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00007");
    mensajes.answer(forms::vbYes);
    testkit::enterBox(*ventana, 2);
    testkit::pressKey(*ventana, Qt::Key_Return);
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
    EXPECT_EQ(datos(), (Ficheros{{"DOC00007.MDB", nomina["DOC00007.MDB"]},
                                 {"N0000701.MDB", nomina["N0000701.MDB"]},
                                 {"NOM00007.MDB", nomina["NOM00007.MDB"]},
                                 {"PAR00007.DAT", nomina["PAR00007.DAT"]}}));
}

// A code that reads as no number is refused before any name is made of it; a code not on file is said.
TEST_F(BackupTest, AnEmptyOrLetterCodeIsRefusedAndAnUnknownOneSaid) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("AB", "01");
    EXPECT_EQ(testkit::boxText(*ventana, 1), " ");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No Existe Empresa"});
    testkit::typeInto(*ventana, "Text1", 1, "99");
    testkit::pressKey(*ventana, Qt::Key_Return);
    EXPECT_EQ(mensajes.prompts(), (QStringList{"No Existe Empresa", "No Existe Empresa"}));
    EXPECT_TRUE(CarpetasCopia::contenido(carpetas.unidad()).isEmpty());
}

// The lookup lists the companies by code, name first, and fills both boxes; Escape changes nothing.
TEST_F(BackupTest, TheCompanyLookupFillsCodeAndName) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::press(*ventana, "Image1", 1); }, "DOCE");
    EXPECT_EQ(lista.title, "Consulta de Empresas");
    EXPECT_EQ(lista.lines, (QStringList{QString("TALLERES SIETE, S.L.").leftJustified(53) + "  00007",
                                        QString("DOCE, S.A.").leftJustified(53) + "  00012"}));
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00012");
    EXPECT_EQ(ventana->control("Text2").prop("Text").toString(), "DOCE, S.A.");
    testkit::pickFromLookup([&] { testkit::press(*ventana, "Image1", 1); }, "");
    EXPECT_EQ(testkit::boxText(*ventana, 1), "00012");
}

// Without the general database the company frame still backs up; the program stays.
TEST_F(BackupTest, AMissingGeneralDatabaseIsSaidAndTheProgramStays) {
    ASSERT_TRUE(QFile::remove(carpetas.datos() + "EMPRESAS.MDB"));
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Error no se pudo abrir la Bases de datos"});
    EXPECT_TRUE(ventana->isLoaded());
    empresaYAnio("7", "01");
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
}

// The repair warning answered Cancel opens nothing; OK opens the picker, where a file clicked gives its path
// and the compaction ends with its message, a work file left by an earlier one in no way, a second start
// while it runs in none.
TEST_F(BackupTest, RepairLeadsToThePickerWhereAFileIsCompacted) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa"); // the program's own hold on the general database
    int abiertas = 0;
    bool enMarcha = false;
    forms::InterceptModal picker([&](forms::Ventana& mdir) {
        ++abiertas;
        EXPECT_EQ(mdir.Name(), "MDir");
        auto& ficheros = mdir.get<forms::FileListBox>("File1");
        EXPECT_EQ(QDir(ficheros.Path()), QDir(carpetas.datos()));
        ficheros.SetFileName("EMPRESAS.MDB");
        EXPECT_EQ(mdir.control("Text1").prop("Text").toString(), carpetas.datos() + "EMPRESAS.MDB");
        // A second start while the compaction runs beside the window (a click queued, a key) starts nothing.
        QTimer::singleShot(0, &mdir, [&] {
            enMarcha =
                forms::LongRun::running(mdir, "Procesar") && !mdir.control("ProcesarReparar").Enabled();
            for (const char* boton : {"ProcesarCompactar", "ProcesarReparar"}) testkit::press(mdir, boton);
        });
        testkit::press(mdir, "ProcesarCompactar");
        testkit::press(mdir, "Salir");
    });
    mensajes.answer(forms::vbCancel);
    testkit::press(*ventana, "Reparar");
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(mensajes.messages().last(),
              (forms::ScriptedMessages::Shown{"Antes de Reparar debe sacar Copias de Seguridad. ¿Continuar?",
                                              forms::vbOKCancel, "¡¡¡Atención!!!"}));
    carpetas.carpeta.writeFile("DATOS/COMPACTA.MDB", "de una compactación anterior");
    mensajes.answer(forms::vbOK);
    testkit::press(*ventana, "Reparar");
    EXPECT_EQ(abiertas, 1);
    EXPECT_TRUE(enMarcha);
    EXPECT_EQ(mensajes.prompts().filter("finalizada"), QStringList{"Compactación finalizada."});
    const auto empresas = dao::DBEngine::OpenDatabase(carpetas.datos() + "EMPRESAS.MDB");
    EXPECT_EQ(empresas->TableDefs()("Empresas")->RecordCount(), 2);
}

// A database the engine finds damaged is made again from what can be read of it, by the repair and by the
// compaction alike, which say what could not be read; a table whose definition is lost is made again from
// the catalog with its rows, and told; one whose very definitions are cut off, and one left with no data
// (empty, or zeros only), is told damaged, with its size and the advice to restore a copy, and left as it
// was.
TEST_F(BackupTest, RepairAndCompactionMakeADamagedDatabaseAgainFromWhatReads) {
    const auto fila = [](int i) {
        return QStringLiteral("fila %1 ").arg(i, 3, 10, QChar('0')).leftJustified(60, '.');
    };
    constexpr int kFilas = 500;
    // Table T with its index, closed everywhere.
    const auto indexada = [&](const QString& nombre) {
        const QString ruta = carpetas.datos() + nombre;
        auto base = dao::DBEngine::CreateDatabase(ruta);
        dao_test::buildTable(*base, "T", {"60"}, {{"ICampo0", {"campo0"}}});
        auto tabla = base->OpenRecordset("T");
        for (int i = 0; i < kFilas; ++i) dao_test::addRow(*tabla, {fila(i)});
        tabla.reset();
        base->Close();
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
        return ruta;
    };
    const auto porIndice = [&](const QString& ruta) {
        auto base = dao::DBEngine::OpenDatabase(ruta);
        auto tabla = base->OpenRecordset("T");
        tabla->setIndex("ICampo0");
        const QStringList filas = dao_test::column(*tabla, 0);
        tabla.reset();
        base->Close();
        return filas;
    };
    const QString sinIndice = indexada("N0000702.MDB");
    testkit::spoilIndexesOf(sinIndice, "T");
    const QString sinFilas = indexada("N0001202.MDB");
    const int perdidas = testkit::spoilRowsOf(sinFilas, "T");
    const QString cortada = indexada("DOC00012.MDB");
    const QByteArray entera = carpetas.carpeta.readFile("DATOS/DOC00012.MDB");
    carpetas.carpeta.writeFile("DATOS/DOC00012.MDB", entera.left(2000));

    // Tables of their own shapes (ten fields, text but for one date, each in its own place), the page that
    // holds the definition of one of them zeroed.
    const QString sinDefinicion = carpetas.datos() + "N0000802.MDB";
    {
        auto base = dao::DBEngine::CreateDatabase(sinDefinicion);
        for (int t = 0; t < 9; ++t) {
            QStringList campos(10, "60");
            campos[t] = "F08";
            dao_test::buildTable(*base, QStringLiteral("Tabla%1").arg(t), campos, {{"ICampo0", {"campo0"}}});
            auto tabla = base->OpenRecordset(QStringLiteral("Tabla%1").arg(t));
            for (int i = 0; i < 5; ++i) {
                std::vector<rt::Variant> valores(10, rt::Variant(fila(i)));
                valores[std::size_t(t)] = rt::Date{37257.0 + i};
                dao_test::addRow(*tabla, valores);
            }
        }
        base->Close();
        dao::DBEngine::Workspaces(0).CloseFile(sinDefinicion);
    }
    testkit::zeroDefinitionPagesHolding(sinDefinicion, {"CREATE TABLE \"Tabla5\" ("});

    carpetas.carpeta.writeFile("DATOS/N0000002.MDB", {});
    carpetas.carpeta.writeFile("DATOS/N0001201.MDB", QByteArray(8192, '\0'));

    const std::pair<const char*, const char*> pasos[] = {
        {"N0000702.MDB", "ProcesarReparar"},   {"N0001202.MDB", "ProcesarCompactar"},
        {"DOC00012.MDB", "ProcesarReparar"},   {"N0000002.MDB", "ProcesarReparar"},
        {"N0001201.MDB", "ProcesarCompactar"}, {"N0000802.MDB", "ProcesarReparar"}};
    forms::InterceptModal picker([&](forms::Ventana& mdir) {
        for (const auto& [fichero, boton] : pasos) {
            mdir.get<forms::FileListBox>("File1").SetFileName(fichero);
            testkit::press(mdir, boton);
        }
        testkit::press(mdir, "Salir");
    });
    abre();
    mensajes.answer(forms::vbOK);
    testkit::press(*ventana, "Reparar");
    const QStringList dichos = mensajes.prompts().mid(1);
    ASSERT_EQ(dichos.size(), 6) << dichos.join(" | ").toStdString();
    EXPECT_EQ(dichos[0], "Reparación finalizada.");
    EXPECT_EQ(
        dichos[1],
        QStringLiteral("Compactación finalizada.\n\nLa base de datos %1 estaba dañada y se ha hecho de "
                       "nuevo con lo que se ha podido leer de ella.\nDe la tabla T se han recuperado "
                       "%2 filas; %3 filas no se han podido leer.\nLa base de datos dañada se ha guardado "
                       "tal como estaba en %1.DAÑADA.\nLo que no se ha podido leer solo se recupera "
                       "restaurando una copia de seguridad.")
            .arg(sinFilas)
            .arg(kFilas - perdidas)
            .arg(perdidas));
    EXPECT_EQ(dichos[2],
              QStringLiteral("3049  La base de datos %1 está dañada (el fichero está cortado: tiene 2000 "
                             "bytes de los %2 de la base de datos): no se puede leer ni la definición de "
                             "sus tablas, y no se ha podido reparar. Restaure su última copia de "
                             "seguridad.")
                  .arg(cortada)
                  .arg(entera.size()));
    const auto sinDatos = [&](const QString& fichero, const QString& que) {
        return "3049  La base de datos " + carpetas.datos() + fichero + " está dañada: " + que +
               ". No queda nada de ella que reparar: restaure su última copia de seguridad.";
    };
    EXPECT_EQ(dichos[3], sinDatos("N0000002.MDB", "el fichero está vacío (0 bytes)"));
    EXPECT_EQ(dichos[4], sinDatos("N0001201.MDB", "sus 8192 bytes son todos ceros"));
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/N0001201.MDB"), QByteArray(8192, '\0'));
    EXPECT_TRUE(
        dichos[5].contains("\nLa definición de la tabla Tabla5 no se ha podido leer: la tabla se ha hecho de "
                           "nuevo con sus campos y sus índices, y se han recuperado 5 filas que se han leído "
                           "del fichero.\n"))
        << dichos[5].toStdString();
    EXPECT_FALSE(dichos[5].contains("No se sabe")) << dichos[5].toStdString();
    {
        auto base = dao::DBEngine::OpenDatabase(sinDefinicion);
        for (int t = 0; t < 9; ++t) {
            const auto tabla = base->TableDefs()(QStringLiteral("Tabla%1").arg(t));
            EXPECT_EQ(tabla->RecordCount(), 5) << t;
            EXPECT_EQ(tabla->Fields()(t).Type(), dao::dbDate) << t;
            EXPECT_EQ(tabla->Indexes().Count(), 1) << t;
        }
        base->Close();
    }
    QStringList todas;
    for (int i = 0; i < kFilas; ++i) todas << fila(i);
    EXPECT_EQ(porIndice(sinIndice), todas);
    EXPECT_EQ(porIndice(sinFilas).size(), kFilas - perdidas);
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/DOC00012.MDB"), entera.left(2000));
}

// The wait window of the run in front of the window, if one is open.
forms::Ventana* espera() {
    return testkit::shownWindow("EsperaMarcha");
}

// The archiver runs beside the window, which shows what it is doing and takes no input meanwhile; Cancelar
// stops it and the drive keeps its archives.
TEST_F(BackupTest, ABackupRunsBesideTheWindowWithItsProgressAndACancel) {
    abre();
    marca(0);
    marca(8);
    testkit::press(*ventana, "Back");
    const Ficheros unidad = CarpetasCopia::contenido(carpetas.unidad());
    const QString guion = carpetas.carpeta.writeFile("archivador.sh", "exec sleep 60\n");
    sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
    QString paso;
    bool modal = false;
    QTimer::singleShot(500, [&] {
        forms::Ventana* vista = espera();
        ASSERT_NE(vista, nullptr);
        paso = vista->control("Paso").prop("Caption").toString();
        modal = vista->isModal();
        testkit::press(*vista, "Cancelar");
    });
    QElapsedTimer reloj;
    reloj.start();
    testkit::press(*ventana, "Back");
    EXPECT_LT(reloj.elapsed(), 30000);
    EXPECT_EQ(paso, "Copiando EMPREBAK.ARJ en " + carpetas.unidad());
    EXPECT_TRUE(modal);
    EXPECT_EQ(mensajes.prompts().last(),
              "Copia de seguridad cancelada: las copias de " + carpetas.unidad() + " quedan como estaban.");
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), unidad);
    EXPECT_EQ(espera(), nullptr);
}

// While a backup runs, a second start of any data run (a click queued before the buttons went grey, a call
// by name) starts nothing; the buttons are given back after it.
TEST_F(BackupTest, ASecondStartWhileARunGoesIsIgnored) {
    abre();
    marca(0);
    marca(8);
    const QString registro = carpetas.programa() + "registro.txt";
    const QString guion = carpetas.carpeta.writeFile(
        "archivador.sh", ("echo \"$1\" >> '" + registro + "'\nsleep 0.3\nexec arj \"$@\"\n").toUtf8());
    sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
    QStringList grises;
    QTimer::singleShot(200, [&] {
        for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa", "Reparar"})
            if (!habilitado(boton)) grises << boton;
        for (const char* boton : {"Back", "Restore"}) {
            ventana->control(boton).SetEnabled(true);
            testkit::press(*ventana, boton);
        }
    });
    testkit::press(*ventana, "Back");
    EXPECT_EQ(grises, (QStringList{"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa", "Reparar"}));
    EXPECT_EQ(carpetas.carpeta.readFile("registro.txt"), "a\nT\na\nT\n") << "one backup of two archives";
    for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa", "Reparar"})
        EXPECT_TRUE(habilitado(boton)) << boton;
    EXPECT_EQ(mensajes.prompts().last(), Backup::EsperaDisquetera);
}

// A restore says that the payroll program must be closed before it asks anything, and says when it is done.
TEST_F(BackupTest, ACompanyRestoreToldFirstThatThePayrollProgramMustBeClosedAndThenThatItIsDone) {
    abre();
    testkit::press(*ventana, "CopiaEmpresa");
    empresaYAnio("7", "01");
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'c');
    const qsizetype antes = mensajes.messages().size();
    {
        const NominasEnUso nominas(carpetas.datos());
        testkit::press(*ventana, "RestauraEmpresa");
        empresaYAnio("7", "01");
        ASSERT_EQ(mensajes.messages().size(), antes + 1);
        EXPECT_EQ(mensajes.prompts().last(),
                  "70  Cierre el programa de nóminas antes de restaurar, en este equipo y "
                  "en los que comparten la carpeta de datos " +
                      carpetas.datos() + ".");
    }
    mensajes.answer(forms::vbYes);
    testkit::press(*ventana, "RestauraEmpresa");
    empresaYAnio("7", "01");
    EXPECT_EQ(mensajes.prompts().mid(antes + 1),
              (QStringList{preguntaEmpresa(carpetas),
                           "Restauración terminada: 4 ficheros restaurados en " + carpetas.datos() +
                               " de las copias:\n  D0000701.ARJ\n  N0000701.ARJ",
                           Backup::EsperaDisquetera}));
    EXPECT_EQ(datos(), nomina);
}

// A tax-forms year after the table's gets a box of its own in the Trobany frame, which grows; its group is
// backed up like the others.
TEST_F(BackupTest, ALaterTaxYearGetsABoxOfItsOwn) {
    CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", '2');
    abre();
    forms::Control& anio = ventana->control("Check1", 9);
    EXPECT_EQ(anio.prop("Caption").toString(), "Trobany 2002");
    EXPECT_TRUE(anio.Enabled());
    EXPECT_EQ(anio.widget()->parentWidget(), ventana->control("Frame3").widget());
    EXPECT_GE(ventana->control("Frame3").Height(), anio.Top() + anio.Height());
    EXPECT_GE(ventana->control("Back").Top(),
              ventana->control("Frame3").Top() + ventana->control("Frame3").Height());
    marca(9);
    testkit::press(*ventana, "Back");
    EXPECT_EQ(mensajes.prompts().first(),
              "Copias de seguridad hechas:\n  " + carpetas.unidad() + "TRB02BAK.ARJ");
}

// The tax-forms years stand in year order on the window, down the Trobany frame's left column and then its
// right, a year before the table's first too, whether its archive lies on the drive or its database in the
// data folder.
TEST_F(BackupTest, TheTaxYearsStandInYearOrder) {
    CarpetasCopia::escribe(carpetas.unidad(), {{"TRB95BAK.ARJ", "copia"}, {"TRB03BAK.ARJ", "copia"}});
    CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", '2');
    abre();
    struct Casilla {
        int izquierda, arriba;
        QString anio;
    };
    std::vector<Casilla> casillas;
    for (int i : ventana->indexes("Check1")) {
        const forms::Control& c = ventana->control("Check1", i);
        if (c.widget()->parentWidget() != ventana->control("Frame3").widget()) continue;
        casillas.push_back({c.Left(), c.Top(), c.prop("Caption").toString().mid(8, 4)});
        EXPECT_LE(c.Top() + c.Height(), ventana->control("Frame3").Height()) << i;
    }
    std::sort(casillas.begin(), casillas.end(), [](const Casilla& a, const Casilla& b) {
        return std::tie(a.izquierda, a.arriba) < std::tie(b.izquierda, b.arriba);
    });
    QStringList anios;
    for (const Casilla& c : casillas) anios << c.anio;
    EXPECT_EQ(anios, (QStringList{"1995", "1996", "1997", "1998", "1999", "2000", "2001", "2002", "2003"}));
    EXPECT_EQ(casillas[4].izquierda, casillas[0].izquierda) << "five rows in the left column";
    EXPECT_NE(casillas[5].izquierda, casillas[0].izquierda);
}

// A second copy of the program on the same data folder says so and ends: its window, and the program itself
// once the user has answered its message.
TEST_F(BackupTest, OneCopyOfTheProgramRunsOnADataFolder) {
    abre();
    Backup segunda;
    segunda.Show();
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(mensajes.prompts()[0],
              "El programa de copias de seguridad ya está abierto sobre la carpeta de datos " +
                  carpetas.datos() +
                  ", en este equipo o en otro que la comparte. Use aquel o ciérrelo antes de "
                  "abrir este.");
    EXPECT_FALSE(segunda.isLoaded());
    EXPECT_TRUE(ventana->isLoaded());

    ProgramaCopiant programa(carpetas.programa());
    ASSERT_TRUE(programa.terminaConIntro(30000)) << "the second copy kept running";
    EXPECT_EQ(programa.proceso().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.proceso().exitCode(), 0) << programa.proceso().readAll().toStdString();
    EXPECT_TRUE(ventana->isLoaded());
}

} // namespace
