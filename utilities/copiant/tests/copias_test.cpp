#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/runtime/error.h"
#include "platform/system/program_commands.h"
#include "platform/system/single_instance.h"
#include "testkit/raised_error.h"
#include "testkit/stopped_run.h"

#include <QDir>
#include <QLockFile>
#include <gtest/gtest.h>

namespace {

using Ficheros = QMap<QString, QByteArray>;

// Bytes that no archiver packs into nothing.
QByteArray bytes(char semilla, int tamano) {
    QByteArray b(tamano, Qt::Uninitialized);
    quint32 x = quint8(semilla) * 2654435761u + 1;
    for (char& c : b) c = char((x = x * 1103515245u + 12345u) >> 24);
    return b;
}

class CopiasTest : public testing::Test {
protected:
    // The groups of the general database and of the payroll program.
    static std::vector<copiant::Copia> grupos() {
        return {copiant::GruposCopia()[0].copia, copiant::GruposCopia()[8].copia};
    }
    QString enUnidad(const QString& nombre) const { return carpetas.unidad() + nombre; }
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

    CarpetasCopia carpetas;
    const Ficheros datos{{"EMPRESAS.MDB", bytes('e', 30000)}, {"n0000101.mdb", bytes('n', 50000)},
                         {"NOM00001.MDB", bytes('m', 20000)}, {"Doc00001.mdb", bytes('d', 9000)},
                         {"PAR00001.DAT", "disposición"},     {"IMPM0999.DAT", "ajustes"}};
};

// Archives that arj itself lists and extracts, the data folder's files in them as named there.
TEST_F(CopiasTest, ABackupMakesArchivesArjReadsAndTheirRestoreBringsTheFilesBack) {
    CarpetasCopia::escribe(carpetas.datos(), datos);
    const copiant::CopiasHechas hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    EXPECT_EQ(hechas.hechas, (QStringList{enUnidad("EMPREBAK.ARJ"), enUnidad("NOMINBAK.ARJ")}));
    EXPECT_TRUE(hechas.sinFicheros.isEmpty());
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"EMPREBAK.ARJ", "NOMINBAK.ARJ"}));
    EXPECT_EQ(listaArj(enUnidad("EMPREBAK.ARJ")), QStringList{"EMPRESAS.MDB"});
    EXPECT_EQ(listaArj(enUnidad("NOMINBAK.ARJ")),
              (QStringList{"Doc00001.mdb", "n0000101.mdb", "NOM00001.MDB", "PAR00001.DAT"}));
    Ficheros nomina = datos;
    nomina.remove("EMPRESAS.MDB");
    nomina.remove("IMPM0999.DAT");
    EXPECT_EQ(extraidoPorArj(enUnidad("NOMINBAK.ARJ")), nomina);

    // The data change; the restore brings back what was backed up and leaves the rest.
    CarpetasCopia::escribe(
        carpetas.datos(),
        {{"EMPRESAS.MDB", "cambiada"}, {"NOM00001.MDB", "cambiada"}, {"N0000201.MDB", "nueva"}});
    copiant::RestauraCopias(carpetas.datos(), hechas.hechas);
    Ficheros restaurados = datos;
    restaurados["N0000201.MDB"] = "nueva";
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), restaurados);
}

// An archive made by arj itself, with names in capitals, restores over the files of the data folder in their
// own case.
TEST_F(CopiasTest, AnArchiveMadeByArjItselfIsRestoredOverTheFilesWhateverTheirCase) {
    CarpetasCopia::escribe(carpetas.programa() + "origen",
                           {{"N0000101.MDB", "de la copia"}, {"PAR00001.DAT", "de la copia"}});
    ASSERT_EQ(CarpetasCopia::arj({"a", enUnidad("NOMINBAK.ARJ"), "N0000101.MDB", "PAR00001.DAT"},
                                 carpetas.programa() + "origen"),
              0);
    CarpetasCopia::escribe(carpetas.datos(), {{"n0000101.mdb", "actual"}, {"IMPM0999.DAT", "ajustes"}});
    copiant::RestauraCopias(carpetas.datos(), {enUnidad("NOMINBAK.ARJ")});
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), (Ficheros{{"n0000101.mdb", "de la copia"},
                                                                    {"PAR00001.DAT", "de la copia"},
                                                                    {"IMPM0999.DAT", "ajustes"}}));
}

// Adding to last time's archive kept the files deleted since; a new backup holds only what is there now.
TEST_F(CopiasTest, ABackupReplacesTheOldArchiveWhole) {
    CarpetasCopia::escribe(carpetas.datos(), datos);
    copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    ASSERT_TRUE(QFile::remove(carpetas.datos() + "NOM00001.MDB"));
    copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    EXPECT_EQ(listaArj(enUnidad("NOMINBAK.ARJ")),
              (QStringList{"Doc00001.mdb", "n0000101.mdb", "PAR00001.DAT"}));
}

