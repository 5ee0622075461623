// The backup program's «Copia de Seguridad» archives a database whole or not at all: a copy that passes the
// engine's full check, with every commit its -wal holds, and the databases of one backup as they stood at one
// moment of the data folder; else no archive, the drive's earlier one kept, the database named.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/danos_copia.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/filled_company.h"
#include "testkit/full_check.h"
#include "testkit/locking_process.h"
#include "testkit/repair_oracle.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace {

using copiant::Backup;

// The boxes of the groups: the general database, the payroll files, the tax forms of 2002.
constexpr int Empresas = 0, Nominas = 8, Trobany2002 = 9;

class CopiaEntera : public testing::Test {
protected:
    CopiaEntera() {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::aplicaValoresIniciales(registro);
        records::datos_generales::UnidadDisquete.graba(registro, "A");
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
        carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
    }
    // The window opened and the groups ticked, as a user starts a run.
    void abre(std::initializer_list<int> grupos) {
        ventana = std::make_unique<Backup>();
        ventana->Show();
        for (int grupo : grupos) ventana->get<forms::CheckBox>("Check1", grupo).SetValue(1);
    }
    // The button pressed: what the window told.
    QStringList pulsa(const QString& boton) {
        const qsizetype vistos = mensajes.prompts().size();
        testkit::press(*ventana, boton);
        return mensajes.prompts().mid(vistos);
    }
    QByteArray enUnidad(const QString& archivo) const {
        return carpetas.carpeta.readFile("disquete/" + archivo);
    }

    CarpetasCopia carpetas;
    forms::ScriptedMessages mensajes;
    std::unique_ptr<Backup> ventana;
};

// A damaged copy of a database: its bytes, and what was done.
struct Danado {
    QByteArray bytes;
    QString hecho;
};

// Damages of one kind drawn over a database (its file and its pages) until `rechazados` of them are found
// that the full check refuses, within a bound, and the first one it passes: the full check run on their
// bytes in `prueba`.
std::vector<Danado> danados(const DanoCopia& dano, const QByteArray& buena, const testkit::PageMap& paginas,
                            const QString& prueba, int rechazados, quint32& caso) {
    std::vector<Danado> hallados;
    bool pasado = false;
    for (int intento = 0; intento < 300 && rechazados > 0; ++intento) {
        Danado danado{buena, {}};
        testkit::Draw draw = sorteo(++caso);
        testkit::Damage hecho;
        dano.dana(danado.bytes, paginas, draw, hecho);
        danado.hecho = QStringLiteral("%1, case %2: %3").arg(dano.que).arg(caso).arg(hecho.done.join("; "));
        CarpetasCopia::escribe(QFileInfo(prueba).path(), {{QFileInfo(prueba).fileName(), danado.bytes}});
        const bool pasa = testkit::passesFullCheck(prueba);
        if (pasa && std::exchange(pasado, true)) continue;
        rechazados -= !pasa;
        hallados.push_back(danado);
    }
    EXPECT_EQ(rechazados, 0) << dano.que << ": too few drawn cases the full check refuses";
    return hallados;
}

// A filled company database damaged as drawn, with each kind of damage in turn: every damaged file that
// SQLite's full check refuses makes no archive, the window names it and the drive keeps the earlier archive;
// one that the full check passes is archived.
TEST_F(CopiaEntera, NoDamageTheFullCheckFindsGoesOverTheEarlierArchive) {
    const QString nomina = carpetas.datos() + "NOM00007.MDB";
    testkit::buildFilledCompany(carpetas.datos(), "NOM00007.MDB", 24);
    const QByteArray buena = carpetas.carpeta.readFile("DATOS/NOM00007.MDB");
    const testkit::PageMap paginas = testkit::PageMap::of(nomina);
    abre({Nominas});
    ASSERT_EQ(pulsa("Back"),
              (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                           Backup::EsperaDisquetera}));
    const QString danada = "No se ha hecho la copia NOMINBAK.ARJ: la base de datos NOM00007.MDB de " +
                           carpetas.datos() + " está dañada";
    const QString prueba = carpetas.programa() + "prueba/NOM00007.MDB";
    quint32 caso = 1000;
    for (const DanoCopia& dano : DanosCopia)
        for (const Danado& danado : danados(dano, buena, paginas, prueba, 3, caso)) {
            SCOPED_TRACE(danado.hecho.toStdString());
            CarpetasCopia::escribe(carpetas.datos(), {{"NOM00007.MDB", danado.bytes}});
            const bool pasa = testkit::passesFullCheck(nomina);
            const QByteArray anterior = enUnidad("NOMINBAK.ARJ");
            const QStringList dichos = pulsa("Back");
            ASSERT_FALSE(dichos.isEmpty());
            if (pasa) {
                EXPECT_TRUE(dichos[0].startsWith("Copias de seguridad hechas:")) << dichos[0].toStdString();
                continue;
            }
            EXPECT_TRUE(dichos[0].contains(danada)) << dichos[0].toStdString();
            EXPECT_EQ(enUnidad("NOMINBAK.ARJ"), anterior);
        }
}

