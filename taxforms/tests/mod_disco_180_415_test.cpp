// The diskette window opened by stand-ins of the form-180 and form-415 summary windows, which lie outside
// the system: each model's file generated and printed on 66 lines, the form-180 counts written by the
// print and the exit, and the print of a missing file.
#include "entorno_fiscarn.h"

#include "taxforms/mod_disco.h"
#include "taxforms/modelo190/tests/disco_prueba.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/records/reg_datos_generales.h"
#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/acting_user.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/files/drive_settings.h"
#include "platform/files/file_steps.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <cmath>
#include <sys/stat.h>
#include <tuple>

namespace fiscarn::prueba {
namespace {

// The group and the two users of the tests of a diskette folder that two users share.
constexpr gid_t kOficina = 40040;
// The expected messages further down spell 40041 and 40042 as literals, so a change here has to be
// made in those texts as well.
constexpr uid_t kUna = 40041, kOtra = 40042;

// Gives each test a data folder and a folder serving as drive A, both filled by the constructor. A
// test opens the window through disco(), sets its range with rango() and presses its buttons, then
// reads the result back through fichero() for the bytes on the drive and lineas() for the printed
// page.
class DiscoModelos : public EntornoFiscarn {
protected:
    DiscoModelos() {
        // The settings record is read, changed in one field and written back whole, so its other
        // fields keep the values the base fixture gave them.
        files::Record generales =
            records::leeRegistro(programa.dataFolder(), records::datos_generales::Fichero);
        records::datos_generales::UnidadDisquete.graba(generales, "A");
        records::grabaRegistro(programa.dataFolder(), records::datos_generales::Fichero, generales);
        // The folder is made before the drive letter is pointed at it, and the tests then reach
        // the files of drive A through this path under the program folder.
        QDir(programa.programFolder()).mkpath("disqueteA");
        files::setConfiguredDrive('A', programa.path("disqueteA"));
        // The presenter's record shows up in the collective form-180 printout, as the block with
        // B12345678. A file of a single company has no such block.
        records::grabaRegistro(programa.dataFolder(), records::presentador::Fichero,
                               modelo190::prueba::Filer());

        // Company 00001 has a summary row and one detail row in each model. Company 00002 has a
        // bare form-180 summary and no lessor, so a collective file gets a second declarant whose
        // figures are all zeros. Several expected sizes and counts rest on exactly these rows.
        const auto base =
            testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                 {{"C180",
                                   {testkit::rowWith({{campos::C180::campo0, "00001"},
                                                      {campos::C180::campo11, "1"},
                                                      {campos::C180::campo12, "1000"},
                                                      {campos::C180::campo13, "190"}}),
                                    testkit::rowWith({{campos::C180::campo0, "00002"}})}},
                                  {"Man180",
                                   {testkit::rowWith({{campos::Man180::campo0, "00001"},
                                                      {campos::Man180::campo1, "1"},
                                                      {campos::Man180::campo2, "12345678Z"},
                                                      {campos::Man180::campo3, "0"},
                                                      {campos::Man180::campo4, "Ruiz Gil, Pedro"},
                                                      {campos::Man180::campo11, "1000"},
                                                      {campos::Man180::campo12, "190"},
                                                      {campos::Man180::campo35, "19"}})}},
                                  {"C415",
                                   {testkit::rowWith({{campos::C415::campo0, "00001"},
                                                      {campos::C415::campo11, "100"},
                                                      {campos::C415::campo12, "200"},
                                                      {campos::C415::campo13, "1"},
                                                      {campos::C415::campo14, "100"}})}},
                                  {"Man415",
                                   {testkit::rowWith({{campos::Man415::campo0, "00001"},
                                                      {campos::Man415::campo1, "C"},
                                                      {campos::Man415::campo2, "12345678Z"},
                                                      {campos::Man415::campo3, "Ruiz Gil, Pedro"},
                                                      {campos::Man415::campo4, "08001"},
                                                      {campos::Man415::campo9, "100"}})}}});
        // The four tables are put in the session's slots as open recordsets. Tests that need more
        // rows add them through the same slots, so the rows above are always the starting point of
        // their sums.
        store::Sesion& s = modulo().sesion;
        for (const auto& [ranura, tabla] :
             {std::pair{ranuras::C180, "C180"}, std::pair{ranuras::Man180, "Man180"},
              std::pair{ranuras::C415, "C415"}, std::pair{ranuras::Man415, "Man415"}})
            s.MiT[ranura] = base->OpenRecordset(tabla, dao::dbOpenTable);
    }

