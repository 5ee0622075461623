// The bar of the return windows beyond saving: the tax agency's printing program and its error file, the
// printed mark, the pending returns, the calculation mode, the extraction and the lookups.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"
#include "taxforms/tests/fines_agencia_prueba.h"

#include "platform/dao/dao.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/system/program_commands.h"
#include "testkit/failing_table.h"
#include "testkit/locking_process.h"
#include "testkit/lookup_pick.h"
#include "testkit/process_end.h"
#include "testkit/window_actions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <csignal>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::enterBox;
using testkit::press;
using testkit::typeInto;

class BotonesDeclaracion : public EntornoDeclaraciones {
protected:
    // A stand-in for the tax agency's program: it keeps its arguments, one a line, and leaves an error file
    // when told to, a while after it starts (the mend: the program was not waited for, so an error file
    // written late counted as a success).
    void programaAgencia(bool rechaza) {
        const QString guion = programa.writeFile(
            "pfpdf.sh",
            QByteArray("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$1\")/argumentos\"\n") +
                (rechaza ? "sleep 0.5\necho 'Error en la casilla 01' > \"$(dirname \"$1\")/ERRORES.TXT\"\n"
                         : ""));
        QFile::setPermissions(guion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sys::setProgramCommand(sys::Programa::Modelo110, guion);
    }
    QStringList argumentos() const {
        QStringList lineas = QString::fromLatin1(programa.readFile("argumentos")).split(u'\n');
        lineas.removeLast();
        return lineas;
    }
    std::vector<QStringList> m110() {
        std::vector<QStringList> f = filas("M110", 4);
        std::sort(f.begin(), f.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
        return f;
    }
};

// The program refuses the input: the user may see its error file; nothing is saved or marked, the window
// keeps the return. An error file of an earlier run never counts for the next one.
TEST_F(BotonesDeclaracion, AnInputTheProgramRefusesIsNeitherSavedNorMarked) {
    const QString editor =
        programa.writeFile("editor.sh", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/editado\"\n");
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    sys::setProgramCommand(sys::Programa::EditorTexto, editor);
    programaAgencia(true);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        mensajes.answer(forms::vbYes);
        press(v, "Laser");
        ASSERT_EQ(mensajes.messages().size(), 1);
        EXPECT_EQ(mensajes.messages()[0].prompt, "Visualizar fichero de errores");
        EXPECT_EQ(mensajes.messages()[0].title, "¡¡¡Atención!!!");
        EXPECT_EQ(mensajes.messages()[0].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
        EXPECT_EQ(boxText(v, 6), "2T");
        EXPECT_TRUE(QTest::qWaitFor([&] { return programa.exists("editado"); }, 10000));
        EXPECT_EQ(programa.readFile("editado").trimmed(), programa.path("ERRORES.TXT").toUtf8());
    });
    EXPECT_EQ(argumentos(), (QStringList{programa.path("M110"), "", "A", "P1"}));
    // The company's tax office is empty; the accented letter of its name a blank, where the name is cut.
    EXPECT_TRUE(programa.readFile("M110").startsWith(
        "11001      B12345674" + QByteArray("ZAPATER A").leftJustified(30) + "BERNAL  S L    CLMAYOR"));
    EXPECT_TRUE(m110().empty());

    programaAgencia(false);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        press(v, "Laser");
        EXPECT_EQ(boxText(v, 4), "") << "the return saved, the window empties";
        press(v, "VerErrorLaser");
    });
    EXPECT_EQ(m110(), (std::vector<QStringList>{{"I", "00001", "2001", "2T"}}));
    EXPECT_FALSE(programa.exists("ERRORES.TXT"));
    EXPECT_EQ(
        mensajes.prompts().mid(1),
        (QStringList{
            grabada("el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T"),
            "No Existen Errores en la Impresión en Laser "}));
}

