/*
 * Checks the pass that turns the DOS worker files into workers, situations, concepts, extra pays
 * and incidents of company 00007, year 02. The fixture writes a small set of DOS files and puts
 * the target tables, a test runs the pass with chosen groups, and the tables and the window's
 * messages are read back as text. Several tests share the same expected rows, so a change to the
 * fixture's records moves them too. The pass writes the company file, then the catalogue, then the
 * company-year file, and the failure tests rely on that order. A pass with the employees but not
 * the company ticked asks before it writes over workers on file, so tests that repeat it set the
 * answer first.
 */
#include "entorno_dos.h"

#include "migration/dos/traspasa_trabajadores.h"
#include "store/schema/database_files.h"
#include "testkit/failing_disk.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

#include "platform/dao/transaction.h"
#include "platform/forms/message_box.h"

#include <sqlite3.h>

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// Employee record positions: code 1, social-security number 4-15, name 16, hire date 245, leave date 286,
// birth date 303, agreement 729.
QByteArray trabajador(const QString& codigo, const QString& ss, const QString& nombre, const QString& alta,
                      const QString& nacimiento = "      ") {
    // The leave date at 286 is not given, so a record made here can be refused for its hire date
    // alone.
    return registroDos(
        1002, {{1, codigo}, {4, ss}, {16, nombre}, {245, alta}, {303, nacimiento}, {729, "0000003"}});
}
// Concept record: month 1, worker 3, number 6, text 9, kind 17, credit 20, marks 21-31, amount 32.
QByteArray concepto(const QString& mes, const QString& trabajadorDos, const QString& numero,
                    const QString& texto, const QString& tipo, const QString& importe) {
    // The marks mix cases on purpose: "S" in the first and fifth places comes out as "X", while
    // "N", "s" and a blank come out empty.
    return registroDos(98, {{1, mes},
                            {3, trabajadorDos},
                            {6, numero},
                            {9, texto},
                            {17, tipo},
                            {20, "A"},
                            {21, "SNs S      "},
                            {32, importe}});
}
// Incident record: worker 1, kind 4, start 6 (ddmmyyyy), end 14, concept 22, amount 25, units 32.
QByteArray incidencia(const QString& trabajadorDos, const QString& clase, const QString& inicio,
                      const QString& fin = "", const QString& numero = "", const QString& importe = "",
                      const QString& unidades = "") {
    return registroDos(226, {{1, trabajadorDos},
                             {4, clase},
                             {6, inicio},
                             {14, fin},
                             {22, numero},
                             {25, importe},
                             {32, unidades}});
}

