// The employee import of the program folder's Tra<c>.Dat into the active company 00007, screen-free.
#include "entorno_dos.h"

#include "migration/dos/traspasa_trabajadores.h"
#include "store/schema/database_files.h"
#include "testkit/printers.h"

#include "platform/forms/message_box.h"

#include <QFileInfo>
#include <deque>

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// The import's view of its window: the messages, the answers to its questions, the bar's steps.
class Ventana : public VentanaPaso {
public:
    int mensaje(const QString& texto, int estilo) override {
        mensajes << texto;
        if (estilo != forms::vbYesNo) return forms::vbOK;
        EXPECT_FALSE(respuestas.empty()) << "unanswered: " << texto.toStdString();
        if (respuestas.empty()) return forms::vbNo;
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void reloj(bool encendido) override { relojes << encendido; }
    void progreso(const QString&) override {}

    QStringList mensajes;
    std::deque<int> respuestas;
    QList<bool> relojes;
    QStringList avances;
};

// A record of Tra<c>.Dat (1007 bytes), at the places of its record table: DOS code 6-8, social-security
// province 9-10, number 11-18 and control 19-20, name 21-55, identity number 177-185, hire date 250-255,
// leave date 291-296, the four one- and two-character fields 303-307, birth date 308-313, agreement 734-740.
QByteArray trabajador(const QString& codigo, const QString& ss, const QString& nombre, const QString& alta,
                      const QString& nacimiento, const QString& baja = "      ") {
    return registroDos(1007, {{6, codigo},
                              {9, ss},
                              {21, nombre},
                              {177, "15000000P"},
                              {250, alta},
                              {291, baja},
                              {303, "AB"},
                              {305, "C"},
                              {306, "DE"},
                              {308, nacimiento},
                              {734, "0000003"}});
}
// A record of Con<c>.Dat (101 bytes): month 4-5, DOS worker 6-8, concept 9-11, text 12-19, kind 20-22,
// credit 23, marks 24-34, amount 35-41.
QByteArray concepto(const QString& mes, const QString& trabajadorDos, const QString& numero,
                    const QString& texto, const QString& tipo, const QString& importe) {
    return registroDos(101, {{1, "XXX"},
                             {4, mes},
                             {6, trabajadorDos},
                             {9, numero},
                             {12, texto},
                             {20, tipo},
                             {23, "A"},
                             {24, "SNs S      "},
                             {35, importe}});
}

class ImportacionTest : public EntornoDos {
protected:
    ImportacionTest() {
        for (const ranuras::Ranura r : {ranuras::Temp, ranuras::Temp3, ranuras::TrabajadoresFijo,
                                        ranuras::TrabajadoresVar, ranuras::ConTrabajadorConceptos})
            entorno.putTable(r);
        entorno.putTable(ranuras::ConceptosNOM, {{"001", "SALARIO BASE", "SAL.BASE"}});
        // One person twice, 1990 and 1995, the second record later in the file; another person.
        programa("Tra00007.Dat",
                 {trabajador("015", "281111111111", "GARCIA LOPEZ JUAN JOSE", "010595", "      "),
                  trabajador("012", "281111111111", "GARCIA LOPEZ JUAN", "010390", "250260"),
                  trabajador("020", "289999999999", "PEREZ GIL MARIA DE LOS ANGELES", "150301", "020375",
                             "311201")});
        programa("Con00007.Dat", {concepto("01", "012", "001", "SAL.BASE", "F  ", "  95000"),
                                  concepto("02", "015", "001", "SAL.BASE", "   ", "  96000"),
                                  concepto("02", "015", "001", "SAL.BASE", "   ", "  97000"),
                                  concepto("01", "020", "777", "NUEVO", "SC ", "   1000")});
    }

