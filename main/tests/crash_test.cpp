// Each write of the program that changes several files or rows, killed at every file step in turn (each
// flush, change of name and removal of a file under the program folder, the database engine's own
// included), then the program started again: the data folder holds the data it held before the write or
// the data after it, nothing between, nothing damaged and nothing left over.
#include "main/tests/crash_steps.h"
#include "testkit/folder_bytes.h"

#include <QSet>
#include <cstdio>
#include <gtest/gtest.h>

namespace crash {
namespace {

// What a program folder holds once the program has started on it (or once `recupera` has run, for a write
// whose leftovers another step than the start removes).
QStringList trasArrancar(const Programa& programa, const Paso& recupera = arranque) {
    const Final final = ejecuta(programa, recupera);
    EXPECT_EQ(final.avisos, 0) << "the start shows errors";
    return contenido(programa);
}

// What the program folder holds after `paso` and a start, on a copy of it.
QStringList tras(const Programa& inicio, const Paso& paso, const Paso& recupera) {
    const Programa programa = inicio.copia();
    EXPECT_EQ(ejecuta(programa, paso).avisos, 0) << "the whole step shows errors";
    return trasArrancar(programa, recupera);
}

// The lines of `obtenido` that `esperado` lacks, and those it lacks of `esperado`.
QString diferencias(const QStringList& obtenido, const QStringList& esperado) {
    const QSet<QString> uno(obtenido.begin(), obtenido.end()), otro(esperado.begin(), esperado.end());
    QStringList lineas;
    for (const QString& linea : obtenido)
        if (!otro.contains(linea)) lineas << "+ " + linea;
    for (const QString& linea : esperado)
        if (!uno.contains(linea)) lineas << "- " + linea;
    return lineas.join("\n  ");
}

// The part of the kill points this run takes: every one, or, with TOVEL_CRASH_PIECE set to "i/n", those
// whose number gives i when divided by n, so that one write's kill points run in several processes at once.
bool esDeEstaParte(int parada) {
    const QStringList parte = qEnvironmentVariable("TOVEL_CRASH_PIECE").split(u'/');
    return parte.size() != 2 || parada % parte[1].toInt() == parte[0].toInt();
}

// Where the program finds its folder after a stop.
enum class Llegada { MismaRuta, CarpetaMovida, CarpetaEnlazada, CopiaPrimero, OriginalPrimero };

// Runs `paso` from the program folder `inicio`, killed at each of its file steps in turn, each time on a copy
// of it, then starts the program again (or runs `recupera`), from the folder where it was, with the folder
// moved, reached through a link, or copied, the original kept and started before or after the copy: the
// folder holds what the start gives `inicio`, or what it gives after the whole step, or, for a step made of
// several writes each whole by itself, what it gives after one of the `tramos` (each run from `inicio`).
// The start of a copy changes nothing of the other folder.
void interrumpeEnCadaPaso(const Programa& inicio, const Paso& paso, const std::vector<Paso>& tramos = {},
                          const Paso& recupera = arranque, Llegada llegada = Llegada::MismaRuta) {
    std::vector<QStringList> esperados{trasArrancar(inicio.copia(), recupera)};
    for (const Paso& tramo : tramos) esperados.push_back(tras(inicio, tramo, recupera));
    const Programa entero = inicio.copia();
    const Final todo = ejecuta(entero, paso);
    ASSERT_EQ(todo.avisos, 0) << "the whole step shows errors";
    esperados.push_back(trasArrancar(entero, recupera));
    std::printf("%d file steps\n", todo.pasos);
    const auto compruebaArranque = [&](const Programa& programa, const Programa* otro) {
        const QStringList delOtro = otro ? testkit::bytesUnder(otro->carpeta()) : QStringList();
        const QStringList obtenido = trasArrancar(programa, recupera);
        if (otro) {
            EXPECT_EQ(testkit::bytesUnder(otro->carpeta()), delOtro) << "the start changed the other folder";
        }
        if (std::find(esperados.begin(), esperados.end(), obtenido) != esperados.end()) return;
        ADD_FAILURE() << "neither before:\n  " << diferencias(obtenido, esperados.front()).toStdString()
                      << "\nnor after:\n  " << diferencias(obtenido, esperados.back()).toStdString();
    };
    for (int parada = 1; parada <= todo.pasos; ++parada) {
        if (!esDeEstaParte(parada)) continue;
        SCOPED_TRACE(testing::Message() << "killed at file step " << parada << " of " << todo.pasos);
        Programa programa = inicio.copia();
        ASSERT_TRUE(ejecuta(programa, paso, parada).matado);
        if (llegada == Llegada::CarpetaMovida) programa.mueve();
        if (llegada == Llegada::CarpetaEnlazada) programa.enlaza();
        if (llegada != Llegada::CopiaPrimero && llegada != Llegada::OriginalPrimero) {
            compruebaArranque(programa, nullptr);
            continue;
        }
        const Programa copia = programa.copia();
        const bool copiaPrimero = llegada == Llegada::CopiaPrimero;
        SCOPED_TRACE(copiaPrimero ? "the copy started first" : "the original started first");
        compruebaArranque(copiaPrimero ? copia : programa, copiaPrimero ? &programa : &copia);
        compruebaArranque(copiaPrimero ? programa : copia, copiaPrimero ? &copia : &programa);
    }
}

TEST(Crash, FirstStart) {
    interrumpeEnCadaPaso(Programa(), primerArranque);
}

// The company saved, then chosen: its databases are made.
TEST(Crash, CompanyCreation) {
    interrumpeEnCadaPaso(programaArrancado(), altaEmpresa, {guardaEmpresa});
}

TEST(Crash, CodeChange) {
    interrumpeEnCadaPaso(programaDosEmpresas(), cambioCodigo);
}

TEST(Crash, Deletion) {
    interrumpeEnCadaPaso(programaDosEmpresas(), baja);
}

// Each table is copied whole by itself: the run stops after any of them.
TEST(Crash, RollOver) {
    std::vector<Paso> tramos;
    for (int tablas = 1; tablas < cuantasTablasTraspaso(); ++tablas)
        tramos.push_back([tablas](Hijo& hijo) { traspaso(hijo, tablas); });
    interrumpeEnCadaPaso(
        programaAnioNuevo(), [](Hijo& hijo) { traspaso(hijo); }, tramos);
}

// The general agreements' lines, then their extra pays, each whole by itself, then the company written over
// with its files.
TEST(Crash, DosMigration) {
    std::vector<Paso> tramos;
    for (int pasos = 1; pasos < cuantosPasosTraspasoDos(); ++pasos)
        tramos.push_back([pasos](Hijo& hijo) { traspasoDos(hijo, pasos); });
    interrumpeEnCadaPaso(
        programaTraspasoDos(), [](Hijo& hijo) { traspasoDos(hijo); }, tramos);
}

// The employee pass writes its files one after the other, each whole: wherever it stops, running the
// migration again gives what an uninterrupted run and a second one give.
TEST(Crash, DosEmployees) {
    interrumpeEnCadaPaso(programaTrabajadoresDos(), trabajadoresDos, {}, trabajadoresDos);
}

// The import as well: each file whole by itself, and running it again completes it.
TEST(Crash, EmployeeImport) {
    interrumpeEnCadaPaso(programaImportacionTrabajadores(), importaTrabajadores, {}, importaTrabajadores);
}

TEST(Crash, PayrollRun) {
    interrumpeEnCadaPaso(programaNominas(), nomina);
}

// A company's first run: the stored queries its opening makes, the company database's and then the year
// reference database's, are each written by itself before the run's group writes the payslips' file.
TEST(Crash, FirstPayrollRun) {
    interrumpeEnCadaPaso(
        programaPrimeraNomina(), nomina,
        {[](Hijo& hijo) { abreTablasNomina(hijo, 1); }, [](Hijo& hijo) { abreTablasNomina(hijo); }});
}

// The earlier message and its number, or the new message and its number, nothing set aside.
TEST(Crash, RedMessage) {
    interrumpeEnCadaPaso(programaMensajeRed(), mensajeRed);
}

// The company row and the return row lie in two databases, one transaction over both: neither or both.
TEST(Crash, ReturnSave) {
    interrumpeEnCadaPaso(programaArrancado(), declaracion);
}

// The same with the program folder moved between the stop and the next start (a folder renamed, a disk
// mounted elsewhere): the journals are found beside their super-journal (the mend: the start removed it as
// naming files that were gone, and the return row stayed without its company row).
TEST(Crash, ReturnSaveWithTheFolderMoved) {
    interrumpeEnCadaPaso(programaArrancado(), declaracion, {}, arranque, Llegada::CarpetaMovida);
}

// Reached through a link left where the folder was, or copied with the original kept, either started first:
// each start acts on its own folder's files alone (the mend: the copy's start rolled back the original's
// files by the paths its super-journal named, removed its own, and its return row stayed without its
// company row).
TEST(Crash, ReturnSaveWithTheFolderLinkedOrCopied) {
    for (const Llegada llegada :
         {Llegada::CarpetaEnlazada, Llegada::CopiaPrimero, Llegada::OriginalPrimero}) {
        SCOPED_TRACE(testing::Message() << "reached " << int(llegada));
        interrumpeEnCadaPaso(programaArrancado(), declaracion, {}, arranque, llegada);
    }
}

// Last month's transfer file or the new one; what the writer left beside it goes with its next run.
TEST(Crash, TransferFile) {
    interrumpeEnCadaPaso(programaTransferencias(), discoTransferencias, {}, arranqueYUnidad);
}

// Form 347's main file and its carrier file are one step: both of the earlier company or both of the new
// one, whatever the step a stop comes at, once the diskette window's next opening completes what it left.
TEST(Crash, Form347Pair) {
    interrumpeEnCadaPaso(programaDisco347(), disco347, {}, arranqueYDisco);
}

// Two users writing a message at once in one data folder each write one of their own number: the folder
// holds what two messages one after the other leave, the later one and its number.
TEST(Crash, TwoRedMessagesAtOnce) {
    const Programa inicio = programaMensajeRed();
    const Programa seguidos = inicio.copia();
    for (int vez = 0; vez < 2; ++vez) ASSERT_EQ(ejecuta(seguidos, mensajeRed).avisos, 0);
    const QStringList dosMensajes = contenido(seguidos);
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const Programa programa = inicio.copia();
        const auto [uno, otro] = ejecutaALaVez(programa, mensajeRed);
        EXPECT_EQ(uno.avisos, 0);
        EXPECT_EQ(otro.avisos, 0);
        EXPECT_EQ(contenido(programa), dosMensajes);
    }
}

// Two programs started at once on one empty data folder queue for its creation: both start cleanly and the
// folder holds what one start makes.
TEST(Crash, TwoProgramsOnOneDataFolderQueueForItsCreation) {
    const Programa solo;
    const QStringList unaVez = trasArrancar(solo);
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const Programa programa;
        const auto [uno, otro] = ejecutaALaVez(programa, arranque);
        EXPECT_EQ(uno.avisos, 0);
        EXPECT_EQ(otro.avisos, 0);
        EXPECT_EQ(contenido(programa), unaVez);
    }
}

} // namespace
} // namespace crash
