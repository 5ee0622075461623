// A diskette run of two files: the generations of a collective presentation and its exit step, a stop at
// each step of each write, an individual file written over a collective one, and the model a file holds.
#include "taxforms/core/run_disco.h"

#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include "platform/files/file_steps.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fiscarn {
namespace {

QByteArray registro(const char* inicio) {
    return QByteArray(inicio).leftJustified(250, ' ') + "\r\n";
}

class RunDiscoPrueba : public ::testing::Test {
protected:
    RunDiscoPrueba() {
        principal = carpeta.writeFile("A/OP2000", "anterior\r\n");
        carta = carpeta.path("A/CART347");
    }

    // A generation of `empresa`: a declarant and `personas` declared persons in the main file, a line in the
    // carrier file.
    GeneracionDisco generacion(bool colectiva, char empresa, int personas) const {
        QByteArray cuerpo = registro(QByteArray("1347").append(empresa));
        for (int i = 0; i < personas; ++i) cuerpo += registro(QByteArray("2347").append(empresa));
        return {colectiva,
                {{principal, registro("0347PRESENTADOR"), cuerpo},
                 {carta, "FILER\r\n", QByteArray("DECLARANTE ").append(empresa) + "\r\n"}},
                1,
                personas};
    }

    QByteArray lee(const QString& ruta) const {
        return carpeta.readFile(ruta.mid(carpeta.programFolder().size()));
    }

