#include "utilities/copiant/reparacion.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/posix_file.h"
#include "testkit/damaged_pages.h"
#include "testkit/file_step_vfs.h"
#include "testkit/filled_company.h"
#include "testkit/raised_error.h"
#include "testkit/stopped_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ReparacionTest : public testing::Test {
public:
    using Paso = QStringList (*)(const QString&, const QString&);

protected:
    // A database with room to give back: many rows written, most deleted.
    void SetUp() override {
        auto base = dao::DBEngine::CreateDatabase(ruta);
        dao_test::buildTable(*base, "T", {"200"});
        auto tabla = base->OpenRecordset("T");
        for (int i = 0; i < 400; ++i) dao_test::addRow(*tabla, {QString(200, QChar('a' + i % 26))});
        base->Execute("DELETE * FROM T WHERE campo0 <> 'aaa' AND campo0 > 'c'");
        tabla.reset();
        base->Close();
        filas = leeFilas();
        ASSERT_GT(filas.size(), 20);
    }
    QStringList leeFilas() const {
        auto base = dao::DBEngine::OpenDatabase(ruta);
        auto tabla = base->OpenRecordset("SELECT campo0 FROM T ORDER BY campo0", dao::dbOpenSnapshot);
        QStringList valores = dao_test::column(*tabla, 0);
        tabla.reset();
        base->Close();
        return valores;
    }
    qint64 tamano() const { return QFileInfo(ruta).size(); }
    // `paso` killed at each of its file steps, each time over the file as it is now: the file then holds it
    // as it was or as `paso` run whole makes it, never part of either, and `despues` runs on what is left.
    void paradoEnCadaPaso(Paso paso, const std::function<void(int)>& despues) {
        const QByteArray antes = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
        const auto corre = [&] {
            testkit::reportDatabaseFileSteps();
            paso(carpetas.datos(), ruta);
        };
        const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, corre);
        ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
        const QByteArray hecho = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
        ASSERT_NE(hecho, antes);
        ASSERT_GE(entera.steps, 3);
        for (int parada = 1; parada <= entera.steps; ++parada) {
            carpetas.carpeta.writeFile("DATOS/NOM00001.MDB", antes);
            EXPECT_TRUE(testkit::runStoppedAt(carpetas.programa(), parada, corre).killed) << parada;
            const QByteArray hallado = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
            EXPECT_TRUE(hallado == antes || hallado == hecho) << "stopped at step " << parada;
            despues(parada);
        }
    }

    CarpetasCopia carpetas;
    const QString ruta = carpetas.datos() + "NOM00001.MDB";
    QStringList filas;
};

// The compacted database takes the file's place; a work file an earlier failure left stops nothing.
TEST_F(ReparacionTest, CompactionGivesBackRoomKeepsTheRowsAndIsNotStoppedByWorkFilesLeft) {
    carpetas.carpeta.writeFile("DATOS/COMPACTA.MDB", "de una compactación anterior");
    const qint64 antes = tamano();
    copiant::CompactaBase(carpetas.datos(), ruta);
    EXPECT_LT(tamano(), antes);
    EXPECT_EQ(leeFilas(), filas);
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(),
              (QStringList{"COMPACTA.MDB", "NOM00001.MDB"}));

    // A copy that a stopped compaction left beside the file goes at the next one.
    QFile::copy(ruta, files::PosixFile::freeNameBeside(ruta));
    copiant::CompactaBase(carpetas.datos(), ruta);
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(),
              (QStringList{"COMPACTA.MDB", "NOM00001.MDB"}));
    EXPECT_EQ(leeFilas(), filas);
}

TEST_F(ReparacionTest, AFileThatIsNoDatabaseIsLeftAsItWas) {
    const QString otro = carpetas.carpeta.writeFile("DATOS/LEEME.TXT", "no es una base de datos");
    EXPECT_NE(testkit::raisedError([&] { copiant::CompactaBase(carpetas.datos(), otro); }), 0);
    EXPECT_NE(testkit::raisedError([&] { copiant::ReparaBase(carpetas.datos(), otro); }), 0);
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/LEEME.TXT"), "no es una base de datos");
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(), (QStringList{"LEEME.TXT", "NOM00001.MDB"}));
}

// A payroll program of any terminal that shares the data folder keeps them out.
TEST_F(ReparacionTest, RepairAndCompactionAreRefusedWhileAPayrollProgramUsesTheDataFolder) {
    auto nominas = std::make_unique<NominasEnUso>(carpetas.datos());
    const QByteArray antes = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
    for (const auto& [paso, texto] : {std::pair<Paso, const char*>{copiant::ReparaBase, "reparar"},
                                      {copiant::CompactaBase, "compactar"}}) {
        try {
            paso(carpetas.datos(), ruta);
            ADD_FAILURE() << texto;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description(), QStringLiteral("Cierre el programa de nóminas antes de ") + texto +
                                           ", en este equipo y en los que comparten la carpeta de datos " +
                                           carpetas.datos() + ".");
        }
    }
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00001.MDB"), antes);
    nominas.reset();
    copiant::ReparaBase(carpetas.datos(), ruta);
    EXPECT_EQ(leeFilas(), filas);
}