// The rows of every table of the database, as SQLite alone reads them (its -wal among them), read from a
// copy of the file and its -wal in a folder of their own, so that the file is left as it is.
std::map<QString, testkit::DatabaseRows::Table> filasDe(const QString& ruta, const QString& aparte) {
    QDir().mkpath(aparte);
    for (const QString& fin : {QString(), QStringLiteral("-wal")}) {
        QFile::remove(aparte + "BASE.MDB" + fin);
        if (QFile::exists(ruta + fin)) {
            EXPECT_TRUE(QFile::copy(ruta + fin, aparte + "BASE.MDB" + fin));
        }
    }
    return testkit::DatabaseRows::of(aparte + "BASE.MDB").tables;
}

// A company database that another program left in WAL mode with 200 commits in its -wal: after the data
// folder is lost, the restore of its archive gives back every one of them.
TEST_F(CopiaEntera, AWalDatabaseIsArchivedWithEveryCommitOfItsWal) {
    const QString nomina = carpetas.datos() + "NOM00007.MDB";
    testkit::buildFilledCompany(carpetas.datos(), "NOM00007.MDB", 24);
    const auto antes = filasDe(nomina, carpetas.programa() + "antes/");
    testkit::leaveCommitsInWal(nomina, 200);
    const auto conWal = filasDe(nomina, carpetas.programa() + "leida/");
    ASSERT_NE(conWal.at("Secciones").rows.size(), antes.at("Secciones").rows.size());
    abre({Nominas});
    ASSERT_EQ(pulsa("Back").value(0), "Copias de seguridad hechas:\n  " + carpetas.unidad() + "NOMINBAK.ARJ");
    for (const char* fin : {"", "-wal", "-shm"}) QFile::remove(nomina + fin);
    EXPECT_EQ(pulsa("Restore").value(1), Backup::EsperaDisquetera);
    // In the engine's journal mode, so that its commits over several files are whole again.
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00007.MDB").mid(18, 2), QByteArray("\x01\x01", 2));
    const auto restauradas = filasDe(nomina, carpetas.programa() + "restaurada/");
    ASSERT_EQ(restauradas.size(), conWal.size());
    for (const auto& [tabla, filas] : conWal)
        EXPECT_TRUE(restauradas.at(tabla).rows == filas.rows)
            << tabla.toStdString() << ": " << restauradas.at(tabla).rows.size() << " rows of "
            << filas.rows.size();
}

// The rows of table T of a database, read with SQLite alone.
QStringList filasT(const QString& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* filas = nullptr;
    sqlite3_prepare_v2(db, "SELECT campo0 FROM T WHERE campo0 LIKE 'vuelta %' ORDER BY rowid", -1, &filas,
                       nullptr);
    QStringList leidas;
    while (sqlite3_step(filas) == SQLITE_ROW)
        leidas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(filas, 0)));
    sqlite3_finalize(filas);
    sqlite3_close(db);
    return leidas;
}