// The agency's program is worked in until the user closes it: meanwhile the window's thread goes on under a
// wait naming the program, whose Cancelar ends it and names what it ended. The error file it had begun is not
// read, and nothing is saved or marked (the mend: the window froze for as long as the program was open).
TEST_F(BotonesDeclaracion, CancellingTheWaitEndsTheProgramAndSavesNothing) {
    // A launcher: the program it starts is ended with it.
    const QString guion = programa.writeFile(
        "abierto.sh", "#!/bin/sh\nd=$(dirname \"$0\")\necho 'Error a medias' > \"$d/ERRORES.TXT\"\n"
                      "sleep 30 & echo $! > \"$d/hijo\"\n"
                      "echo $$ > \"$d/pid.parte\"; mv \"$d/pid.parte\" \"$d/pid\"\nwait\n");
    QFile::setPermissions(guion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    sys::setProgramCommand(sys::Programa::Modelo110, guion);
    QString paso;
    bool modal = false;
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        // The user, as the window's thread hands him events, cancels once the program is open.
        const testkit::WhenShown usuario(
            "EsperaMarcha", [&] { return programa.exists("pid"); },
            [&](forms::Ventana& espera) {
                paso = espera.control("Paso").prop("Caption").toString();
                modal = espera.isModal();
                press(espera, "Cancelar");
            });
        QElapsedTimer reloj;
        reloj.start();
        press(v, "Laser");
        EXPECT_LT(reloj.elapsed(), 25000);
        EXPECT_EQ(boxText(v, 6), "2T");
    });
    EXPECT_EQ(paso,
              "Esperando a que termine el programa de la Agencia Tributaria para el modelo 110 (orden «" +
                  guion + "»). Al cerrarlo, el programa sigue.");
    EXPECT_TRUE(modal);
    const qint64 pid = programa.readFile("pid").trimmed().toLongLong();
    EXPECT_EQ(mensajes.prompts(),
              QStringList{QStringLiteral("Impresión en láser del modelo 110 cancelada: no se ha grabado la "
                                         "declaración ni se ha marcado como impresa. Se ha cerrado lo que "
                                         "seguía en marcha: abierto.sh (proceso %1), sleep (proceso %2).")
                              .arg(pid)
                              .arg(programa.readFile("hijo").trimmed().toLongLong())});
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the program is ended";
    EXPECT_TRUE(testkit::processEnds(programa.readFile("hijo").trimmed().toLongLong()))
        << "and what it started";
    EXPECT_TRUE(m110().empty());
}

// A program that crashed, or ended with a failing code, made no print: the user is told how it ended, and
// nothing is saved or marked; one that failed leaving its error file has the file offered (the mend: any end
// of the program counted as a print, and the return was saved and marked printed without a word).
TEST_F(BotonesDeclaracion, OnlyAProgramThatEndedWellSavesAndMarksTheReturn) {
    const QString orden = ProgramaQueTermina(programa, "ERRORES.TXT");
    fechaTrabajo = rt::DateSerial(2002, 1, 21);
    for (const FinAgenciaPrueba& c : FinesSinImpresion(
             "Impresión en láser del modelo 110", "el programa de la Agencia Tributaria para el modelo 110",
             "no se ha grabado la declaración ni se ha marcado como impresa")) {
        SCOPED_TRACE(c.fin);
        sys::setProgramCommand(sys::Programa::Modelo110, orden + c.fin);
        const qsizetype antes = mensajes.prompts().size();
        con("M110Pa01", [&](VentanaDeclaracion& v) {
            typeInto(v, 4, "1");
            typeInto(v, 5, "2001");
            typeInto(v, 6, "2");
            enterBox(v, 19);
            mensajes.answer(forms::vbNo);
            press(v, "Laser");
            EXPECT_EQ(cajas(v, 4, 6), (QStringList{"00001", "2001", "2T"})) << "the window keeps the return";
        });
        EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{c.mensaje});
        EXPECT_TRUE(m110().empty());
    }
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbExclamation);
}