// Killed at each file step, the database engine's among them, the compaction leaves the file holding the
// database, whole, before or after; the next compaction runs.
TEST_F(ReparacionTest, AStopAtAnyFileStepOfACompactionLeavesTheDatabaseWhole) {
    paradoEnCadaPaso(copiant::CompactaBase, [&](int parada) {
        dao::DBEngine::CheckDatabase(ruta);
        copiant::CompactaBase(carpetas.datos(), ruta);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(), QStringList{"NOM00001.MDB"}) << parada;
        EXPECT_EQ(leeFilas(), filas);
    });
}

// Killed at each file step, the repair of a damaged database, made again in a new file, leaves the damaged
// file or the one made again, never part of either; the next repair runs.
TEST_F(ReparacionTest, AStopAtAnyFileStepOfARepairThatMakesTheDatabaseAgainLeavesOneWhole) {
    dao::DBEngine::Workspaces(0).CloseFile(ruta);
    ASSERT_GT(testkit::spoilRowsOf(ruta, "T"), 0);
    paradoEnCadaPaso(copiant::ReparaBase, [&](int parada) {
        copiant::ReparaBase(carpetas.datos(), ruta);
        dao::DBEngine::CheckDatabase(ruta);
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
        // The stopped repair's hidden copy, as large as the database, went with the next repair; the
        // damaged file is kept, by one name or another.
        for (const QString& nombre : CarpetasCopia::contenido(carpetas.datos()).keys()) {
            EXPECT_TRUE(nombre == "NOM00001.MDB" || nombre.startsWith("NOM00001.MDB.DAÑADA"))
                << nombre.toStdString() << " at " << parada;
            if (nombre != "NOM00001.MDB") QFile::remove(carpetas.datos() + nombre);
        }
    });
}

// A database left in WAL mode by a program stopped with commits in its -wal alone, sound or damaged,
// compacted or repaired and killed at each file step: at every stop the file, with whatever -wal stands
// beside it, holds every commit, and so does it after the next run.
TEST_F(ReparacionTest, AStopAtAnyFileStepKeepsEveryCommitOfTheWal) {
    {
        auto base = dao::DBEngine::OpenDatabase(ruta);
        dao_test::buildTable(*base, "W", {"20"});
        base->Close();
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
    }
    // Rows of T taken out too, so that the -wal holds pages that a compaction moves.
    QStringList commits{QStringLiteral("DELETE FROM T WHERE rowid IN (SELECT rowid FROM T LIMIT 3)")},
        enLaWal;
    for (int i = 0; i < 30; ++i) {
        enLaWal << QStringLiteral("commit %1").arg(i);
        commits << QStringLiteral("INSERT INTO W (campo0) VALUES ('%1')").arg(enLaWal.back());
    }
    const auto enW = [&] {
        auto base = dao::DBEngine::OpenDatabase(ruta);
        QStringList filas =
            dao_test::column(*base->OpenRecordset("SELECT campo0 FROM W", dao::dbOpenSnapshot), 0);
        base->Close();
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
        return filas;
    };
    const QByteArray sinWal = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
    const struct {
        const char* paso;
        Paso correr;
        bool danada;
    } casos[] = {{"compaction of a sound file", copiant::CompactaBase, false},
                 {"repair of a damaged file", copiant::ReparaBase, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        carpetas.carpeta.writeFile("DATOS/NOM00001.MDB", sinWal);
        testkit::leaveCommitsInWal(ruta, commits);
        if (caso.danada) {
            ASSERT_GT(testkit::spoilRowsOf(ruta, "T"), 0);
        }
        const QByteArray antes = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
        const QByteArray wal = carpetas.carpeta.readFile("DATOS/NOM00001.MDB-wal");
        const auto corre = [&] {
            testkit::reportDatabaseFileSteps();
            caso.correr(carpetas.datos(), ruta);
        };
        const auto deNuevo = [&] {
            for (const QString& nombre : CarpetasCopia::contenido(carpetas.datos()).keys())
                if (nombre != "NOM00001.MDB") QFile::remove(carpetas.datos() + nombre);
            carpetas.carpeta.writeFile("DATOS/NOM00001.MDB", antes);
            carpetas.carpeta.writeFile("DATOS/NOM00001.MDB-wal", wal);
        };
        const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, corre);
        ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
        EXPECT_EQ(enW(), enLaWal);
        const QStringList enT = leeFilas();
        dao::DBEngine::Workspaces(0).CloseFile(ruta);
        for (int parada = 1; parada <= entera.steps; ++parada) {
            deNuevo();
            EXPECT_TRUE(testkit::runStoppedAt(carpetas.programa(), parada, corre).killed) << parada;
            EXPECT_EQ(enW(), enLaWal) << "stopped at step " << parada;
            // A sound file is whole at every stop, whichever of the two files holds its place.
            if (!caso.danada) {
                EXPECT_NO_THROW(dao::DBEngine::CheckDatabase(ruta)) << "stopped at step " << parada;
                EXPECT_EQ(leeFilas(), enT) << "stopped at step " << parada;
                dao::DBEngine::Workspaces(0).CloseFile(ruta);
            }
            caso.correr(carpetas.datos(), ruta);
            EXPECT_NO_THROW(dao::DBEngine::CheckDatabase(ruta))
                << "run again after a stop at step " << parada;
            EXPECT_EQ(enW(), enLaWal) << "run again after a stop at step " << parada;
            EXPECT_EQ(leeFilas(), enT) << "run again after a stop at step " << parada;
            dao::DBEngine::Workspaces(0).CloseFile(ruta);
        }
        deNuevo();
        caso.correr(carpetas.datos(), ruta);
        for (const QString& nombre : CarpetasCopia::contenido(carpetas.datos()).keys())
            if (nombre != "NOM00001.MDB") QFile::remove(carpetas.datos() + nombre);
    }
}

} // namespace

