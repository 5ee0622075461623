// The payment methods: the bank account's parts keep their zeros, and a wrong account is never stored.
#include "entorno_basteo.h"

#include "general/core/cuenta_bancaria.h"
#include "testkit/printers.h"

#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"

namespace basteo::prueba {
namespace {

using testkit::boxText;

// Drives the payment-method window as a user would, by typing, moving the focus and pressing
// buttons, then checks the box texts, the messages and the stored rows. The constructor stores one
// method, 01, so a test starts from a known table unless it fills its own. Boxes 1 to 6 hold the
// code, the name and the four parts of the bank account, and a typed value takes its final form
// once the focus goes elsewhere.
class MFPagoTest : public EntornoBasteo {
protected:
    MFPagoTest() { tabla(ranuras::FPago, {{"01", "Caja Navarra", "2054", "0000", "", ""}}); }
};

TEST_F(MFPagoTest, EachBoxTakesItsPictureAndTheBankPartsKeepTheirZeros) {
    auto v = abre<MFPago>();
    EXPECT_EQ(v->windowTitle(), "Formas de Pago");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    const struct {
        int caja;
        const char* tecleado;
        const char* vista;
    } casos[] = {
        {1, "7", "07"},   {1, "0", ""}, {1, "7", "07"},     {3, "21", "0021"},
        {3, "0", "0000"}, {4, "", ""},  {4, "3a1", "0031"}, {5, "0", "00"},
    };
    // One window serves all the cases, so the 0 after the first 7 has to empty a code box that
    // showed 07. In the bank boxes a zero is padded instead, to 0000 or 00.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.caja) + " " + c.tecleado);
        testkit::typeInto(*v, c.caja, c.tecleado);
        mensajes.answer(forms::vbYes); // what the box took of a letter typed is kept
        testkit::enterBox(*v, 2);
        EXPECT_EQ(boxText(*v, c.caja), c.vista);
    }
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"No se ha admitido todo lo tecleado: la casilla admite una cifra "
                          "entera sin signo, y se ha quedado en «31». ¿La deja así?"});
}

TEST_F(MFPagoTest, TheAccountIsCheckedAsItsNumberIsLeftAndAWrongOneIsEmptied) {
    // Each control digit is a mod-11 check with weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6. For
    // 0021000418 the sum is 95, remainder 7, and 11 - 7 gives 4; for 0200051332 it is 105,
    // remainder 6, giving 5. So 45 passes and 44 fails.
    const struct {
        const char* partes[4]; // entity, office, control digits, account number, as typed
        QStringList vistas;    // the four boxes once the account number is left
        bool aviso;
    } casos[] = {
        {{"2100", "418", "45", "200051332"}, {"2100", "0418", "45", "0200051332"}, false},
        {{"49", "1500", "0", "0"}, {"0049", "1500", "00", "0000000000"}, false}, // zeros are digits too
        {{"2100", "418", "44", "200051332"}, {"", "", "", ""}, true},
        {{"", "", "", ""}, {"", "", "", ""}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vistas.join(" ").toStdString());
        forms::ScriptedMessages avisos;
        auto v = abre<MFPago>();
        testkit::typeInto(*v, 1, "7");
        for (int i = 0; i < 4; ++i) testkit::typeInto(*v, 3 + i, c.partes[i]);
        // Box 6 was typed last, so going to box 2 leaves it and sets off the check.
        testkit::enterBox(*v, 2);
        EXPECT_EQ(cajas(*v, 6).mid(2), c.vistas);
        EXPECT_EQ(avisos.prompts(), c.aviso ? QStringList{general::MensajeCuentaIncorrecta} : QStringList());
    }
}

TEST_F(MFPagoTest, ASaveRefusesAnAccountChangedAfterItsNumberWasLeft) {
    auto v = abre<MFPago>();
    testkit::typeInto(*v, 1, "7");
    testkit::typeInto(*v, 2, "Banco del Norte");
    for (const auto& [caja, parte] : {std::pair{3, "2100"}, {4, "0418"}, {5, "45"}, {6, "0200051332"}})
        testkit::typeInto(*v, caja, parte);
    // Box 6 is not visited again, so only the save can notice the change: with office 0419 the
    // first sum is 101, remainder 2, and the digit would have to be 9.
    testkit::typeInto(*v, 4, "419");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList{general::MensajeCuentaIncorrecta});
    EXPECT_EQ(codigos(ranuras::FPago), QStringList{"01"}) << "nothing stored";
    EXPECT_TRUE(enfocada(*v, 3));
    // A refused save keeps the account's parts, unlike the check on leaving box 6, which empties
    // them.
    EXPECT_EQ(cajas(*v, 6), (QStringList{"07", "Banco del Norte", "2100", "0419", "45", "0200051332"}));

    testkit::typeInto(*v, 4, "418");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(filas(ranuras::FPago, 6).back(),
              (QStringList{"07", "Banco del Norte", "2100", "0418", "45", "0200051332"}));
}

TEST_F(MFPagoTest, BrowsingGoesOnFromTheMethodLastReachedAndTheListingShowsTheWholeAccount) {
    tabla(ranuras::FPago, {{"01", "Caja Navarra", "2054", "0000", "", ""},
                           {"03", "Banco del Norte", "2100", "0418", "45", "0200051332"},
                           {"05", "Caja Rural", "3008", "0001", "", ""}});
    auto v = abre<MFPago>();
    // The first press already shows 03, so a window just opened browses on from 01.
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(boxText(*v, 1), "03");
    testkit::typeInto(*v, 1, "5");
    testkit::enterBox(*v, 2);
    // This makes 03 the method reached last, in place of 05, and so the one Borrar removes.
    testkit::typeInto(*v, 1, "3");
    testkit::press(*v, "Borrar");
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(boxText(*v, 1), "01") << "the method reached last is gone: browsing starts again";

    QStringList columnas;
    forms::InterceptModal rejilla([&](forms::Ventana& listado) {
        auto& grid = listado.get<forms::DataGrid>("DBGrid1");
        for (int c = 0; c < 6; ++c) columnas << grid.ColumnCaption(c);
    });
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(columnas, (QStringList{"Descripción", "Nºde Forma de Pago", "Entidad", "Oficina",
                                     "Dígito de Control", "Nº de Cuenta"}));
    EXPECT_EQ(filas(ranuras::ListadosNOM, 6).back(),
              (QStringList{"Caja Rural", "05", "3008", "0001", "", ""}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace basteo::prueba