// The mend: the input file went into the program folder before the program was found missing. Without the
// program nothing is written, the error file of an earlier run left as it was, and the return not saved.
TEST_F(BotonesDeclaracion, WithoutTheAgencysProgramNothingIsWritten) {
    programa.writeFile("ERRORES.TXT", "Error en la casilla 01\n");
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        press(v, "Laser");
        EXPECT_EQ(boxText(v, 6), "2T");
    });
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("53  ")) << mensajes.prompts()[0].toStdString();
    EXPECT_FALSE(programa.exists("M110"));
    EXPECT_EQ(programa.readFile("ERRORES.TXT"), "Error en la casilla 01\n");
    EXPECT_TRUE(m110().empty());
}

// The mend: the return was marked even when the save had not stored it.
TEST_F(BotonesDeclaracion, OnlyAReturnTheSaveStoredIsMarked) {
    programaAgencia(false);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "3");
        otroTerminal(rutaTribel(),
                     "INSERT INTO M110 (campo1, campo2, campo3) VALUES ('00001', '2001', '3T')");
        mensajes.answer(forms::vbOK);
        press(v, "Laser");
        EXPECT_EQ(boxText(v, 4), "");
    });
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios"});
    EXPECT_EQ(m110(), (std::vector<QStringList>{{"", "00001", "2001", "3T"}}));
}

// The mark is one update: a failing one leaves the return saved and unmarked, and says why.
TEST_F(BotonesDeclaracion, AMarkThatFailsLeavesTheReturnUnmarked) {
    programaAgencia(false);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        const testkit::FailingTable falla(rutaTribel(), "M110", "UPDATE");
        mensajes.answer(forms::vbOK);
        press(v, "Laser");
    });
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(
        mensajes.prompts()[0],
        grabada("el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T"));
    EXPECT_EQ(m110(), (std::vector<QStringList>{{"", "00001", "2001", "2T"}}));
}

// A return another user holds: Retry once it is free marks it, Cancel leaves it as it was. The message names
// the company and the period on screen.
TEST_F(BotonesDeclaracion, ALockedReturnIsMarkedOnRetry) {
    tribel->Execute("INSERT INTO M110 (campo1, campo2, campo3) VALUES ('00001', '2001', '1T')");
    dao::DBEngine::SetLockTimeout(100);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "1");
        auto otro = std::make_unique<testkit::LockingProcess>(rutaTribel(), "BEGIN IMMEDIATE");
        mensajes.answer(forms::vbCancel);
        EXPECT_FALSE(v.MarcaImpreso(4));
        mensajes.answer(forms::vbRetry);
        mensajes.whileNextShown([&] { otro.reset(); });
        EXPECT_TRUE(v.MarcaImpreso(4));
    });
    dao::DBEngine::SetLockTimeout(5000);
    const QString aviso =
        "Otro usuario tiene bloqueado el modelo que se pretende imprimir. Empresa: 00001 Periodo: 1T";
    EXPECT_EQ(mensajes.prompts(), (QStringList{aviso, aviso}));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbCritical + forms::vbRetryCancel);
    EXPECT_EQ(m110()[0][0], "I");
}

// The print saves the return first and opens the print dialog on its company and period; the dialog prints
// the range into this window, which then shows the saved return again. With the key incomplete nothing is
// saved and the window is emptied after the dialog.
TEST_F(BotonesDeclaracion, ThePrintShowsTheSavedReturnAgain) {
    tribel->Execute("INSERT INTO M110 (campo1, campo2, campo3, campo4) VALUES ('00003', '2001', '2T', '9')");
    auto impresora = std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    const printer::PrintersOverride impresoras({impresora}, 0);
    QStringList dialogo;
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        forms::InterceptModal imprimir([&](forms::Ventana& d) {
            for (int i : {1, 2, 3, 5}) dialogo << boxText(d, i);
            if (dialogo.size() > 4) return;
            testkit::setBox(d, 3, "3");
            press(d, "Impresora");
        });
        eligeDeclaracion(v, "1", "2");
        press(v, "Impresora");
        EXPECT_EQ(boxText(v, 4), "00001");
        EXPECT_EQ(boxText(v, 8), "Zapatería Bernal, S.L.");
        EXPECT_EQ(boxText(v, 6), "2T");
        EXPECT_EQ(boxText(v, 19), "1") << "its own return, not the last the dialog printed";
        testkit::typeInto(v, 6, "");
        press(v, "Impresora");
        EXPECT_EQ(boxText(v, 4), "");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
    });
    EXPECT_EQ(dialogo, (QStringList{"00001", "Zapatería Bernal, S.L.", "00001", "2T", "00001",
                                    "Zapatería Bernal, S.L.", "00001", ""}));
    EXPECT_EQ(impresora->documents().size(), 1u);
    EXPECT_EQ(m110(), (std::vector<QStringList>{{"I", "00001", "2001", "2T"}, {"I", "00003", "2001", "2T"}}));
    EXPECT_EQ(mensajes.prompts(),
              QStringList{grabada(
                  "el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T")});
}

