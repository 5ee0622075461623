// The summary window with the tax agency's programs: the laser printing of the whole form, the validation of
// the diskette file, their error reports, the import of a collective file, and the print on the official
// form.
#include "entorno_resumen.h"
#include "fines_agencia_prueba.h"

#include "taxforms/modulo_fiscarn.h"

#include "formprint/imprimir/imprimir.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/process_end.h"
#include "testkit/window_actions.h"

#include "platform/files/file_steps.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <utility>

namespace fiscarn::prueba {
namespace {

namespace C = campos::C190;
namespace M = campos::Man190;

const QString Pregunta = QStringLiteral("Visualizar fichero de errores");

class Programas190 : public EntornoResumen {
protected:
    Programas190() { programasDePrueba(); }

    QString laser(const QString& nombre) const { return programa.path("IPDF2000/" + nombre); }
    QString marca(const QString& codigo) { return fila(ranuras::C190, codigo, 23).value(C::campo0); }
    void conErrores(bool si) {
        if (si)
            programa.writeFile("con-errores", "");
        else
            QFile::remove(programa.path("con-errores"));
    }
};

// Without a report the sheet is saved, marked printed and the window emptied; the program ran in its folder
// with the return, the report and the carrier sheet after their switches, and the copy for the payee.
TEST_F(Programas190, TheLaserPrintRunsTheProgramInItsFolderAndMarksTheSheet) {
    programa.writeFile("IPDF2000/ERRORES.TXT", "de una impresión anterior");
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::typeInto(v, 36, "Luis Mas");
        testkit::press(v, "Laser");
        EXPECT_EQ(mensajes.prompts(), QStringList{grabada("00001 (Construcciones Pérez, S.L.)")})
            << "the earlier report does not count";
        EXPECT_EQ(testkit::boxText(v, 4), "");
    });
    EXPECT_EQ(llamada("laser.txt"),
              (QStringList{QDir(laser("")).absolutePath(), "/E:", laser("TP2001"),
                           "/R:", laser("ERRORES.TXT"), "/A:", laser("CART190"), "/C:S"}));
    EXPECT_EQ(marca("00001"), "I");
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).value(C::campo20), "Luis Mas") << "saved first";
    const QByteArray tp = programa.readFile("IPDF2000/TP2001");
    EXPECT_EQ(tp.size(), 4 * 252) << "the declarant and the company's three payees";
    EXPECT_TRUE(tp.startsWith("11902001")) << tp.left(20).toStdString();
    EXPECT_EQ(tp.mid(67, 40), QByteArray("LUIS MAS").leftJustified(40));
    const QByteArray caratula = programa.readFile("IPDF2000/CART190");
    EXPECT_EQ(caratula.size(), 133);
    EXPECT_EQ(caratula.mid(68, 8), "20020115");
}

