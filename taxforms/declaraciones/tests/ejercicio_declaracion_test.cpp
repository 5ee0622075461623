// The year of a return, in every layout: each year's return lies in that year's tax-forms database, and a
// return whose year is typed over is saved only with figures of the year it names, never over another year's.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "platform/forms/message_box.h"
#include "testkit/window_actions.h"

#include <QDir>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::press;
using testkit::typeInto;

using EjercicioDeclaracion = EntornoDeclaraciones;

// In January of the next year, with the next year's database there: 2001's return of a period is saved in
// 2001's database; brought back with 2002 typed over its year it is not saved with 2001's figures; extracted
// again (typed anew, in the layout whose figures are typed) it is saved in 2002's database beside 2001's, and
// each year's return comes back with its own year. The mend: the return was stored under the other year with
// the first year's figures, the first year's return gone; a return of 2002 went into 2001's database, where
// 2001's own period brought it back as 2002's.
TEST_F(EjercicioDeclaracion, EachYearsReturnLiesInItsOwnYearsDatabase) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    baseDe2002();
    const struct {
        const char* entrada;
        const char* tabla;
        const char* tecla;
        bool extrae;
    } casos[] = {{"M110Pa01", "M110", "2", true},
                 {"M111Pa01", "M111", "4", true},
                 {"N110Pa01", "N110", "2", true},
                 {"N111Pa01", "N111", "4", true},
                 {"E110Pa01", "E110", "2", false}};
    for (const auto& c : casos) {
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

// A return stored under another year than its database's, as saves left it before each year's returns lay in
// their own database, is still found by its period there, shown and saved as of its database's year, and
// said.
TEST_F(EjercicioDeclaracion, AReturnStoredUnderAnotherYearIsFoundAsItsDatabasesYear) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    tribel->Execute(
        "INSERT INTO M110 (campo1, campo2, campo3, campo5) VALUES ('00001', '2002', '2T', '100000')");
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        EXPECT_EQ(cajas(v, 5, 6), (QStringList{"2001", "2T"}));
        EXPECT_EQ(boxText(v, 20), "100000");
        press(v, "Grabar");
    });
    const QString forma =
        "el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T";
    EXPECT_EQ(mensajes.prompts(), (QStringList{"E" + forma.mid(1) + ", se había grabado en " +
                                                   QDir::toNativeSeparators(rutaTribel()) +
                                                   " con el ejercicio 2002; esa base de datos de Hacienda es "
                                                   "la del ejercicio 2001, y así se muestra y se graba.",
                                               grabada(forma)}));
    const std::vector<QStringList> guardadas = filas("M110", 6);
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(guardadas[0].mid(2, 4), (QStringList{"2001", "2T", "", "100000"}));
}

} // namespace
} // namespace fiscarn::prueba