    // The diskette window from the button of a stand-in of the record window `nombre`, used by `usuario`.
    void disco(const QString& nombre, const std::function<void(ModDisco&)>& usuario) {
        // The name given to this window decides the model: the same diskette window writes
        // RTPA2001 when opened from M180PA01 and OP2001 when opened from M415PA01.
        forms::Ventana suplente(nombre);
        suplente.add({forms::Tipo::CommandButton, "Disco", -1, 100, 100, 516, 516});
        // The calling window is stored in the module before the diskette window opens. The handler
        // holds the local window by reference, which is sound because the click is fired below,
        // while that window still exists.
        suplente.on("Disco", forms::Evento::Click, [&](forms::EventArgs&) {
            modulo().FormularioModelo = &suplente;
            AbreVentanaModelo(modulo(), "ModDisco");
        });
        // The interceptor has to be in place before the button is pressed, since the window opens
        // inside that press and the user's actions run there. The cast is to a reference, so a
        // window of another type throws instead of passing a null pointer on.
        forms::InterceptModal intercepta([&](forms::Ventana& v) { usuario(dynamic_cast<ModDisco&>(v)); });
        testkit::press(suplente, "Disco");
    }

    // A file that cannot be opened and an empty one both give an empty array. Tests that mean "not
    // there" therefore ask whether the file exists.
    QByteArray fichero(const QString& nombre) const {
        QFile f(programa.path("disqueteA/" + nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The last document's one page on the current printer, each text as its line, its column and itself
    // trimmed.
    QStringList lineas() const {
        // The checks in this method are EXPECT, because ASSERT can stand only in a function
        // returning void. The early return is what keeps back() from being called on an empty
        // list.
        QStringList textos;
        EXPECT_EQ(otra->documents().size(), 1);
        if (otra->documents().isEmpty()) return textos;
        const auto& paginas = otra->documents().back().pages;
        EXPECT_EQ(paginas.size(), 1);
        EXPECT_EQ(paginas[0].setup.paperHeight, 15845) << "66 lines";
        // The row is the height in millimetres divided by 4.2333, a sixth of an inch, and rounded:
        // a text at 29.63 mm is on row 7. The column is the rounded millimetre from the left. An
        // underlined text gets "_" before it. The text is filled in last, so a percent sign in it
        // is not taken for a place marker.
        for (const printer::RecordedText& t : paginas[0].texts)
            textos << QStringLiteral("%1 %2 %3%4")
                          .arg(std::lround(t.yMm() / 4.233333334))
                          .arg(std::lround(t.xMm()))
                          .arg(t.font.underline ? "_" : "")
                          .arg(t.text.trimmed());
        return textos;
    }

    // Sets what a generation needs: the kind of presentation, the first and last company in boxes
    // 1 and 3, and the year in box 5. A collective range runs from 00001 to 00002, a single one
    // begins and ends at 00001. It is called before the generate button is pressed.
    static void rango(ModDisco& v, bool colectiva) {
        v.get<forms::OptionButton>("Presentacion", colectiva ? 1 : 0).SetValue(true);
        testkit::typeInto(v, 1, "00001");
        testkit::typeInto(v, 3, colectiva ? "00002" : "00001");
        testkit::typeInto(v, 5, "2001");
    }
};

// A collective file printed after its generation: the print writes the counts, the exit writes them again.
TEST_F(DiscoModelos, TheForm180FileAndItsPrintout) {
    disco("M180PA01", [&](ModDisco& v) {
        rango(v, true);
        testkit::press(v, "Genera");
        // These fourteen characters are two counts side by side, five digits of declarants and
        // nine of lessors. Generation leaves them at zero; after the print, 2 declarants and 1
        // lessor read 00002 and 000000001.
        EXPECT_EQ(fichero("RTPA2001").mid(109, 14), "00000000000000");
        testkit::press(v, "Impresora");
        EXPECT_EQ(fichero("RTPA2001").mid(109, 14), "00002000000001");
        testkit::press(v, "Salir");
    });
    const QString ruta = QDir::toNativeSeparators(programa.path("disqueteA/RTPA2001"));
    // The message with the counts is expected once, although the counts are written by the print
    // and again by the exit.
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Se ha grabado el fichero " + ruta,
                           "Se han grabado en el fichero " + ruta +
                               " el número de declarantes (2) y el de arrendadores (1)."}));
    // Four records of 252 bytes: the presenter, declarant 00001, its one lessor, and declarant
    // 00002, which has no lessor.
    EXPECT_EQ(fichero("RTPA2001").size(), 4 * 252);
    // Nine zeros serve twice below, as the identifier of company 00002 and as its number of
    // lessors.
    const QString ancho = "000000000";
    // The presenter's row already shows 00002 and 000000001, not the zeros the file held after
    // generation. Accented letters and punctuation come out as blanks, so "Ruiz Gil, Pedro" has
    // two spaces before PEDRO, and the Ñ is printed as the character 00A5. Company 00002 still
    // gets the headings of its lessors, with no row beneath them. The same 1000 is padded to
    // fifteen digits for the declarant and to thirteen for the lessor.
    EXPECT_EQ(lineas(), (QStringList{
                            "0 30 _IMPRESION DEL CONTENIDO DEL DISCO DEL 180",
                            "1 1 _EJERCICIO.:2001",
                            "2 1 _DATOS DEL PRESENTADOR",
                            "3 1 _N.I.F.",
                            "3 20 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "3 70 _SG",
                            "3 75 _NOMBRE VIA PUBLICA",
                            "3 114 _NUM",
                            "3 122 _POSTAL",
                            "3 133 _MUNICIPIO",
                            "3 157 _TELEFONO",
                            "3 177 _RETEN.",
                            "3 189 _ARRENDA.",
                            "4 1 B12345678",
                            "4 20 ASESOR A N \u00A5EZ  S L",
                            "4 70 CL",
                            "4 75 GRAN V A",
                            "4 114 00012",
                            "4 122 08001",
                            "4 133 BARCELONA",
                            "4 157 934567890",
                            "4 177 00002",
                            "4 189 000000001",
                            "6 1 _DATOS DEL RETENEDOR - CARATULA",
                            "7 1 _N.I.F.",
                            "7 20 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "7 80 _ARRENDA.",
                            "7 100 _S BASE RET. E ING. CTA.",
                            "7 140 _RET. E ING. CTA.",
                            "8 1 000000000",
                            "8 20 ZAPATER A BERNAL",
                            "8 80 000000001",
                            "8 100 000000000001000",
                            "8 140 000000000000190",
                            "10 1 _DATOS DEL ARRENDADOR - RELACIONADOS",
                            "11 1 _CLAVE",
                            "11 10 _N.I.F.",
                            "11 30 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "11 100 _S BASE RET. E ING. CTA.",
                            "11 140 _RET. E ING. CTA.",
                            "11 170 _ENT.",
                            "11 180 _DEC.",
                            "11 190 _DEV.",
                            "12 1 1",
                            "12 10 12345678Z",
                            "12 30 RUIZ GIL  PEDRO",
                            "12 100 0000000001000",
                            "12 140 0000000000190",
                            "12 170 19",
                            "12 180 00",
                            "12 190 0000",
                            "14 1 _DATOS DEL RETENEDOR - CARATULA",
                            "15 1 _N.I.F.",
                            "15 20 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "15 80 _ARRENDA.",
                            "15 100 _S BASE RET. E ING. CTA.",
                            "15 140 _RET. E ING. CTA.",
                            "16 1 " + ancho,
                            "16 20 ALMACENES RUIZ",
                            "16 80 " + ancho,
                            "16 100 000000000000000",
                            "16 140 000000000000000",
                            "18 1 _DATOS DEL ARRENDADOR - RELACIONADOS",
                            "19 1 _CLAVE",
                            "19 10 _N.I.F.",
                            "19 30 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "19 100 _S BASE RET. E ING. CTA.",
                            "19 140 _RET. E ING. CTA.",
                            "19 170 _ENT.",
                            "19 180 _DEC.",
                            "19 190 _DEV.",
                        }));
}

// One company on its diskette: no presenter, the declarant's identifier and name underlined, and an exit
// that writes nothing.
TEST_F(DiscoModelos, TheForm415FileAndItsPrintout) {
    disco("M415PA01", [&](ModDisco& v) {
        // With a single company no presenter's block is printed, so the declarant's heading comes
        // on row 3, straight after the year and a blank row.
        rango(v, false);
        testkit::press(v, "Genera");
        testkit::press(v, "Impresora");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " +
                                              QDir::toNativeSeparators(programa.path("disqueteA/OP2001"))});
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
    const QByteArray bytes = fichero("OP2001");
    // Two records of 144 bytes, the declarant and its one payee.
    EXPECT_EQ(bytes.size(), 2 * 144);
    // The tests on replacing a form-347 file look at these same four characters to tell that the
    // form-415 file has taken its place.
    EXPECT_EQ(bytes.left(4), "4152");
    // The summary's 100 and 200 stand under CASIL. 05 and 06. The one detail row has the key C,
    // which gives the C columns a count of 1 and an amount of 100, while V and P stay at zero
    // because no row bears those keys.
    EXPECT_EQ(lineas(), (QStringList{
                            "0 30 _IMPRESION DEL CONTENIDO DEL DISCO DEL 415",
                            "1 1 _EJERCICIO.:2001",
                            "3 1 _DATOS DEL RETENEDOR - CARATULA",
                            "4 1 _N.I.F.",
                            "4 20 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "5 1 _000000000",
                            "5 20 _ZAPATER A BERNAL",
                            "6 1 _CASIL. 05",
                            "6 20 _CASIL. 06",
                            "6 40 _ENTIDAD C",
                            "6 56 _IMPORTE C",
                            "6 80 _ENTIDAD V",
                            "6 96 _IMPORTE V",
                            "6 120 _ENTIDAD P",
                            "6 136 _IMPORTE P",
                            "7 1 0000000000100",
                            "7 20 0000000000200",
                            "7 40 00001",
                            "7 56 0000000000100",
                            "7 80 00000",
                            "7 96 0000000000000",
                            "7 120 00000",
                            "7 136 0000000000000",
                            "9 1 _DATOS DEL PERCEPTOR - RELACIONADOS",
                            "10 1 _CLAVE",
                            "10 20 _N.I.F.",
                            "10 40 _APELLIDOS Y NOMBRE O RAZON SOCIAL",
                            "10 125 _POSTAL",
                            "10 140 _IMP.  OPERACION",
                            "11 1 C",
                            "11 20 12345678Z",
                            "11 40 RUIZ GIL  PEDRO",
                            "11 125 08001",
                            "11 140 0000000000100",
                        }));
}

// Rows whose cents round up: each declarant record carries the count and the sums of the records written
// after it, each rounded on its own, whatever the summary row holds (the mend: the summary's figures were
// copied, 1000 lessors' bases against lessor records of 1302).
TEST_F(DiscoModelos, EachDeclarantCarriesTheSumsOfItsRecordsAsWritten) {
    store::Sesion& s = modulo().sesion;
    // Appends one row to an open table. The values have to be set between AddNew and Update, since
    // Update is what stores the row. Fields that are not named are left as AddNew makes them.
    const auto agrega = [&](ranuras::Ranura ranura, const std::map<int, QString>& campos) {
        dao::Recordset& tabla = *s.MiT[ranura];
        tabla.AddNew();
        for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
        tabla.Update();
    };
    namespace L = campos::Man180;
    namespace D = campos::Man415;
    // With the 1000 and 190 already there, the bases become 1000 + 101 + 201 = 1302 and the
    // withholdings 190 + 20 + 39 = 249. Adding first and rounding afterwards would give 1301 and
    // 248, and rounding halves to the even number 1300 and 248, so the expected figures tell these
    // ways apart.
    for (const auto& [nif, base, retencion] :
         {std::tuple{"22222222J", "100,50", "19,50"}, std::tuple{"33333333P", "200,50", "38,50"}})
        agrega(ranuras::Man180, {{L::campo0, "00001"},
                                 {L::campo1, "1"},
                                 {L::campo2, nif},
                                 {L::campo3, ""},
                                 {L::campo4, "Arrendador"},
                                 {L::campo11, base},
                                 {L::campo12, retencion},
                                 {L::campo35, "19"}});
    // The payees' amounts are 100, 50,50 and 60,50, which are written as 100 + 51 + 61 = 212. The
    // unrounded sum is 211.
    for (const auto& [nif, importe] : {std::pair{"22222222J", "50,50"}, std::pair{"33333333P", "60,50"}})
        agrega(ranuras::Man415, {{D::campo0, "00001"},
                                 {D::campo1, "C"},
                                 {D::campo2, nif},
                                 {D::campo3, "Declarado"},
                                 {D::campo9, importe}});
    // Each case names the window, the file it writes and the run of characters to compare. For
    // form 415 that run is the two summary boxes, then a five-digit count and a thirteen-digit
    // amount for the key C; the 36 zeros are two more such pairs, for the keys without rows.
    const struct {
        const char* ventana;
        const char* fichero;
        int desde; // of the declarant's totals, from 1
        QByteArray totales;
    } casos[] = {
        {"M180PA01", "RTPA2001", 136, "000000003 000000000001302000000000000249"},
        {"M415PA01", "OP2001", 19,
         "0000000000100"
         "0000000000200"
         "00003"
         "0000000000212" +
             QByteArray(36, '0')},
    };
    for (const auto& c : casos) {
        disco(c.ventana, [&](ModDisco& v) {
            rango(v, false);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        });
        // Positions in the table count from 1 and mid() from 0, hence the subtraction: position
        // 136 is read at offset 135. The length compared is that of the expected text, so the rest
        // of the record is left unchecked.
        EXPECT_EQ(fichero(c.fichero).mid(c.desde - 1, c.totales.size()), c.totales) << c.ventana;
    }
}

// Form 347's file bears the same name: the year is checked before any question; the file is replaced only
// after the question, which names the carrier file that goes with it; Cancel keeps both.
TEST_F(DiscoModelos, AForm347FileOfTheSameNameIsReplacedOnlyWhenTheUserAgrees) {
    // One record of 252 bytes, with blanks where the next test writes a year. The carrier file
    // below is blank in the same place, and the two are taken as belonging together.
    const QByteArray otro = "1347" + QByteArray(246, ' ') + "\r\n";
    const QByteArray caratula = "1347" + QByteArray(128, ' ') + "\r\n";
    // OP01 is the name the two-digit year would lead to. It is put there so that the test can show
    // at its end that the refused year left it alone.
    for (const char* nombre : {"OP01", "OP2001"}) programa.writeFile(QString("disqueteA/") + nombre, otro);
    programa.writeFile("disqueteA/CART347", caratula);
    disco("M415PA01", [&](ModDisco& v) {
        rango(v, false);
        // The two-digit year must be turned down with a message of its own. No answer has been
        // queued at this point, since no question is expected.
        testkit::typeInto(v, 5, "01");
        testkit::press(v, "Genera");
        testkit::typeInto(v, 5, "2001");
        // The answer is queued before the button is pressed, because the question is put and
        // answered within that press. The same holds for the OK further down.
        mensajes.answer(forms::vbCancel);
        testkit::press(v, "Genera");
        EXPECT_EQ(fichero("OP2001"), otro);
        EXPECT_EQ(fichero("CART347"), caratula);
        mensajes.answer(forms::vbOK);
        testkit::press(v, "Genera");
        testkit::press(v, "Salir");
    });
    const QString op = QDir::toNativeSeparators(programa.path("disqueteA/OP2001"));
    const QString cart = QDir::toNativeSeparators(programa.path("disqueteA/CART347"));
    const QString pregunta = "El fichero " + op +
                             " del disco contiene el modelo 347. ¿Desea sustituirlo por el modelo 415? Se "
                             "borrará también su fichero de carátula " +
                             cart + ".";
    // The four messages are the fault in the year, the question that is cancelled, the question
    // that is agreed to, and the report of the save. This is an ASSERT because the lines after it
    // index the list.
    ASSERT_EQ(mensajes.prompts().size(), 4) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_TRUE(mensajes.prompts()[0].contains("cuatro cifras")) << "no question before the year's check";
    EXPECT_EQ(mensajes.prompts().mid(1, 2), (QStringList{pregunta, pregunta}));
    // The save and the removal of the carrier file are told in one message, after both are done.
    EXPECT_EQ(mensajes.prompts()[3],
              "Se ha grabado el fichero " + op + "\nSe ha borrado el fichero " + cart + ".");
    EXPECT_EQ(fichero("OP01"), otro);
    EXPECT_EQ(fichero("OP2001").left(4), "4152");
    EXPECT_FALSE(programa.exists("disqueteA/CART347"));
}

// The carrier file CART347 goes with the form-347 file a form-415 file replaces only when it is that file's,
// of its year: one of another year's file stays, and the question does not name it.
TEST_F(DiscoModelos, AForm347CarrierGoesOnlyWithItsOwnFile) {
    // The year comes right after the first four characters, both here and in the carrier file
    // below. It is the one thing that differs between the two cases.
    const QByteArray op347 = "1347" + QByteArray("2001").leftJustified(246, ' ') + "\r\n";
    const struct {
        const char* anio;
        bool suya;
    } casos[] = {{"2001", true}, {"2000", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anio);
        const QByteArray caratula = "1347" + QByteArray(c.anio).leftJustified(128, ' ') + "\r\n";
        // Both files are written again on each pass, because the first pass turns OP2001 into a
        // form-415 file and removes CART347.
        programa.writeFile("disqueteA/OP2001", op347);
        programa.writeFile("disqueteA/CART347", caratula);
        // Messages pile up over the passes. Remembering how many there were lets each pass look at
        // its own two, the question and the report.
        const qsizetype vistos = mensajes.prompts().size();
        disco("M415PA01", [&](ModDisco& v) {
            rango(v, false);
            mensajes.answer(forms::vbOK);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        });
        const QStringList dichos = mensajes.prompts().mid(vistos);
        ASSERT_EQ(dichos.size(), 2);
        // Comparing with the flag checks both directions: the sentence must be there when the
        // carrier belongs to the file and must be missing when it does not.
        EXPECT_EQ(dichos[0].contains("Se borrará también su fichero de carátula"), c.suya)
            << dichos[0].toStdString();
        EXPECT_EQ(dichos[1].contains("Se ha borrado el fichero"), c.suya) << dichos[1].toStdString();
        EXPECT_EQ(fichero("OP2001").left(4), "4152");
        // The carrier of the year 2000 has to remain, and with the same bytes, while OP2001 is
        // replaced in both cases.
        EXPECT_EQ(programa.exists("disqueteA/CART347"), !c.suya);
        if (!c.suya) {
            EXPECT_EQ(fichero("CART347"), caratula);
        }
    }
}

// Notes on the diskette that are no whole note of a step over its own files (written by hand, naming another
// file) are set aside as the window opens and told, naming each and the drive: nothing they name is removed
// or replaced, a backup archive and another year's file of the user's included, and one that names what is no
// plain file name keeps no generation from writing.
TEST_F(DiscoModelos, NotesOfOtherStepsOnTheDisketteAreSetAsideAndTold) {
    // A note is plain text: this heading, one line for each file with what is to be done to it,
    // and a closing "fin". The notes below are well formed, so they are set aside for what they
    // name and not for their shape.
    const QByteArray cabecera = "reemplazo de ficheros del disco\n";
    const QMap<QString, QByteArray> suyos{{"EMPREBAK.ARJ", "copia de seguridad"},
                                          {"RT2000", "modelo 190 de 2000"}};
    for (auto it = suyos.begin(); it != suyos.end(); ++it)
        programa.writeFile("disqueteA/" + it.key(), it.value());
    // New contents waiting under the hidden name of RT2000. Carrying out the second note could put
    // them in place of the user's file, which the check of RT2000's bytes would reveal.
    programa.writeFile("disqueteA/.RT2000.nuevo", "otro modelo 190");
    // A note is called after its file, with a dot in front and ".reemplazo" behind. The third one
    // bears the name of the very file this test generates, so it shows that such a note does not
    // hold the generation up.
    const QStringList notas{".EMPREBAK.ARJ.reemplazo", ".RT2000.reemplazo", ".RTPA2001.reemplazo"};
    programa.writeFile("disqueteA/" + notas[0], cabecera + "borra EMPREBAK.ARJ\nfin\n");
    programa.writeFile("disqueteA/" + notas[1], cabecera + "graba RT2000\nfin\n");
    // %2F is an escaped slash, so the name unfolds to a path that leads out of the diskette
    // folder.
    programa.writeFile("disqueteA/" + notas[2], cabecera + "graba ..%2FDATOS%2FEMPRESAS.MDB\nfin\n");
    disco("M180PA01", [&](ModDisco& v) {
        rango(v, false);
        testkit::press(v, "Genera");
        testkit::press(v, "Salir");
    });
    QStringList apartadas;
    // Each sentence gives the note's full path and then its new bare name, which is the old one
    // with ".apartada" added.
    for (const QString& nota : notas)
        apartadas << "La nota " + QDir::toNativeSeparators(programa.path("disqueteA/" + nota)) +
                         " no la ha dejado un paso de este programa sobre sus propios ficheros: no se ha "
                         "hecho nada de "
                         "lo que indica y se ha apartado como " +
                         nota + ".apartada.";
    // All three notes are told in a single message, one to a line and in the order of their names,
    // before the report of the generation.
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"En el disco de la unidad A:\n" + apartadas.join('\n'),
                           "Se ha grabado el fichero " +
                               QDir::toNativeSeparators(programa.path("disqueteA/RTPA2001"))}));
    for (auto it = suyos.begin(); it != suyos.end(); ++it)
        EXPECT_EQ(fichero(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(fichero("RTPA2001").size(), 2 * 252);
    // Hidden files are listed too, so anything left behind would show. The notes remain under
    // their new names, and .RT2000.nuevo is no longer there, while RT2000 itself has kept its
    // contents.
    EXPECT_EQ(QDir(programa.path("disqueteA")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".EMPREBAK.ARJ.reemplazo.apartada", ".RT2000.reemplazo.apartada",
                           ".RTPA2001.reemplazo.apartada", "EMPREBAK.ARJ", "RT2000", "RTPA2001"}));
}