    void programa(const QString& nombre, const QList<QByteArray>& registros) {
        entorno.folder.writeFile(nombre, registros.join());
    }
    void importa() {
        TraspaTrabajadores(s, CarpetaDos::local(s.RutaPrograma), ventana, [&](long hechos, long total) {
            ventana.avances << QString("%1/%2").arg(hechos).arg(total);
        });
    }
    std::vector<Fila> filas(ranuras::Ranura ranura, int campos) {
        return testkit::rowsOf(*s.tabla(ranura), campos, "dd/mm/yyyy");
    }
    // Each worker: code, surnames, name, identification type and number, birth date.
    std::vector<Fila> fijos() {
        std::vector<Fila> r;
        for (const Fila& f : filas(ranuras::TrabajadoresFijo, 20))
            r.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[19]});
        return r;
    }
    // Each situation: worker, number, start, leave, agreement.
    std::vector<Fila> situaciones() {
        std::vector<Fila> r;
        for (const Fila& f : filas(ranuras::TrabajadoresVar, 11))
            r.push_back({f[0], f[1], f[3], f[4], f[10]});
        return r;
    }
    std::array<std::vector<Fila>, 3> todo() {
        return {fijos(), situaciones(), filas(ranuras::ConTrabajadorConceptos, 20)};
    }
    // The end message of an import of the company without a centre, `traido` the lines of what it wrote.
    QString fin(const QString& traido) {
        return QString::fromUtf8("Importación terminada. Datos escritos en ") + s.RutaDatos + ":\n" + traido +
               QString::fromUtf8(
                   "\n\nLa empresa 00007 no tiene ningún centro de trabajo en el año 02: antes de "
                   "abrir sus trabajadores o su histórico, dé de alta un centro "
                   "en Archivos › Centros.");
    }

    Ventana ventana;
};

const QString Sobreescribir = QString::fromUtf8("Atencion: Existen trabajadores dados de alta para esta "
                                                "empresa ¿desea sobreescribirlos?\nSe sustituirán los "
                                                "datos y las situaciones de los trabajadores que trae el "
                                                "fichero: 00012, 00020. Los demás trabajadores de la "
                                                "empresa no cambian.");

const std::vector<Fila> Trabajadores = {
    {"00012", "GARCIA", "LOPEZ", "JUAN JOSE", "1", "15000000P", ""},
    {"00020", "PEREZ", "GIL", "MARIA DE LOS AN", "1", "15000000P", "02/03/1975"}};
const std::vector<Fila> Situaciones = {{"00012", "001", "01/03/1990", "", "0000003"},
                                       {"00012", "002", "01/05/1995", "", "0000003"},
                                       {"00020", "001", "15/03/2001", "31/12/2001", "0000003"}};
// Kinds and marks as they stand, the twelfth mark "0"; a second line of one key over the first.
const Fila Marcas = {"S", "N", "s", " ", "S", " ", " ", " ", " ", " ", " ", "0"};
const std::vector<Fila> Conceptos = {
    Fila{"01", "00012", "001", "001", "SAL.BASE", "F  ", "A"} + Marcas + Fila{"  95000"},
    Fila{"01", "00020", "001", "777", "NUEVO   ", "SC ", "A"} + Marcas + Fila{"   1000"},
    Fila{"02", "00012", "002", "001", "SAL.BASE", "   ", "A"} + Marcas + Fila{"  97000"}};

const QString Importados =
    QString::fromUtf8("- Trabajadores: 2, con 3 situaciones.\n- Convenios de los trabajadores: 3 líneas.");

TEST_F(ImportacionTest, EachPersonBecomesOneWorkerCodedByItsFirstRecordWithASituationForEachRecord) {
    importa();
    EXPECT_EQ(ventana.mensajes, QStringList({fin(Importados)}));
    // The record cut five characters on, its two characters at 303 into two fields.
    const std::vector<Fila> staged = testkit::rowsOf(*s.tabla(ranuras::Temp), 33, "dd/mm/yy");
    const auto registro =
        std::find_if(staged.begin(), staged.end(), [](const Fila& f) { return f[0] == "015"; });
    ASSERT_NE(registro, staged.end());
    const Fila& primero = *registro;
    EXPECT_EQ(primero.mid(0, 5),
              Fila({"015", "28", "11111111", "11", QString("GARCIA LOPEZ JUAN JOSE").leftJustified(35)}));
    EXPECT_EQ(primero[15], "15000000P");
    EXPECT_EQ(primero.mid(23, 10), Fila({"01/05/95", "", QString(29, ' '), "", "", "A", "B", "C", "DE", ""}));
    // The fixed data of the person's last record in hire order, the name divided 20, 20 and 15; the
    // birth date of the first record, as the last has none.
    EXPECT_EQ(fijos(),
              std::vector<Fila>({{"00012", "GARCIA", "LOPEZ", "JUAN JOSE", "1", "15000000P", "25/02/1960"},
                                 Trabajadores[1]}));
    EXPECT_EQ(situaciones(), Situaciones);
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 20), Conceptos);
    // The catalogue of concepts is left alone.
    EXPECT_EQ(filas(ranuras::ConceptosNOM, 3), std::vector<Fila>({{"001", "SALARIO BASE", "SAL.BASE"}}));
    EXPECT_EQ(ventana.avances, QStringList({"0/3", "1/3", "2/3", "3/3"}));
    EXPECT_EQ(ventana.relojes, QList<bool>({true, false}));
}

