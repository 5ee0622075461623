// The year of a return, in every layout: each year's return lies in that year's tax-forms database, and a
// return whose year is typed over is saved only with figures of the year it names, never over another year's.
#include "entorno_declaraciones.h"

#include "taxforms/tests/salidas_otro_ejercicio.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/failing_disk.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <string_view>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::press;
using testkit::typeInto;

using EjercicioDeclaracion = EntornoDeclaraciones;

// Each layout of the returns: its entry, its table, the period typed, whether its figures are extracted from
// the payees (else typed), and the buttons that store it.
struct Disposicion {
    const char* entrada;
    const char* tabla;
    const char* tecla;
    bool extrae;
    std::vector<const char*> botones;
};
const Disposicion kDisposiciones[] = {{"M110Pa01", "M110", "2", true, {"Grabar", "Impresora", "Laser"}},
                                      {"M111Pa01", "M111", "4", true, {"Grabar", "Impresora"}},
                                      {"N110Pa01", "N110", "2", true, {"Grabar"}},
                                      {"N111Pa01", "N111", "4", true, {"Grabar"}},
                                      {"E110Pa01", "E110", "2", false, {"Grabar"}}};

// In January of the next year, with the next year's database there: 2001's return of a period is saved in
// 2001's database; brought back with 2002 typed over its year it is not saved with 2001's figures; extracted
// again (typed anew, in the layout whose figures are typed) it is saved in 2002's database beside 2001's, and
// each year's return comes back with its own year. The mend: the return was stored under the other year with
// the first year's figures, the first year's return gone; a return of 2002 went into 2001's database, where
// 2001's own period brought it back as 2002's.
TEST_F(EjercicioDeclaracion, EachYearsReturnLiesInItsOwnYearsDatabase) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    baseDe2002();
    for (const Disposicion& c : kDisposiciones) {
        SCOPED_TRACE(c.entrada);
        const QString de2001 = c.extrae ? "100000" : "100";
        const QString de2002 = c.extrae ? "4000" : "7";
        QString forma;
        const qsizetype antes = mensajes.prompts().size();
        con(c.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "1", c.tecla);
            forma =
                QStringLiteral("el %1 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio %2, periodo ")
                    .arg(QString::fromUtf8(v.diseno().titulo), "%1") +
                boxText(v, 6);
            if (!c.extrae) typeInto(v, 20, de2001);
            press(v, "Grabar");

            eligeDeclaracion(v, "1", c.tecla);
            EXPECT_EQ(boxText(v, 20), de2001);
            typeInto(v, 5, "2002");
            press(v, "Grabar");
            EXPECT_EQ(boxText(v, 20), de2001) << "kept, and not saved";
            if (c.extrae) {
                testkit::pressKey(v, Qt::Key_F5);
            } else {
                press(v, "Cancela");
                typeInto(v, 4, "1");
                typeInto(v, 5, "2002");
                typeInto(v, 6, c.tecla);
                typeInto(v, 20, de2002);
            }
            EXPECT_EQ(boxText(v, 20), de2002);
            press(v, "Grabar");

            eligeDeclaracion(v, "1", c.tecla);
            EXPECT_EQ(boxText(v, 5), "2001");
            EXPECT_EQ(boxText(v, 20), de2001);
            typeInto(v, 5, "2002");
            testkit::enterBox(v, 19);
            EXPECT_EQ(boxText(v, 20), de2002) << "2002's return, as leaving the year box finds it";
        });
        const QString aviso =
            c.extrae
                ? "Las casillas de la liquidación son del ejercicio 2001, y la declaración es del ejercicio "
                  "2002: no se ha grabado nada. Pulse F5 para extraerlas del ejercicio 2002, o escriba 2001 "
                  "en el ejercicio."
                : "Las casillas de la liquidación son de la declaración del ejercicio 2001, y la declaración "
                  "es del ejercicio 2002: no se ha grabado nada. Escriba 2001 en el ejercicio, o empiece "
                  "con Cancelar la declaración del ejercicio 2002.";
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  (QStringList{grabada(forma.arg("2001")), aviso, grabada(forma.arg("2002"), "2002")}));
        const std::vector<QStringList> primero = filas(c.tabla, 6);
        ASSERT_EQ(primero.size(), 1u);
        EXPECT_EQ(primero[0][2], "2001");
        EXPECT_EQ(primero[0][5], de2001);
        const std::vector<QStringList> segundo = filasDe2002(c.tabla, 6);
        ASSERT_EQ(segundo.size(), 1u);
        EXPECT_EQ(segundo[0][2], "2002");
        EXPECT_EQ(segundo[0][5], de2002);
    }
}