// Runs the pass over one set of DOS records chosen so that each rule meets a case: a repeated
// person, a refused date, a repeated key, a code the catalogue lacks. A test that needs other
// workers writes Trab001.Asc again before it calls pasa.
class PasoTrabajadoresTest : public EntornoDos {
protected:
    // The target tables must be there before the pass runs; they start without rows, save the
    // catalogue.
    PasoTrabajadoresTest() {
        for (const ranuras::Ranura r :
             {ranuras::Temp, ranuras::Temp3, ranuras::TrabajadoresFijo, ranuras::TrabajadoresVar,
              ranuras::TincidenciasIT, ranuras::TincidenciasESP, ranuras::ConTrabajadorConceptos,
              ranuras::ConTrabajadorPagas, ranuras::TIncidenciasVar})
            entorno.putTable(r);
        // The catalogue knows 001 and not 777, so the concept of record 030 has to be added to it.
        entorno.putTable(ranuras::ConceptosNOM, {{"001", "SALARIO BASE", "SAL.BASE"}});
        // The concepts and extra pays are written for program 04; with "05" the same pass leaves
        // both tables empty.
        s.CodigoPrograma = "04";
        // One person twice (1990 and 1995; the second birth date no date), two records without a
        // social-security number and of one name, a third of another name, one record whose hire date is
        // none.
        escribeDos("Trab001.Asc",
                   {trabajador("010", "281111111111", "GARCIA LOPEZ JUAN", "010390", "250260"),
                    trabajador("020", "281111111111", "GARCIA LOPEZ JUAN", "010595", "310260"),
                    trabajador("030", "", "RUIZ ANA", "010198"), trabajador("031", "", "RUIZ ANA", "010199"),
                    trabajador("040", "", "SOLA PIO", "010100"),
                    trabajador("050", "289999999999", "VIDAL EVA", "000000")});
        // Record 020 has two lines of one key, month 01 and concept 001: the "SC" line of 99999
        // must replace the "F" line of 99000.
        escribeDos("Con001.asc", {concepto("01", "010", "001", "SAL.BASE", "   ", "  95000"),
                                  concepto("01", "020", "001", "SAL.BASE", "F  ", "  99000"),
                                  concepto("01", "020", "001", "SAL.BASE", "SC ", "  99999"),
                                  concepto("02", "030", "777", "NUEVO", "TM ", "   1000")});
        // Worker 099 is not in Trab001.Asc, so its extra pay must give no row.
        escribeDos("Pag001.asc", {registroDos(1041, {{1, "01"}, {3, "010"}, {6, "01PAGA VERANO"}}),
                                  registroDos(1041, {{1, "01"}, {3, "099"}, {6, "01PAGA OTRA"}})});
        // The year of the pass decides between the two variable incidents of record 010:
        // 15/03/2002 is taken and 15/03/2001 passed over. Kinds 09 and 00 lie outside the known
        // ones, and 32/01/1999 is no date, which is told in a message.
        escribeDos("Inc001.asc",
                   {incidencia("010", "01", "15032002", "", "001", "0001000", "0001234"),
                    incidencia("010", "01", "15032001", "", "001", "0002000", "0000001"),
                    incidencia("010", "02", "01021993", "15021993"), incidencia("010", " 3", "01061993"),
                    incidencia("020", "04", "01011996"), incidencia("020", "05", "01021996"),
                    incidencia("020", "06", "01031996"), incidencia("030", "07", "01081998", "31081998"),
                    incidencia("030", "08", "01091998"), incidencia("030", "09", "01101998"),
                    incidencia("030", "00", "01111998"), incidencia("040", "02", "32011999")});
    }

    // Takes DOS company 001 into company 00007 for year 02, hence the files NOM00007.MDB and
    // N0000702.MDB that the tests open. In the array of groups, index 3 stands for the employees
    // and index 4 for their concepts.
    void pasa(std::array<bool, NumeroGrupos> grupos) {
        TraspasaTrabajadores(s, carpeta, {"001", "00007", "02", grupos}, ventana);
    }
    // Reads the first fields of a table as text, with dates as dd/mm/yyyy, so that expected rows
    // can be written as plain strings.
    std::vector<Fila> filas(ranuras::Ranura ranura, int campos) {
        return testkit::rowsOf(*s.tabla(ranura), campos, "dd/mm/yyyy");
    }
    // Each situation: worker, number, start and the agreement.
    std::vector<Fila> situaciones() {
        // Eleven fields are read because the agreement is the last one wanted, at index 10.
        std::vector<Fila> r;
        for (const Fila& f : filas(ranuras::TrabajadoresVar, 11)) r.push_back({f[0], f[1], f[3], f[10]});
        return r;
    }
    // Each worker: code, first surname, given name and birth date; the last is at index 19, so
    // twenty fields are read.
    std::vector<Fila> fijos() {
        std::vector<Fila> r;
        for (const Fila& f : filas(ranuras::TrabajadoresFijo, 20)) r.push_back({f[0], f[1], f[3], f[19]});
        return r;
    }

    // Stands in for the program's window: it keeps the messages, the progress texts and the clock
    // changes, and gives the answers a test puts in it.
    Ventana ventana;
    static constexpr std::array<bool, NumeroGrupos> Todo{true, true, true, true, true, true, true};
    static constexpr std::array<bool, NumeroGrupos> SinEmpresa{false, false, false, true, true, false, true};
};

// The wording for a single refused record; two or more share one sentence in the plural.
const QString Rechazado =
    QString::fromUtf8("El Trabajador 050 no se puede traspasar porque su fecha alta/baja no es válida");
// The worker is named by its new code, 00040, and the impossible date is shown as it was read,
// with slashes put in.
const QString IncidenciaOmitida = QString::fromUtf8(
    "No se han traspasado estas incidencias, cuyas fechas no son válidas: trabajador 00040, 32/01/1999");