// Two users of one data folder and one diskette folder, each working with the mask 077. Shared through their
// group, what the one generates the other generates over. Open to all with the sticky bit, where only a
// file's owner may replace or remove it, a generation of the one stopped half-way is told to the other by
// whose it is and what to do, and keeps from the other only the files of that step; the one's next opening
// completes it.
TEST_F(DiscoModelos, TwoUsersGenerateOnOneDisketteFolder) {
    // Changing the owner of files and acting as another user need the superuser's rights, so for
    // anyone else the test is skipped and does not fail.
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
    const QString disquete = programa.path("disqueteA");
    // The two users have to be able to pass through the program folder to reach the folders inside
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(programa.programFolder()).constData(), 0755), 0);
    for (const QString& carpeta : {programa.dataFolder(), disquete}) {
        ASSERT_EQ(::chown(QFile::encodeName(carpeta).constData(), 0, kOficina), 0);
        // The leading 2 sets the group bit, by which files made in the folder take its group and
        // not that of the user who makes them. Others than owner and group get no access.
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 02770), 0);
        // The fixture made these files as the superuser before either user acts. Without the
        // change of group and mode the two users could not open them.
        for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden)) {
            ASSERT_EQ(::chown(QFile::encodeName(f.filePath()).constData(), 0, kOficina), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(f.filePath()).constData(), 0660), 0);
        }
    }
    // The mask belongs to the whole process, so the destructor puts the former one back even when
    // an ASSERT leaves the test early. Under 077 a newly made file is open to its owner alone
    // unless its mode is set afterwards, which is what makes the second user's generation a real
    // check.
    struct Mascara {
        mode_t antes = ::umask(077);
        ~Mascara() { ::umask(antes); }
    } mascara;
    // What a generation as `uid` said.
    const auto genera = [&](uid_t uid, const char* ventana) {
        // The test acts as this user until the lambda ends, then is the superuser again. That is
        // why the lines between the calls can change modes and remove files.
        const testkit::ActingUser usuario(uid, kOficina);
        const qsizetype vistos = mensajes.prompts().size();
        disco(ventana, [&](ModDisco& v) {
            rango(v, false);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        });
        return mensajes.prompts().mid(vistos);
    };
    const QString op = QDir::toNativeSeparators(disquete + "/OP2001");
    const QStringList grabado{"Se ha grabado el fichero " + op};
    EXPECT_EQ(genera(kUna, "M415PA01"), grabado);
    // This generation also makes kOtra the owner of OP2001, which the refusal below depends on.
    EXPECT_EQ(genera(kOtra, "M415PA01"), grabado);

    // In the folder with the sticky bit the other's file keeps its owner's name: the one is told whose it is.
    ASSERT_EQ(::chmod(QFile::encodeName(disquete).constData(), 01777), 0);
    // kUna made the file first, but kOtra's generation replaced it, so the message names 40042 as
    // the owner.
    EXPECT_EQ(genera(kUna, "M415PA01"),
              QStringList{"70  Permiso denegado: no se puede grabar en la carpeta " + disquete + ": " +
                          disquete + "/OP2001 es del usuario 40042 y en la carpeta " + disquete +
                          " solo su dueño puede sustituirlo o quitarlo. Pida a 40042, o al administrador del "
                          "equipo, que lo quite"});
    // Removed by the superuser, as the message advises. The generation that follows makes a file
    // owned by kUna, who can then start to replace it and be stopped half-way.
    ASSERT_TRUE(QFile::remove(disquete + "/OP2001"));
    EXPECT_EQ(genera(kUna, "M415PA01"), grabado);
    const QByteArray anterior = fichero("OP2001");
    // The one's next generation stops as its new file is to take its name: no file step from there on.
    static int renombres = 0;
    // The counter is static so that the watcher, which captures nothing, can reach it. It is set
    // back to zero here in case the test is run more than once in one process.
    renombres = 0;
    // The first three renames go through. At the fourth the watcher answers false, and as the
    // count never goes down, every later step of whatever kind is refused too, as if the program
    // had ended there.
    files::setFileStepWatcher([](files::FileStep paso, const char*) {
        if (paso == files::FileStep::Rename) ++renombres;
        return renombres < 4;
    });
    genera(kUna, "M415PA01");
    // The watcher is taken off before anyone else acts, since it would refuse all their file steps
    // as well.
    files::setFileStepWatcher(nullptr);
    // The step stopped at the point where the old file no longer has its name and the new one does
    // not have it yet, so what is left has to be completed from the note.
    ASSERT_FALSE(programa.exists("disqueteA/OP2001"));

    // kOtra generates the other model, whose file the unfinished step does not touch: the first
    // message tells of the step, and the second shows that RTPA2001 was written all the same.
    const QStringList dicho = genera(kOtra, "M180PA01");
    ASSERT_EQ(dicho.size(), 2) << dicho.join(" | ").toStdString();
    EXPECT_EQ(dicho[0],
              "En el disco de la unidad A:\nEl paso que el usuario 40041 dejó a medias sobre OP2001 (nota " +
                  QDir::toNativeSeparators(disquete + "/.OP2001.reemplazo") +
                  ") solo lo puede terminar 40041 en esta carpeta: lo terminará al abrir la ventana del "
                  "disco con esta unidad; hasta entonces no se pueden grabar OP2001.");
    EXPECT_EQ(dicho[1], "Se ha grabado el fichero " + QDir::toNativeSeparators(disquete + "/RTPA2001"));
    // The filter keeps the messages with the error number 70, leaving out the notice given when
    // the window opens.
    EXPECT_EQ(
        genera(kOtra, "M415PA01").filter("70  "),
        QStringList{"70  El fichero " + op +
                    " tiene a medias un paso que dejó el usuario 40041, y solo 40041 puede terminarlo en "
                    "esta carpeta: lo terminará al abrir la ventana del disco con esta unidad. No se ha "
                    "grabado nada."});
    {
        const testkit::ActingUser usuario(kUna, kOficina);
        // Opening the window and leaving it is enough to complete the step; nothing is generated
        // in this visit.
        disco("M415PA01", [](ModDisco& v) { testkit::press(v, "Salir"); });
    }
    EXPECT_EQ(fichero("OP2001").size(), anterior.size());
    // Once completed, the step leaves neither its note nor any other file with OP2001 in its name.
    EXPECT_EQ(QDir(disquete).entryList(QDir::Files | QDir::Hidden).filter("OP2001"), QStringList{"OP2001"});
}