// Every year of two centuries typed over a return of each layout, its figures extracted for that year where
// the layout extracts them, and each of the buttons that store it: a return is stored only in the database
// whose two digits give its year back (2001's and 2002's here, whose own saves the test above walks); any
// other year is refused on each button, naming the year and the file, and nothing is stored or printed (the
// mend: 2101 took 2001's payees and was saved as 2101 in 2001's database, 1902 likewise in 2002's).
TEST_F(EjercicioDeclaracion, EveryYearOfTwoCenturiesIsStoredOnlyInItsOwnDatabase) {
    fechaTrabajo = rt::DateSerial(2002, 1, 21);
    baseDe2002();
    int dialogos = 0;
    for (const Disposicion& c : kDisposiciones) {
        con(c.entrada, [&](VentanaDeclaracion& v) {
            forms::InterceptModal dialogo([&](forms::Ventana& d) {
                ++dialogos;
                press(d, "Salir");
            });
            eligeDeclaracion(v, "1", c.tecla);
            for (int numero = 1900; numero <= 2099; ++numero) {
                const QString anio = QString::number(numero);
                if (anio == u"2001" || anio == u"2002") continue;
                SCOPED_TRACE((QString(c.entrada) + " " + anio).toStdString());
                typeInto(v, 5, anio);
                testkit::enterBox(v, 20);
                if (c.extrae) {
                    testkit::pressKey(v, Qt::Key_F5);
                    EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1), sinBaseDelAnio(anio));
                } else {
                    typeInto(v, 20, "7");
                }
                for (const char* boton : c.botones) {
                    press(v, boton);
                    EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1),
                              sinBase(anio) + ": no se ha grabado nada.")
                        << boton;
                }
            }
        });
        EXPECT_TRUE(filas(c.tabla, 6).empty()) << c.entrada;
        EXPECT_TRUE(filasDe2002(c.tabla, 6).empty()) << c.entrada;
    }
    EXPECT_EQ(dialogos, 0) << "nothing printed";
    EXPECT_FALSE(QFile::exists(programa.path("M110"))) << "no input for the agency's program";
}

// A tax-forms database of 2000 of an older layout copied in (Man190 without its later fields, no N110, N111
// nor E110): each layout's return of 2000 is extracted from that year's payees and stored in it, the
// opening having brought it to the current layout as the start brings the year in use (the mend: "3011 …
// 'N110'" on return N110, naming neither the file nor what to do).
TEST_F(EjercicioDeclaracion, AnOlderYearsDatabaseIsBroughtUpToDateBeforeItsReturnsAreUsed) {
    fechaTrabajo = rt::DateSerial(2002, 1, 21);
    baseAntiguaDe2000();
    for (const Disposicion& c : kDisposiciones) {
        SCOPED_TRACE(c.entrada);
        QString forma;
        con(c.entrada, [&](VentanaDeclaracion& v) {
            typeInto(v, 4, "1");
            testkit::enterBox(v, 5);
            typeInto(v, 5, "2000");
            typeInto(v, 6, c.tecla);
            testkit::enterBox(v, 19);
            if (!c.extrae) typeInto(v, 20, "7");
            forma =
                QStringLiteral("el %1 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2000, periodo ")
                    .arg(QString::fromUtf8(v.diseno().titulo)) +
                boxText(v, 6);
            press(v, "Grabar");
        });
        EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1), grabada(forma, "2000"));
        const std::vector<QStringList> guardadas = filasDe("TRIBEL00.MDB", c.tabla, 6);
        ASSERT_EQ(guardadas.size(), 1u);
        EXPECT_EQ(guardadas[0][2], "2000");
        EXPECT_EQ(guardadas[0][5], c.extrae ? "3000" : "7");
    }
    for (const QString& dicho : mensajes.prompts())
        EXPECT_FALSE(dicho.startsWith("3")) << dicho.toStdString();
}

