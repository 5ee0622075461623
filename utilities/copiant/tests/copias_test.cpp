#include "utilities/copiant/copias.h"
#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/grupos_copia.h"
#include "utilities/copiant/instantanea.h"
#include "utilities/copiant/miembros_arj.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"
#include "platform/system/program_commands.h"
#include "testkit/damaged_pages.h"
#include "testkit/raised_error.h"
#include "testkit/read_only_folder.h"
#include "testkit/stopped_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Ficheros = QMap<QString, QByteArray>;
using copiant::Copia;

class CopiasTest : public testing::Test {
protected:
    void SetUp() override {
        datos = {{"EMPRESAS.MDB", CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'e')},
                 {"n0000101.mdb", CarpetasCopia::base(carpetas.datos() + "n0000101.mdb", 'n', 400)},
                 {"NOM00001.MDB", CarpetasCopia::base(carpetas.datos() + "NOM00001.MDB", 'm')},
                 {"Doc00001.mdb", CarpetasCopia::base(carpetas.datos() + "Doc00001.mdb", 'd')},
                 {"PAR00001.DAT", "disposición"},
                 {"IMPM0999.DAT", "ajustes"}};
        CarpetasCopia::escribe(carpetas.datos(),
                               {{"PAR00001.DAT", "disposición"}, {"IMPM0999.DAT", "ajustes"}});
    }
    // The groups of the general database and of the payroll program.
    static std::vector<Copia> grupos() {
        return {copiant::GruposCopia()[0].copia, copiant::GruposCopia()[8].copia};
    }
    QString enUnidad(const QString& nombre) const { return carpetas.unidad() + nombre; }
    copiant::CopiasHechas copia(const std::vector<Copia>& copias) {
        return copiant::HazCopias(carpetas.datos(), carpetas.unidad(), copias, marcha);
    }
    // The archives of the drive among these groups, planned and restored.
    QStringList restaura(const std::vector<Copia>& copias) {
        const auto plan =
            copiant::PlaneaRestauracion(copiant::BuscaCopias(carpetas.unidad(), copias).presentes);
        return copiant::RestauraCopias(carpetas.datos(), plan, marcha);
    }
    // The names arj itself lists in an archive.
    QStringList listaArj(const QString& archivo) const {
        QByteArray salida;
        EXPECT_EQ(CarpetasCopia::arj({"l", archivo}, carpetas.programa(), &salida), 0);
        QStringList nombres;
        for (const QByteArray& linea : salida.split('\n'))
            if (const QList<QByteArray> partes = linea.simplified().split(' ');
                partes.size() > 1 && partes[0].contains('.') && !linea.startsWith("Processing"))
                nombres << QString::fromUtf8(partes[0]);
        nombres.sort(Qt::CaseInsensitive);
        return nombres;
    }
    // What arj itself extracts from an archive.
    Ficheros extraidoPorArj(const QString& archivo) const {
        const QString fuera = carpetas.programa() + "fuera/";
        QDir(fuera).removeRecursively();
        QDir().mkpath(fuera);
        EXPECT_EQ(CarpetasCopia::arj({"e", archivo}, fuera), 0);
        return CarpetasCopia::contenido(fuera);
    }
    // An archive made by arj itself of these files, at `archivo` on the drive.
    void archivoArj(const QString& archivo, const Ficheros& ficheros) {
        const QString origen = carpetas.programa() + "origen/";
        QDir(origen).removeRecursively();
        QFile::remove(enUnidad(archivo));
        CarpetasCopia::escribe(origen, ficheros);
        ASSERT_EQ(CarpetasCopia::arj(QStringList{"a", enUnidad(archivo)} + ficheros.keys(), origen), 0);
    }
    // The archiver a script that notes each run in `registro` before it does what `luego` says.
    QString archivador(const QString& luego) {
        const QString registro = carpetas.programa() + "registro.txt";
        const QString guion = carpetas.carpeta.writeFile(
            "archivador.sh", ("echo \"$*\" >> '" + registro + "'\n" + luego + "\n").toUtf8());
        sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
        return registro;
    }

    CarpetasCopia carpetas;
    copiant::Marcha marcha;
    Ficheros datos;
};

