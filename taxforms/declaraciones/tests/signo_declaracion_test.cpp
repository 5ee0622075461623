// The sign of a return's amounts: which boxes of each layout take a minus (an amount the payees' negative
// figures or a typed negative withholding can make negative) and which refuse it, what a negative total
// makes of the payment part, what the save stores and the laser input of return 110 writes, and that the
// laser print runs only on a return its save takes.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "testkit/window_actions.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <random>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::press;
using testkit::typeInto;

// A figure drawn for a box: its sign, its whole part and its cents, and how many decimals are typed.
struct Cifra {
    bool negativa = false;
    long long entera = 0;
    int centimos = 0;
    int decimales = 0;

    QString texto() const {
        QString t = (negativa ? QStringLiteral("-") : QString()) + QString::number(entera);
        if (decimales == 1) t += u',' + QString::number(centimos / 10);
        if (decimales == 2) t += u',' + QString::number(centimos).rightJustified(2, u'0');
        return t;
    }
    long long enCentimos() const { return (negativa ? -1 : 1) * (entera * 100 + centimos); }
};

// At most `digitos` digits in all, and as many decimals as the box keeps.
Cifra sorteaCifra(std::mt19937& azar, int digitos, bool conSigno) {
    Cifra c;
    c.negativa = conSigno && azar() % 2 == 0;
    c.decimales = digitos > 3 ? int(azar() % 3) : 0;
    const int enteros = 1 + int(azar() % unsigned(std::max(1, digitos - c.decimales)));
    long long tope = 1;
    for (int i = 0; i < enteros; ++i) tope *= 10;
    c.entera = 1 + (long long)(azar() % (unsigned long long)(tope - 1));
    c.centimos = c.decimales == 0 ? 0 : c.decimales == 1 ? 10 * int(azar() % 10) : int(azar() % 100);
    return c;
}

// Whole units, halves away from zero.
long long unidades(long long centimos) {
    const long long absoluto = (std::llabs(centimos) + 50) / 100;
    return centimos < 0 ? -absoluto : absoluto;
}

// What a box of the layout shows of an amount in cents, as the totals are written: "100 N" whole units,
// "112 N" with two decimals, an empty box for 0.
QString importe(long long centimos, bool euros) {
    if (!euros) {
        const long long u = unidades(centimos);
        return u == 0 ? QString() : QString::number(u);
    }
    if (centimos == 0) return {};
    return (centimos < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(centimos) / 100) +
           u',' + QString::number(std::llabs(centimos) % 100).rightJustified(2, u'0');
}

// A settlement box in the laser input: whole units zero-filled, "N" for the first digit of a negative one.
QString enLaser(long long centimos, int ancho) {
    QString t = QString::number(std::llabs(unidades(centimos))).rightJustified(ancho, u'0');
    if (centimos < 0 && unidades(centimos) != 0) t[0] = u'N';
    return t;
}

// Each layout's boxes from 19 on that hold a figure, and those of them that take no sign: the payee counts,
// the amount paid, the deduction of the earlier returns, the signature day and the receipt number.
struct Disposicion {
    const char* entrada;
    const char* tabla;
    const char* periodo; // as "1" typed shows it
    int ultima;
    std::vector<int> sinSigno;
    std::vector<int> retenciones; // what the total adds
    int total;
    int deduccion;
    int resultado;
    int negativa;
    int importeI;
    std::vector<int> pago; // the payment marks and the debit account
    bool euros;
};

const std::vector<int> kCifrasAntiguas = [] {
    std::vector<int> c;
    for (int i = 19; i <= 43; ++i) c.push_back(i);
    c.insert(c.end(), {47, 53});
    return c;
}();
const std::vector<int> kCifrasNuevas = [] {
    std::vector<int> c;
    for (int i = 19; i <= 43; ++i) c.push_back(i);
    c.insert(c.end(), {51, 56});
    return c;
}();

const Disposicion kAntigua{"M110Pa01",
                           "M110",
                           "1T",
                           55,
                           {19, 22, 25, 28, 31, 34, 37, 40, 47, 53},
                           {21, 24, 27, 30, 33, 36, 39, 42},
                           43,
                           0,
                           43,
                           44,
                           47,
                           {45, 46, 48, 49, 50, 51},
                           false};