// An older database of the year that cannot be brought up to date, on a disk that refuses every write, is
// named with why, and nothing is stored in it.
TEST_F(EjercicioDeclaracion, AnOlderDatabaseThatCannotBeBroughtUpToDateIsNamedWithWhy) {
    fechaTrabajo = rt::DateSerial(2002, 1, 21);
    baseAntiguaDe2000();
    con("N110Pa01", [&](VentanaDeclaracion& v) {
        testkit::FailingDisk disco;
        disco.failEveryWrite(SQLITE_READONLY);
        typeInto(v, 4, "1");
        testkit::enterBox(v, 5);
        typeInto(v, 5, "2000");
        typeInto(v, 6, "2");
        testkit::enterBox(v, 19);
        press(v, "Grabar");
    });
    const QString ruta = QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL00.MDB");
    ASSERT_FALSE(mensajes.prompts().isEmpty());
    for (const QString& dicho : mensajes.prompts())
        EXPECT_TRUE(
            dicho.contains("La base de datos de Hacienda " + ruta +
                           " es de una versión anterior del programa y no se ha podido poner al día: "))
            << dicho.toStdString();
    EXPECT_ANY_THROW(filasDe("TRIBEL00.MDB", "N110", 1)) << "the file left as it was";
}

// Each layout's return of one period stored for 2001 with its own debit account …/9999999999 and for 2002
// with the company's …/2222222222; then, in every order of the two years within one window, each year's
// return brought back by its period (or printed on paper, where the layout prints) and its account emptied
// takes the account of its own row back, and no step says "3021 No hay ningún registro activo." (the mend:
// the payment data were read from the return table of the database in use, which had no current row, or
// 2001's: 2002's return took …/9999999999).
TEST_F(EjercicioDeclaracion, EachYearsReturnTakesItsPaymentDataFromItsOwnRow) {
    fechaTrabajo = rt::DateSerial(2002, 1, 21);
    baseDe2002();
    // The settings' printer, of a name of its own: the printing library keeps the device of a name it has
    // printed on.
    const QString nombre = QStringLiteral("Impresora del ejercicio");
    files::Record ajustes = records::leeRegistro(programa.dataFolder(), records::datos_generales::Fichero);
    records::datos_generales::NombreImpresora.graba(ajustes, nombre);
    records::grabaRegistro(programa.dataFolder(), records::datos_generales::Fichero, ajustes);
    const auto impresora = std::make_shared<printer::RecordingPrinter>(nombre);
    const printer::PrintersOverride impresoras({impresora}, 0);
    std::size_t impresas = 0;
    const QStringList propia{"9999", "8888", "77", "9999999999"};
    const QStringList deLaEmpresa{"0049", "0002", "22", "2222222222"};
    const auto cuentaDe = [](const VentanaDeclaracion& v) {
        const int primera = v.diseno().indices.CuentaAdeudo;
        return cajas(v, primera, primera + 3);
    };
    const auto elige = [](VentanaDeclaracion& v, const Disposicion& c, const QString& anio) {
        typeInto(v, 4, "1");
        testkit::enterBox(v, 5);
        typeInto(v, 5, anio);
        typeInto(v, 6, c.tecla);
        testkit::enterBox(v, 19);
    };
    for (const Disposicion& c : kDisposiciones) {
        SCOPED_TRACE(c.entrada);
        con(c.entrada, [&](VentanaDeclaracion& v) {
            const int primera = v.diseno().indices.CuentaAdeudo;
            for (const char* anio : {"2001", "2002"}) {
                elige(v, c, anio);
                if (!c.extrae) typeInto(v, 21, "7");
                if (QLatin1String(anio) == u"2001")
                    for (int i = 0; i < 4; ++i) typeInto(v, primera + i, propia[i]);
                testkit::enterBox(v, 19);
                press(v, "Grabar");
            }
        });
        const bool imprime =
            std::find(c.botones.begin(), c.botones.end(), std::string_view("Impresora")) != c.botones.end();
        const std::vector<std::vector<const char*>> ordenes = {{"2002"}, {"2001", "2002"}, {"2002", "2001"}};
        for (const bool impresa : {false, true}) {
            if (impresa && !imprime) continue;
            for (const auto& orden : ordenes) {
                SCOPED_TRACE(QStringList(orden.begin(), orden.end()).join(" then ").toStdString() +
                             (impresa ? ", printed" : ""));
                const qsizetype antes = mensajes.prompts().size();
                con(c.entrada, [&](VentanaDeclaracion& v) {
                    forms::InterceptModal dialogo([](forms::Ventana& d) { press(d, "Impresora"); });
                    const int primera = v.diseno().indices.CuentaAdeudo;
                    for (const char* anio : orden) {
                        elige(v, c, anio);
                        if (impresa) {
                            press(v, "Impresora");
                            EXPECT_EQ(impresora->documents().size(), ++impresas) << "printed";
                        }
                        EXPECT_EQ(boxText(v, 5), anio);
                        const QStringList suya = QLatin1String(anio) == u"2001" ? propia : deLaEmpresa;
                        EXPECT_EQ(cuentaDe(v), suya) << "as stored";
                        for (int i = 0; i < 4; ++i) typeInto(v, primera + i, "");
                        testkit::enterBox(v, 19);
                        EXPECT_EQ(cuentaDe(v), suya) << "completed from its own row";
                    }
                });
                for (const QString& dicho : mensajes.prompts().mid(antes))
                    EXPECT_FALSE(dicho.startsWith("3021")) << dicho.toStdString();
            }
        }
    }
}