// Archives that arj itself lists and extracts, the data folder's files in them as named there.
TEST_F(CopiasTest, ABackupMakesArchivesArjReadsAndTheirRestoreBringsTheFilesBack) {
    const copiant::CopiasHechas hechas = copia(grupos());
    EXPECT_EQ(hechas.hechas, (QStringList{enUnidad("EMPREBAK.ARJ"), enUnidad("NOMINBAK.ARJ")}));
    EXPECT_TRUE(hechas.sinFicheros.isEmpty());
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ"}));
    EXPECT_EQ(listaArj(enUnidad("EMPREBAK.ARJ")), (QStringList{"EMPRESAS.MDB", "IMPM0999.DAT"}));
    EXPECT_EQ(listaArj(enUnidad("NOMINBAK.ARJ")),
              (QStringList{"Doc00001.mdb", "n0000101.mdb", "NOM00001.MDB", "PAR00001.DAT"}));
    Ficheros nomina = datos;
    nomina.remove("EMPRESAS.MDB");
    nomina.remove("IMPM0999.DAT");
    EXPECT_EQ(extraidoPorArj(enUnidad("NOMINBAK.ARJ")), nomina);

    // The data change; the restore brings back what was backed up and leaves the rest.
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'x');
    CarpetasCopia::base(carpetas.datos() + "NOM00001.MDB", 'x');
    const QByteArray nueva = CarpetasCopia::base(carpetas.datos() + "N0000201.MDB", 'y');
    EXPECT_EQ(restaura(grupos()).size(), 6);
    Ficheros restaurados = datos;
    restaurados["N0000201.MDB"] = nueva;
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), restaurados);
}

// Every group the window offers for a data folder of the year, its tax-forms database and the record files of
// the general settings among them, backed up, and every group it offers once the folder is emptied restored
// into it: every file back as it was.
TEST_F(CopiasTest, ABackupOfTheWholeYearRestoredIntoAnEmptiedFolderGivesEveryFileBack) {
    for (const char* base : {"TRIBEL01.MDB", "TRIBEL02.MDB", "TRIBEL03.MDB", "N0000102.MDB"})
        CarpetasCopia::base(carpetas.datos() + base, base[7]);
    CarpetasCopia::escribe(carpetas.datos(), {{"NOMM0999.DAT", "empresa activa"},
                                              {"IMPM1600.DAT", "presentador"},
                                              {"NOM00997.DAT", "claves"},
                                              {"NominaFac.DAT", "nómina tipo factura"},
                                              {"FAC00001.DAT", "factura 1"}});
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    std::vector<Copia> todas;
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(carpetas.datos())) todas.push_back(g.copia);
    const copiant::CopiasHechas hechas = copia(todas);
    EXPECT_TRUE(hechas.hechas.contains(enUnidad("TRB02BAK.ARJ")));
    EXPECT_TRUE(hechas.hechas.contains(enUnidad("TRB03BAK.ARJ")));

    QDir(carpetas.datos()).removeRecursively();
    QDir().mkpath(carpetas.datos());
    std::vector<Copia> enUnidad;
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(carpetas.datos(), carpetas.unidad()))
        if (g.enUnidad.isValid()) enUnidad.push_back(g.copia);
    restaura(enUnidad);
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
}