// The workers are named once each, in the order of the DOS rows and not of their codes: those with
// a blank social-security number come first, by name, then 00010. Records 030 and 031 are both
// 00030, and the refused 050 is left out.
const QString Sobreescribir = QString::fromUtf8("Atencion: Existen trabajadores dados de alta para esta "
                                                "empresa ¿desea sobreescribirlos?\nSe sustituirán los "
                                                "datos y las situaciones de los trabajadores que trae el "
                                                "fichero: 00030, 00040, 00010. Los demás trabajadores "
                                                "de la empresa no cambian.");

// Five accepted records give five situations of three workers. A worker takes the code of its
// first record, so 020 becomes situation 002 of 00010 and 031 situation 002 of 00030.
const std::vector<Fila> SituacionesDelTraspaso = {{"00010", "001", "01/03/1990", "0000003"},
                                                  {"00010", "002", "01/05/1995", "0000003"},
                                                  {"00030", "001", "01/01/1998", "0000003"},
                                                  {"00030", "002", "01/01/1999", "0000003"},
                                                  {"00040", "001", "01/01/2000", "0000003"}};

// Goes through the whole result of one pass, table by table; the other tests compare with parts of
// it.
TEST_F(PasoTrabajadoresTest, EachPersonBecomesOneWorkerWithASituationForEachOfItsRecords) {
    pasa({false, false, false, true, true, false, true});
    // The order counts: the refused worker is told before the omitted incident.
    EXPECT_EQ(ventana.mensajes, QStringList({Rechazado, IncidenciaOmitida}));
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso);
    // The fixed data of the person's last record, the birth date of the first as the last has none.
    const std::vector<Fila> trabajadores = {{"00010", "GARCIA", "JUAN", "25/02/1960"},
                                            {"00030", "RUIZ", "ANA", ""},
                                            {"00040", "SOLA", "PIO", ""}};
    EXPECT_EQ(fijos(), trabajadores);

    // Each record's concepts on its own situation; a later line of a key over the earlier; kinds and marks
    // translated; the concept the catalogue lacks added.
    const Fila marcas = {"X", "", "", "", "X", "", "", "", "", "", "", ""};
    // A blank kind becomes "VAR", "SC" becomes empty and "TM" stays. Record 020's row lands on
    // situation 002, beside record 010's on 001, so the two amounts do not meet under one key.
    const std::vector<Fila> conceptos = {
        Fila{"01", "00010", "001", "001", "SAL.BASE", "VAR", "A"} + marcas + Fila{"  95000"},
        Fila{"01", "00010", "002", "001", "SAL.BASE", "", "A"} + marcas + Fila{"  99999"},
        Fila{"02", "00030", "001", "777", "NUEVO   ", "TM", "A"} + marcas + Fila{"   1000"}};
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 20), conceptos);
    // The added concept takes its name and its short text from the DOS line, padded to eight
    // characters: "NUEVO" and three blanks in both.
    const std::vector<Fila> catalogo = {{"001", "SALARIO BASE", "SAL.BASE"}, {"777", "NUEVO   ", "NUEVO   "}};
    EXPECT_EQ(filas(ranuras::ConceptosNOM, 3), catalogo);
    const std::vector<Fila> pagas = {{"01", "00010", "001", "01", QString("PAGA VERANO").leftJustified(20)}};
    EXPECT_EQ(filas(ranuras::ConTrabajadorPagas, 5), pagas);
    EXPECT_TRUE(ventana.progresos.contains("Traspasando convenios del trabajador  00010"));

    // Incidents by kind, " 3" an accident; kinds out of range and another year's variable one passed over.
    const std::vector<Fila> it = {{"00010", "GARCIA LOPEZ, JUAN", "1", "01/02/1993", "15/02/1993"},
                                  {"00010", "GARCIA LOPEZ, JUAN", "3", "01/06/1993", ""},
                                  {"00010", "GARCIA LOPEZ, JUAN", "2", "01/01/1996", ""},
                                  {"00010", "GARCIA LOPEZ, JUAN", "4", "01/02/1996", ""},
                                  {"00010", "GARCIA LOPEZ, JUAN", "5", "01/03/1996", ""}};
    // The DOS kinds are not copied but translated: 02 gives 1, 03 gives 3, 04 gives 2, 05 gives 4
    // and 06 gives 5.
    EXPECT_EQ(filas(ranuras::TincidenciasIT, 5), it);
    // Kinds 07 and 08 go to this table as 1 and 2. A name with one surname keeps the blank of the
    // second before the comma, "RUIZ , ANA".
    const std::vector<Fila> esp = {{"00030", "RUIZ , ANA", "1", "01/08/1998", "31/08/1998"},
                                   {"00030", "RUIZ , ANA", "2", "01/09/1998", ""}};
    EXPECT_EQ(filas(ranuras::TincidenciasESP, 5), esp);
    // The month 03 comes from the start date, the text is the first eight characters of the
    // catalogue's name, and the units 0001234 keep their last five digits, 01234.
    const std::vector<Fila> variables = {
        {"03", "00010", "GARCIA LOPEZ, JUAN", "001", "001", "SALARIO ", "0001000", "01234"}};
    EXPECT_EQ(filas(ranuras::TIncidenciasVar, 8), variables);
    // The wait clock goes on once and off once, however many groups run.
    EXPECT_EQ(ventana.relojes, QList<bool>({true, false}));
}