// The cover's date is a date box: clicked and typed over with a date (DDMMAA, DDMMAAAA, a one-digit day),
// drawn, it shows that date with its year whole wherever the click left the caret, and the laser print
// stores it and carries it in the carrier sheet CART190; a text that is no date is told as the box is left,
// which keeps the focus and what it held (the mend: 150103 typed after a click showed "05/03/2001150103",
// Tab left it without a word, and the file carried the earlier date).
TEST_F(Programas190, TheCoversDateTakesTheDateTypedOverTheOneShown) {
    std::mt19937 azar(20261227);
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // 150103 first, as the user typed it; then days of 1951 to 2050, the years a two-digit year reaches.
        const QDate dia = vuelta == 0 ? QDate(2003, 1, 15) : QDate(1951, 1, 1).addDays(azar() % 36524);
        const int forma = vuelta == 0 ? 0 : int(azar() % 3);
        const QString anio = forma == 1 ? dia.toString("yyyy") : dia.toString("yy");
        const QString tecleado =
            (forma == 2 ? QString::number(dia.day()) : dia.toString("dd")) + dia.toString("MM") + anio;
        const char* noEsFecha[] = {"311399", "abc", "3102", "290299"};
        const QString malo = QString::fromLatin1(noEsFecha[azar() % 4]);
        const qsizetype antes = mensajes.prompts().size();
        abre([&](M190Pa01& v) {
            v.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
            eligeEmpresa(v, "1");
            EXPECT_EQ(testkit::boxText(v, 33), "15/01/2002");
            forms::Control& fecha = v.control("Text1", 33);
            testkit::clickTypeAndTab(fecha, malo);
            EXPECT_EQ(mensajes.prompts().size(), antes + 1) << malo.toStdString();
            EXPECT_EQ(v.ActiveControl(), &fecha) << "the box keeps the focus";
            EXPECT_EQ(testkit::boxText(v, 33), "15012002") << "and what it held";
            testkit::pressKey(v, Qt::Key_Tab); // its date again
            testkit::clickTypeAndTab(fecha, tecleado);
            EXPECT_EQ(testkit::boxText(v, 33), dia.toString("dd/MM/yyyy")) << tecleado.toStdString();
            testkit::press(v, "Laser");
        });
        const QStringList dichos = mensajes.prompts().mid(antes);
        ASSERT_EQ(dichos.size(), 2);
        EXPECT_TRUE(dichos[0] == "  Fecha incorrecta" ||
                    dichos[0] == "Formato de fecha Incorrecto, Introducir [DDMMAA] o [DDMMAAAA]")
            << dichos[0].toStdString();
        EXPECT_EQ(dichos[1], grabada("00001 (Construcciones Pérez, S.L.)"));
        EXPECT_EQ(fila(ranuras::C190, "00001", 23).value(C::campo17), dia.toString("dd/MM/yyyy"));
        EXPECT_EQ(programa.readFile("IPDF2000/CART190").mid(68, 8), dia.toString("yyyyMMdd").toLatin1());
        MiBD->Execute("UPDATE C190 SET campo0 = '', campo17 = '15/01/2002'");
    }
}

// A new installation has no folder IPDF2000: the print makes it and goes on; a file in its place is told,
// naming it, and nothing is marked (the mend: "76 No se ha encontrado la ruta de acceso", naming nothing).
TEST_F(Programas190, TheLaserPrintMakesItsFolderOrNamesIt) {
    const struct {
        bool fichero; // a file named IPDF2000 where the folder goes
        const char* marca;
    } casos[] = {{true, ""}, {false, "I"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        QDir(laser("")).removeRecursively();
        if (c.fichero) programa.writeFile("IPDF2000", "no es una carpeta");
        QFile::remove(programa.path("laser.txt"));
        const qsizetype antes = mensajes.prompts().size();
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "1");
            testkit::press(v, "Laser");
        });
        const QStringList dichos = mensajes.prompts().mid(antes);
        ASSERT_FALSE(dichos.isEmpty());
        if (c.fichero) {
            EXPECT_EQ(dichos.back(), "76  No se ha encontrado la ruta de acceso: la carpeta " +
                                         QDir::toNativeSeparators(programa.path("IPDF2000")) +
                                         " del programa de impresión del modelo 190 no es una carpeta.");
            EXPECT_EQ(llamada("laser.txt"), QStringList()) << "the program is not run";
            QFile::remove(programa.path("IPDF2000"));
        } else {
            EXPECT_EQ(dichos, QStringList{grabada("00001 (Construcciones Pérez, S.L.)")});
            EXPECT_EQ(programa.readFile("IPDF2000/TP2001").size(), 4 * 252);
        }
        EXPECT_EQ(marca("00001"), QString(c.marca));
    }
}