// A writer's commit never lies in part in a backup, whenever it comes. One under way when the backup comes
// holds the file's write lock with part of the commit in the file: the copy waits for it. One that comes
// while the copy runs, its transaction open before, waits for the copy, whose read lock it cannot pass. The
// database restored is sound and holds all of the commit or none of it.
TEST_F(CopiasTest, ADatabaseIsBackedUpAsItStoodBetweenTwoCommits) {
    const QString ruta = carpetas.datos() + "n0000101.mdb";
    // Grown so that its copy takes a while, its first rows and its last some megabytes apart.
    constexpr int Relleno = 300000;
    QProcess crece;
    crece.start("sqlite3", {"-batch", ruta});
    crece.write("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                QByteArray::number(Relleno) +
                ") INSERT INTO T (campo0) SELECT 'relleno ' || i || ' para que la copia dure' FROM n;\n");
    crece.closeWriteChannel();
    ASSERT_TRUE(crece.waitForFinished(60000));
    ASSERT_EQ(crece.exitCode(), 0) << crece.readAll().toStdString();
    const QString antes = QString::number(400 + Relleno);

    QByteArray insercion;
    for (int i = 0; i < 3000; ++i)
        insercion += "INSERT INTO T (campo0) VALUES ('transacción " + QByteArray::number(i) +
                     " de sesenta letras');\n";
    const struct {
        const char* cuando;
        QByteArray antesDeLaCopia; // up to the line that says "escrito"
        QByteArray duranteLaCopia;
        QStringList filas; // the rows of T and those the commit changed, as the copy may hold them
    } casos[] = {
        // A small cache makes the commit's pages reach the file before it ends.
        {"under way",
         "PRAGMA cache_size=5;\nBEGIN;\n" + insercion + "SELECT 'escrito';\n.shell sleep 1.5\nCOMMIT;\n",
         "",
         {antes + " 0", QString::number(400 + Relleno + 3000) + " 0"}},
        // No flush to the disk, so that the commit lands at once.
        {"during the copy",
         ".timeout 60000\nPRAGMA synchronous=OFF;\nBEGIN;\nUPDATE T SET campo0 = 'cambiada' WHERE rowid = 1 "
         "OR "
         "rowid = (SELECT max(rowid) FROM T);\nSELECT 'escrito';\n",
         "COMMIT;\n",
         {antes + " 0", antes + " 2"}},
    };
    const QByteArray original = carpetas.carpeta.readFile("DATOS/n0000101.mdb");
    for (const auto& c : casos) {
        CarpetasCopia::escribe(carpetas.datos(), {{"n0000101.mdb", original}});
        QProcess escritor;
        escritor.setProcessChannelMode(QProcess::MergedChannels);
        escritor.start("sqlite3", {"-batch", ruta});
        escritor.write(c.antesDeLaCopia);
        QByteArray dicho;
        while (!dicho.contains("escrito") && escritor.waitForReadyRead(20000)) dicho += escritor.readAll();
        ASSERT_TRUE(dicho.contains("escrito")) << c.cuando << ' ' << dicho.toStdString();

        std::unique_ptr<QThread> copiando(QThread::create([&] { copia({copiant::GruposCopia()[8].copia}); }));
        copiando->start();
        if (!c.duranteLaCopia.isEmpty()) {
            // The copy has begun once its first bytes are there.
            const auto empezada = [&] {
                for (const QString& foto :
                     QDir(carpetas.datos()).entryList({".COPIA-*"}, QDir::Dirs | QDir::Hidden))
                    if (QFileInfo(carpetas.datos() + foto + "/n0000101.mdb").size() > 0) return true;
                return false;
            };
            while (!empezada() && !copiando->isFinished()) QThread::usleep(200);
            escritor.write(c.duranteLaCopia);
            escritor.waitForBytesWritten(5000);
        }
        copiando->wait();
        escritor.write("SELECT 'confirmado';\n");
        escritor.closeWriteChannel();
        ASSERT_TRUE(escritor.waitForFinished(60000)) << c.cuando;
        ASSERT_TRUE(escritor.readAll().contains("confirmado")) << c.cuando;

        QDir(carpetas.datos()).removeRecursively();
        QDir().mkpath(carpetas.datos());
        restaura({copiant::GruposCopia()[8].copia});
        dao::DBEngine::CheckDatabase(ruta);
        const auto base = dao::DBEngine::OpenDatabase(ruta);
        const QString filas =
            base->OpenRecordset("SELECT Count(*) FROM T", dao::dbOpenSnapshot)->value(0).toString() + ' ' +
            base->OpenRecordset("SELECT Count(*) FROM T WHERE campo0 = 'cambiada'", dao::dbOpenSnapshot)
                ->value(0)
                .toString();
        EXPECT_TRUE(c.filas.contains(filas)) << c.cuando << ": " << filas.toStdString();
        base->Close();
    }
}

// Adding to last time's archive kept the files deleted since; a new backup holds only what is there now. A
// group left with no file says so, and its earlier archive goes from the drive: a restore would bring back
// what is gone.
TEST_F(CopiasTest, ABackupReplacesTheOldArchivesWholeAndRemovesThoseOfGroupsLeftEmpty) {
    CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", '2');
    std::vector<Copia> todas;
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(carpetas.datos())) todas.push_back(g.copia);
    copia(todas);
    ASSERT_TRUE(QFile::remove(carpetas.datos() + "NOM00001.MDB"));
    ASSERT_TRUE(QFile::remove(carpetas.datos() + "TRIBEL02.MDB"));
    const copiant::CopiasHechas hechas = copia(todas);
    EXPECT_EQ(listaArj(enUnidad("NOMINBAK.ARJ")),
              (QStringList{"Doc00001.mdb", "n0000101.mdb", "PAR00001.DAT"}));
    EXPECT_TRUE(hechas.sinFicheros.contains("TRB02BAK.ARJ"));
    EXPECT_EQ(hechas.borradas, QStringList{enUnidad("TRB02BAK.ARJ")});
    EXPECT_FALSE(QFileInfo::exists(enUnidad("TRB02BAK.ARJ")));
}