TEST_F(PasoTrabajadoresTest, RecordsRefusedForTheirDatesAreToldInOneMessage) {
    // Takes the place of the fixture's file: 001 has a hire date of zeros and 003 one of 32
    // January, so 002 alone gets through.
    escribeDos("Trab001.Asc",
               {trabajador("001", "", "RUIZ ANA", "000000"), trabajador("002", "", "SOLA PIO", "010100"),
                trabajador("003", "", "VIDAL EVA", "320100")});
    // With the employees alone ticked, the incidents are not read and their message does not mix
    // with the one checked here.
    pasa({false, false, false, true, false, false, false});
    EXPECT_EQ(ventana.mensajes,
              QStringList({QString::fromUtf8("Los trabajadores 001, 003 no se pueden traspasar "
                                             "porque su fecha alta/baja no es válida")}));
    EXPECT_EQ(situaciones(), (std::vector<Fila>{{"00002", "001", "01/01/2000", "0000003"}}));
}

// Compares rows after a No and after a Yes; a row changed by hand between the passes shows which
// of them wrote.
TEST_F(PasoTrabajadoresTest, WorkersOnFileAreWrittenOverOnlyAfterYes) {
    pasa(SinEmpresa);
    dao::inTransaction([&] {
        // campo10 is the agreement, the last value that situaciones() gives, so a rewrite of the
        // row would bring 0000003 back.
        dao::DBEngine::OpenDatabase(entorno.folder.dataFolder() + "NOM00007.MDB")
            ->Execute("update TrabajadoresVar set campo10 = 'CAMBIO' where campo0 = '00040'");
    });
    std::vector<Fila> cambiadas = SituacionesDelTraspaso;
    // The last situation in the list is the one of 00040, the row just changed.
    cambiadas.back()[3] = "CAMBIO";
    ventana.mensajes.clear();
    ventana.respuestas = {forms::vbNo};
    pasa(SinEmpresa);
    EXPECT_EQ(ventana.mensajes, QStringList({Rechazado, Sobreescribir}));
    EXPECT_EQ(situaciones(), cambiadas) << "No leaves them";

    // Yes: the situations go first, so a second pass gives the rows of the first.
    ventana.respuestas = {forms::vbYes};
    // Taken before the second pass, so that rows added instead of replaced would show as a
    // difference.
    const auto conceptos = filas(ranuras::ConTrabajadorConceptos, 20);
    pasa(SinEmpresa);
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso);
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 20), conceptos);
    // Five again and not ten: the incidents of the first pass were replaced too.
    EXPECT_EQ(filas(ranuras::TincidenciasIT, 5).size(), 5u);

    // With the company ticked there is no question.
    ventana.mensajes.clear();
    // The workers are still on file here, so it is the company's tick that keeps the question
    // away.
    pasa(Todo);
    EXPECT_FALSE(ventana.mensajes.contains(Sobreescribir));
}

