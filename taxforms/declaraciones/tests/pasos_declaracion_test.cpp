// Every step that stores or prints a return runs one check first, the strictest any of them makes: each does
// all or refuses with the same words, and a step that refuses stores, marks, writes and starts nothing.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <random>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::press;

enum class Paso { Grabar, Laser, Impresora, Rango };
constexpr Paso kPasos[] = {Paso::Grabar, Paso::Laser, Paso::Impresora, Paso::Rango};

// What is wrong with the stored return of company 00001 for 1T, if anything.
enum class Falta {
    Ninguna,
    Ancha,    // a payee count of seven digits, which the laser input carries in six
    SinCifra, // a count of -3, as an older version stored it, which the count's figure refuses
    Del2101,  // stored as 2101's
    Del2002,  // stored as 2002's, while 2002's database holds the return of its key
};

class PasosDeclaracion : public EntornoDeclaraciones {
protected:
    // The tax agency's program, which takes every input.
    PasosDeclaracion() {
        programaQueLoAdmiteTodo();
        de2002 = baseDe2002();
    }

    // The stored return as the case has it: amounts of either sign in the boxes that take one (02 and 03),
    // the counts drawn, and nothing of an earlier step left; what every step must refuse it with.
    QString prepara(std::mt19937& azar, Falta falta) {
        const auto cifra = [&](bool signo) {
            const int valor = int(azar() % 90000);
            return QString::number(signo && azar() % 2 ? -valor : valor);
        };
        const QString anio = falta == Falta::Del2101 ? "2101" : falta == Falta::Del2002 ? "2002" : "2001";
        const QString cuenta = falta == Falta::Ancha ? "1234567" : QString::number(1 + azar() % 50);
        tribel->Execute("DELETE * FROM M110");
        tribel->Execute(
            QStringLiteral("INSERT INTO M110 (campo1, campo2, campo3, campo4, campo5, campo6, campo7, "
                           "campo41) VALUES ('00001', '%1', '1T', '%2', '%3', '%4', '%5', 'M')")
                .arg(anio, cuenta, cifra(false), cifra(true),
                     falta == Falta::SinCifra ? "-3" : QString::number(azar() % 9)));
        de2002->Execute("DELETE * FROM M110");
        if (falta == Falta::Del2002)
            de2002->Execute("INSERT INTO M110 (campo1, campo2, campo3) VALUES ('00001', '2002', '1T')");
        QFile::remove(programa.path("corrido"));
        impresora->clear();
        if (falta == Falta::Ancha)
            return "6  La casilla 01 lleva 1234567, que no cabe en las 6 cifras que le da la entrada de la "
                   "impresión en láser.";
        if (falta == Falta::SinCifra)
            return "13  En la casilla «04»: «-3» no es una cifra de esta casilla, que admite una cifra sin "
                   "signo, con dos decimales como mucho. No se ha grabado nada.";
        if (falta == Falta::Ninguna) return {};
        return "El Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio " + anio +
               ", periodo 1T, se había grabado en " + QDir::toNativeSeparators(rutaTribel()) +
               ", la base de datos de Hacienda del ejercicio 2001.";
    }

    // The step taken on the user's road: the return chosen in its window and a button of its bar, or the
    // print dialog's range over the company and the period.
    void da(Paso paso) {
        con("M110Pa01", [&](VentanaDeclaracion& v) {
            forms::InterceptModal dialogo([&](forms::Ventana& d) {
                if (paso == Paso::Rango) {
                    testkit::setBox(d, 1, "00001");
                    testkit::setBox(d, 3, "00001");
                    testkit::setBox(d, 5, "1T");
                }
                press(d, "Impresora");
            });
            if (paso != Paso::Rango) eligeDeclaracion(v, "1", "1");
            press(v, paso == Paso::Grabar ? "Grabar" : paso == Paso::Laser ? "Laser" : "Impresora");
        });
    }

    bool impreso() const {
        for (const auto& documento : impresora->documents())
            for (const auto& pagina : documento.pages)
                if (!pagina.textList().isEmpty()) return true;
        return false;
    }

    std::shared_ptr<dao::Database> de2002;
    // A printer of its own: the printing library keeps the device of a name it printed on before.
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de los pasos"));
    printer::PrintersOverride impresoras{{impresora}, 0};
};

// Drawn returns (amounts of either sign, counts the laser input carries and one it cannot, a count no figure
// of its box, returns an older build stored under another year, their own year's key taken or without a
// database) through each of the four steps on the user's road: each either does all of its work or refuses
// in the words of the first thing the strictest of them cannot carry, naming the box, and the one that
// refuses stores, marks, prints and starts nothing (the mend: a stale return of another year was printed by
// the print dialog's range and marked without a word; a return its laser input cannot carry was stored and
// printed on paper).
TEST_F(PasosDeclaracion, EveryStepOfAReturnDoesAllOrRefusesWithTheSameWords) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    std::mt19937 azar(20261231);
    const Falta faltas[] = {Falta::Ninguna, Falta::Ancha,   Falta::Ninguna, Falta::SinCifra,
                            Falta::Del2101, Falta::Ninguna, Falta::Del2002};
    for (const Falta falta : faltas) {
        for (const Paso paso : kPasos) {
            SCOPED_TRACE(testing::Message() << "fault " << int(falta) << ", step " << int(paso));
            const QString rechazo = prepara(azar, falta);
            const std::vector<QStringList> antes = filas("M110", 42);
            const qsizetype desde = mensajes.prompts().size();
            da(paso);
            const QStringList dicho = mensajes.prompts().mid(desde);
            const std::vector<QStringList> despues = filas("M110", 42);
            const bool corrido = programa.exists("corrido");
            if (!rechazo.isEmpty()) {
                EXPECT_TRUE(std::any_of(dicho.begin(), dicho.end(), [&](const QString& d) {
                    return d.contains(rechazo);
                })) << dicho.join(" | ").toStdString();
                EXPECT_EQ(despues, antes) << "nothing stored nor marked";
                EXPECT_FALSE(corrido || impreso()) << "nothing started nor printed";
                continue;
            }
            EXPECT_EQ(dicho.filter("Se ha grabado").size(), paso == Paso::Rango ? 0 : 1)
                << dicho.join(" | ").toStdString();
            EXPECT_EQ(corrido, paso == Paso::Laser);
            EXPECT_EQ(impreso(), paso == Paso::Impresora || paso == Paso::Rango);
            ASSERT_EQ(despues.size(), 1u);
            EXPECT_EQ(despues[0][0], paso == Paso::Grabar ? "" : "I");
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