// Another terminal saves returns while the backup runs, each one commit over the general database and the
// tax forms' of 2002, which lie in two archives; the backup starts at a drawn moment of its saves. The
// restore of both archives gives back the two files of one moment: every return in both or in neither.
TEST_F(CopiaEntera, ATwoFileSaveDuringABackupIsInItWholeOrNotAtAll) {
    const auto nuevas = [&] {
        CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'e', 5);
        CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", 'r', 5);
    };
    nuevas();
    const QString para = carpetas.programa() + "para";
    const QString terminal = carpetas.carpeta.writeFile(
        "terminal.sh",
        "k=0\n"
        "while [ ! -e \"$1\" ]; do\n"
        "  k=$((k + 1))\n"
        "  sqlite3 -bail -cmd \".load $2\" -cmd '.timeout 20000' EMPRESAS.MDB \"ATTACH 'TRIBEL02.MDB' AS r; "
        "BEGIN; INSERT INTO "
        "T "
        "(campo0) VALUES ('vuelta $k'); INSERT INTO r.T (campo0) VALUES ('vuelta $k'); COMMIT;\" || exit 1\n"
        "  if [ $k = 1 ]; then echo empezada; fi\n"
        "done\n");
    abre({Empresas, Trobany2002});
    std::mt19937 azar(20260107);
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        SCOPED_TRACE(vuelta);
        if (vuelta > 0) nuevas();
        QFile::remove(para);
        QProcess otro;
        otro.setWorkingDirectory(carpetas.datos());
        otro.start("sh", {terminal, para, TOVEL_SQLITE_EXTENSION});
        ASSERT_TRUE(otro.waitForReadyRead(20000)) << otro.readAllStandardError().toStdString();
        QThread::msleep(std::uniform_int_distribution<unsigned>(0, 40)(azar));
        const QStringList hecha = pulsa("Back");
        carpetas.carpeta.writeFile("para", "");
        ASSERT_TRUE(otro.waitForFinished(30000));
        ASSERT_EQ(otro.exitCode(), 0) << otro.readAllStandardError().toStdString();
        ASSERT_TRUE(hecha.value(0).startsWith("Copias de seguridad hechas:")) << hecha.value(0).toStdString();
        ASSERT_EQ(pulsa("Restore").value(1), Backup::EsperaDisquetera);
        const QStringList generales = filasT(carpetas.datos() + "EMPRESAS.MDB");
        EXPECT_FALSE(generales.isEmpty()) << "the backup began after the first save";
        EXPECT_EQ(filasT(carpetas.datos() + "TRIBEL02.MDB"), generales);
    }
}

// While another program holds one database of the backup, the backup waits for it holding none of the others:
// a writer whose commit over two files waits for one of them to be let go is never kept waiting by the
// backup in turn. A write into the general database meanwhile commits, and the backup of the file let go
// holds both files as they are after it; a file held past the lock timeout makes no archive, and is named.
TEST_F(CopiaEntera, ADatabaseHeldByAnotherProgramIsWaitedForHoldingNoOther) {
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'e', 5);
    CarpetasCopia::base(carpetas.datos() + "TRIBEL02.MDB", 'r', 5);
    dao::DBEngine::SetLockTimeout(1500);
    abre({Empresas, Trobany2002});
    ASSERT_TRUE(pulsa("Back").value(0).startsWith("Copias de seguridad hechas:"));
    const struct {
        const char* que;
        bool suelta;
    } casos[] = {{"let go after a while", true}, {"held past the lock timeout", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const auto unidad = CarpetasCopia::contenido(carpetas.unidad());
        std::optional<testkit::LockingProcess> otro(std::in_place, carpetas.datos() + "TRIBEL02.MDB",
                                                    "BEGIN EXCLUSIVE");
        int escrita = -1;
        QTimer::singleShot(300, [&] {
            escrita = QProcess::execute("sqlite3",
                                        {"-bail", "-cmd", QStringLiteral(".load ") + TOVEL_SQLITE_EXTENSION,
                                         "-cmd", ".timeout 1000", carpetas.datos() + "EMPRESAS.MDB",
                                         "INSERT INTO T (campo0) VALUES ('vuelta durante la espera')"});
            if (c.suelta) otro.reset();
        });
        const QStringList dichos = pulsa("Back");
        otro.reset();
        EXPECT_EQ(escrita, 0) << "the general database was held while the backup waited";
        if (!c.suelta) {
            EXPECT_EQ(dichos,
                      QStringList{"3260  No se puede copiar " + carpetas.datos() + "TRIBEL02.MDB: " +
                                  rt::errorText(3260, {QString::fromLocal8Bit(getpwuid(geteuid())->pw_name),
                                                       QSysInfo::machineHostName()})});
            EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()), unidad);
            continue;
        }
        ASSERT_TRUE(dichos.value(0).startsWith("Copias de seguridad hechas:"))
            << dichos.value(0).toStdString();
        ASSERT_EQ(pulsa("Restore").value(1), Backup::EsperaDisquetera);
        EXPECT_EQ(filasT(carpetas.datos() + "EMPRESAS.MDB"), QStringList{"vuelta durante la espera"});
    }
    dao::DBEngine::SetLockTimeout(5000);
}

} // namespace