// A second import asks first, naming the workers it brings: No leaves everything as it was, Yes gives them
// the rows of the first import and leaves a worker it does not bring as he was.
TEST_F(ImportacionTest, ASecondImportAsksAndReplacesOnlyTheWorkersItBrings) {
    importa();
    ventana.mensajes.clear();
    const auto primera = todo();
    dao::Recordset& var = *s.tabla(ranuras::TrabajadoresVar);
    var.setIndex("ICampo0_1");
    var.Seek("=", QString("00012"), QString("001"));
    var.Edit();
    var.setValue(campos::TrabajadoresVar::campo10, QString("0000009"));
    var.Update();
    // A worker entered after the first import, whom the file does not hold.
    var.AddNew();
    var.setValue(campos::TrabajadoresVar::campo0, QString("00050"));
    var.setValue(campos::TrabajadoresVar::campo1, QString("001"));
    var.Update();
    const auto cambiada = todo();

    ventana.respuestas = {forms::vbNo};
    importa();
    EXPECT_EQ(ventana.mensajes, QStringList({Sobreescribir}));
    EXPECT_EQ(todo(), cambiada);

    ventana.respuestas = {forms::vbYes};
    importa();
    EXPECT_EQ(ventana.mensajes, QStringList({Sobreescribir, Sobreescribir, fin(Importados)}));
    auto esperada = primera;
    esperada[1].push_back({"00050", "001", "", "", ""});
    EXPECT_EQ(todo(), esperada);
    EXPECT_EQ(filas(ranuras::ConTrabajadorConceptos, 20).size(), 3u) << "no concept line doubled";
}

TEST_F(ImportacionTest, ABadHireOrLeaveDateRefusesItsRecordAndABadBirthDateStaysEmpty) {
    programa("Tra00007.Dat", {trabajador("012", "281111111111", "GARCIA LOPEZ JUAN", "010390", "310260"),
                              trabajador("020", "289999999999", "PEREZ GIL ANA", "320301", "020375"),
                              trabajador("030", "283333333333", "SOLA PIO", "010301", "020375", "AB0101")});
    importa();
    EXPECT_EQ(
        ventana.mensajes,
        QStringList({QString::fromUtf8("Los trabajadores 020, 030 no se pueden traspasar porque su fecha "
                                       "alta/baja no es válida"),
                     fin(QString::fromUtf8("- Trabajadores: 1, con 1 situación.\n- Convenios de los "
                                           "trabajadores: 1 línea."))}));
    EXPECT_EQ(fijos(), std::vector<Fila>({{"00012", "GARCIA", "LOPEZ", "JUAN", "1", "15000000P", ""}}));
    EXPECT_EQ(situaciones(), std::vector<Fila>({{"00012", "001", "01/03/1990", "", "0000003"}}));
}

// Temp is emptied in the active company's database, whichever database the session's handle was left on.
TEST_F(ImportacionTest, TempIsEmptiedInTheActiveCompanysDatabase) {
    importa();
    s.MiBD = dao::DBEngine::OpenDatabase(s.RutaDatos + schema::kGeneralFile);
    ventana.respuestas = {forms::vbYes};
    importa();
    EXPECT_EQ(s.tabla(ranuras::Temp)->RecordCount(), 3);
    EXPECT_EQ(todo()[1], Situaciones);
}