// Two backups into one drive folder, from two data folders: while the first runs, the second is told that the
// folder is in use and writes nothing, and a program started meanwhile on the other data folder leaves the
// first's work alone. The archiver's temporary that a stopped run left on the drive goes with the next
// backup.
TEST_F(CopiasTest, TwoBackupsIntoOneDriveFolderDoNotMeet) {
    const QString otros = carpetas.programa() + "OTROS/";
    const QByteArray otraBase = CarpetasCopia::base(otros + "EMPRESAS.MDB", 'o');
    CarpetasCopia::escribe(carpetas.unidad(), {{"ARJTEMP.$01", "de una copia detenida"}});
    const QString registro = archivador("sleep 0.5\nexec arj \"$@\"");
    QString fallo;
    std::unique_ptr<QThread> primera(QThread::create([&] {
        copiant::Marcha suya;
        try {
            copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos(), suya);
        } catch (const rt::Error& e) {
            fallo = e.description();
        }
    }));
    primera->start();
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(registro) && reloj.elapsed() < 30000) QThread::msleep(10);
    try {
        copiant::HazCopias(otros, carpetas.unidad(), {copiant::GruposCopia()[0].copia}, marcha);
        ADD_FAILURE() << "backed up beside the other";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 70);
        EXPECT_EQ(e.description(),
                  "Otra copia de seguridad, de este equipo o de otro, está escribiendo en la "
                  "carpeta " +
                      carpetas.unidad() +
                      " de la unidad. Espere a que termine. No se ha hecho ninguna copia.");
    }
    copiant::CompletaPendientes(otros, carpetas.unidad());
    primera->wait();
    EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ"}));
    EXPECT_TRUE(extraidoPorArj(enUnidad("EMPREBAK.ARJ"))["EMPRESAS.MDB"] == datos["EMPRESAS.MDB"])
        << "the first data folder's database";

    // Once it is done, the other data folder's backup runs.
    copiant::HazCopias(otros, carpetas.unidad(), {copiant::GruposCopia()[0].copia}, marcha);
    EXPECT_TRUE(extraidoPorArj(enUnidad("EMPREBAK.ARJ"))["EMPRESAS.MDB"] == otraBase)
        << "the other data folder's database";
}

// A drive folder that cannot be written is named as the user chose it, with what was refused.
TEST_F(CopiasTest, ABackupToADriveThatCannotBeWrittenNamesItsFolder) {
    QFile::setPermissions(carpetas.unidad(), QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not bind the superuser; an immutable folder does.
    const bool inmutable = ::geteuid() == 0 && QProcess::execute("chattr", {"+i", carpetas.unidad()}) == 0;
    if (::geteuid() == 0 && !inmutable) GTEST_SKIP() << "no way to make a folder read-only here";
    try {
        copia(grupos());
        ADD_FAILURE() << "backed up";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 70);
        EXPECT_TRUE(e.description().startsWith("No se puede escribir en la carpeta " + carpetas.unidad() +
                                               " de la unidad: "))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().endsWith(". No se ha hecho ninguna copia."))
            << e.description().toStdString();
        EXPECT_FALSE(e.description().contains(".NUEVOS"));
    }
    if (inmutable) QProcess::execute("chattr", {"-i", carpetas.unidad()});
    QFile::setPermissions(carpetas.unidad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Copies of the data files that the data folder refuses are told as refused, naming the folder, not as a
// failure of the device.
TEST_F(CopiasTest, ASnapshotThatTheDataFolderRefusesNamesIt) {
    const testkit::ReadOnlyFolder soloLectura(carpetas.carpeta);
    try {
        const copiant::Instantanea foto(carpetas.datos(), {"EMPRESAS.MDB", "PAR00001.DAT"});
        ADD_FAILURE() << "copied into " << foto.carpeta().toStdString();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 70) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(carpetas.datos().chopped(1))) << e.description().toStdString();
        EXPECT_FALSE(e.description().contains(".COPIA-")) << e.description().toStdString();
    }
}

// An archive made by arj itself, with names in capitals, restores over the files of the data folder in their
// own case.
TEST_F(CopiasTest, AnArchiveMadeByArjItselfIsRestoredOverTheFilesWhateverTheirCase) {
    const QByteArray deLaCopia = CarpetasCopia::base(carpetas.programa() + "N0000101.MDB", 'c');
    archivoArj("NOMINBAK.ARJ", {{"N0000101.MDB", deLaCopia}, {"PAR00001.DAT", "de la copia"}});
    restaura({copiant::GruposCopia()[8].copia});
    Ficheros esperados = datos;
    esperados["n0000101.mdb"] = deLaCopia;
    esperados["PAR00001.DAT"] = "de la copia";
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), esperados);
}