// A return that an older build stored in 2001's database under 2101 (the old two-digit fault) or 2002, 2002's
// database missing, without or with a return of its key: shown as what it is, in every layout, with every way
// out that can be taken (moved, replacing the one there, given 2001 at the question or by typing 2001 over
// its year, deleted by Borrar); each way taken leaves the rows where the user chose and lets 2001's period be
// filed, while a return left as it is is offered the same ways out again by a save, which stores nothing
// (the mend: "2101, 2T" could be neither moved, deleted nor saved, Borrar said it did not exist, and 2001's
// 2T could never be made; a 2002 return whose key 2002's database held was saved as "Otro terminal ha
// grabado este modelo antes que usted").
TEST_F(EjercicioDeclaracion, EveryReturnStoredUnderAnotherYearCanBePutRightFromItsWindow) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    const QString ruta01 = QDir::toNativeSeparators(rutaTribel());
    const QString ruta02 = QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL02.MDB");
    const std::vector<std::pair<Destino, Salida>> casos = CasosDeOtroEjercicio();
    std::shared_ptr<dao::Database> de2002;
    for (std::size_t n = 0; n < casos.size(); ++n) {
        const auto [destino, salida] = casos[n];
        // The layouts in turn, so that each way out is taken in one of them.
        const Disposicion& c = kDisposiciones[n % std::size(kDisposiciones)];
        SCOPED_TRACE(QStringLiteral("%1, destination %2, way out %3")
                         .arg(c.entrada)
                         .arg(int(destino))
                         .arg(int(salida))
                         .toStdString());
        const bool sinSuBase = destino == Destino::SinBase || destino == Destino::SinFichero;
        const QString anio = destino == Destino::SinBase ? "2101" : "2002";
        if (destino != Destino::SinFichero && !de2002) de2002 = baseDe2002();
        const QString periodo = QLatin1String(c.tecla) == u"2" ? "2T" : "04";
        tribel->Execute(QStringLiteral("DELETE * FROM %1").arg(c.tabla));
        tribel->Execute(
            QStringLiteral("INSERT INTO %1 (campo1, campo2, campo3, campo5) VALUES ('00001', '%2', "
                           "'%3', '100000')")
                .arg(c.tabla, anio, periodo));
        const std::vector<QStringList> ajena = filas(c.tabla, 6);
        if (de2002) de2002->Execute(QStringLiteral("DELETE * FROM %1").arg(c.tabla));
        if (destino == Destino::Ocupada)
            otroTerminal(programa.dataFolder() + "TRIBEL02.MDB",
                         QStringLiteral("INSERT INTO %1 (campo1, campo2, campo3, campo5) VALUES ('00001', "
                                        "'2002', '%2', '4000')")
                             .arg(c.tabla, periodo));
        const int dejar = sinSuBase ? forms::vbNo : forms::vbCancel;
        const int dar = sinSuBase ? forms::vbYes : forms::vbNo;
        const bool tecleado = salida == Salida::DarTecleado;
        const bool dada = salida == Salida::Dar || tecleado;
        const bool movida = salida == Salida::Pasar || salida == Salida::Sustituir;
        QString titulo;
        QStringList dichos;
        con(c.entrada, [&](VentanaDeclaracion& v) {
            titulo = QString::fromUtf8(v.diseno().titulo);
            const auto forma = [&](const QString& ejercicio) {
                return QStringLiteral(
                           "l %1 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio %2, periodo %3")
                    .arg(titulo, ejercicio, periodo);
            };
            const QString donde = "E" + forma(anio) + ", se había grabado en " + ruta01 +
                                  ", la base de datos de Hacienda del ejercicio 2001.";
            const QString darle =
                ". ¿Desea darle el ejercicio 2001, el de la base de datos que lo guarda? Si "
                "responde No, se deja como está, y Borrar lo borra.";
            const QString pregunta =
                destino == Destino::SinBase      ? donde + " " + sinBase("2101") + darle
                : destino == Destino::SinFichero ? donde + " " + sinBase("2002") + darle
                : destino == Destino::Libre
                    ? donde + " ¿Desea pasar este registro a la base de datos del ejercicio 2002 (" + ruta02 +
                          ")? Sí lo pasa, y sale de " + ruta01 +
                          "; No le da el ejercicio 2001 y lo deja donde está; Cancelar lo deja como está, y "
                          "Borrar lo borra."
                    : donde + " La base de datos del ejercicio 2002 (" + ruta02 +
                          ") ya tiene un registro con esa clave. ¿Desea sustituirlo por este? Sí lo "
                          "sustituye, "
                          "y este sale de " +
                          ruta01 +
                          "; No da a este el ejercicio 2001 y lo deja donde está; Cancelar deja los dos como "
                          "están, y Borrar borra este y conserva aquel.";
            const qsizetype antes = mensajes.prompts().size();
            mensajes.answer(movida ? forms::vbYes : salida == Salida::Dar ? dar : dejar);
            eligeDeclaracion(v, "1", c.tecla);
            ASSERT_GT(mensajes.messages().size(), antes);
            EXPECT_EQ(mensajes.messages()[antes].prompt, pregunta);
            EXPECT_EQ(mensajes.messages()[antes].style,
                      (sinSuBase ? forms::vbYesNo + forms::vbDefaultButton2
                                 : forms::vbYesNoCancel + forms::vbDefaultButton3) +
                          forms::vbQuestion);
            if (tecleado) {
                // 2001 typed over its year brings it back with the same question: the answer gives it 2001.
                mensajes.answer(dar);
                typeInto(v, 5, "2001");
                testkit::enterBox(v, 19);
                EXPECT_EQ(mensajes.prompts().value(antes + 1), pregunta);
            }
            if (salida == Salida::Borrar) press(v, "Borrar");
            if (salida != Salida::Borrar) {
                EXPECT_EQ(boxText(v, 5), dada ? "2001" : anio);
            }
            if (salida == Salida::Dejar) {
                // A save offers the ways out again; left as it is, nothing is stored.
                mensajes.answer(dejar);
                press(v, "Grabar");
                EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1), pregunta);
            }
            // 2001's period is then filed: the return given 2001 is 2001's, and otherwise a new one is made.
            if (salida != Salida::Dejar) {
                press(v, "Cancela");
                eligeDeclaracion(v, "1", c.tecla);
                EXPECT_EQ(boxText(v, 20), dada || c.extrae ? "100000" : "");
                if (!c.extrae && !dada) typeInto(v, 20, "7");
                press(v, "Grabar");
            }
            dichos = mensajes.prompts().mid(antes + (tecleado ? 2 : 1));
            QStringList esperados;
            if (salida == Salida::Pasar)
                esperados << "Se ha pasado e" + forma("2002") + ", a " + ruta02 + "; ya no está en " +
                                 ruta01 + ".";
            if (salida == Salida::Sustituir)
                esperados << "Se ha pasado e" + forma("2002") + ", a " + ruta02 +
                                 ", en lugar del registro de esa clave que tenía; ya no está en " + ruta01 +
                                 ".";
            if (dada) esperados << "Se ha dejado e" + forma("2001") + ", en " + ruta01 + ".";
            if (salida == Salida::Dejar)
                esperados << pregunta;
            else
                esperados << grabada("e" + forma("2001"));
            EXPECT_EQ(dichos, esperados);
        });
        const std::vector<QStringList> en2001 = filas(c.tabla, 6);
        ASSERT_EQ(en2001.size(), 1u) << "one return of the key";
        if (salida == Salida::Dejar)
            EXPECT_EQ(en2001, ajena) << "left as it is";
        else if (dada)
            EXPECT_EQ(en2001[0].mid(2), (QStringList{"2001", periodo, "", "100000"})) << "the same, of 2001";
        else
            EXPECT_EQ(en2001[0][2], "2001") << "2001's own";
        if (!de2002) continue;
        const std::vector<QStringList> en2002 = filasDe2002(c.tabla, 6);
        if (movida) {
            EXPECT_EQ(en2002, ajena) << "moved whole";
        } else if (destino == Destino::Ocupada) {
            ASSERT_EQ(en2002.size(), 1u);
            EXPECT_EQ(en2002[0][5], "4000") << "the one there kept";
        } else {
            EXPECT_TRUE(en2002.empty());
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