// In a diskette folder open to all with the sticky bit, a note of another user's that names what is no step's
// own stays where this user may not move it: it is told by whose it is and what to do, and the files it does
// not name are generated.
TEST_F(DiscoModelos, AnotherUsersNoteThatCannotBeSetAsideIsToldAndTheGenerationGoesOn) {
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
    const QString disquete = programa.path("disqueteA");
    ASSERT_EQ(::chmod(QFile::encodeName(programa.programFolder()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(programa.dataFolder()).constData(), 0, kOficina), 0);
    // The data folder is open to all here, because the user who generates works in it too. The
    // diskette folder gets the sticky bit on the next line, and that is what keeps this user from
    // moving another's note.
    ASSERT_EQ(::chmod(QFile::encodeName(programa.dataFolder()).constData(), 02777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(disquete).constData(), 01777), 0);
    const QString nota = disquete + "/.RT2000.reemplazo";
    {
        // The note is written as kUna so that it belongs to 40041. The inner block closes the file
        // and ends the acting before the second user begins.
        const testkit::ActingUser usuario(kUna, kOficina);
        QFile ajena(nota);
        ASSERT_TRUE(ajena.open(QIODevice::WriteOnly));
        ajena.write("reemplazo de ficheros del disco\ngraba ..%2FDATOS%2FEMPRESAS.MDB\nfin\n");
    }
    // From here to the end of the test body everything is done as kOtra. The fixture is torn down
    // only after that, with the superuser's rights back.
    const testkit::ActingUser usuario(kOtra, kOficina);
    disco("M180PA01", [&](ModDisco& v) {
        rango(v, false);
        testkit::press(v, "Genera");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(
        mensajes.prompts(),
        (QStringList{"En el disco de la unidad A:\nLa nota " + QDir::toNativeSeparators(nota) +
                         " no la ha dejado un paso de este programa sobre sus propios ficheros: no se ha "
                         "hecho nada de lo que indica y no se ha podido apartar: es del usuario 40041, y "
                         "en esta carpeta solo su dueño puede quitarla. Pida a 40041, o al administrador "
                         "del equipo, que la quite.",
                     "Se ha grabado el fichero " + QDir::toNativeSeparators(disquete + "/RTPA2001")}));
    // The note is still there under its own name, whereas a note the user may move would have been
    // renamed with ".apartada".
    EXPECT_TRUE(QFileInfo::exists(nota));
}

// A file that is not on the diskette prints the heading alone and is not made.
TEST_F(DiscoModelos, AMissingFilePrintsTheHeadingAlone) {
    for (const auto& [ventana, nombre] :
         {std::pair{"M180PA01", "RTPA2001"}, std::pair{"M415PA01", "OP2001"}}) {
        // Cleared on each pass, so that the count of one document below stands for this model's
        // print and not for both.
        otra->clear();
        disco(ventana, [&](ModDisco& v) {
            // The year is all that is filled in: the print finds its file by model and year, and
            // nothing has been generated before it.
            testkit::typeInto(v, 5, "2001");
            testkit::press(v, "Impresora");
            testkit::press(v, "Salir");
        });
        ASSERT_EQ(otra->documents().size(), 1) << ventana;
        // The model's number is cut from the window's name, the three characters after the first:
        // "M180PA01" gives 180.
        EXPECT_EQ(otra->documents().back().pages[0].textList(),
                  (QStringList{QString("IMPRESION DEL CONTENIDO DEL DISCO DEL ") + QString(ventana).mid(1, 3),
                               "EJERCICIO.:2001"}));
        EXPECT_FALSE(QFile::exists(programa.path(QString("disqueteA/") + nombre))) << ventana;
    }
    // The missing file brings no message in either model, at the print or at the exit.
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

} // namespace
} // namespace fiscarn::prueba
