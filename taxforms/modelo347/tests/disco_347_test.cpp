// The form-347 files of the diskette against files written by hand from the record tables: one company
// alone on its diskette, a collective diskette of two generations and its exit step, with their carrier
// files; the refusals that leave both files as they were; a stop at each step of a generation.
#include "taxforms/modelo347/disco_347.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/recordset.h"
#include "platform/files/file_steps.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modelo347 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C347;
namespace R = campos::Man347Rel;
namespace I = campos::Man347Inm;
namespace P = records::presentador;

// A missing sample must fail here, since its empty bytes would match an output that is empty as
// well.
QByteArray esperado(const char* nombre) {
    QFile f(QStringLiteral(FICHEROS_347 "/") + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

// The code is assigned last and replaces any value the map had for that field.
testkit::Row empresa(const QString& codigo, std::map<int, rt::Variant> campos) {
    campos[E::campo0] = codigo;
    return testkit::rowWith(41, campos);
}

testkit::Row resumen(const QString& codigo, std::map<int, rt::Variant> campos) {
    campos[C::campo0] = codigo;
    return testkit::rowWith(23, campos);
}

// Here `insert` is used, so a value already in the map wins over the arguments, the opposite of
// what empresa and resumen do.
testkit::Row relacionado(const QString& codigo, const QString& clave, const QString& nif,
                         const QString& nombre, std::map<int, rt::Variant> campos) {
    campos.insert({{R::campo0, codigo}, {R::campo1, clave}, {R::campo2, nif}, {R::campo4, nombre}});
    return testkit::rowWith(13, campos);
}

testkit::Row inmueble(const QString& codigo, const QString& numero, const QString& nif, const QString& nombre,
                      std::map<int, rt::Variant> campos) {
    campos.insert({{I::campo0, codigo}, {I::campo1, numero}, {I::campo2, nif}, {I::campo3, nombre}});
    return testkit::rowWith(15, campos);
}

// 00001 and 00002 for the first generation of a collective diskette (00003, without a summary, between
// them), 00005 for the second; 00007 alone on its diskette: a related person with the representative's mark,
// a property, "Ñ" and accented capitals.
class Disco347 : public ::testing::Test {
protected:
    // Fills the four tables, then the filer record, and last makes the diskette folder, which has
    // to exist before a generation can write there. The two diskette files themselves start out
    // absent.
    Disco347() {
        const QString mdb = QStringLiteral("TRIBEL00.MDB");
        const auto kind = schema::DatabaseKind::TaxForms;
        // 00007 carries untidy data on purpose of its checks: a lower-case letter in its
        // identifier and a blank within its telephone, whose nine digits just fill the field.
        // 00002, 00003 and 00005 have few fields set, so their rows also exercise missing values.
        empresas = testkit::buildTable(carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                       {"Empresas",
                                        {empresa("00001", {{E::campo3, "08101"},
                                                           {E::campo4, "A-08000001"},
                                                           {E::campo5, "Alfa, S.A."},
                                                           {E::campo6, "CL"},
                                                           {E::campo7, "Mayor"},
                                                           {E::campo8, "1"},
                                                           {E::campo12, "08001"},
                                                           {E::campo13, "Barcelona"},
                                                           {E::campo15, "931111111"}}),
                                         empresa("00002", {{E::campo4, "A08000002"}, {E::campo5, "Beta"}}),
                                         empresa("00003", {{E::campo4, "A08000003"}, {E::campo5, "Gamma"}}),
                                         empresa("00005", {{E::campo4, "A08000005"}, {E::campo5, "Épsilon"}}),
                                         empresa("00007", {{E::campo3, "08102"},
                                                           {E::campo4, "b1234567"},
                                                           {E::campo5, "Construcciones Peña, S.L."},
                                                           {E::campo6, "Av"},
                                                           {E::campo7, "Diagonal"},
                                                           {E::campo8, "640"},
                                                           {E::campo12, "08006"},
                                                           {E::campo13, "Barcelona"},
                                                           {E::campo15, "93 4567890"}})}});
        // The builders do not read campo11 to campo14, as the totals come from the detail rows.
        // For 00007 campo12 says "1000,50" while its one related person has 2500,49, so a record
        // that took the summary's figure would not match the sample.
        resumenes = testkit::buildTable(
            carpeta.dataFolder(), mdb, kind,
            {"C347",
             {resumen("00001", {{C::campo9, "X"},
                                {C::campo10, "5"},
                                {C::campo11, "2"},
                                {C::campo12, "300"},
                                {C::campo13, "0"},
                                {C::campo18, "pendiente"},
                                {C::campo21, "Ana"}}),
              resumen("00002", {}), resumen("00005", {{C::campo11, "1"}, {C::campo12, "50"}}),
              resumen("00007", {{C::campo7, "123"},
                                {C::campo8, "X"},
                                {C::campo11, "1"},
                                {C::campo12, "1000,50"},
                                {C::campo13, "1"},
                                {C::campo14, "60000"},
                                {C::campo18, "15/02/2001"},
                                {C::campo21, "José Núñez"},
                                {C::campo22, "Barcelona"}})}});
        // Were the row with key "0" taken in, 00001 would have three related persons and 309
        // instead of two and 300. The amount of 7 under 00003 must not appear anywhere, as that
        // company has no summary.
        relacionados = testkit::buildTable(
            carpeta.dataFolder(), mdb, kind,
            {"Man347Rel",
             {relacionado("00001", "0", "11111111H", "Antes de la clave A", {{R::campo10, "9"}}),
              relacionado("00001", "A", "22222222J", "Uno", {{R::campo5, "08"}, {R::campo10, "100"}}),
              relacionado("00001", "B", "33333333P", "Dos",
                          {{R::campo5, "99108"}, {R::campo10, "200"}, {R::campo11, "nota"}}),
              relacionado("00003", "A", "55555555K", "Sin resumen", {{R::campo10, "7"}}),
              relacionado("00005", "A", "66666666Q", "Seis", {{R::campo5, "08"}, {R::campo10, "50"}}),
              relacionado(
                  "00007", "A", "12345678-z", "Ibáñez Ruiz, María",
                  {{R::campo3, "S"}, {R::campo5, "28"}, {R::campo10, "2500,49"}, {R::campo12, "X"}})}});
        // The 1234,5 of 00002 lies on a half, so the record and the total have to round it alike.
        // Its mark in campo14 puts the identifier in the representative's place; the property of
        // 00007 has no mark and keeps its own.
        inmuebles = testkit::buildTable(
            carpeta.dataFolder(), mdb, kind,
            {"Man347Inm",
             {inmueble("00002", "1", "44444444A", "Local", {{I::campo4, "1234,5"}, {I::campo14, "X"}}),
              inmueble("00007", "1", "B-87654321", "Inmobiliaria Ñandú",
                       {{I::campo4, "60000"},
                        {I::campo5, "1234567AB1234C0001XY"},
                        {I::campo6, "08"},
                        {I::campo7, "Sant Cugat"},
                        {I::campo8, "cl"},
                        {I::campo9, "Àngel Guimerà"},
                        {I::campo10, "7"},
                        {I::campo11, "1"},
                        {I::campo12, "2ª"},
                        {I::campo13, "b"}})}});

        const auto pon = [&](const records::Campo& campo, const QString& texto) {
            campo.graba(filer, texto);
        };
        // Twelve characters with the punctuation, just what the filer's carrier line reads of this
        // field before cleaning it.
        pon(P::Nif, "B-12.345.678");
        pon(P::Nombre, "Asesoría Núñez, S.L.");
        pon(P::Telefono, "93-456 789");
        pon(P::CodigoPostal, "08001");
        pon(P::Via, "Gran Vía");
        pon(P::Numero, "12");
        pon(P::Escalera, "A");
        pon(P::Piso, "3º");
        pon(P::Puerta, "2ª");
        pon(P::Municipio, "Barcelona");
        pon(P::Provincia, "Barcelona");
        pon(P::PersonaContacto, "Núñez Roca, Pilar");
        QDir().mkpath(carpeta.path("disquete"));
        rutas = {carpeta.path("disquete/OP2001"), carpeta.path("disquete/CART347")};
    }

    // Every call in a test shares `run` and the same two paths, so a second collective call
    // continues the diskette of the first. `anio` changes the year in the request but not the file
    // names, which stay as the constructor set them.
    int genera(const QString& desde, const QString& hasta, bool colectiva, const QString& anio = "2001") {
        return Generadisco347({*empresas, *resumenes, *relacionados, *inmuebles},
                              {filer, QStringLiteral("08101"), QDate(2001, 3, 15)}, rutas,
                              {desde, hasta, anio, colectiva}, run);
    }

    // A file that cannot be opened reads as empty bytes, without failing the test by itself; the
    // comparison with the expected bytes does that.
    QByteArray fichero(const QString& ruta) const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray principal() const { return fichero(rutas.principal); }
    QByteArray caratula() const { return fichero(rutas.caratula); }

    // Declared before the recordsets and so destroyed after them: the folder outlives the tables
    // that were built in it.
    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> empresas;
    std::shared_ptr<dao::Recordset> resumenes;
    std::shared_ptr<dao::Recordset> relacionados;
    std::shared_ptr<dao::Recordset> inmuebles;
    // PresentadorDisco347 keeps a reference to this record, so it has to be a member and not a
    // temporary of the call.
    files::Record filer{P::Fichero.longitud};
    RutasDisco347 rutas;
    // Carries the state of the diskette from one generation to the next and on to DSalir347.
    fiscarn::RunDisco run;
};

TEST_F(Disco347, OneCompanyAloneOnItsDiskette) {
    EXPECT_EQ(genera("00007", "00007", false), 1);
    EXPECT_EQ(principal(), esperado("OP_individual"));
    EXPECT_EQ(caratula(), esperado("CART347_individual"));
    EXPECT_FALSE(DSalir347(run)) << "an individual file has no counters";
    // Compared a second time to show that the exit step, besides answering false, left the file
    // untouched.
    EXPECT_EQ(principal(), esperado("OP_individual"));
}

// Two generations, the company without a summary passed over, and the exit step's counters: three
// declarants and three related persons (the property is not counted, the row before the key "A" is not
// written).
TEST_F(Disco347, TwoGenerationsOfACollectiveDisketteAndItsCounters) {
    // Two and not three: 00003 lies in the range but has no summary.
    EXPECT_EQ(genera("00001", "00003", true), 2);
    EXPECT_EQ(genera("00005", "00005", true), 1);
    // The counters cover both generations, so the main file can be compared with its sample once
    // this step has rewritten them.
    EXPECT_TRUE(DSalir347(run));
    EXPECT_EQ(principal(), esperado("OP_colectivo"));
    EXPECT_EQ(caratula(), esperado("CART347_colectivo"));
}

// An individual file written over the collective one ends it: leaving then touches no declarant record.
TEST_F(Disco347, TheExitRewritesOnlyAPresenterRecord) {
    genera("00001", "00003", true);
    // The same `run` passes from the collective call to this one. If its presenter outlived the
    // change, the exit step would write counters into a file that begins with a declarant record.
    genera("00007", "00007", false);
    EXPECT_FALSE(DSalir347(run));
    EXPECT_EQ(principal(), esperado("OP_individual"));
    EXPECT_EQ(caratula(), esperado("CART347_individual"));
}

// What refuses a generation: nothing written, both files and the run as they were.
TEST_F(Disco347, ARefusedGenerationLeavesTheDisketteAsItWas) {
    {
        // The block ends before the first generation so that both files are flushed and closed,
        // and their old contents are really on disk.
        QFile f(rutas.principal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
        QFile g(rutas.caratula);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("carta\r\n");
    }
    // Changes one field of the row with the given key. The ASSERT leaves just this lambda, not the
    // test, but it does keep Edit from running without a matching row.
    const auto cambia = [](dao::Recordset& tabla, const std::vector<rt::Variant>& clave, int campo,
                           const QString& valor) {
        tabla.Seek("=", clave);
        ASSERT_FALSE(tabla.NoMatch());
        // The value can be set once Edit has opened the row, and it is lost unless Update saves
        // it.
        tabla.Edit();
        tabla.setValue(campo, valor);
        tabla.Update();
    };
    // Sixteen digits for a field of fifteen, refused with 6; the negative amount below is refused
    // with 5.
    cambia(*relacionados, {"00001", "A", "22222222J", "Uno"}, R::campo10, "1234567890123456");
    cambia(*inmuebles, {"00002", "1", "44444444A"}, I::campo4, "-1");
    // The first four cases fail on their year or range and do not touch the two rows spoiled
    // above; the last two reach one each. The positions in the messages follow from the widths: 82
    // positions precede a related person's amount, which fills 83 to 97, and 99 precede a
    // property's, which fills 100 to 114.
    const struct {
        const char* caso;
        QString desde, hasta, anio;
        bool colectiva;
        int error;
        const char* texto;
    } casos[] = {
        {"no year", "00007", "00007", "", false, 5, "cuatro cifras"},
        {"a year of two digits", "00007", "00007", "01", false, 5, "cuatro cifras"},
        {"no summary in the range", "00003", "00003", "2001", true, 5, "hoja resumen del modelo 347"},
        {"an individual range of several", "00005", "00007", "2001", false, 5, "una sola empresa"},
        {"an amount wider than its field", "00001", "00001", "2001", true, 6,
         "Persona relacionada 22222222J (Uno), el importe de las operaciones (posiciones 83 a 97)"},
        {"a negative amount", "00002", "00002", "2001", true, 5,
         "Inmueble de 44444444A (Local), el importe (posiciones 100 a 114)"},
    };
    for (const auto& c : casos) {
        try {
            // Called directly instead of through genera, with the same arguments, inside a try
            // that keeps the error's text as well as its number.
            Generadisco347({*empresas, *resumenes, *relacionados, *inmuebles},
                           {filer, QStringLiteral("08101"), QDate(2001, 3, 15)}, rutas,
                           {c.desde, c.hasta, c.anio, c.colectiva}, run);
            ADD_FAILURE() << c.caso;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.error) << c.caso;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.texto)))
                << c.caso << ": " << error.description().toStdString();
        }
        // Checked after each case, so that a stray write is reported under the case that made it.
        EXPECT_EQ(principal(), "anterior\r\n") << c.caso;
        EXPECT_EQ(caratula(), "carta\r\n") << c.caso;
        // Three of the cases are collective; a run marked before its generation was accepted would
        // show here.
        EXPECT_FALSE(run.presentador) << c.caso;
    }
}

