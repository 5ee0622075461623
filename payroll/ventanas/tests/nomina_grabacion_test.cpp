/*
 * Follows a payslip through the window: typed in, saved, browsed, shown again by its key, and
 * deleted. graba does the typing and saving, and nominas reads the table back in short form, so
 * the tests compare stored rows as well as boxes. A successful save empties the screen, which is
 * why tests type the key again or press a browsing button before they look at a stored payslip.
 * The prompts gather in one list for the whole test, so a check on a single message reads the
 * last.
 */
#include "entorno_nomina.h"

#include "payroll/ventanas/cajas_nomina.h"
#include "store/schema/campos.h"

#include "platform/forms/message_box.h"

#include <QTest>

namespace rendak::prueba {
namespace {

namespace N = campos::Nomina;

class NominaGrabacion : public EntornoNomina {
protected:
    // A payslip of the month typed in and saved: one salary line of the amount and its contribution.
    void graba(Nomina& v, const QString& mes, const QString& importe, const QString& tipo = "N") {
        // The key goes first: leaving the situation box loads or prepares a payslip, which would
        // write over amounts typed earlier.
        clave(v, mes, tipo);
        escribe(v,
                {{22, "1"}, {24, importe}, {caja::BaseComunes, importe}, {caja::PorcentajeComunes, "4,7"}});
        // No contribution is typed. The focus only passes through its box, and 4,7 % of 1000 is
        // expected there as 47,00.
        v.control("Text1", caja::CuotaComunes).SetFocus();
        testkit::leaveBox(v);
        ASSERT_TRUE(v.Grabar()) << mensajes.prompts().join(u'|').toStdString();
    }
    // The stored payslips: month, type, worker, situation and the salary line's code and amount.
    std::vector<QStringList> nominas() {
        std::vector<QStringList> resultado;
        // Asking for campo25 fields gives positions up to campo24, the last one read here.
        for (const QStringList& f : filas(ranuras::Nomina, N::campo25))
            resultado.push_back(
                {f[N::campo0], f[N::campo1], f[N::campo2], f[N::campo3], f[N::campo22], f[N::campo24]});
        return resultado;
    }
};

TEST_F(NominaGrabacion, ASaveStoresEveryBoxUnderTheKeyAndEmptiesTheScreen) {
    auto v = abre();
    graba(*v, "3", "1000");
    EXPECT_EQ(testkit::boxText(*v, caja::Mes), "") << "the screen is emptied for the next payslip";
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Mes));
    ASSERT_EQ(nominas(), (std::vector<QStringList>{{"03", "N", "00007", "002", "001", "1000"}}));
    const auto fila = filas(ranuras::Nomina, N::campo180 + 1).front();
    EXPECT_EQ(fila[N::campo7], "31123456776");
    EXPECT_EQ(fila[N::campo11], "311234567889");
    EXPECT_EQ(fila[N::campo118], "1000,00");
    EXPECT_EQ(fila[N::campo123], "47,00");
    EXPECT_EQ(fila[N::campo154], "47,00");
    // The salary of 1000 less the contribution of 47,00.
    EXPECT_EQ(fila[N::campo155], "953");
    EXPECT_EQ(fila[N::campo156], "") << "an empty date stores no value";

    // Shown again, the social-security codes take their slashes and the seniority date its form.
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, caja::CuentaCotizacion), "31/1234567/76");
    EXPECT_EQ(testkit::boxText(*v, caja::Afiliacion), "31/12345678/89");
    EXPECT_EQ(testkit::boxText(*v, caja::FechaAntiguedad), "15/03/02");
    EXPECT_EQ(lista(*v, caja::Tipo), "N");
    EXPECT_EQ(testkit::boxText(*v, caja::CuotaComunes), "47,00");

    // Saved again with another amount and a code typed with slashes: the same row, rewritten whole.
    escribe(*v, {{24, "1200"}, {caja::CuentaCotizacion, "31/7654321/79"}, {caja::Categoria, ""}});
    testkit::leaveBox(*v);
    ASSERT_TRUE(v->Grabar());
    ASSERT_EQ(nominas(), (std::vector<QStringList>{{"03", "N", "00007", "002", "001", "1200"}}));
    const auto otra = filas(ranuras::Nomina, N::campo180 + 1).front();
    EXPECT_EQ(otra[N::campo7], "31765432179");
    EXPECT_EQ(otra[N::campo12], "") << "a box emptied on the screen empties its field";
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(NominaGrabacion, TheHeaderMustBeCompleteBeforeASave) {
    auto v = abre();
    // The worker alone is typed, so month and type are both missing. A save asks for one at a
    // time, the month first, and moves the focus to the box it asks for.
    testkit::setBox(*v, caja::Trabajador, "7");
    testkit::leaveBox(*v);
    EXPECT_FALSE(v->Grabar());
    EXPECT_EQ(mensajes.prompts(), QStringList{"Debe introducir el Mes"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Mes));
    testkit::setBox(*v, caja::Mes, "3");
    EXPECT_FALSE(v->Grabar());
    EXPECT_EQ(mensajes.prompts().last(), "Debe seleccionar el tipo de nómina ");
    EXPECT_EQ(v->ActiveControl(), &v->control("Combo1", caja::Tipo));
    EXPECT_EQ(filas(ranuras::Nomina, 1), std::vector<QStringList>());
}