// A spoiled archive restores nothing: the error names it with what the archiver said, the data stay.
TEST_F(CopiasTest, ASpoiledArchiveIsRefusedAndTheDataStay) {
    CarpetasCopia::escribe(carpetas.datos(), datos);
    const copiant::CopiasHechas hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    QFile archivo(enUnidad("NOMINBAK.ARJ"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    archivo.seek(archivo.size() / 2);
    archivo.write("estropeado");
    archivo.close();
    CarpetasCopia::escribe(carpetas.datos(), {{"EMPRESAS.MDB", "actual"}});
    Ficheros actuales = datos;
    actuales["EMPRESAS.MDB"] = "actual";

    try {
        copiant::RestauraCopias(carpetas.datos(), hechas.hechas);
        ADD_FAILURE() << "restored";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_TRUE(
            e.description().startsWith("No se pudo restaurar la copia NOMINBAK.ARJ (el archivador terminó "
                                       "con el código 3):\n"))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("error")) << e.description().toStdString();
    }
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), actuales)
        << "the first archive is not restored alone";
}

// A backup that fails at its second archive leaves the drive's archives as they were, the first one too.
TEST_F(CopiasTest, AFailedBackupLeavesTheOldArchives) {
    CarpetasCopia::escribe(carpetas.unidad(),
                           {{"EMPREBAK.ARJ", "copia de ayer"}, {"NOMINBAK.ARJ", "copia de ayer"}});
    const QString guion = carpetas.carpeta.writeFile(
        "archivador.sh", "case \"$2\" in *NOMINBAK*) echo 'No hay espacio en el disco'; exit 2;; esac\n"
                         "arj \"$@\"\n");
    sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
    CarpetasCopia::escribe(carpetas.datos(), datos);
    try {
        copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
        ADD_FAILURE() << "backed up";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.description(),
                  "No se pudo hacer la copia NOMINBAK.ARJ (el archivador terminó con el código "
                  "2):\nNo hay espacio en el disco");
    }
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()),
              (Ficheros{{"EMPREBAK.ARJ", "copia de ayer"}, {"NOMINBAK.ARJ", "copia de ayer"}}));
}

// While the payroll program runs, its databases are not restored under it.
TEST_F(CopiasTest, ARestoreIsRefusedWhileThePayrollProgramRuns) {
    CarpetasCopia::escribe(carpetas.datos(), datos);
    const copiant::CopiasHechas hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    CarpetasCopia::escribe(carpetas.datos(), {{"EMPRESAS.MDB", "actual"}});
    const Ficheros antes = CarpetasCopia::contenido(carpetas.datos());
    QLockFile nominas(carpetas.programa() + sys::kMainProgramLock);
    ASSERT_TRUE(nominas.tryLock(0));
    try {
        copiant::RestauraCopias(carpetas.datos(), hechas.hechas);
        ADD_FAILURE() << "restored";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 70);
        EXPECT_EQ(e.description(), "Cierre el programa de nóminas antes de restaurar");
    }
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), antes);
    nominas.unlock();
    copiant::RestauraCopias(carpetas.datos(), hechas.hechas);
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()), datos);
}

// Killed at each file step, a restore leaves, once the next start has finished what it noted, the old data or
// the restored ones, never some of each; so does a backup on the drive.
TEST_F(CopiasTest, AStopAtAnyFileStepOfARestoreOrABackupLeavesTheOldStateOrTheNew) {
    CarpetasCopia::escribe(carpetas.datos(), datos);
    const copiant::CopiasHechas hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos());
    const Ficheros copiaVieja = CarpetasCopia::contenido(carpetas.unidad());
    Ficheros actuales = datos;
    actuales["EMPRESAS.MDB"] = "actual";
    actuales["NOM00001.MDB"] = "actual";
    actuales["NOM00001.MDB-journal"] = "diario de una transacción sin terminar";
    Ficheros restaurados = datos;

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
        {"restore", carpetas.datos(), [&] { copiant::RestauraCopias(carpetas.datos(), hechas.hechas); },
         actuales},
        {"backup", carpetas.unidad(),
         [&] { copiant::HazCopias(carpetas.datos(), carpetas.unidad(), grupos()); }, archivosViejos},
    };
    for (const auto& p : pasos) {
        prepara();
        const testkit::StoppedRun entera = testkit::runStoppedAt(carpetas.programa(), 0, p.paso);
        ASSERT_TRUE(entera.error.isEmpty()) << entera.error.toStdString();
        const Ficheros despues = estado(p.carpeta);
        if (p.carpeta == carpetas.datos()) {
            EXPECT_EQ(despues, restaurados);
        }
        ASSERT_NE(despues, p.antes);
        ASSERT_GT(entera.steps, 4) << p.que;
        int viejos = 0, nuevos = 0;
        for (int parada = 1; parada <= entera.steps; ++parada) {
            prepara();
            const testkit::StoppedRun run = testkit::runStoppedAt(carpetas.programa(), parada, p.paso);
            EXPECT_TRUE(run.killed) << p.que << " step " << parada << ' ' << run.error.toStdString();
            copiant::CompletaPendientes(carpetas.datos(), carpetas.unidad());
            const Ficheros hallado = estado(p.carpeta);
            EXPECT_TRUE(hallado == p.antes || hallado == despues) << p.que << " stopped at step " << parada;
            viejos += hallado == p.antes;
            nuevos += hallado == despues;
        }
        EXPECT_GT(viejos, 0) << p.que;
        EXPECT_GT(nuevos, 0) << p.que;
    }
}

} // namespace