// The print makes the laser program's folder for every user of the program folder, shared through its group:
// it takes the program folder's group and mode, and what the print writes there the folder's, whatever the
// printing user's mask.
TEST_F(Programas190, TheLaserFolderTakesTheProgramFoldersGroupAndMode) {
    constexpr gid_t oficina = 40060;
    QDir(laser("")).removeRecursively();
    const QByteArray carpeta = QFile::encodeName(programa.programFolder());
    ASSERT_EQ(::chown(carpeta.constData(), 0, oficina), 0);
    ASSERT_EQ(::chmod(carpeta.constData(), 02770), 0);
    const mode_t mascara = ::umask(077);
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::press(v, "Laser");
    });
    ::umask(mascara);
    for (const auto& [ruta, modo] : {std::pair{laser(""), 02770u}, std::pair{laser("TP2001"), 0660u}}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &info), 0) << ruta.toStdString();
        EXPECT_EQ(info.st_mode & 07777, modo) << ruta.toStdString();
        EXPECT_EQ(info.st_gid, oficina) << ruta.toStdString();
    }
}

// With a report nothing is marked; the window shows the sheet as saved, and the report is offered, No by
// default, and shown in the editor on Yes; the error buttons show each program's own report.
TEST_F(Programas190, AReportIsOfferedAndTheSheetIsNotMarked) {
    conErrores(true);
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        mensajes.answer(forms::vbOK);
        mensajes.answer(forms::vbYes);
        testkit::press(v, "Laser");
        ASSERT_EQ(mensajes.prompts(), (QStringList{grabada("00001 (Construcciones Pérez, S.L.)"), Pregunta}));
        EXPECT_EQ(mensajes.messages()[1].title, "¡¡¡Atención!!!");
        EXPECT_EQ(mensajes.messages()[1].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
        EXPECT_EQ(testkit::boxText(v, 4), "00001");
        EXPECT_EQ(llamada("editor.txt", true).mid(1), QStringList{laser("ERRORES.TXT")});
        testkit::press(v, "VerErrorDisco");
        EXPECT_EQ(mensajes.prompts().back(), "No Existen Errores en el Disco ");
    });
    EXPECT_EQ(marca("00001"), "");
    conErrores(false);
    QFile::remove(laser("ERRORES.TXT"));
    abre([&](M190Pa01& v) {
        testkit::press(v, "VerErrorLaser");
        EXPECT_EQ(mensajes.prompts().back(), "No Existen Errores en la Impresión en Laser ");
    });
}