// The pending returns: nothing with an empty table; otherwise the listing grid with the return's slot and
// periodicity.
TEST_F(BotonesDeclaracion, PendingReturnsCallTheListingWithTheReturnsSlot) {
    for (const auto& [ventana, tabla, columna] :
         {std::tuple{"M110Pa01", "M110", "2º TRIMEST."}, std::tuple{"M111Pa01", "M111", "FEB"},
          std::tuple{"N110Pa01", "N110", "2º TRIMEST."}, std::tuple{"N111Pa01", "N111", "FEB"},
          std::tuple{"E110Pa01", "E110", "2º TRIMEST."}}) {
        QStringList titulos;
        con(ventana, [&](VentanaDeclaracion& v) {
            forms::InterceptModal lista([&](forms::Ventana& w) {
                titulos << w.get<forms::Panel>("Titulo").Caption()
                        << w.get<forms::DataGrid>("DBGrid1").ColumnCaption(3);
            });
            press(v, "Pendientes");
            EXPECT_TRUE(titulos.isEmpty());
            tribel->Execute(
                QStringLiteral("INSERT INTO %1 (campo1, campo2, campo3) VALUES ('00001', '2001', '01')")
                    .arg(tabla));
            press(v, "Pendientes");
            EXPECT_EQ(modulo().FormularioModelo, &v);
        });
        ASSERT_EQ(titulos.size(), 2) << ventana;
        EXPECT_TRUE(titulos[0].contains(QStringLiteral("Modelo ") + QString(tabla).mid(1)))
            << titulos[0].toStdString();
        EXPECT_EQ(titulos[1], columna);
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// F8 switches the mode, a switch to automatic calculating at once; F5 extracts in either mode, replacing
// what was typed, and calculates only in automatic mode.
TEST_F(BotonesDeclaracion, TheModeAndTheExtractionKeys) {
    con("M111Pa01", [&](VentanaDeclaracion& v) {
        typeInto(v, 4, "1");
        enterBox(v, 5);
        mensajes.answer(forms::vbOK);
        press(v, "Mantenimiento");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 6));
        EXPECT_EQ(boxText(v, 20), "");
        typeInto(v, 6, "7");
        enterBox(v, 19);
        testkit::pressKey(v, Qt::Key_F8);
        EXPECT_EQ(v.control("Automatico").prop("Caption").toString(), "MANUAL");
        typeInto(v, 20, "5");
        typeInto(v, 43, "9");
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(boxText(v, 20), "2000");
        EXPECT_EQ(boxText(v, 43), "9") << "manual mode calculates nothing";
        press(v, "Automatico");
        EXPECT_EQ(boxText(v, 43), "400");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar Periodo"});
}

// The mend: with no payee of the company in the period (the transfer not run yet) the boxes came out empty
// without a word. An extraction, on entering a period or by F5, that finds nothing says so and names the
// step that brings the payees; a layout whose boxes are typed says so on F5; a company not on file, which
// has no payees to look for, says nothing.
TEST_F(BotonesDeclaracion, AnExtractionThatFindsNothingSaysSo) {
    const QString tecleada =
        "Las casillas de este modelo se escriben a mano: no se extraen de los perceptores del Modelo 190.";
    const struct {
        const char* ventana;
        const char* empresa;
        const char* periodo;
        bool f5;
        QStringList avisos;
    } casos[] = {
        {"M110Pa01", "1", "1", false, {sinPerceptores("00001", "1T")}},
        {"M111Pa01", "1", "8", true, {sinPerceptores("00001", "08"), sinPerceptores("00001", "08")}},
        {"M110Pa01", "1", "2", true, {}},
        {"M110Pa01", "9", "1", true, {}},
        {"E110Pa01", "1", "1", true, {tecleada}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ventana << " " << c.empresa << " " << c.periodo);
        const qsizetype antes = mensajes.prompts().size();
        con(c.ventana, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, c.empresa, c.periodo);
            if (c.f5) testkit::pressKey(v, Qt::Key_F5);
        });
        EXPECT_EQ(mensajes.prompts().mid(antes), c.avisos);
    }
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
}