// Only the files that the group's masks name are put in place: the data folder's lock and a journal beside a
// database stay out. A database that the engine cannot open replaces nothing.
TEST_F(CopiasTest, ARestorePlacesOnlyTheGroupsFilesAndNoDatabaseThatCannotBeOpened) {
    const QByteArray nueva = CarpetasCopia::base(carpetas.programa() + "nueva.mdb", 'z');
    archivoArj("EMPREBAK.ARJ", {{"EMPRESAS.MDB", nueva},
                                {"DATOS.LCK", "intruso"},
                                {"EMPRESAS.MDB-journal", "diario de otra base"},
                                {"IMPM0999.DAT", "ajustes de la copia"}});
    const auto plan =
        copiant::PlaneaRestauracion({{enUnidad("EMPREBAK.ARJ"), copiant::GruposCopia()[0].copia.mascaras}});
    EXPECT_EQ(plan.archivos[0].fuera, (QStringList{"DATOS.LCK", "EMPRESAS.MDB-journal"}));
    EXPECT_EQ(copiant::RestauraCopias(carpetas.datos(), plan, marcha),
              (QStringList{"EMPRESAS.MDB", "IMPM0999.DAT"}));
    Ficheros esperados = datos;
    esperados["EMPRESAS.MDB"] = nueva;
    esperados["IMPM0999.DAT"] = "ajustes de la copia";
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), esperados);
    EXPECT_NE(carpetas.carpeta.readFile("DATOS/DATOS.LCK"), "intruso");

    archivoArj("EMPREBAK.ARJ",
               {{"EMPRESAS.MDB", "no es una base de datos"}, {"IMPM0999.DAT", "otros ajustes"}});
    try {
        restaura({copiant::GruposCopia()[0].copia});
        ADD_FAILURE() << "restored";
    } catch (const rt::Error& e) {
        EXPECT_TRUE(
            e.description().startsWith("El fichero EMPRESAS.MDB de la copia EMPREBAK.ARJ no es una base "
                                       "de datos que se pueda abrir ("))
            << e.description().toStdString();
    }
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), esperados);
}

// An archive whose database is damaged (one made before backups checked what they copy, by arj itself, or
// spoilt on the drive) is refused, naming the database and the archive, and the data stay as they are.
TEST_F(CopiasTest, AnArchiveHoldingADamagedDatabaseIsRefusedAndTheDataStay) {
    const QString danada = carpetas.programa() + "danada.mdb";
    CarpetasCopia::escribe(carpetas.programa(), {{"danada.mdb", datos["n0000101.mdb"]}});
    testkit::zeroRowsOf(danada, "T");
    QFile leida(danada);
    ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    for (const QByteArray& bytes : {leida.readAll(), QByteArray()}) {
        archivoArj("NOMINBAK.ARJ", {{"NOM00001.MDB", bytes}, {"PAR00001.DAT", "otra disposición"}});
        EXPECT_EQ(testkit::raisedError([&] {
                      try {
                          restaura({copiant::GruposCopia()[8].copia});
                      } catch (const rt::Error& e) {
                          EXPECT_EQ(e.description(), "La base de datos NOM00001.MDB está dañada en la copia "
                                                     "NOMINBAK.ARJ, que no sirve para restaurarla. No se ha "
                                                     "restaurado nada.");
                          throw;
                      }
                  }),
                  75);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
    }
}