// The agency's programs are worked in until the user closes them: meanwhile the window's thread goes on under
// a wait naming the program, whose Cancelar ends it and says what was left undone. The report it had begun is
// not read, and nothing is marked (the mend: the window froze for as long as the program was open). What the
// program started ends with it, in a session of its own too, and is named (the mend: that outlived the
// cancel).
TEST_F(Programas190, CancellingTheWaitEndsTheProgramAndMarksNothing) {
    // A launcher: the programs it starts are ended with it, also one in a session of its own.
    const QString guion = programa.writeFile(
        "abierto.sh", "d=$(dirname \"$0\"); echo 'Registro 2: a medias' > \"$d/$1\"\n"
                      "sleep 30 & echo $! > \"$d/hijo\"\n"
                      "setsid sleep 30 & echo $! > \"$d/fuera\"\n"
                      "echo $$ > \"$d/pid.parte\"; mv \"$d/pid.parte\" \"$d/pid\"; wait\n");
    struct Caso {
        const char* boton;
        sys::Programa programa;
        const char* informe;
        QString descripcion;
        QStringList avisos; // what was said: the sheet saved before the run, if it is, then the cancel
    };
    const Caso casos[] = {
        {"Laser",
         sys::Programa::Modelo190,
         "IPDF2000/ERRORES.TXT",
         "el programa de la Agencia Tributaria para el "
         "modelo 190",
         {grabada("00001 (Construcciones Pérez, S.L.)"),
          "Impresión en láser del modelo 190 cancelada: la hoja resumen está grabada, pero no se ha "
          "marcado como impresa."}},
        {"ValidacionDisco",
         sys::Programa::Validacion190,
         "ERRORES.TXT",
         "el programa de validación de la Agencia "
         "Tributaria para el modelo 190",
         {"Validación del disco del modelo 190 cancelada: no se ha comprobado el "
          "fichero " +
          programa.path("disqueteA/RT2001") + "."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.boton);
        const QString orden = "sh " + guion + " " + caso.informe;
        sys::setProgramCommand(caso.programa, orden);
        QFile::remove(programa.path("pid"));
        const qsizetype antes = mensajes.prompts().size();
        QString paso;
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "1");
            // The user, as the window's thread hands him events, cancels once the program is open.
            const testkit::WhenShown usuario(
                "EsperaMarcha", [&] { return programa.exists("pid"); },
                [&](forms::Ventana& espera) {
                    paso = espera.control("Paso").prop("Caption").toString();
                    testkit::press(espera, "Cancelar");
                });
            QElapsedTimer reloj;
            reloj.start();
            testkit::press(v, caso.boton);
            EXPECT_LT(reloj.elapsed(), 25000);
            EXPECT_EQ(testkit::boxText(v, 4), "00001");
        });
        EXPECT_EQ(paso, "Esperando a que termine " + caso.descripcion + " (orden «" + orden +
                            "»). Al cerrarlo, el programa sigue.");
        const auto pid = [&](const char* fichero) {
            return programa.readFile(fichero).trimmed().toLongLong();
        };
        QStringList avisos = caso.avisos;
        avisos.back() +=
            QStringLiteral(" Se ha cerrado lo que seguía en marcha: sh (proceso %1), sleep (proceso "
                           "%2), sleep (proceso %3).")
                .arg(pid("pid"))
                .arg(pid("hijo"))
                .arg(pid("fuera"));
        EXPECT_EQ(mensajes.prompts().mid(antes), avisos);
        EXPECT_NE(::kill(static_cast<pid_t>(pid("pid")), 0), 0) << "the program is ended";
        EXPECT_TRUE(testkit::processEnds(pid("hijo"))) << "and what it started";
        EXPECT_TRUE(testkit::processEnds(pid("fuera"))) << "in a session of its own too";
        EXPECT_EQ(marca("00001"), "");
    }
}

// The laser print is of the sheet of its own year, with that year's payees, saved and marked in that year's
// database: a year without one saves and runs nothing, and a year typed over a stored sheet in automatic mode
// brings that year's sums, told (the mend: the sheet was saved under the other year over the stored one
// before the print was refused, and the payees of the database in use went out as another year's).
TEST_F(Programas190, TheLaserPrintsTheSheetOfItsOwnYear) {
    sesion->setFecha(rt::DateSerial(2002, 1, 21));
    baseDe2002();
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        teclea(v, {{5, "2000"}});
        testkit::press(v, "Laser");
        teclea(v, {{5, "2002"}});
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"1", "4000", "600"}));
        testkit::press(v, "Laser");
        EXPECT_EQ(testkit::boxText(v, 4), "") << "printed and emptied";
    });
    EXPECT_EQ(
        mensajes.prompts(),
        (QStringList{
            "El ejercicio 2000 no tiene base de datos de Hacienda (" +
                QDir::toNativeSeparators(datos + "TRIBEL00.MDB") + "): no se ha grabado nada.",
            "La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), ejercicio "
            "2002 está en modo automático: lleva las sumas de sus perceptores, 1 perceptores, 4000 de "
            "percepciones y 600 de retenciones, en lugar de 3, 4501 y 675. Para escribir otros totales, "
            "pase a modo manual con F8.",
            grabada("00001 (Construcciones Pérez, S.L.)", "2002")}));
    EXPECT_FALSE(programa.exists("IPDF2000/TP2000"));
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).mid(0, 3), (QStringList{"", "00001", "2001"}))
        << "the 2001 sheet stays, unprinted";
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).mid(C::campo11, 3), (QStringList{"3", "4501", "675"}));
    const std::vector<QStringList> hojas = filasDe(rutaTribel02(), "C190", 23);
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_EQ(hojas[0].mid(0, 3), (QStringList{"I", "00001", "2002"}));
    EXPECT_EQ(hojas[0].mid(C::campo11, 3), (QStringList{"1", "4000", "600"}));
    const QList<QByteArray> tp = programa.readFile("IPDF2000/TP2002").split('\n');
    ASSERT_EQ(tp.size(), 3) << "the declarant, the 2002 payee and the end";
    EXPECT_EQ(tp[1].mid(17, 9), "11111111H");
}