// Without the employees ticked, each record's rows go where the pass that took the employees put them: to
// the situation made of that record, so a rerun of the other groups writes each row over, none twice.
TEST_F(PasoTrabajadoresTest, WithoutTheEmployeesARecordGoesToTheSituationMadeOfIt) {
    pasa(SinEmpresa);
    const auto conceptos = filas(ranuras::ConTrabajadorConceptos, 20);
    const auto variables = filas(ranuras::TIncidenciasVar, 8);
    ASSERT_EQ(variables.size(), 1u);
    // The incident is of March 2002, later than the start of situation 002 in 1995, and yet goes
    // to 001: the DOS record decides the situation, not the date.
    EXPECT_EQ(variables[0].mid(0, 4), (Fila{"03", "00010", "GARCIA LOPEZ, JUAN", "001"}))
        << "DOS record 010, the first of its worker";
    // Takes away the fixed row of 00040 and leaves its situation, which is enough for the worker
    // to count as not in the company. Record 040 gave no concept and no valid incident, so the
    // tables compared below do not change.
    dao::inTransaction([&] {
        dao::DBEngine::OpenDatabase(entorno.folder.dataFolder() + "NOM00007.MDB")
            ->Execute("delete from TrabajadoresFijo where campo0 = '00040'");
    });
    ventana.mensajes.clear();
    pasa({false, false, false, false, true, false, true});
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso) << "no situation is written";
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 20), conceptos);
    EXPECT_EQ(filas(ranuras::TIncidenciasVar, 8), variables);
    EXPECT_EQ(
        ventana.mensajes,
        QStringList({Rechazado, QString::fromUtf8("No se han traspasado los datos de los trabajadores D.O.S. "
                                                  "040: no están en la empresa. Traspase antes los "
                                                  "trabajadores.")}));
}

TEST_F(PasoTrabajadoresTest, TheOtherGroupsNeedTheEmployeesAndTheirConceptsTheProgram04) {
    // A company-year file there and no situation: the concepts are refused.
    pasa({false, false, false, false, true, false, false});
    EXPECT_EQ(ventana.mensajes,
              QStringList({Rechazado, "Debe traspasar los trabajadores antes que los convenios"}));
    EXPECT_TRUE(filas(ranuras::ConTrabajadorConceptos, 1).empty());

    // With another program the employees and incidents are still written; just the concepts and
    // extra pays are left out, without stopping the pass.
    s.CodigoPrograma = "05";
    ventana.mensajes.clear();
    pasa(Todo);
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso);
    EXPECT_TRUE(filas(ranuras::ConTrabajadorConceptos, 1).empty());
    EXPECT_TRUE(filas(ranuras::ConTrabajadorPagas, 1).empty());
    EXPECT_EQ(filas(ranuras::TincidenciasIT, 1).size(), 5u);
}

TEST_F(PasoTrabajadoresTest, AFailureNamesTheRecordAndLeavesTheFileItMetAsItWas) {
    const QString nom = entorno.folder.dataFolder() + "NOM00007.MDB";
    {
        // Refuses the insert of one worker's situations. The block ends the fault before the
        // tables are read.
        testkit::FailingTable falla(nom, "TrabajadoresVar", "INSERT", "NEW.campo0 = '00010'");
        QString error;
        try {
            pasa(SinEmpresa);
        } catch (const rt::Error& e) {
            error = e.description();
        }
        // The error keeps its own text and gains the DOS code, 010, not the new code 00010, so the
        // user can find the record in the DOS file.
        EXPECT_TRUE(error.endsWith("(trabajador D.O.S. 010)")) << error.toStdString();
    }
    // The other workers are gone as well: the company file is written in one transaction, not
    // worker by worker.
    EXPECT_TRUE(situaciones().empty());
    EXPECT_TRUE(fijos().empty());
    // The clock must be off even when the pass leaves by an exception.
    EXPECT_EQ(ventana.relojes.back(), false);

    // Failing in the company-year file: the company's file is written, the year's as it was; running the
    // pass again gives every row.
    {
        // In this table campo1 is the worker. The rows of 00010 meet no fault, yet none of them
        // may stay.
        testkit::FailingTable falla(entorno.folder.dataFolder() + "N0000702.MDB", "ConTrabajadorConceptos",
                                    "INSERT", "NEW.campo1 = '00030'");
        EXPECT_THROW(pasa(SinEmpresa), rt::Error);
    }
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso);
    EXPECT_TRUE(filas(ranuras::ConTrabajadorConceptos, 1).empty());
    // The failed pass did write the company file, so the next one finds workers there and asks;
    // without a Yes it would stop.
    ventana.respuestas = {forms::vbYes};
    ventana.mensajes.clear();
    pasa(SinEmpresa);
    EXPECT_EQ(situaciones(), SituacionesDelTraspaso);
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 1).size(), 3u);
}