// The members of an archive are read before the archiver runs: a name beginning with a dot (on which the
// archiver loops for good), ".." or an absolute path is refused by name, and nothing is extracted.
TEST_F(CopiasTest, AnArchiveWithAMemberThatIsNoPlainNameIsRefusedByNameBeforeTheArchiverRuns) {
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    for (const QByteArray nombre : {".BCDEFGH.DAT", "../DEFGH.DAT", "/BCDEFGH.DAT", "A/../FGH.DAT"}) {
        archivoArj("EMPREBAK.ARJ", {{"EMPRESAS.MDB", datos["EMPRESAS.MDB"]}, {"ABCDEFGH.DAT", "x"}});
        // The member renamed in its header, the header's checksum made good.
        QFile archivo(enUnidad("EMPREBAK.ARJ"));
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        QByteArray bytes = archivo.readAll();
        const qsizetype en = bytes.indexOf(QByteArray("ABCDEFGH.DAT\0", 13));
        const qsizetype cabecera = bytes.lastIndexOf("\x60\xEA", en);
        ASSERT_GT(en, 0);
        bytes.replace(en, nombre.size(), nombre);
        const int tamano = quint8(bytes[cabecera + 2]) | quint8(bytes[cabecera + 3]) << 8;
        const quint32 crc = copiant::CrcArj(bytes.mid(cabecera + 4, tamano));
        for (int i = 0; i < 4; ++i) bytes[cabecera + 4 + tamano + i] = char(crc >> (8 * i));
        archivo.seek(0);
        archivo.write(bytes);
        archivo.close();
        const QString registro = archivador("exec arj \"$@\"");
        QFile::remove(registro);

        try {
            restaura({copiant::GruposCopia()[0].copia});
            ADD_FAILURE() << nombre.constData();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description(),
                      "La copia EMPREBAK.ARJ contiene el fichero «" + nombre +
                          "», cuyo nombre no es el de un fichero de datos. No se ha restaurado nada.");
        }
        EXPECT_FALSE(QFile::exists(registro)) << "the archiver ran for " << nombre.constData();
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
        sys::setProgramCommand(sys::Programa::Archivador, "arj");
    }
}

// A member that is a link, hard or symbolic (as arj itself stores them), is refused by name before the
// archiver runs: restored, a hard link made two company databases one file, the data of one seen in the
// other.
TEST_F(CopiasTest, AnArchiveWithALinkMemberIsRefusedByNameBeforeTheArchiverRuns) {
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    const QString origen = carpetas.programa() + "origen/";
    const struct {
        const char* enlace;
        QStringList interruptores;
        std::function<bool(const QString&, const QString&)> enlaza;
    } casos[] = {
        {"hard",
         {},
         [](const QString& a, const QString& b) {
             return ::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()) == 0;
         }},
        {"symbolic", {"-a1"}, [](const QString& a, const QString& b) { return QFile::link(a, b); }},
    };
    for (const auto& c : casos) {
        QDir(origen).removeRecursively();
        QFile::remove(enUnidad("NOMINBAK.ARJ"));
        CarpetasCopia::escribe(origen, {{"NOM00001.MDB", datos["NOM00001.MDB"]}});
        ASSERT_TRUE(c.enlaza(origen + "NOM00001.MDB", origen + "NOM00002.MDB")) << c.enlace;
        ASSERT_EQ(
            CarpetasCopia::arj(QStringList{"a", enUnidad("NOMINBAK.ARJ"), "NOM00001.MDB", "NOM00002.MDB"} +
                                   c.interruptores,
                               origen),
            0);
        const QString registro = archivador("exec arj \"$@\"");
        QFile::remove(registro);
        try {
            restaura({copiant::GruposCopia()[8].copia});
            ADD_FAILURE() << c.enlace;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description(),
                      "La copia NOMINBAK.ARJ contiene «NOM00002.MDB», que no es un fichero de datos "
                      "sino un enlace a otro fichero u otro fichero especial. No se ha restaurado "
                      "nada.")
                << c.enlace;
        }
        EXPECT_FALSE(QFile::exists(registro)) << "the archiver ran for a " << c.enlace << " link";
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes) << c.enlace;
        sys::setProgramCommand(sys::Programa::Archivador, "arj");
    }
}

// An archiver that does not end is killed at its time limit; the data folder's lock and use are free while it
// runs, so the payroll program never waits for it.
TEST_F(CopiasTest, AnArchiverThatHangsIsCutByItsLimitWithoutHoldingTheFolder) {
    copia(grupos());
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    const QString registro =
        archivador("if flock -n '" + carpetas.datos() + "DATOS.LCK' true && flock -n '" + carpetas.datos() +
                   "TOVEL.USO' true; then echo libre; else echo tomada; fi >> '" + carpetas.programa() +
                   "carpeta.txt'\nexec sleep 60");
    marcha.fijaLimite(std::chrono::milliseconds(500));
    QElapsedTimer reloj;
    reloj.start();
    try {
        restaura(grupos());
        ADD_FAILURE() << "restored";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(),
                  "No se pudo restaurar la copia EMPREBAK.ARJ: el archivador no terminó en 0.5 "
                  "segundos y se ha detenido.");
    }
    EXPECT_LT(reloj.elapsed(), 30000);
    EXPECT_EQ(carpetas.carpeta.readFile("carpeta.txt"), "libre\n");
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
}