// The mend: a stored return loaded in automatic mode kept the total of the return before it (none, in a
// window just opened) for the payment marks, so marking cash made it a nil return until a box was left.
TEST_F(BotonesDeclaracion, AStoredReturnsPaymentMarkFollowsItsOwnTotal) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        enterBox(v, 20);
        EXPECT_EQ(boxText(v, 43), "15000");
        press(v, "Grabar");
    });
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        typeInto(v, 4, "1");
        enterBox(v, 5);
        typeInto(v, 6, "2");
        enterBox(v, 7);
        EXPECT_FALSE(modulo().ModeloNuevo);
        typeInto(v, 45, "a");
        EXPECT_EQ(cajas(v, 43, 47), (QStringList{"15000", "", "X", "", "15000"}));
    });
    EXPECT_EQ(mensajes.prompts(),
              QStringList{grabada(
                  "el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T")});
}

// The lookups fill their boxes; a company chosen starts its return afresh with the focus in the year; the
// bank accounts list the company's two accounts and four empty lines.
TEST_F(BotonesDeclaracion, TheLookupsFillTheirBoxes) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        const testkit::LookupList delegaciones =
            testkit::pickFromLookup([&] { press(v, "Image1", 1); }, "Navarra");
        EXPECT_EQ(delegaciones.trimmedLines(),
                  (QStringList{"Madrid                     28600", "Navarra                    31600"}));
        EXPECT_EQ(testkit::boxText(v, 3), "31600");
        testkit::setBox(v, 3, "28600");
        const testkit::LookupList administraciones =
            testkit::pickFromLookup([&] { press(v, "Image1", 2); }, "Retiro");
        EXPECT_EQ(administraciones.trimmedLines(),
                  (QStringList{"Madrid                     28600", "Retiro                     28011"}));
        EXPECT_EQ(boxText(v, 2), QString("Retiro").leftJustified(20)) << "the line's name as it stands";
        EXPECT_EQ(boxText(v, 3), "28011");
        testkit::pickFromLookup([&] { press(v, "Image1", 9); }, "Plaza");
        EXPECT_EQ(boxText(v, 9), "PZ ");
        const testkit::LookupList empresasVistas =
            testkit::pickFromLookup([&] { press(v, "Image1", 4); }, "Almacenes");
        EXPECT_EQ(empresasVistas.lines.size(), 2);
        EXPECT_EQ(boxText(v, 4), "00003");
        EXPECT_EQ(boxText(v, 8), "Almacenes Ruiz");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        typeInto(v, 4, "1");
        enterBox(v, 5);
        typeInto(v, 6, "1");
        enterBox(v, 48);
        const testkit::LookupList cuentas =
            testkit::pickFromLookup([&] { testkit::pressKey(v, Qt::Key_F2); }, "0049");
        EXPECT_EQ(cuentas.title, "Consulta de Cuentas Bancarias");
        EXPECT_EQ(cuentas.lines.size(), 6);
        EXPECT_EQ(cuentas.trimmedLines().mid(0, 3),
                  (QStringList{"2100  0001  11  1111111111", "0049  0002  22  2222222222", ""}));
        QStringList caja;
        for (int i = 48; i <= 51; ++i) caja << boxText(v, i);
        EXPECT_EQ(caja, (QStringList{"0049", "0002", "22", "2222222222"}));
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{sinPerceptores("00001", "1T")});
}

} // namespace
} // namespace fiscarn::prueba