// A program that crashed, or ended with a failing code, made no print: the user is told how it ended and the
// sheet is not marked; one that failed leaving its report has the report offered (the mend: any end of the
// program counted as a print, and the sheet was marked without a word).
TEST_F(Programas190, OnlyAProgramThatEndedWellMarksTheSheet) {
    const QString orden = ProgramaQueTermina(programa, "IPDF2000/ERRORES.TXT");
    sesion->setFecha(rt::DateSerial(2002, 1, 21));
    for (const FinAgenciaPrueba& c : FinesSinImpresion(
             "Impresión en láser del modelo 190", "el programa de la Agencia Tributaria para el modelo 190",
             "la hoja resumen está grabada, pero no se ha marcado como impresa")) {
        SCOPED_TRACE(c.fin);
        sys::setProgramCommand(sys::Programa::Modelo190, orden + c.fin);
        const qsizetype antes = mensajes.prompts().size();
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "1");
            mensajes.answer(forms::vbNo);
            testkit::press(v, "Laser");
            EXPECT_EQ(testkit::boxText(v, 4), "00001") << "the window keeps the sheet";
        });
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  (QStringList{grabada("00001 (Construcciones Pérez, S.L.)"), c.mensaje}));
        EXPECT_EQ(marca("00001"), "");
    }
    EXPECT_EQ(mensajes.messages()[1].style, forms::vbExclamation) << "the crash, after the save";
}

// Without a command for the program nothing is saved or marked; an amount the return cannot carry refuses
// it before any file is written, naming the payee and the field.
TEST_F(Programas190, NoProgramOrARefusedReturnTouchNothing) {
    sys::setProgramCommand(sys::Programa::Modelo190, "");
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        testkit::press(v, "Laser");
        ASSERT_EQ(mensajes.prompts().size(), 1u);
        EXPECT_TRUE(
            mensajes.prompts()[0].startsWith("53  No se encuentra en este equipo el programa de la Agencia "
                                             "Tributaria para el modelo 190."));
    });
    EXPECT_EQ(fila(ranuras::EmpresasModelos, "00042", 6), QStringList());

    programasDePrueba();
    programa.writeFile("IPDF2000/TP2001", "la anterior");
    MiT[ranuras::Man190]->Seek("=",
                               {QStringLiteral("00001"), QStringLiteral("22222222J"), QStringLiteral("2001"),
                                QStringLiteral("A"), QStringLiteral("00"), QStringLiteral("1")});
    MiT[ranuras::Man190]->Edit();
    MiT[ranuras::Man190]->setValue(M::campo74, QStringLiteral("-495"));
    MiT[ranuras::Man190]->Update();
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::press(v, "Laser");
        EXPECT_EQ(
            mensajes.prompts().back(),
            "5  Perceptor 22222222J (PERCEPTOR 22222222J), las retenciones (posiciones 95 a 107): el importe "
            "-495 es negativo y el campo no lleva signo.");
    });
    EXPECT_EQ(programa.readFile("IPDF2000/TP2001"), "la anterior");
    EXPECT_FALSE(programa.exists("IPDF2000/CART190"));
    EXPECT_EQ(llamada("laser.txt"), QStringList());
    EXPECT_EQ(marca("00001"), "");
}