    testkit::TempProgramFolder carpeta;
    QString principal;
    QString carta;
    RunDisco run;
};

TEST_F(RunDiscoPrueba, TwoGenerationsOfACollectiveFileAndTheirExit) {
    EscribeGeneracionDisco(generacion(true, 'a', 2), run);
    EscribeGeneracionDisco(generacion(true, 'b', 1), run);
    EXPECT_EQ(lee(carta), "FILER\r\nDECLARANTE a\r\nDECLARANTE b\r\n");
    EXPECT_TRUE(TerminaRunDisco(run));
    QByteArray presentador = registro("0347PRESENTADOR");
    presentador.replace(109, 14, "00002000000003");
    EXPECT_EQ(lee(principal), presentador + registro("1347a") + registro("2347a") + registro("2347a") +
                                  registro("1347b") + registro("2347b"));
}

// A count wider than its field keeps its last digits: the field after it stays as it was.
TEST_F(RunDiscoPrueba, ACounterWiderThanItsFieldKeepsItsLastDigits) {
    GeneracionDisco primera = generacion(true, 'a', 2);
    primera.ficheros[0].cabecera = registro(QByteArray("0347PRESENTADOR").leftJustified(123, ' ') + "D");
    EscribeGeneracionDisco(primera, run);
    run.declarantes = 100001;
    EXPECT_TRUE(TerminaRunDisco(run));
    EXPECT_EQ(lee(principal).mid(109, 15), "00001000000002D");
}

// An individual file written over the collective one of the same name ends the collective run: its exit
// writes no counters into the declarant record now first.
TEST_F(RunDiscoPrueba, AnIndividualFileTakesNoCounters) {
    EscribeGeneracionDisco(generacion(true, 'a', 2), run);
    EscribeGeneracionDisco(generacion(false, 'b', 1), run);
    EXPECT_FALSE(TerminaRunDisco(run));
    EXPECT_EQ(lee(principal), registro("1347b") + registro("2347b"));
    EXPECT_EQ(lee(carta), "DECLARANTE b\r\n");
}

// Each step of the second generation failed in turn: both files as the first left them and the run with
// them; then the generation and the exit step go through.
TEST_F(RunDiscoPrueba, AFailedGenerationLeavesBothFilesAsTheyWere) {
    static int pasos = 0;
    static int falla = 0;
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
    EscribeGeneracionDisco(generacion(true, 'a', 2), run);
    const QByteArray primero = lee(principal);
    const QByteArray primera = lee(carta);
    int fallos = 0;
    for (int paso = 1;; ++paso) {
        pasos = 0;
        falla = paso;
        RunDisco intento = run;
        if (testkit::raisedError([&] { EscribeGeneracionDisco(generacion(true, 'b', 1), intento); }) == 0) {
            run = intento;
            break;
        }
        ++fallos;
        EXPECT_EQ(lee(principal), primero) << "step " << paso;
        EXPECT_EQ(lee(carta), primera) << "step " << paso;
        EXPECT_EQ((std::tuple{intento.declarantes, intento.perceptores}), (std::tuple{1, 2}))
            << "step " << paso;
    }
    EXPECT_GE(fallos, 6) << "the flush, the change of name and the folder's flush of each file";
    falla = 0;
    EXPECT_TRUE(TerminaRunDisco(run));
    EXPECT_EQ(lee(principal).mid(109, 14), "00002000000003");
    EXPECT_EQ(lee(carta), "FILER\r\nDECLARANTE a\r\nDECLARANTE b\r\n");
}

// A later generation that fails from any step on, its putting back included, as a stop there would leave it:
// the files are still the run's, as it wrote them or as the failed generation would have once the next
// opening completes that one, and the exit step writes them as the run wrote them, with its counters.
TEST_F(RunDiscoPrueba, TheExitFinishesTheFilesOfAFailedGeneration) {
    static int pasos = 0;
    static int desde = 0;
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    files::setFileStepWatcher([](files::FileStep, const char*) { return desde == 0 || ++pasos < desde; });
    QByteArray presentador = registro("0347PRESENTADOR");
    int fallos = 0;
    for (int paso = 1;; ++paso) {
        RunDisco suyo;
        desde = 0;
        EscribeGeneracionDisco(generacion(true, 'a', 2), suyo);
        pasos = 0;
        desde = paso;
        const bool falla =
            testkit::raisedError([&] { EscribeGeneracionDisco(generacion(true, 'b', 1), suyo); }) != 0;
        desde = 0;
        EXPECT_TRUE(TerminaRunDisco(suyo)) << "failing from step " << paso;
        if (falla) {
            presentador.replace(109, 14, "00001000000002");
            EXPECT_EQ(lee(principal), presentador + registro("1347a") + registro("2347a") + registro("2347a"))
                << "failing from step " << paso;
            EXPECT_EQ(lee(carta), "FILER\r\nDECLARANTE a\r\n") << "failing from step " << paso;
            ++fallos;
            continue;
        }
        presentador.replace(109, 14, "00002000000003");
        EXPECT_EQ(lee(principal), presentador + registro("1347a") + registro("2347a") + registro("2347a") +
                                      registro("1347b") + registro("2347b"));
        break;
    }
    EXPECT_GE(fallos, 10) << "each file's copy, the note and the moves";
}

// A main file gone from the diskette is not made again by the exit step, and a later generation says so.
TEST_F(RunDiscoPrueba, AMainFileGoneIsNotMadeAgain) {
    EscribeGeneracionDisco(generacion(true, 'a', 2), run);
    QFile::remove(principal);
    EXPECT_FALSE(TerminaRunDisco(run));
    EXPECT_FALSE(QFile::exists(principal));
    EXPECT_RAISES(EscribeGeneracionDisco(generacion(true, 'b', 1), run), 5)
        << "a later generation's file is gone";
}

// A file that is no longer the one the run wrote is neither added to nor written over: a later generation and
// the exit step say so and write nothing. Another model's file, and files that begin as the run's do: another
// presentation of the same filer and year, its counters unwritten, and a carrier file of the same filer.
TEST_F(RunDiscoPrueba, AFileThatIsNoLongerTheRunsIsLeftAsItIs) {
    const struct {
        const char* que;
        QString ruta;
        QByteArray ajeno;
    } casos[] = {
        {"another model's file", principal, registro("0190OTRO DISCO") + registro("1190OTRA")},
        {"another presentation of the same presenter", principal,
         registro("0347PRESENTADOR") + registro("1347z")},
        {"another carrier file of the same filer", carta, "FILER\r\nDECLARANTE z\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        RunDisco suyo;
        EscribeGeneracionDisco(generacion(true, 'a', 2), suyo);
        carpeta.writeFile(c.ruta.mid(carpeta.programFolder().size()), c.ajeno);
        const QByteArray antes[] = {lee(principal), lee(carta)};
        for (const auto& [paso, escribe] :
             {std::pair<const char*, std::function<void()>>{
                  "a later generation", [&] { EscribeGeneracionDisco(generacion(true, 'b', 1), suyo); }},
              {"the exit step", [&] { TerminaRunDisco(suyo); }}}) {
            try {
                escribe();
                ADD_FAILURE() << paso;
            } catch (const rt::Error& error) {
                EXPECT_EQ(error.number(), 5) << paso;
                EXPECT_TRUE(error.description().contains("ya no es el que ha grabado esta presentación"))
                    << error.description().toStdString();
            }
            EXPECT_EQ(lee(principal), antes[0]) << paso;
            EXPECT_EQ(lee(carta), antes[1]) << paso;
        }
    }
}

// Two programs on one drive: while the first's collective presentation is open, the second is told the
// file is in use and writes nothing, in either presentation; the first's file holds both of its generations
// and their counters, and nothing is left beside it.
TEST_F(RunDiscoPrueba, ASecondUserIsToldTheFileIsInUse) {
    int listo[2], sigue[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(sigue), 0);
    const pid_t primero = ::fork();
    ASSERT_GE(primero, 0);
    if (primero == 0) {
        int codigo = 1;
        try {
            RunDisco suyo;
            EscribeGeneracionDisco(generacion(true, 'a', 2), suyo);
            char c = 1;
            if (::write(listo[1], &c, 1) == 1 && ::read(sigue[0], &c, 1) == 1) {
                EscribeGeneracionDisco(generacion(true, 'b', 1), suyo);
                codigo = TerminaRunDisco(suyo) ? 0 : 1;
            }
        } catch (const rt::Error&) {
        }
        ::_exit(codigo);
    }
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    const QByteArray antes = lee(principal);
    const pid_t segundo = ::fork();
    ASSERT_GE(segundo, 0);
    if (segundo == 0) {
        int enUso = 0;
        for (const bool colectiva : {true, false}) {
            try {
                RunDisco suyo;
                EscribeGeneracionDisco(generacion(colectiva, 'c', 1), suyo);
            } catch (const rt::Error& error) {
                if (error.number() == 70 && error.description().contains("en uso")) ++enUso;
            }
        }
        ::_exit(enUso == 2 ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(segundo, &estado, 0), segundo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the second user is told, both times";
    EXPECT_EQ(lee(principal), antes) << "the second user wrote nothing";
    ASSERT_EQ(::write(sigue[1], &c, 1), 1);
    ASSERT_EQ(::waitpid(primero, &estado, 0), primero);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    for (int fd : {listo[0], listo[1], sigue[0], sigue[1]}) ::close(fd);

    QByteArray presentador = registro("0347PRESENTADOR");
    presentador.replace(109, 14, "00002000000003");
    EXPECT_EQ(lee(principal), presentador + registro("1347a") + registro("2347a") + registro("2347a") +
                                  registro("1347b") + registro("2347b"));
    EXPECT_EQ(lee(carta), "FILER\r\nDECLARANTE a\r\nDECLARANTE b\r\n");
    EXPECT_EQ(QDir(carpeta.path("A")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"CART347", "OP2000"}));
}

TEST(ModeloDelFicheroDisco, TheFirstRecordTellsIt) {
    testkit::TempProgramFolder carpeta;
    const struct {
        const char* inicio;
        const char* modelo;
    } casos[] = {
        {"0347PRESENTADOR", "347"},
        {"1347", "347"},
        {"4151", "415"},
        {"4152", "415"},
        {"1180", "180"},
        {"2190", "190"},
        {"anterior", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ModeloDelFicheroDisco(carpeta.writeFile("OP", registro(c.inicio))), c.modelo) << c.inicio;
    EXPECT_EQ(ModeloDelFicheroDisco(carpeta.path("OTRO")), "") << "a missing file";
}

} // namespace
} // namespace fiscarn