// Each step of the second generation failed in turn leaves both files as the first generation left them;
// the generation then goes through, and the exit step gives the whole diskette.
TEST_F(Disco347, AFailureInTheSecondGenerationLeavesTheFirst) {
    // Static so that the watcher below can use them without capturing anything. `pasos` counts the
    // file steps taken and `falla` is the number of the one to fail.
    static int pasos = 0;
    static int falla = 0;
    // Takes the watcher away however the test ends, even through an exception, so that it does not
    // stay on for the tests that follow.
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    // Answering false makes the step fail. The count is at least 1 when compared, so with `falla`
    // at 0 nothing fails and the first generation goes through.
    files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
    genera("00001", "00003", true);
    const QByteArray primero = principal();
    const QByteArray primera = caratula();
    int fallos = 0;
    // Fails step 1, then step 2 and so on, starting the same generation afresh each time. Once
    // `paso` is beyond the number of steps taken nothing fails, raisedError gives 0 and the loop
    // ends with 00005 written. With six steps, the seventh turn is the one that succeeds.
    for (int paso = 1;; ++paso) {
        pasos = 0;
        falla = paso;
        // The failed turns use the same `run`, so each must also leave its counts as they were;
        // otherwise 00005 would be counted several times and the final comparison would fail.
        if (testkit::raisedError([&] { genera("00005", "00005", true); }) == 0) break;
        ++fallos;
        EXPECT_EQ(principal(), primero) << "step " << paso;
        EXPECT_EQ(caratula(), primera) << "step " << paso;
    }
    // Guards the loop itself: if the watcher were not called, the first turn would succeed and the
    // comparisons inside would not have run at all.
    EXPECT_GE(fallos, 6) << "the flush, the change of name and the folder's flush of each file";
    // The last turn stopped one step short of `falla`, so without this reset the next file step,
    // taken on leaving, would be the one to fail.
    falla = 0;
    EXPECT_TRUE(DSalir347(run));
    // The same samples as in the test without failures: the interrupted attempts must leave no
    // trace in either file.
    EXPECT_EQ(principal(), esperado("OP_colectivo"));
    EXPECT_EQ(caratula(), esperado("CART347_colectivo"));
}

} // namespace
} // namespace modelo347