const Disposicion kNueva{"N110Pa01",
                         "N110",
                         "1T",
                         56,
                         {19, 22, 25, 28, 31, 34, 37, 41, 43, 51, 56},
                         {21, 24, 27, 30, 33, 36, 39},
                         40,
                         41,
                         42,
                         54,
                         43,
                         {44, 45, 46, 47, 48, 49},
                         false};

std::vector<Disposicion> disposiciones() {
    Disposicion m111 = kAntigua, n111 = kNueva, e110 = kNueva;
    m111.entrada = "M111Pa01", m111.tabla = "M111", m111.periodo = "01";
    n111.entrada = "N111Pa01", n111.tabla = "N111", n111.periodo = "01";
    e110.entrada = "E110Pa01", e110.tabla = "E110", e110.euros = true;
    return {kAntigua, m111, kNueva, n111, e110};
}

bool contiene(const std::vector<int>& cajas, int caja) {
    return std::find(cajas.begin(), cajas.end(), caja) != cajas.end();
}

class SignoDeclaracion : public EntornoDeclaraciones {
protected:
    // The tax agency's program, which takes every input.
    SignoDeclaracion() { programaQueLoAdmiteTodo(); }
    // The stored return of company 00001 and the period, its fields as texts.
    QStringList guardada(const char* tabla, const QString& periodo) {
        const int campos = QLatin1String(tabla).startsWith(u'M') ? 42 : 43;
        for (const QStringList& fila : filas(tabla, campos))
            if (fila.value(1) == u"00001" && fila.value(3) == periodo) return fila;
        return {};
    }
    QString lineaLaser() const { return QString::fromLatin1(programa.readFile("M110")); }
};

// Every figure box of every layout, typed with drawn figures of either sign: the boxes whose amount may be
// negative keep the minus, the others refuse it (the figure taken without it stands once the user keeps
// it); the save stores what the boxes show, and the laser input of return 110 carries each settlement box
// with its "N" (the mend: the withholdings refused "-150", while the laser print had already printed the
// return it then did not store).
TEST_F(SignoDeclaracion, EveryFigureBoxTakesTheSignItsAmountMayHave) {
    std::mt19937 azar(20261229);
    for (const Disposicion& d : disposiciones()) {
        const std::vector<int>& cifras = d.ultima == 55 ? kCifrasAntiguas : kCifrasNuevas;
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            SCOPED_TRACE(testing::Message() << d.entrada << " " << vuelta);
            std::map<int, Cifra> tecleadas;
            std::map<int, QString> quedan;
            const qsizetype antes = mensajes.prompts().size();
            con(d.entrada, [&](VentanaDeclaracion& v) {
                press(v, "Automatico"); // manual: what is typed stays as typed
                eligeDeclaracion(v, "1", "1");
                for (const int caja : cifras) {
                    const int ancho = v.control("Text1", caja).prop("MaxLength").toInt();
                    // A count of payees goes out in six digits.
                    const bool cuenta = caja <= 42 && (caja - 19) % 3 == 0;
                    const Cifra c = sorteaCifra(azar, cuenta ? 5 : std::min(ancho - 1, 9), true);
                    tecleadas[caja] = c;
                    typeInto(v, caja, c.texto());
                    const bool firmada = !contiene(d.sinSigno, caja);
                    quedan[caja] = firmada ? c.texto() : QString(c.texto()).remove(u'-');
                    EXPECT_EQ(boxText(v, caja), quedan[caja]) << "box " << caja;
                    // The figure without its refused minus, kept.
                    if (!firmada && c.negativa) mensajes.answer(forms::vbYes);
                }
                press(v, d.entrada == QLatin1String("M110Pa01") ? "Laser" : "Grabar");
                EXPECT_EQ(boxText(v, 4), "") << "stored, the window emptied";
            });
            const QStringList fila = guardada(d.tabla, QLatin1String(d.periodo));
            ASSERT_FALSE(fila.isEmpty());
            for (const int caja : cifras)
                EXPECT_EQ(fila.value(caja - 15), quedan[caja]) << "field of box " << caja;
            int refusadas = 0;
            for (const int caja : d.sinSigno) refusadas += tecleadas[caja].negativa ? 1 : 0;
            EXPECT_EQ(mensajes.prompts().size() - antes, refusadas + 1)
                << mensajes.prompts().mid(antes).join('|').toStdString();
            if (d.entrada != QLatin1String("M110Pa01")) {
                otroTerminal(rutaTribel(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(d.tabla)));
                continue;
            }
            const QString linea = lineaLaser();
            ASSERT_EQ(linea.size(), 469);
            for (int caja = 19; caja <= 43; ++caja) {
                const int ancho = caja <= 42 && (caja - 19) % 3 == 0 ? 6 : 12;
                int desde = 148;
                for (int anterior = 19; anterior < caja; ++anterior)
                    desde += anterior <= 42 && (anterior - 19) % 3 == 0 ? 6 : 12;
                Cifra c = tecleadas[caja];
                c.negativa = c.negativa && !contiene(d.sinSigno, caja);
                EXPECT_EQ(linea.mid(desde, ancho), enLaser(c.enCentimos(), ancho)) << "box " << caja;
            }
            // The amount paid loses its decimals; the day is as typed.
            EXPECT_EQ(linea.mid(403, 12), QString::number(tecleadas[47].entera).rightJustified(12, u'0'));
            EXPECT_EQ(linea.mid(451, 2), quedan[53].leftJustified(2));
            otroTerminal(rutaTribel(), QStringLiteral("DELETE FROM M110"));
        }
    }
}

