// Form 347 on the diskette window, which the record window of the form (not part of the system) opens: here
// a stand-in window of that name. Two generations of a collective diskette, the year kept while its file is
// open, the printout on 66 lines (of a missing file: the heading alone), and the leave; the question before
// a form-415 file of the same name.
#include "entorno_resumen.h"
#include "registro_prueba.h"

#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/window_actions.h"

#include "platform/files/drive_settings.h"
#include "platform/files/file_steps.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace fiscarn::prueba {
namespace {

using testkit::rowWith;
namespace C = campos::C347;
namespace R = campos::Man347Rel;
namespace I = campos::Man347Inm;

// Company 00001 with its summary, two related persons and a property; 00002 with a summary alone.
class Disco347Ventana : public EntornoResumen {
protected:
    Disco347Ventana() {
        tablas347 = testkit::buildTables(
            datos, "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
            {{"C347",
              {rowWith({{C::campo0, "00001"}, {C::campo11, "2"}, {C::campo12, "300"}, {C::campo21, "Ana"}}),
               rowWith({{C::campo0, "00002"}})}},
             {"Man347Rel",
              {rowWith({{R::campo0, "00001"},
                        {R::campo1, "A"},
                        {R::campo2, "22222222J"},
                        {R::campo4, "Uno"},
                        {R::campo5, "08"},
                        {R::campo10, "100"}}),
               rowWith({{R::campo0, "00001"},
                        {R::campo1, "B"},
                        {R::campo2, "33333333P"},
                        {R::campo4, "Dos"},
                        {R::campo5, "28"},
                        {R::campo10, "200"},
                        {R::campo12, "X"}})}},
             {"Man347Inm",
              {rowWith({{I::campo0, "00001"},
                        {I::campo1, "1"},
                        {I::campo2, "44444444A"},
                        {I::campo3, "Local"},
                        {I::campo4, "1234,5"},
                        {I::campo7, "Sabadell"}})}}});
        const auto abre = [&](const QString& tabla, const QString& indice) {
            auto rs = tablas347->OpenRecordset(tabla, dao::dbOpenTable);
            rs->setIndex(indice);
            return rs;
        };
        MiT[ranuras::C347] = abre("C347", "Icampo0");
        MiT[ranuras::Man347Rel] = abre("Man347Rel", "Icampo0_1_2_4");
        MiT[ranuras::Man347Inm] = abre("Man347Inm", "Icampo0_1_2");
    }

    // The diskette window as the form-347 record window opens it, used by `usuario`; what is left open is
    // closed as the close box closes it.
    void disco(const std::function<void(ModDisco&)>& usuario) {
        abre([&](M190Pa01&) {
            ModuloFiscarn& modulo = moduloFiscarn();
            RegistroPrueba registro(modulo, QStringLiteral("M347PA01"));
            modulo.FormularioModelo = &registro;
            forms::InterceptModal intercepta([&](forms::Ventana& v) {
                if (auto* disco = dynamic_cast<ModDisco*>(&v)) usuario(*disco);
            });
            AbreVentanaModelo(modulo, QStringLiteral("ModDisco"));
        });
    }

    QByteArray fichero(const QString& nombre) const { return programa.readFile("disqueteA/" + nombre); }

    static void genera(ModDisco& v, const QString& desde, const QString& hasta) {
        for (const auto& [caja, codigo] : {std::pair{1, desde}, std::pair{3, hasta}}) {
            testkit::enterBox(v, caja);
            testkit::setBox(v, caja, codigo);
            testkit::pressKey(v, Qt::Key_Tab);
        }
        testkit::press(v, "Genera");
    }

    // An individual diskette of company 00001 generated from the window.
    void individual() {
        disco([&](ModDisco& v) {
            testkit::typeInto(v, 5, "2001");
            genera(v, "1", "1");
        });
    }
    using Par = std::pair<QByteArray, QByteArray>;
    // The form's file and its carrier file on the diskette, and the two put there.
    Par par() const { return {fichero("OP2001"), fichero("CART347")}; }
    void pon(const Par& ficheros) const {
        programa.writeFile("disqueteA/OP2001", ficheros.first);
        programa.writeFile("disqueteA/CART347", ficheros.second);
    }
    const Par anterior{"op anterior\r\n", "carta anterior\r\n"};