// Nothing to take asks nothing, changes nothing and makes no file; a missing file or folder is named.
TEST_F(ImportacionTest, AMissingOrEmptyFileImportsNothing) {
    importa();
    ventana.mensajes.clear();
    const auto antes = todo();
    QFile::remove(entorno.folder.programFolder() + "Tra00007.Dat");
    importa();
    EXPECT_EQ(ventana.mensajes,
              QStringList({QString::fromUtf8("No existe el fichero Tra00007.Dat en la carpeta ") +
                           entorno.folder.programFolder() +
                           QString::fromUtf8(": no se ha importado ningún trabajador.")}));
    EXPECT_FALSE(QFileInfo::exists(entorno.folder.programFolder() + "Tra00007.Dat"));
    EXPECT_EQ(todo(), antes);

    ventana.mensajes.clear();
    const QString sinCarpeta = entorno.folder.programFolder() + "NO/";
    TraspaTrabajadores(s, CarpetaDos::local(sinCarpeta), ventana);
    EXPECT_EQ(ventana.mensajes, QStringList({QString::fromUtf8("No existe la carpeta ") + sinCarpeta +
                                             QString::fromUtf8(": no se ha importado ningún trabajador.")}));

    ventana.mensajes.clear();
    programa("Tra00007.Dat", {});
    importa();
    EXPECT_EQ(ventana.mensajes,
              QStringList({QString::fromUtf8("Importación terminada: no se ha escrito ningún dato.")}));
    EXPECT_EQ(todo(), antes);
}

// What the import could not take as it stood is told at its end: control characters, taken as blanks, and a
// last record cut short. The migration's concept file of the program folder is none of the import's, and a
// company year with a work centre needs none.
TEST_F(ImportacionTest, BadBytesAndACutRecordAreToldAtTheEnd) {
    QByteArray nulo = trabajador("020", "289999999999", "PEREZ GIL ANA", "150301", "020375");
    nulo[21] = '\0';
    programa("Tra00007.Dat",
             {trabajador("012", "281111111111", "GARCIA LOPEZ JUAN", "010390", "250260"), nulo, "CORTADO"});
    programa("Con00007.asc", {registroDos(98, {{1, "01"}, {3, "012"}, {6, "001"}})});
    entorno.buildCompanyTables(schema::DatabaseKind::CompanyYear, "02",
                               {{"Centros", {testkit::rowWith({{0, "001"}})}}});
    importa();
    EXPECT_EQ(
        ventana.mensajes,
        QStringList({QString::fromUtf8("Importación incompleta. Datos escritos en ") + s.RutaDatos +
                     QString::fromUtf8(":\n- Trabajadores: 2, con 2 situaciones.\n- Convenios de los "
                                       "trabajadores: 2 líneas.\n\nFaltan datos:\n- El fichero "
                                       "Tra00007.Dat está cortado: su registro 3 no está entero y no se ha "
                                       "traspasado.\n\nAvisos:\n- El fichero Tra00007.Dat tiene caracteres "
                                       "de control, traspasados como blancos, en el registro 2.")}));
    EXPECT_EQ(fijos()[1].mid(0, 4), (Fila{"00020", "P", "REZ", "GIL ANA"})) << "the NUL a blank";
    EXPECT_EQ(s.tabla(ranuras::Temp3)->RecordCount(), 0);
}

// Records of no social-security number make one worker, whatever their names; the concepts of a worker
// without a concept file are none.
TEST_F(ImportacionTest, RecordsOfABlankNumberMakeOneWorker) {
    QFile::remove(entorno.folder.programFolder() + "Con00007.Dat");
    programa("Tra00007.Dat", {trabajador("030", "", "RUIZ ANA", "010198", "      "),
                              trabajador("040", "", "SOLA PIO", "010199", "      ")});
    importa();
    EXPECT_EQ(situaciones(), std::vector<Fila>({{"00030", "001", "01/01/1998", "", "0000003"},
                                                {"00030", "002", "01/01/1999", "", "0000003"}}));
    EXPECT_EQ(fijos().size(), 1u);
    EXPECT_TRUE(filas(ranuras::ConTrabajadorConceptos, 20).empty());
}

} // namespace
} // namespace traspaso::prueba