// Drawn withholdings of either sign, in automatic mode: the total (and the result, the total less the earlier
// returns' deduction) carries their sum with its sign, and a total of zero or below marks the return
// negative and empties the payment part; the save stores it, and the laser input of return 110 writes the
// negative total with its "N" and the mark (the mend: "-150" typed in box 03 was refused).
TEST_F(SignoDeclaracion, ANegativeTotalIsANilReturnStoredAndPrinted) {
    std::mt19937 azar(20261230);
    for (const Disposicion& d : disposiciones()) {
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            SCOPED_TRACE(testing::Message() << d.entrada << " " << vuelta);
            // The first: box 03 alone, -150.
            std::map<int, Cifra> retenciones;
            for (const int caja : d.retenciones) {
                if (vuelta == 0) continue;
                if (azar() % 4 == 0) continue; // left empty
                retenciones[caja] = sorteaCifra(azar, 7, true);
            }
            if (vuelta == 0) retenciones[21] = Cifra{true, 150, 0, 0};
            const Cifra deduccion = d.deduccion > 0 && vuelta > 0 ? sorteaCifra(azar, 6, false) : Cifra{};
            long long suma = 0;
            for (const auto& [caja, c] : retenciones) suma += c.enCentimos();
            const QString total = importe(suma, d.euros);
            const long long totalEscrito = d.euros ? suma : 100 * unidades(suma);
            const long long neto = d.deduccion > 0 ? totalEscrito - deduccion.enCentimos() : totalEscrito;
            const QString resultado = importe(neto, d.euros);
            const bool negativa = d.euros ? neto <= 0 : unidades(neto) <= 0;
            QStringList pago;
            con(d.entrada, [&](VentanaDeclaracion& v) {
                press(v, "Automatico"); // manual while the period is chosen: nothing extracted
                eligeDeclaracion(v, "1", "1");
                press(v, "Automatico");
                for (const int caja : d.retenciones) typeInto(v, caja, retenciones[caja].texto());
                if (d.deduccion > 0)
                    typeInto(v, d.deduccion, deduccion.enCentimos() ? deduccion.texto() : "");
                testkit::leaveBox(v);
                EXPECT_EQ(boxText(v, d.total), total);
                EXPECT_EQ(boxText(v, d.resultado), resultado);
                EXPECT_EQ(boxText(v, d.negativa), negativa ? "X" : "");
                EXPECT_EQ(boxText(v, d.importeI), negativa ? "" : resultado);
                for (const int caja : d.pago) pago << boxText(v, caja);
                if (negativa) {
                    EXPECT_EQ(pago, QStringList(int(d.pago.size()), QString()));
                }
                press(v, d.entrada == QLatin1String("M110Pa01") ? "Laser" : "Grabar");
                EXPECT_EQ(boxText(v, 4), "") << "stored, the window emptied";
            });
            const QStringList fila = guardada(d.tabla, QLatin1String(d.periodo));
            ASSERT_FALSE(fila.isEmpty());
            for (const auto& [caja, c] : retenciones) EXPECT_EQ(fila.value(caja - 15), c.texto());
            EXPECT_EQ(fila.value(d.total - 15), total);
            EXPECT_EQ(fila.value(d.resultado - 15), resultado);
            EXPECT_EQ(fila.value(d.negativa - 15), negativa ? "X" : "");
            EXPECT_EQ(fila.value(d.importeI - 15), negativa ? "" : resultado);
            if (d.entrada == QLatin1String("M110Pa01")) {
                const QString linea = lineaLaser();
                if (vuelta == 0) {
                    EXPECT_EQ(linea.mid(166, 12), "N00000000150") << "box 03";
                }
                EXPECT_EQ(linea.mid(388, 12), enLaser(suma, 12)) << "box 25";
                EXPECT_EQ(linea.mid(400, 1), negativa ? "X" : " ");
                EXPECT_EQ(fila.value(0), "I") << "printed";
            }
            otroTerminal(rutaTribel(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(d.tabla)));
        }
    }
    EXPECT_EQ(mensajes.messages().size(), mensajes.prompts().filter("Se ha grabado").size());
}