// The advance and in-kind boxes are stored as concepts 151 and 195: a line of one of them beside its box is
// refused before anything is written, and saves once either is cleared.
TEST_F(NominaGrabacion, ALineCannotRepeatTheConceptOfTheAdvanceOrInKindBox) {
    const struct {
        int casilla;
        const char* concepto;
        const char* mensaje;
    } casos[] = {
        {caja::Anticipos, "151",
         "El concepto 151 ya se graba con la casilla \"Anticipos\": quítelo de la línea o "
         "deje la casilla a cero."},
        {caja::RetencionEspecie, "195",
         "El concepto 195 ya se graba con la casilla \"Valor productos en "
         "especie\": quítelo de la línea o deje la casilla a cero."},
    };
    for (const auto& c : casos) {
        // Taken anew in each pass: the first case ends with a save, so the second starts from a
        // stored payslip of the same key, whose deduction line it overwrites.
        const auto antes = filas(ranuras::Nomina, N::campo180 + 1);
        auto v = abre();
        clave(*v, "3", "N");
        escribe(*v, {{22, "1"},
                     {24, "1000"},
                     {caja::PrimeraDeduccion, c.concepto},
                     {caja::PrimeraDeduccion + 2, "50"},
                     {c.casilla, "50"}});
        EXPECT_FALSE(v->Grabar());
        EXPECT_EQ(mensajes.prompts().last(), c.mensaje);
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::PrimeraDeduccion));
        EXPECT_EQ(filas(ranuras::Nomina, N::campo180 + 1), antes) << "nothing written";
        // Clearing the box is enough: the concept line stays on the screen and no longer clashes.
        testkit::setBox(*v, c.casilla, "");
        EXPECT_TRUE(v->Grabar()) << mensajes.prompts().join(u'|').toStdString();
    }
}

TEST_F(NominaGrabacion, TheBarBrowsesThePayslipsInKeyOrder) {
    auto v = abre();
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, caja::Mes), "") << "nothing to browse: the screen stays as it is";
    graba(*v, "4", "400");
    graba(*v, "3", "300");
    graba(*v, "3", "350", "A");
    // The amounts tell the payslips apart. Key order is month, then type, so 350 (03 A) comes
    // before 300 (03 N) and 400 (04 N), though they were saved as 400, 300, 350. Anterior on the
    // first and Siguiente on the last stay where they are.
    const std::pair<const char*, const char*> pasos[] = {
        {"Inicio", "350"},    {"Anterior", "350"}, {"Siguiente", "300"}, {"Siguiente", "400"},
        {"Siguiente", "400"}, {"Anterior", "300"}, {"Fin", "400"},
    };
    for (const auto& [boton_, importe] : pasos) {
        testkit::press(*v, boton_);
        EXPECT_EQ(testkit::boxText(*v, 24), importe) << boton_;
    }
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Mes));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Leaving the situation box with the key of a stored payslip shows it; typing on it and passing the
// situation box again keeps what was typed.
TEST_F(NominaGrabacion, AStoredKeyShowsItsPayslip) {
    auto v = abre();
    graba(*v, "3", "1000");
    clave(*v, "03", "N");
    EXPECT_EQ(testkit::boxText(*v, 24), "1000");
    testkit::setBox(*v, 24, "900");
    // The same key once more: loading it again would put 1000 back over the unsaved 900.
    testkit::setBox(*v, caja::Situacion, "002");
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, 24), "900");
}

TEST_F(NominaGrabacion, DeletingAsksThenTakesThePayslip) {
    auto v = abre();
    graba(*v, "3", "1000");
    graba(*v, "4", "1000");
    clave(*v, "03", "N");
    // The answer is queued before the press, because the question is asked while the button's
    // action runs.
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(nominas().size(), 2u);
    EXPECT_EQ(testkit::boxText(*v, 24), "1000") << "a delete not agreed changes nothing";

    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(nominas(), (std::vector<QStringList>{{"04", "N", "00007", "002", "001", "1000"}}));
    EXPECT_EQ(testkit::boxText(*v, caja::Mes), "");

    // March's payslip is gone by now, so nothing is stored under this key. The window says so, and
    // April's row stays.
    clave(*v, "03", "N");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().last(), "No existe el Registro que se pretende borrar");
    EXPECT_EQ(nominas().size(), 1u);
}

TEST_F(NominaGrabacion, EscapeSavesACompleteKeyAndCloses) {
    auto v = abre();
    clave(*v, "3", "N");
    escribe(*v, {{22, "1"}, {24, "1000"}});
    v->control("Text1", 24).SetFocus();
    // Escape alone does the save here; the test does not call Grabar.
    QTest::keyClick(v->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(nominas(), (std::vector<QStringList>{{"03", "N", "00007", "002", "001", "1000"}}));

    // A second window over the same tables, with the month alone typed. Grabar would ask for what
    // is missing, whereas Escape closes in silence, and the count of one shows that nothing was
    // added.
    auto otra = abre();
    testkit::setBox(*otra, caja::Mes, "5");
    QTest::keyClick(otra->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(otra->isVisible()) << "an incomplete key closes without saving or a word";
    EXPECT_EQ(nominas().size(), 1u);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

} // namespace
} // namespace rendak::prueba