// A file that two archives of the run hold comes from the newer archive, whatever their order; when the
// order would have taken the older one's, the plan says so, naming both.
TEST_F(CopiasTest, AFileHeldByTwoArchivesComesFromTheNewerOne) {
    const QByteArray deEmpre = CarpetasCopia::base(carpetas.programa() + "e1.mdb", '1');
    const QByteArray deZint = CarpetasCopia::base(carpetas.programa() + "e2.mdb", '2');
    const std::vector<Copia> ambas{copiant::GruposCopia()[0].copia, copiant::GruposCopia()[7].copia};
    const QDateTime ahora = QDateTime::currentDateTime();
    const struct {
        int diasEmpre, diasZint;
        QByteArray restaurada;
        size_t repetidos;
    } casos[] = {{0, -30, deEmpre, 1}, {-30, 0, deZint, 0}};
    for (const auto& c : casos) {
        archivoArj("EMPREBAK.ARJ", {{"EMPRESAS.MDB", deEmpre}});
        archivoArj("ZINTWBAK.ARJ", {{"EMPRESAS.MDB", deZint}});
        for (const auto& [nombre, dias] :
             {std::pair{"EMPREBAK.ARJ", c.diasEmpre}, {"ZINTWBAK.ARJ", c.diasZint}}) {
            QFile archivo(enUnidad(nombre));
            ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
            archivo.setFileTime(ahora.addDays(dias), QFileDevice::FileModificationTime);
        }
        const auto plan =
            copiant::PlaneaRestauracion(copiant::BuscaCopias(carpetas.unidad(), ambas).presentes);
        ASSERT_EQ(plan.repetidos.size(), c.repetidos);
        if (c.repetidos) {
            EXPECT_EQ(plan.repetidos[0].fichero, "EMPRESAS.MDB");
            EXPECT_EQ(plan.repetidos[0].reciente, "EMPREBAK.ARJ");
            EXPECT_EQ(plan.repetidos[0].antigua, "ZINTWBAK.ARJ");
        }
        copiant::RestauraCopias(carpetas.datos(), plan, marcha);
        EXPECT_EQ(carpetas.carpeta.readFile("DATOS/EMPRESAS.MDB"), c.restaurada);
    }
}

// While a payroll program uses the data folder, from this program folder or another terminal's, nothing is
// restored under it; the same is told before anything is asked.
TEST_F(CopiasTest, ARestoreIsRefusedWhileAPayrollProgramUsesTheDataFolder) {
    const copiant::CopiasHechas hechas = copia(grupos());
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'x');
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    const QString mensaje =
        "Cierre el programa de nóminas antes de restaurar, en este equipo y en los que comparten "
        "la carpeta de datos " +
        carpetas.datos() + ".";
    {
        const NominasEnUso nominas(carpetas.datos());
        for (const auto& paso : std::vector<std::function<void()>>{
                 [&] { restaura(grupos()); },
                 [&] { copiant::ExclusionDatos::Comprueba(carpetas.datos(), "restaurar"); }}) {
            try {
                paso();
                ADD_FAILURE() << "not refused";
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.number(), 70);
                EXPECT_EQ(e.description(), mensaje);
            }
        }
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
    }
    restaura(grupos());
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), datos);
}

// A run cancelled while the archiver works leaves the drive's archives, or the data, as they were.
TEST_F(CopiasTest, ACancelledRunLeavesEverythingAsItWas) {
    copia(grupos());
    const Ficheros unidad = CarpetasCopia::contenido(carpetas.unidad());
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'x');
    const Ficheros actuales = CarpetasCopia::contenido(carpetas.datos());
    archivador("exec sleep 60");
    using Paso = std::function<void(copiant::Marcha&)>;
    for (const Paso& paso : std::vector<Paso>{
             [&](copiant::Marcha& m) {
                 copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos(), m);
             },
             [&](copiant::Marcha& m) {
                 const auto presentes = copiant::BuscaCopias(carpetas.unidad(), grupos()).presentes;
                 copiant::RestauraCopias(carpetas.datos(), copiant::PlaneaRestauracion(presentes), m);
             }}) {
        copiant::Marcha esta;
        std::unique_ptr<QThread> usuario(QThread::create([&] {
            QThread::msleep(300);
            esta.cancela();
        }));
        usuario->start();
        EXPECT_RAISES(paso(esta), 18);
        usuario->wait();
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), unidad);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), actuales);
    }
}