// The laser print and the print on paper of a stored return that the save would not take (a count of payees
// in kind of -3, as an older version stored it) are refused as the save refuses it, the box named and given
// the focus, before the input is written, the agency's program runs or the print dialog opens: nothing is
// printed that is not stored. Once the count is mended, each prints and stores the return.
TEST_F(SignoDeclaracion, APrintRunsOnlyOnAReturnItsSaveTakes) {
    const QString rechazo =
        "13  En la casilla «04»: «-3» no es una cifra de esta casilla, que admite una cifra sin signo, "
        "con dos decimales como mucho. No se ha grabado nada.";
    const QString grabado = grabada("el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio "
                                    "2001, periodo 1T");
    for (const char* boton : {"Laser", "Impresora"}) {
        SCOPED_TRACE(boton);
        otroTerminal(rutaTribel(), "DELETE FROM M110; INSERT INTO M110 (campo1, campo2, campo3, campo7, "
                                   "campo28, campo41) VALUES ('00001', '2001', '1T', '-3', '500', 'M')");
        const qsizetype antes = mensajes.prompts().size();
        int dialogos = 0;
        con("M110Pa01", [&](VentanaDeclaracion& v) {
            forms::InterceptModal dialogo([&](forms::Ventana& d) {
                ++dialogos;
                d.Unload();
            });
            eligeDeclaracion(v, "1", "1");
            press(v, boton);
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{rechazo});
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 22));
            EXPECT_FALSE(programa.exists("corrido")) << "the agency's program not run";
            EXPECT_FALSE(programa.exists("M110")) << "no input written";
            EXPECT_EQ(dialogos, 0);
            EXPECT_EQ(guardada("M110", "1T").value(7), "-3");
            typeInto(v, 22, "3");
            press(v, boton);
        });
        EXPECT_EQ(mensajes.prompts().mid(antes), (QStringList{rechazo, grabado}));
        EXPECT_EQ(guardada("M110", "1T").value(7), "3");
        EXPECT_EQ(programa.exists("corrido"), boton == QLatin1String("Laser"));
        EXPECT_EQ(dialogos, boton == QLatin1String("Laser") ? 0 : 1);
        QFile::remove(programa.path("corrido"));
        QFile::remove(programa.path("M110"));
    }
}

} // namespace
} // namespace fiscarn::prueba
