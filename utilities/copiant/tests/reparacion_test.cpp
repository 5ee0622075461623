#include "utilities/copiant/reparacion.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/posix_file.h"
#include "testkit/file_step_vfs.h"
#include "testkit/raised_error.h"
#include "testkit/stopped_run.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ReparacionTest : public testing::Test {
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
    using Paso = void (*)(const QString&, const QString&);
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
    const QByteArray original = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
    const auto compacta = [&] {
        testkit::reportDatabaseFileSteps();
        copiant::CompactaBase(carpetas.datos(), ruta);
    };
    const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, compacta);
    ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
    const QByteArray compactada = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
    ASSERT_NE(compactada, original);
    ASSERT_GE(entera.steps, 3);
    for (int parada = 1; parada <= entera.steps; ++parada) {
        carpetas.carpeta.writeFile("DATOS/NOM00001.MDB", original);
        EXPECT_TRUE(testkit::runStoppedAt(carpetas.programa(), parada, compacta).killed) << parada;
        const QByteArray hallado = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
        EXPECT_TRUE(hallado == original || hallado == compactada) << "stopped at step " << parada;
        dao::DBEngine::CheckDatabase(ruta);
        copiant::CompactaBase(carpetas.datos(), ruta);
        EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(), QStringList{"NOM00001.MDB"}) << parada;
        EXPECT_EQ(leeFilas(), filas);
    }
}

} // namespace