// Killed at each file step, a restore leaves, once the next start has finished what it noted, the old data or
// the restored ones, never some of each, and the start says which: finished or undone; so does a backup on
// the drive, whose earlier archive of a year now gone goes with the new archives or stays with the old ones.
TEST_F(CopiasTest, AStopAtAnyFileStepOfARestoreOrABackupLeavesTheOldStateOrTheNew) {
    CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", '2');
    std::vector<Copia> conAnio = grupos();
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(carpetas.datos()))
        if (g.copia.archivo == "TRB02BAK.ARJ") conAnio.push_back(g.copia);
    ASSERT_EQ(conAnio.size(), 3u);
    copia(conAnio);
    ASSERT_TRUE(QFile::remove(carpetas.datos() + "TRIBEL02.MDB"));
    const Ficheros copiaVieja = CarpetasCopia::contenido(carpetas.unidad());
    Ficheros actuales = datos;
    actuales["EMPRESAS.MDB"] = CarpetasCopia::base(carpetas.programa() + "actual.mdb", 'a');
    actuales["NOM00001.MDB"] = actuales["EMPRESAS.MDB"];
    actuales["NOM00001.MDB-journal"] = "diario de una transacción sin terminar";
    const Ficheros restaurados = datos;

    // An archive is read as what it holds: its bytes change with the time it was made.
    const auto estado = [&](const QString& carpeta) {
        Ficheros hallado = CarpetasCopia::contenido(carpeta);
        if (carpeta == carpetas.unidad())
            for (auto it = hallado.begin(); it != hallado.end(); ++it) {
                const Ficheros dentro = extraidoPorArj(carpetas.unidad() + it.key());
                it.value() = QStringList(dentro.keys()).join(' ').toUtf8();
                for (const QByteArray& bytes : dentro) it.value() += '|' + bytes;
            }
        return hallado;
    };
    const auto prepara = [&] {
        QDir(carpetas.datos()).removeRecursively();
        CarpetasCopia::escribe(carpetas.datos(), actuales);
        QDir(carpetas.unidad()).removeRecursively();
        CarpetasCopia::escribe(carpetas.unidad(), copiaVieja);
    };
    prepara();
    const Ficheros archivosViejos = estado(carpetas.unidad());

    const struct {
        const char* que;
        QString carpeta;
        std::function<void()> paso;
        Ficheros antes;
    } pasos[] = {
        {"restore", carpetas.datos(), [&] { restaura(grupos()); }, actuales},
        {"backup", carpetas.unidad(), [&] { copia(conAnio); }, archivosViejos},
    };
    for (const auto& p : pasos) {
        prepara();
        const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, p.paso);
        ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
        const Ficheros despues = estado(p.carpeta);
        if (p.carpeta == carpetas.datos()) {
            EXPECT_EQ(despues, restaurados);
        } else {
            EXPECT_FALSE(despues.contains("TRB02BAK.ARJ"));
        }
        ASSERT_NE(despues, p.antes);
        ASSERT_GT(entera.steps, 4) << p.que;
        int viejos = 0, nuevos = 0, terminadas = 0, deshechas = 0;
        for (int parada = 1; parada <= entera.steps; ++parada) {
            prepara();
            const testkit::StoppedRun run = testkit::runStoppedAt(carpetas.programa(), parada, p.paso);
            EXPECT_TRUE(run.killed) << p.que << " step " << parada << ' ' << run.error.toStdString();
            const QString dicho = copiant::CompletaPendientes(carpetas.datos(), carpetas.unidad()).join(' ');
            const Ficheros hallado = estado(p.carpeta);
            EXPECT_TRUE(hallado == p.antes || hallado == despues) << p.que << " stopped at step " << parada;
            viejos += hallado == p.antes;
            nuevos += hallado == despues;
            // A restore told finished left the restored data, one told undone the old.
            const bool terminada = dicho.contains(" se ha terminado ahora: ya están en " + carpetas.datos());
            const bool deshecha = dicho.contains(" se ha deshecho ahora: no había puesto ningún fichero en ");
            EXPECT_TRUE(!terminada || hallado == despues) << p.que << " stopped at step " << parada;
            EXPECT_TRUE(!deshecha || hallado == p.antes) << p.que << " stopped at step " << parada;
            terminadas += terminada;
            deshechas += deshecha;
        }
        EXPECT_GT(viejos, 0) << p.que;
        EXPECT_GT(nuevos, 0) << p.que;
        EXPECT_EQ(terminadas > 0, p.carpeta == carpetas.datos()) << p.que;
        EXPECT_EQ(deshechas > 0, p.carpeta == carpetas.datos()) << p.que;
    }
}

} // namespace