namespace {

// Another program committing into a database, one row at a time, each time opening the file anew as a
// program started again does: the rows it was told saved.
class Escritor {
public:
    Escritor(const QString& base, int filas) {
        QByteArray guion;
        for (int i = 0; i < filas; ++i)
            guion += QStringLiteral(".open %1\n.timeout 3000\nINSERT INTO W (campo0) VALUES ('%2');\n"
                                    "SELECT 'ok ' || campo0 FROM W WHERE rowid = last_insert_rowid();\n")
                         .arg(base)
                         .arg(i)
                         .toUtf8();
        shell_.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch")});
        shell_.write(guion);
        shell_.closeWriteChannel();
    }
    // Waits until it has been told `cuantas` commits saved.
    void espera(int cuantas) {
        while (guardadas().size() < cuantas && shell_.waitForReadyRead(10000)) salida_ += shell_.readAll();
    }
    QStringList acaba() {
        EXPECT_TRUE(shell_.waitForFinished(120000));
        salida_ += shell_.readAll();
        return guardadas();
    }

private:
    QStringList guardadas() const {
        QStringList filas;
        for (const QByteArray& linea : salida_.split('\n'))
            if (linea.startsWith("ok ")) filas << QString::fromUtf8(linea.mid(3));
        return filas;
    }
    QProcess shell_;
    QByteArray salida_;
};

// A database outside the data folder, as the picker takes any file, repaired (damaged) or compacted (sound)
// while another process commits into it: every commit it was told saved is in the file afterwards, and no
// table of it is emptied.
TEST(ReparacionOcupada, NoCommitOfAnotherProcessIsLostAndNoTableEmptied) {
    CarpetasCopia carpetas;
    const QString base = carpetas.programa() + "fuera/NOM00009.MDB";
    ASSERT_TRUE(QDir().mkpath(carpetas.programa() + "fuera"));
    constexpr int kFilas = 400;
    constexpr int kCommits = 150;
    const struct {
        const char* paso;
        ReparacionTest::Paso correr;
        bool danada;
    } casos[] = {{"repair of a damaged file", copiant::ReparaBase, true},
                 {"compaction", copiant::CompactaBase, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.paso);
        QFile::remove(base);
        for (const QString& resto : QDir(carpetas.programa() + "fuera").entryList(QDir::Files | QDir::Hidden))
            QFile::remove(carpetas.programa() + "fuera/" + resto);
        {
            auto db = dao::DBEngine::CreateDatabase(base);
            dao_test::buildTable(*db, "T", {"60"}, {{"ICampo0", {"campo0"}}});
            dao_test::buildTable(*db, "W", {"10"});
            auto t = db->OpenRecordset("T");
            dao::DBEngine::Workspaces(0).BeginTrans();
            for (int i = 0; i < kFilas; ++i)
                dao_test::addRow(*t, {QString::number(i).leftJustified(60, 'x')});
            dao::DBEngine::Workspaces(0).CommitTrans();
            t.reset();
            db->Close();
            dao::DBEngine::Workspaces(0).CloseFile(base);
        }
        const int perdidas = caso.danada ? testkit::spoilRowsOf(base, "T") : 0;

        Escritor escritor(base, kCommits);
        escritor.espera(20);
        caso.correr(carpetas.datos(), base);
        const QStringList guardadas = escritor.acaba();
        EXPECT_GT(guardadas.size(), 20);

        auto db = dao::DBEngine::OpenDatabase(base);
        QStringList w = dao_test::column(*db->OpenRecordset("W"), 0);
        for (const QString& fila : guardadas)
            EXPECT_TRUE(w.contains(fila)) << "commit " << fila.toStdString() << " lost";
        EXPECT_EQ(db->TableDefs()("T")->RecordCount(), kFilas - perdidas);
        db->Close();
        dao::DBEngine::Workspaces(0).CloseFile(base);
    }
}

} // namespace