// Stopped at any step of writing its files, the print leaves each file old or new and starts no program.
TEST_F(Programas190, AStopWhileTheFilesAreWrittenLeavesTheOldFileOrTheNew) {
    static int pasos = 0;
    static int falla = 0;
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        programa.writeFile("IPDF2000/TP2001", "la anterior");
        QFile::remove(programa.path("laser.txt"));
        bool falló = false;
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "1");
            pasos = 0;
            files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
            testkit::press(v, "Laser");
            files::setFileStepWatcher(nullptr);
            falló = pasos >= falla;
        });
        const QByteArray tp = programa.readFile("IPDF2000/TP2001");
        if (!falló) {
            EXPECT_EQ(tp.size(), 4 * 252);
            break;
        }
        EXPECT_TRUE(tp == "la anterior" || tp.size() == 4 * 252) << tp.size();
        EXPECT_EQ(llamada("laser.txt"), QStringList());
        EXPECT_EQ(QDir(laser("")).entryList(QDir::Files | QDir::Hidden).filter(".TP"), QStringList());
        ASSERT_LT(falla, 40);
    }
    EXPECT_GT(falla, 2);
}

// The validation names the diskette file of the year on drive A, the report and the carrier sheet of the
// program folder and the switches; it saves nothing and marks nothing. Without a stored sheet, or without
// the sheet's company, it says so and starts nothing.
TEST_F(Programas190, TheValidationNamesTheDiskFileAndItsOwnCarrierSheet) {
    conErrores(true);
    // A sheet whose company row is gone.
    MiT[ranuras::C190]->AddNew();
    MiT[ranuras::C190]->setValue(C::campo1, QStringLiteral("00009"));
    MiT[ranuras::C190]->Update();
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::press(v, "ValidacionDisco");
        EXPECT_EQ(mensajes.prompts(), QStringList{Pregunta});
        testkit::press(v, "VerErrorLaser");
        EXPECT_EQ(mensajes.prompts().back(), "No Existen Errores en la Impresión en Laser ");
        eligeEmpresa(v, "2");
        testkit::press(v, "ValidacionDisco");
        EXPECT_EQ(mensajes.prompts().back(),
                  "3021  La empresa 00002 no tiene grabada la hoja resumen del modelo 190.");
        eligeEmpresa(v, "9");
        testkit::press(v, "ValidacionDisco");
        EXPECT_EQ(mensajes.prompts().back(), "3021  La empresa 00009 no está en el fichero de empresas.");
    });
    const QString raiz = programa.programFolder();
    EXPECT_EQ(llamada("validacion.txt").mid(1),
              (QStringList{programa.path("disqueteA/RT2001"), raiz + "ERRORES.TXT", raiz + "CART190", "-A",
                           "-P0"}));
    const QByteArray caratula = programa.readFile("CART190");
    EXPECT_EQ(caratula.size(), 140);
    EXPECT_EQ(caratula.mid(73, 10), "15/01/2002");
    EXPECT_EQ(marca("00001"), "");
    EXPECT_TRUE(programa.exists("ERRORES.TXT"));
}

// The presenter's sheet from a collective file of two declarants, the second one's payments negative, kept
// in manual mode: its totals are the declarants', which automatic mode would replace by its company's payees'.
TEST_F(Programas190, TheImportFillsThePresentersSheetFromACollectiveFile) {
    QFile fuente(QStringLiteral(FICHEROS_190 "/RT2000"));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    programa.writeFile("disqueteA/RT2001", fuente.readAll());
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "42");
        testkit::press(v, "Importa");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        EXPECT_EQ(cajas(v, 7, 8), (QStringList{"B87654321", "ASESORIA LOPEZ SL                       "}));
        EXPECT_EQ(testkit::boxText(v, 21), "X");
        EXPECT_EQ(testkit::boxText(v, 35), "X");
        EXPECT_EQ(cajas(v, 27, 31), (QStringList{" 5", " 200000", "100000", " 2", " 5"}));
        EXPECT_EQ(testkit::boxText(v, 36), "Maria Lopez Garcia d");
        EXPECT_EQ(testkit::boxText(v, 33), "05/03/2001");
        // The declarants' totals, not the company's payees': kept as read, in manual mode.
        EXPECT_EQ(v.control("Automatico").prop("Caption").toString(), "MANUAL");
        testkit::enterBox(v, 28);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 28), " 200000");
        testkit::setBox(v, 5, "2002");
        testkit::press(v, "Importa");
        EXPECT_EQ(mensajes.prompts().back(),
                  "53 No se ha encontrado el archivo " + programa.path("disqueteA/RT2002"));
    });
    EXPECT_FALSE(programa.exists("disqueteA/RT2002"));
    EXPECT_EQ(fila(ranuras::C190, "00042", 23), QStringList()) << "nothing is saved";
}