// The disk under the fixture's files, there before they are opened.
struct ConDisco {
    // A base of its own, because C++ builds bases in the order they are listed: the disk is in
    // place before the fixture opens its first file and goes after the fixture has closed.
    testkit::FailingDisk disco;
};
// The order of the two bases matters; swapped, the files would be opened before the failing disk
// existed.
class PasoSobreDisco : public ConDisco, public PasoTrabajadoresTest {
protected:
    // The rows of the company file, the catalogue and the company-year file the pass writes.
    std::array<std::vector<Fila>, 3> estado() {
        // The three elements follow the order in which the pass writes its files; the test below
        // compares neighbours and depends on it.
        std::vector<Fila> empresa = fijos();
        for (const Fila& f : situaciones()) empresa.push_back(f);
        for (const ranuras::Ranura r : {ranuras::TincidenciasIT, ranuras::TincidenciasESP})
            for (const Fila& f : filas(r, 5)) empresa.push_back(f);
        std::vector<Fila> anual = filas(ranuras::ConTrabajadorConceptos, 20);
        for (const ranuras::Ranura r : {ranuras::ConTrabajadorPagas, ranuras::TIncidenciasVar})
            for (const Fila& f : filas(r, 8)) anual.push_back(f);
        return {empresa, filas(ranuras::ConceptosNOM, 3), anual};
    }
    // Back to the rows before the pass.
    void limpia() {
        // Keeps concept 001, which the fixture put in the catalogue, and empties the rest, so each
        // round starts from the same rows and meets no worker that would raise the question.
        const QString datos = entorno.folder.dataFolder();
        const auto borra = [&](const QString& fichero, const QStringList& sentencias) {
            dao::inTransaction([&] {
                const auto base = dao::DBEngine::OpenDatabase(datos + fichero);
                for (const QString& sentencia : sentencias) base->Execute(sentencia);
            });
        };
        borra("NOM00007.MDB", {"delete * from TrabajadoresFijo", "delete * from TrabajadoresVar",
                               "delete * from TincidenciasIT", "delete * from TincidenciasESP"});
        borra(schema::kGeneralFile, {"delete * from ConceptosNOM where campo0 <> '001'"});
        borra("N0000702.MDB", {"delete * from ConTrabajadorConceptos", "delete * from ConTrabajadorPagas",
                               "delete * from TIncidenciasVar"});
    }
};

// Whichever write of the disk fails, the pass says so, and each file holds its rows before the pass or
// after it, the later files new only when the earlier ones are.
TEST_F(PasoSobreDisco, AFailingWriteLeavesEachFileOldOrNewInItsOrder) {
    // Takes the rows before and after a good pass as the two allowed states, then repeats the pass
    // with the first write failing, the second, and so on.
    const auto antes = estado();
    pasa(SinEmpresa);
    const auto despues = estado();
    // If the pass wrote nothing, old and new would be equal and the checks in the loop would prove
    // nothing.
    ASSERT_NE(antes, despues);
    limpia();
    ASSERT_EQ(estado(), antes);
    // No upper limit is needed: once nth is greater than the number of writes in a pass, the fault
    // does not occur and the loop ends.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        disco.failWrite(nth, SQLITE_IOERR_WRITE);
        bool fallo = false;
        try {
            pasa(SinEmpresa);
        } catch (const rt::Error&) {
            fallo = true;
        }
        const bool fallado = disco.failed();
        // Disarms the disk before the tables are read and cleaned, so that the fault can strike
        // the pass alone.
        disco.failWrite(0, SQLITE_OK);
        // Works both ways: a failed write that the pass keeps quiet about is an error here, and so
        // is an exception with no failed write.
        EXPECT_EQ(fallo, fallado);
        const auto ahora = estado();
        for (int f = 0; f < 3; ++f) {
            EXPECT_TRUE(ahora[f] == antes[f] || ahora[f] == despues[f]) << "file " << f;
            // Allows old-old-old, new-old-old, new-new-old and new-new-new. A new company-year
            // file beside an old catalogue, for example, fails at f = 2.
            if (f > 0 && ahora[f] == despues[f]) {
                EXPECT_EQ(ahora[f - 1], despues[f - 1]) << "file " << f;
            }
        }
        limpia();
        // Reached without a fault, so this round was a whole pass and its three files have been
        // compared as well.
        if (!fallado) break;
    }
}

} // namespace
} // namespace traspaso::prueba