    std::shared_ptr<dao::Database> tablas347;
};

TEST_F(Disco347Ventana, ACollectiveDisketteItsPrintoutAndTheLeave) {
    disco([&](ModDisco& v) {
        v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
        testkit::typeInto(v, 5, "2001");
        testkit::press(v, "Impresora");
        EXPECT_FALSE(programa.exists("disqueteA/OP2001")) << "the print of a missing file makes none";
        genera(v, "1", "1");
        EXPECT_TRUE(v.get<forms::TextBox>("Text1", 5).Locked()) << "the collective file's year stays";
        testkit::press(v, "Impresora");
        genera(v, "2", "2");
        testkit::press(v, "Salir");
    });
    const QString ruta = QDir::toNativeSeparators(programa.path("disqueteA/OP2001"));
    const QString grabados = "Se han grabado los ficheros " + ruta + " y " +
                             QDir::toNativeSeparators(programa.path("disqueteA/CART347"));
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{grabados, grabados,
                           "Se han grabado en el fichero " + ruta +
                               " el número de declarantes (2) y el de personas relacionadas (2)."}));
    const QByteArray op = fichero("OP2001");
    ASSERT_EQ(op.size(), 6 * 252) << "the presenter, 00001 with two persons and a property, 00002";
    EXPECT_EQ(op.left(8), "03472001");
    EXPECT_EQ(op.mid(109, 14), "00002000000002") << "two declarants, two related persons";
    EXPECT_EQ(fichero("CART347").size(), 3 * 134);

    ASSERT_EQ(impresora->documents().size(), 2);
    EXPECT_EQ(impresora->documents().front().pages[0].textList(),
              QStringList({"IMPRESION DEL CONTENIDO DEL DISCO DEL 347", "EJERCICIO.:2001"}));
    // The printout of the first generation, its counters written first.
    const auto& paginas = impresora->documents().back().pages;
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].setup.paperHeight, 15845) << "66 lines";
    QStringList lineas;
    for (const printer::RecordedText& t : paginas[0].texts)
        lineas << QStringLiteral("%1 %2 %3")
                      .arg(std::lround(t.yMm() / 4.233333334))
                      .arg(std::lround(t.xMm()))
                      .arg(t.text.trimmed());
    EXPECT_EQ(lineas, QStringList({
                          "0 30 IMPRESION DEL CONTENIDO DEL DISCO DEL 347",
                          "1 1 EJERCICIO.:2001",
                          "2 1 DATOS DEL PRESENTADOR",
                          "3 1 N.I.F.",
                          "3 20 APELLIDOS Y NOMBRE O RAZON SOCIAL",
                          "3 73 SG",
                          "3 78 NOMBRE VIA PUBLICA",
                          "3 118 NUM",
                          "3 125 POSTAL",
                          "3 136 MUNICIPIO",
                          "3 160 TELEFONO",
                          "3 175 DECLAR.",
                          "3 187 DECLARAD.",
                          "4 1 000000000",
                          "4 20 ",
                          "4 73 CL",
                          "4 78 ",
                          "4 118 00000",
                          "4 125 ",
                          "4 136 ",
                          "4 160 ",
                          "4 175 00001",
                          "4 187 000000002",
                          "6 1 DATOS DEL RETENEDOR - CARATULA",
                          "7 1 N.I.F.",
                          "7 20 APELLIDOS Y NOMBRE O RAZON SOCIAL",
                          "7 70 Nº ENTIDADES",
                          "7 90 IMP. OPERACIONES",
                          "7 125 Nº INMUEBLES",
                          "7 165 IMP. INMUEBLES",
                          "8 1 B12345674",
                          "8 20 CONSTRUCCIONES P REZ  S L",
                          "8 70 000000002",
                          "8 90 000000000000300",
                          "8 125 000000001",
                          "8 165 000000000001235",
                          "10 1 DATOS DEL PERCEPTOR - RELACIONADOS",
                          "11 1 CLAVE",
                          "11 20 N.I.F.",
                          "11 50 N.I.F. REP.",
                          "11 80 APELLIDOS Y NOMBRE O RAZON SOCIAL",
                          "11 145 POSTAL",
                          "11 160 IMP.  OPERACION",
                          "11 190 O",
                          "11 195 A",
                          "12 1 A",
                          "12 20 22222222J",
                          "12 50 ",
                          "12 80 UNO",
                          "12 145 08000",
                          "12 160 000000000000100",
                          "12 190 ",
                          "12 195 ",
                          "13 1 B",
                          "13 20 ",
                          "13 50 33333333P",
                          "13 80 DOS",
                          "13 145 28000",
                          "13 160 000000000000200",
                          "13 190 ",
                          "13 195 ",
                          "15 1 DATOS DEL INMUEBLE",
                          "16 1 N.I.F.",
                          "16 20 APELLIDOS Y NOMBRE O RAZON SOCIAL",
                          "16 100 IMP.  OPERACION",
                          "16 125 MUNICIPIO",
                          "17 20 REFERENCIA CATASTRAL",
                          "17 75 SG",
                          "17 85 NOMBRE DE LA VIA PULICA",
                          "17 145 NUMERO",
                          "17 165 ESC",
                          "17 175 PISO",
                          "17 185 PTA",
                          "18 1 44444444A",
                          "18 20 LOCAL",
                          "18 100 000000000001235",
                          "18 125 SABADELL",
                          "19 20 ",
                          "19 75 ",
                          "19 85 ",
                          "19 145 00000",
                          "19 165 ",
                          "19 175 ",
                          "19 185 ",
                      }));
    const printer::RecordedText& titulo = paginas[0].texts.front();
    EXPECT_EQ((std::tuple{titulo.font.name, titulo.font.size, titulo.font.underline}),
              (std::tuple{QString("Arial"), 12.0f, true}));
}