// The print button saves the sheet, prints it on the official form through the print dialog, and shows the
// same company again.
TEST_F(Programas190, ThePrintButtonSavesPrintsAndShowsTheSheetAgain) {
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "1");
        testkit::typeInto(v, 37, "Socio");
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            ASSERT_EQ(d.Name(), "Imprimir");
            testkit::press(d, "Impresora");
        });
        testkit::press(v, "Impresora");
        EXPECT_EQ(dialogo.count(), 1);
        EXPECT_EQ(testkit::boxText(v, 4), "00001");
        EXPECT_EQ(testkit::boxText(v, 37), "Socio");
    });
    ASSERT_EQ(impresora->documents().size(), 1);
    const QStringList textos = impresora->documents().back().pages.front().textList();
    EXPECT_TRUE(textos.contains("B12345674")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("Socio"));
    EXPECT_EQ(marca("00001"), "I");
}

// A sheet says what its file carries: before the diskette, the laser print and the print on the form (of the
// sheet on screen, or of a range the dialog prints), a sheet in automatic mode takes the sums its payee
// records give, and one kept in manual mode with other totals is shown with both and takes what the user
// chooses (the mend: the stored 4500 stayed on the sheet and went on paper while the files carried 4501,
// without a word).
TEST_F(Programas190, ASheetSaysWhatItsFileCarriesOrTheUserChooses) {
    using Camino = PasoHoja;
    const struct {
        Camino camino;
        const char* modo;
        int respuesta;
        const char* queda;
    } casos[] = {{Camino::Disco, "A", 0, "4501"},
                 {Camino::Disco, "M", forms::vbYes, "4501"},
                 {Camino::Disco, "M", forms::vbNo, "4500"},
                 {Camino::Laser, "A", 0, "4501"},
                 {Camino::Laser, "M", forms::vbNo, "4500"},
                 {Camino::Impresora, "A", 0, "4501"},
                 {Camino::Impresora, "M", forms::vbYes, "4501"},
                 {Camino::Rango, "A", 0, "4501"},
                 {Camino::Rango, "M", forms::vbNo, "4500"}};
    const QString pregunta =
        "La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), ejercicio 2001, "
        "lleva "
        "3 perceptores, 4500 de percepciones y 675 de retenciones, y el fichero del modelo 190 lleva las "
        "sumas "
        "de sus perceptores: 3, 4501 y 675. ¿Desea poner en la hoja las sumas de los perceptores? Con No, la "
        "hoja conserva sus totales, distintos de los del fichero.";
    // A printer of its own: the printing library keeps the device of a name it printed on before.
    const auto papel = std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora del cuadre"));
    const printer::PrintersOverride impresoras{{papel}, 0};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.camino) << " " << c.modo);
        MiBD->Execute(
            QStringLiteral("UPDATE C190 SET campo0 = '', campo12 = '4500', campo22 = '%1'").arg(c.modo));
        papel->clear();
        const qsizetype antes = mensajes.prompts().size();
        if (c.respuesta) mensajes.answer(c.respuesta);
        da(c.camino);
        EXPECT_EQ(fila(ranuras::C190, "00001", 23).value(C::campo12), c.queda);
        EXPECT_EQ(mensajes.prompts().mid(antes).count(pregunta), c.respuesta ? 1 : 0)
            << mensajes.prompts().mid(antes).join('|').toStdString();
        if (c.camino == Camino::Impresora || c.camino == Camino::Rango) {
            ASSERT_EQ(papel->documents().size(), 1);
            EXPECT_TRUE(papel->documents().back().pages.front().textList().contains(c.queda));
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