// A generation whose every file step fails from one on, the putting back included, as a stop there would
// leave it: the next opening of the window completes it, so the diskette holds both files as they were or
// both new, and nothing beside them. Each step in turn.
TEST_F(Disco347Ventana, TheNextOpeningCompletesAGenerationStoppedAtAnyStep) {
    static int pasos = 0;
    static int desde = 0;
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    pon(anterior);
    individual();
    const auto nuevo = par();
    ASSERT_NE(nuevo, anterior);
    files::setFileStepWatcher([](files::FileStep, const char*) { return desde == 0 || ++pasos < desde; });
    int fallos = 0;
    for (desde = 1;; ++desde) {
        pon(anterior);
        pasos = 0;
        const qsizetype vistos = mensajes.prompts().size();
        individual();
        const bool fallo = !mensajes.prompts().at(vistos).startsWith("Se han grabado");
        const int paso = std::exchange(desde, 0);
        disco([](ModDisco& v) { testkit::press(v, "Salir"); });
        desde = paso;
        EXPECT_TRUE(par() == anterior || par() == nuevo) << "failing from step " << desde;
        EXPECT_EQ(QDir(programa.path("disqueteA")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"CART347", "OP2001"}))
            << "failing from step " << desde;
        if (!fallo) break;
        ++fallos;
    }
    EXPECT_GE(fallos, 10) << "each file's copy, the note and the moves";
}

// An individual generation killed between the renames of its two files (the new OP2001 in place, CART347
// still the earlier one), then the diskette window opened from another data folder on the same drive: the
// opening completes the generation whole, whoever left it, and nothing waits beside the files.
TEST_F(Disco347Ventana, AGenerationKilledBetweenItsRenamesIsCompletedFromAnotherDataFolder) {
    pon(anterior);
    individual();
    const auto nuevo = par();
    pon(anterior);
    // The changes of name: each new file to its waiting name, the note, then OP2001 set aside and given its
    // new bytes. The program stops as CART347 is to be set aside: no file step is taken from there on.
    static int renombres = 0;
    static QByteArray disquete;
    renombres = 0;
    disquete = QFile::encodeName(programa.path("disqueteA"));
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
        if (paso == files::FileStep::Rename && QByteArray(ruta).startsWith(disquete)) ++renombres;
        return renombres < 6;
    });
    individual();
    files::setFileStepWatcher(nullptr);
    ASSERT_EQ(par(), std::pair(nuevo.first, anterior.second));

    // Its diskette drive A is the same folder.
    const testkit::TempRegistry otra{{"Fiscarn", "Marcoll", "Consultas"}};
    files::setConfiguredDrive('A', programa.path("disqueteA"));
    files::Record generales(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(generales, "A");
    records::grabaRegistro(otra.dataFolder(), records::datos_generales::Fichero, generales);
    const qsizetype vistos = mensajes.prompts().size();
    disco([](ModDisco& v) { testkit::press(v, "Salir"); });
    EXPECT_EQ(mensajes.prompts().mid(vistos), QStringList());
    EXPECT_EQ(par(), nuevo);
    EXPECT_EQ(QDir(programa.path("disqueteA")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"CART347", "OP2001"}));
}

// What stands in the way of a generation and is none of its own: a folder where an earlier version kept the
// key of its notes in the data folder, and on the diskette a note larger than any step writes (its bytes a
// hole, so that reading it whole would take the window's opening a long while). The note is set aside unread
// and told; the generation writes its files.
TEST_F(Disco347Ventana, AFolderInTheDataFolderAndAHugeNoteOnTheDisketteKeepNoGenerationBack) {
    ASSERT_TRUE(QDir(datos).mkdir(".MARCA.NOTAS"));
    const QString nota =
        programa.writeFile("disqueteA/.OP2001.reemplazo", "reemplazo de ficheros del disco\n");
    {
        QFile enorme(nota);
        ASSERT_TRUE(enorme.resize(qint64(256) << 20));
    }
    disco([&](ModDisco& v) {
        testkit::typeInto(v, 5, "2001");
        genera(v, "1", "1");
    });
    EXPECT_EQ(
        mensajes.prompts(),
        (QStringList{"En el disco de la unidad A:\nLa nota " + QDir::toNativeSeparators(nota) +
                         " es mayor que las que deja ningún paso de este programa: no se ha leído, no se ha "
                         "hecho nada de lo que indica y se ha apartado como .OP2001.reemplazo.apartada.",
                     "Se han grabado los ficheros " +
                         QDir::toNativeSeparators(programa.path("disqueteA/OP2001")) + " y " +
                         QDir::toNativeSeparators(programa.path("disqueteA/CART347"))}));
    EXPECT_EQ(fichero("OP2001").size(), 4 * 252);
}

// A form-415 file of the same name is replaced only when the user agrees: Cancel, the default, keeps it and
// writes no carrier file either; OK writes both.
TEST_F(Disco347Ventana, TheQuestionBeforeAForm415File) {
    const QByteArray op415 = "4151" + QByteArray(138, ' ') + "\r\n";
    programa.writeFile("disqueteA/OP2001", op415);
    disco([&](ModDisco& v) {
        testkit::typeInto(v, 5, "2001");
        genera(v, "1", "1");
        EXPECT_EQ(fichero("OP2001"), op415);
        EXPECT_FALSE(programa.exists("disqueteA/CART347"));
        mensajes.answer(forms::vbOK);
        testkit::press(v, "Genera");
        testkit::press(v, "Salir");
    });
    ASSERT_EQ(mensajes.messages().size(), 3) << "the question twice, then the files written";
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbOKCancel + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_TRUE(mensajes.prompts()[2].startsWith("Se han grabado los ficheros "));
    EXPECT_TRUE(
        mensajes.prompts()[0].contains("contiene el modelo 415. ¿Desea sustituirlo por el modelo 347?"))
        << mensajes.prompts()[0].toStdString();
    EXPECT_EQ(fichero("OP2001").size(), 4 * 252) << "00001, two related persons and a property";
    EXPECT_EQ(fichero("CART347").size(), 134);
}

} // namespace
} // namespace fiscarn::prueba
