#include "entorno_altavo.h"

#include "contracts/impr_contrato/impr_contrato.h"
#include "contracts/modelo/tests/lectura_hojas.h"
#include "documents/altavo/mta2.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scroll_bar.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"

#include <QDir>
#include <QFile>

#include <QTest>

namespace altavo::prueba {
namespace {

namespace M = campos::Mta2;

using testkit::boxText;
using testkit::pickFromLookup;

class VentanaTa2Test : public EntornoAltavo {
protected:
    // The question of a save that gives the movement shown other codes.
    static QString sustituye(const char* antes, const char* ahora) {
        return QString(
                   "Este movimiento estaba grabado como %1 y ahora es %2.\n¿Desea sustituir el movimiento "
                   "grabado? Si responde No, se graba además como otro movimiento.")
            .arg(antes, ahora);
    }
    // The window with worker 00012 loaded and the date of the movement typed.
    std::unique_ptr<VentanaTa2> conTrabajador() {
        auto v = abre();
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 3, "010301");
        return v;
    }
    // A movement of the kind of option `opcion`, its code typed in box `caja` when the option sets none, and
    // its cause left in box `causa` (a Text3 for 20 and 30).
    static void movimiento(VentanaTa2& v, int opcion, int caja, const char* codigo, int causa,
                           const char* motivo) {
        marca(v, "option1", opcion);
        if (caja) tecleaYDeja(v, caja, codigo);
        if (causa == 20 || causa == 30) {
            v.control("Text3", causa).widget()->setFocus();
            QApplication::processEvents();
            v.control("Text3", causa).setProp("Text", QString::fromLatin1(motivo));
            testkit::leaveBox(v);
        } else {
            tecleaYDeja(v, causa, motivo);
        }
    }
};

// A worker picked from the list brings his data, his highest situation with its contract, the company's name
// and his centre's insurer, address and account; a worker without situations brings his data alone, and
// nothing of the worker before him stays.
TEST_F(VentanaTa2Test, AWorkerPickedFillsHisDataAndNothingOfTheOneBeforeStays) {
    auto v = abre();
    ASSERT_TRUE(enfocada(*v, "Text1", 1));
    pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); }, "00012");
    const std::pair<int, const char*> esperadas[] = {
        {1, "00012"},
        {2, "010"},
        {11, "JUAN"},
        {12, "PEREZ"},
        {13, "LOPEZ"},
        {14, "31123456776"},
        {15, "15"},
        {16, "03"},
        {17, "1965"},
        {19, "15123456J"},
        {20, "CL"},
        {21, "Estafeta"},
        {23, "3"},
        {28, "Pamplona"},
        {29, "Navarra"},
        {30, "31001"},
        {40, "421"},
        {48, "07"},
        {49, "126"},
        {63, "Aprendiz"},
        {52, "Mutua Navarra"},
        {39, "Calle Mayor 2  Pamplona  Navarra"},
        // A training contract takes the training account; the foot of the form the general one.
        {38, "31222222277"},
    };
    for (const auto& [caja, texto] : esperadas)
        EXPECT_EQ(boxText(*v, caja), QString::fromUtf8(texto)) << caja;
    EXPECT_EQ(boxText(*v, 36), QStringLiteral("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(oculto(*v, "Text4", 1), "31123456776");
    EXPECT_EQ(oculto(*v, "Text4", 2), "31111111104");
    EXPECT_EQ(oculto(*v, "Text4", 4), "31111111104");

    tecleaYDeja(*v, 1, "5");
    EXPECT_EQ(boxText(*v, 12), "RUIZ");
    for (const int caja : {2, 13, 14, 15, 38, 39, 40, 52}) EXPECT_EQ(boxText(*v, caja), "") << caja;
    EXPECT_EQ(oculto(*v, "Text4", 2), "");
    EXPECT_EQ(mensajes.prompts(), QStringList());

    // A number no worker has is said, empties the window and keeps the focus in the worker box.
    tecleaYDeja(*v, 1, "77");
    EXPECT_EQ(mensajes.prompts(), QStringList("No existe trabajador con ese código"));
    EXPECT_EQ(boxText(*v, 12), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
}

// The contribution account follows the situation's assimilated-regime mark first, then its training contract,
// then a general-regime mark, each read as kept; the foot of the form takes the general account whenever one
// of them applies.
TEST_F(VentanaTa2Test, TheAccountFollowsTheSituationsRegimeThenItsContract) {
    namespace V = campos::TrabajadoresVar;
    const struct {
        const char* contrato;
        const char* regimen;
        const char* cuenta;
        const char* pie;
    } casos[] = {
        {"421", "0", "31222222277", "31111111104"}, {"085", "1", "31333333353", "31111111104"},
        {"100", "0", "31111111104", "31111111104"}, {"100", "", "", ""},
        {"85", "0", "31111111104", "31111111104"},
    };
    auto v = abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contrato + std::string(" ") + c.regimen);
        tabla(ranuras::TrabajadoresVar, {testkit::rowWith({{V::campo0, "00012"},
                                                           {V::campo1, "001"},
                                                           {V::campo19, c.contrato},
                                                           {V::campo48, c.regimen},
                                                           {V::campo49, "01"}})});
        tecleaYDeja(*v, 1, "5");
        tecleaYDeja(*v, 1, "12");
        EXPECT_EQ(boxText(*v, 38), c.cuenta);
        EXPECT_EQ(oculto(*v, "Text4", 2), c.pie);
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// An alta, a baja and an elimination of earlier movements under one date are three movements; the history
// list gives the date back, the codes show the one kept, and a delete removes it.
TEST_F(VentanaTa2Test, MovementsAreSavedShownAgainFromTheHistoryAndDeleted) {
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    EXPECT_TRUE(enfocada(*v, "Text1", 11));
    testkit::setBox(*v, 32, "Contratación");
    marca(*v, "Check1", 0);
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(movimientos()[0].mid(0, 5), QStringList({"00012", "010", "01/03/01", "MA", "1"}));
    // The window empties whole: no tick or option is left for the next movement.
    EXPECT_EQ(boxText(*v, 1), "");
    EXPECT_EQ(v->control("Check1", 0).prop("Value").toInt(), 0);
    EXPECT_FALSE(v->control("option1", 1).prop("Value").toBool());

    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    movimiento(*v, 2, 0, "", 7, "54");
    testkit::press(*v, "Grabar");
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    movimiento(*v, 3, 8, "ME", 20, "51");
    EXPECT_TRUE(v->control("Text1", 9).Visible());
    EXPECT_TRUE(enfocada(*v, "Text1", 9));
    tecleaYDeja(*v, 9, "150201");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 3U);
    EXPECT_EQ(movimientos()[2].mid(0, 6), QStringList({"00012", "010", "01/03/01", "ME", "51", "15/02/01"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());

    tecleaYDeja(*v, 1, "12");
    const testkit::LookupList lista =
        pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 3).widget(), Qt::LeftButton); }, "00012");
    ASSERT_EQ(lista.lines.size(), 3);
    EXPECT_EQ(lista.lines[0], "00012  010  01/03/01  Alta");
    EXPECT_EQ(boxText(*v, 3), "01/03/01");
    testkit::enterBox(*v, 3);
    testkit::leaveBox(*v);
    EXPECT_EQ(boxText(*v, 3), "01/03/01");
    movimiento(*v, 1, 0, "", 5, "1");
    EXPECT_EQ(boxText(*v, 32), "Contratación");
    EXPECT_EQ(v->control("Check1", 0).prop("Value").toInt(), 1);
    EXPECT_TRUE(v->control("option1", 1).prop("Value").toBool());

    testkit::press(*v, "Borrar");
    ASSERT_EQ(movimientos().size(), 2U);
    EXPECT_EQ(movimientos()[0][3], "MB");
    EXPECT_EQ(boxText(*v, 1), "");
    EXPECT_TRUE(enfocada(*v, "Text1", 1));
}

// The worker's document and the replaced worker's social-security number are judged like every tax and
// social-security number, and the movement is saved with what the user answers.
TEST_F(VentanaTa2Test, TheWorkersNumbersAreToldBeforeTheMovementIsSaved) {
    const QString corregir = QStringLiteral("\n¿Desea corregirlo?");
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    mensajes.answer(forms::vbYes);
    mensajes.answer(forms::vbYes);
    testkit::setBox(*v, 19, "15123456A");
    testkit::setBox(*v, 61, "28/12345678/41");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"El N.I.F. del trabajador 15123456A no lleva la letra de su número: sería 15123456J." +
                               corregir,
                           "Los dígitos de control del número de la Seguridad Social del trabajador sustituido "
                           "28/12345678/41 no corresponden a su provincia y número: serían 40." +
                               corregir}));
    ASSERT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(movimientos()[0][13], "15123456J");
    EXPECT_EQ(movimientos()[0][59], "28/12345678/40");
}

// A kept movement comes back both ways: its worker, situation and date retyped bring it while it is the only
// one of that day (of two, the user chooses), and a pick from the worker's movements, opened with F2 in the
// date box, shows the one picked.
TEST_F(VentanaTa2Test, AKeptMovementComesBackByItsDayOrFromTheList) {
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    testkit::setBox(*v, 32, "Contratación");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);

    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    EXPECT_EQ(boxText(*v, 32), "Contratación");
    EXPECT_TRUE(v->control("option1", 1).prop("Value").toBool());
    EXPECT_EQ(boxText(*v, 5), "1");
    EXPECT_EQ(oculto(*v, "Text2", 4), "MA");

    movimiento(*v, 2, 0, "", 7, "54");
    testkit::setBox(*v, 32, "Despido");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 2U);
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    EXPECT_EQ(boxText(*v, 32), "");

    testkit::enterBox(*v, 3);
    pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "00012  010  01/03/01  Baja no voluntaria");
    EXPECT_EQ(boxText(*v, 32), "Despido");
    EXPECT_TRUE(v->control("option1", 2).prop("Value").toBool());
    EXPECT_EQ(boxText(*v, 3), "010301") << "the box being typed into keeps the typed form";
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A code or cause picked from its list is taken as it is picked, in the one form typing gives it; a movement
// picked from the worker's history comes back whole, and saving it again edits it, whether its cause was kept
// so or with the list's blank after it by an earlier version.
TEST_F(VentanaTa2Test, WhatIsPickedIsTakenAndAPickedMovementComesBack) {
    auto v = conTrabajador();
    marca(*v, "option1", 1);
    const auto pulsa = [&](int icono) {
        return [&v, icono] { QTest::mouseClick(v->control("Image1", icono).widget(), Qt::LeftButton); };
    };
    pickFromLookup(pulsa(5), "1 - Alta");
    EXPECT_EQ(boxText(*v, 5), "1");
    EXPECT_EQ(oculto(*v, "Text2", 5), "1");
    testkit::setBox(*v, 32, "Contratación");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(movimientos()[0].mid(3, 2), QStringList({"MA", "1"}));

    // The kept row as an earlier version left it, its cause picked with the list's blank.
    QStringList guardada = movimientos()[0];
    testkit::Row antigua = testkit::rowWith(78, {{M::campo2, rt::DateSerial(2001, 3, 1)}});
    for (int i = 0; i < 78; ++i)
        if (i != M::campo2 && i != M::campo5) antigua[std::size_t(i)] = guardada[i];
    antigua[M::campo4] = "1 ";
    tabla(ranuras::Mta2, {antigua});

    tecleaYDeja(*v, 1, "12");
    const testkit::LookupList lista = pickFromLookup(pulsa(3), "00012");
    EXPECT_EQ(lista.lines, QStringList("00012  010  01/03/01  Alta"));
    EXPECT_EQ(boxText(*v, 3), "01/03/01");
    EXPECT_TRUE(v->control("option1", 1).prop("Value").toBool());
    EXPECT_EQ(boxText(*v, 5), "1");
    EXPECT_EQ(boxText(*v, 32), "Contratación");
    testkit::setBox(*v, 32, "Alta en plantilla");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(movimientos()[0].mid(3, 2), QStringList({"MA", "1"}));
    EXPECT_EQ(movimientos()[0][M::campo27], "Alta en plantilla");

    // A variation picked with its cause from the lists.
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "020301");
    marca(*v, "option1", 3);
    pickFromLookup(pulsa(8), "MR");
    EXPECT_EQ(oculto(*v, "Text2", 4), "MR");
    pickFromLookup(pulsa(20), "54");
    EXPECT_EQ(oculto(*v, "Text2", 5), "54");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 2U);
    EXPECT_EQ(movimientos()[1].mid(2, 3), QStringList({"02/03/01", "MR", "54"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The dates split in three boxes (birth, movement, contract start) are kept "dd/mm/yyyy" as the RED message
// reads them, whatever year was typed; one kept by an earlier version with a year of two digits shows its
// century by the message's rule, a birth never after the working date.
TEST_F(VentanaTa2Test, TheSplitDatesAreKeptWithTheirCentury) {
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    for (const auto& [caja, texto] : {std::pair{33, "1"}, std::pair{34, "3"}, std::pair{35, "01"},
                                      std::pair{41, "01"}, std::pair{42, "03"}, std::pair{43, "02"}})
        tecleaYDeja(*v, caja, texto);
    EXPECT_EQ(boxText(*v, 43), "2002");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    const QStringList fila = movimientos()[0];
    EXPECT_EQ(fila[M::campo10], "15/03/1965");
    EXPECT_EQ(fila[M::campo28], "01/03/2001");
    EXPECT_EQ(fila[M::campo34], "01/03/2002");

    tabla(ranuras::Mta2, {testkit::rowWith(78, {{M::campo0, "00012"},
                                                {M::campo1, "010"},
                                                {M::campo2, rt::DateSerial(2001, 3, 1)},
                                                {M::campo3, "MA"},
                                                {M::campo4, "1"},
                                                {M::campo10, "30/09/48"},
                                                {M::campo34, "01/03/40"}})});
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    movimiento(*v, 1, 0, "", 5, "1");
    EXPECT_EQ((QStringList{boxText(*v, 41), boxText(*v, 42), boxText(*v, 43)}),
              (QStringList{"01", "03", "2040"}));
    EXPECT_EQ((QStringList{boxText(*v, 15), boxText(*v, 16), boxText(*v, 17)}),
              (QStringList{"30", "09", "1948"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A movement shown and saved again keeps what the window does not show as a box: its RED mark and the
// document kind; a variation without a cause of its own keeps "00" whatever its cause box holds.
TEST_F(VentanaTa2Test, AShownMovementSavedAgainKeepsItsMarkAndItsCodes) {
    tabla(ranuras::Mta2, {testkit::rowWith({{M::campo0, "00012"},
                                            {M::campo1, "010"},
                                            {M::campo2, rt::DateSerial(2001, 3, 1)},
                                            {M::campo3, "MG"},
                                            {M::campo4, "00"},
                                            {M::campo12, "P"},
                                            {M::campo77, "x"}})});
    auto v = conTrabajador();
    movimiento(*v, 3, 8, "MG", 20, "07");
    EXPECT_EQ(oculto(*v, "Text2", 5), "00");
    EXPECT_TRUE(v->control("Label3").Visible());
    EXPECT_TRUE(v->control("option2", 2).prop("Value").toBool());
    EXPECT_TRUE(enfocada(*v, "Text1", 11));
    testkit::setBox(*v, 32, "Cambio de grupo");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    const QStringList fila = movimientos()[0];
    EXPECT_EQ(fila.mid(3, 2), QStringList({"MG", "00"}));
    EXPECT_EQ(fila[M::campo12], "P");
    EXPECT_EQ(fila[M::campo27], "Cambio de grupo");
    EXPECT_EQ(fila[M::campo77], "x");
    EXPECT_FALSE(v->control("Label3").Visible());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Escape saves a whole key and closes the window otherwise; the cause boxes of the variation and
// other-request rows follow their code boxes in the tab order.
TEST_F(VentanaTa2Test, EscapeSavesAWholeKeyAndOtherwiseCloses) {
    auto v = conTrabajador();
    testkit::enterBox(*v, 8);
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_TRUE(enfocada(*v, "Text3", 20));
    movimiento(*v, 1, 0, "", 5, "1");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(movimientos().size(), 1U);
    EXPECT_TRUE(v->isVisible());
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The key is checked before a save and a delete; a movement not kept cannot be deleted.
TEST_F(VentanaTa2Test, ASaveOrDeleteWithoutTheMovementIsRefused) {
    const QString Falta = QString("Falta por rellenar Alta-Baja-Variación-Otros");
    auto v = conTrabajador();
    marca(*v, "option1", 1);
    testkit::press(*v, "Grabar");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts(), QStringList({Falta, Falta}));
    EXPECT_TRUE(enfocada(*v, "Text1", 4));
    tecleaYDeja(*v, 5, "1");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().last(), "No existe el Registro que se pretende borrar");
    testkit::setBox(*v, 3, "");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir la fecha de inicio");
    EXPECT_TRUE(movimientos().empty());
}

// A movement code or cause typed over what the option put, or off its list, is refused as its box is left
// and again at the save, naming the box and keeping the focus there: nothing is kept.
TEST_F(VentanaTa2Test, ACodeOrCauseOffItsListIsRefusedAndNothingIsKept) {
    const QString AltaMM = QString("El código de Alta «MM» no es válido: debe ser MA.");
    {
        auto v = conTrabajador();
        marca(*v, "option1", 1);
        ASSERT_TRUE(enfocada(*v, "Text1", 4));
        testkit::pressKey(*v, Qt::Key_Home);
        testkit::typeKeys(*v, "MM");
        ASSERT_EQ(boxText(*v, 4), "MM");
        testkit::leaveBox(*v);
        EXPECT_EQ(mensajes.prompts(), QStringList(AltaMM));
        EXPECT_TRUE(enfocada(*v, "Text1", 4));
        EXPECT_EQ(oculto(*v, "Text2", 4), "MA");
        testkit::press(*v, "Grabar");
        const QStringList avisos = mensajes.prompts();
        EXPECT_EQ(QSet<QString>(avisos.cbegin(), avisos.cend()), QSet<QString>{AltaMM});
        EXPECT_TRUE(enfocada(*v, "Text1", 4));
        EXPECT_TRUE(movimientos().empty());
    }
    const struct {
        int opcion;
        int codigo; // the code box typed into, 0 for the one the option fills
        const char* tecleado;
        const char* causaBox; // "Text1" or "Text3"
        int causa;
        const char* motivo;
        const char* aviso;
    } casos[] = {
        {1, 0, "", "Text1", 5, "01", "La causa de Alta «01» no es válida: debe ser 1 o 12."},
        {2, 0, "", "Text1", 7, "1",
         "La causa de Baja «1» no es válida: debe ser 51, 54, 56, 58, 61, 63, 64, 65, 68 o 99."},
        {3, 8, "MX", "Text1", 0, "",
         "El código de Variación «MX» no es válido: debe ser MG, ME, MC, MT, MD o MR."},
        {3, 8, "MD", "Text3", 20, "54", "La causa de Variación MD «54» no es válida: debe ser 1 o 12."},
        {4, 10, "MA", "Text1", 0, "", "El código de Otro «MA» no es válido: debe ser CP, CH, CE o CD."},
        {4, 10, "CD", "Text3", 30, "7",
         "La causa de Otro CD «7» no es válida: debe ser 1, 12, 51, 54, 56, 58, 61, 63, 64, 65, 68 o 99."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        auto v = conTrabajador();
        const qsizetype antes = mensajes.prompts().size();
        marca(*v, "option1", c.opcion);
        const char* caja = c.causa ? c.causaBox : "Text1";
        const int numero = c.causa ? c.causa : c.codigo;
        if (c.codigo) {
            testkit::typeInto(*v, "Text1", c.codigo, c.tecleado);
            if (c.causa) testkit::leaveBox(*v);
        }
        if (c.causa) testkit::typeInto(*v, c.causaBox, c.causa, c.motivo);
        testkit::leaveBox(*v);
        EXPECT_EQ(mensajes.prompts().mid(antes), QStringList(c.aviso));
        EXPECT_TRUE(enfocada(*v, caja, numero));
        testkit::press(*v, "Grabar");
        const QStringList despues = mensajes.prompts().mid(antes);
        EXPECT_EQ(QSet<QString>(despues.cbegin(), despues.cend()), QSet<QString>{c.aviso});
        EXPECT_TRUE(enfocada(*v, caja, numero));
        EXPECT_TRUE(movimientos().empty());
    }
}

// A movement kept with a code the form does not have (typed before its box was checked) shows its codes when
// it is brought back; corrected and saved, it replaces the wrong one when the user says so, keeping its RED
// mark, rather than standing beside it.
TEST_F(VentanaTa2Test, AWrongMovementBroughtBackAndCorrectedReplacesIt) {
    tabla(ranuras::Mta2, {testkit::rowWith(78, {{M::campo0, "00012"},
                                                {M::campo1, "010"},
                                                {M::campo2, rt::DateSerial(2001, 3, 1)},
                                                {M::campo3, "MM"},
                                                {M::campo4, "00"},
                                                {M::campo27, "Contratación"},
                                                {M::campo77, "x"}})});
    auto v = conTrabajador();
    EXPECT_EQ(boxText(*v, 32), "Contratación");
    EXPECT_TRUE(v->control("option1", 3).prop("Value").toBool());
    EXPECT_EQ(boxText(*v, 8), "MM");
    EXPECT_EQ(oculto(*v, "Text3", 20), "00");

    // Saved as it stands, it is refused by its code.
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(),
              QStringList("El código de Variación «MM» no es válido: debe ser MG, ME, MC, MT, MD o MR."));
    EXPECT_TRUE(enfocada(*v, "Text1", 8));

    // Leaving the wrong code for the Alta option says it once more.
    movimiento(*v, 1, 0, "", 5, "1");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_EQ(mensajes.prompts()[1], mensajes.prompts()[0]);
    EXPECT_EQ(mensajes.prompts()[2], sustituye("MM 00", "MA 1"));
    ASSERT_EQ(movimientos().size(), 1U);
    const QStringList fila = movimientos()[0];
    EXPECT_EQ(fila.mid(0, 5), QStringList({"00012", "010", "01/03/01", "MA", "1"}));
    EXPECT_EQ(fila[M::campo27], "Contratación");
    EXPECT_EQ(fila[M::campo77], "x");
}

// A worker has one movement of a code a day: a baja brought back and given another cause replaces the one
// kept, keeping its RED mark, once the user says so; No saves nothing. A cause off its list, refused as its box
// is left, is told once by a click on Grabar.
TEST_F(VentanaTa2Test, OneMovementOfACodeADayIsReplacedAfterAQuestion) {
    const auto guardado = [](const char* codigo, const char* causa, const char* marca) {
        return testkit::rowWith(78, {{M::campo0, "00012"},
                                     {M::campo1, "010"},
                                     {M::campo2, rt::DateSerial(2001, 3, 1)},
                                     {M::campo3, codigo},
                                     {M::campo4, causa},
                                     {M::campo77, marca}});
    };
    tabla(ranuras::Mta2, {guardado("MA", "1", ""), guardado("MB", "51", "x")});
    const auto claves = [&] {
        QStringList lista;
        for (const QStringList& f : movimientos()) lista << f[M::campo3] + ' ' + f[M::campo4] + ' ' + f[M::campo77];
        return lista;
    };
    const QString pregunta = QStringLiteral(
        "El trabajador 00012 ya tiene grabado en la situación 010 el 01/03/01 el movimiento MB 51, y un "
        "trabajador tiene un solo movimiento de cada código al día.\n¿Desea sustituirlo por MB 54? Si responde "
        "No, no se graba nada.");
    auto v = conTrabajador();
    movimiento(*v, 2, 0, "", 7, "51");
    ASSERT_TRUE(v->control("Label3").Visible()) << "the kept baja is shown";
    tecleaYDeja(*v, 7, "54");
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList{pregunta});
    EXPECT_EQ(claves(), (QStringList{"MA 1 ", "MB 51 x"}));
    EXPECT_EQ(boxText(*v, 7), "54") << "the screen keeps what was typed";

    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), (QStringList{pregunta, pregunta}));
    EXPECT_EQ(claves(), (QStringList{"MA 1 ", "MB 54 x"}));

    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    marca(*v, "option1", 2);
    testkit::typeInto(*v, 7, "77");
    testkit::press(*v, "Grabar");
    const QString causa = QStringLiteral(
        "La causa de Baja «77» no es válida: debe ser 51, 54, 56, 58, 61, 63, 64, 65, 68 o 99.");
    EXPECT_EQ(mensajes.prompts().mid(2), QStringList{causa});
    EXPECT_EQ(claves(), (QStringList{"MA 1 ", "MB 54 x"}));
}

// Every control a movement keeps goes into its field as the form codes it, and comes back as it was.
TEST_F(VentanaTa2Test, ASavedMovementIsKeptFieldByFieldAndShownAgain) {
    auto v = conTrabajador();
    movimiento(*v, 4, 10, "CD", 30, "54");
    const struct {
        int caja;
        const char* texto;
        int campo;
        const char* guardado;
    } cajas[] = {
        {33, "05", M::campo28, "05/03/2001"},
        {35, "2001", M::campo28, "05/03/2001"},
        {41, "", M::campo34, ""},
        {42, "06", M::campo34, ""},
        {18, "33", M::campo11, "33"},
        {22, "B", M::campo16, "B"},
        {37, "Agrario", M::campo30, "Agrario"},
        {55, "4", M::campo53, "4"},
        {59, "8", M::campo57, "8"},
        {66, "50", M::campo67, "50"},
        {72, "Pamplona", M::campo76, "Pamplona"},
    };
    for (const auto& c : cajas) testkit::setBox(*v, c.caja, QString::fromUtf8(c.texto));
    testkit::setBox(*v, 34, "03");
    testkit::leaveBox(*v);
    EXPECT_EQ(boxText(*v, 60), "500");
    marca(*v, "option2", 1);
    marca(*v, "option2", 5);
    marca(*v, "Check1", 6);
    marca(*v, "Check2", 4);
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    const QStringList fila = movimientos()[0];
    EXPECT_EQ(fila.mid(0, 6), QStringList({"00012", "010", "01/03/01", "CD", "54", ""}));
    for (const auto& c : cajas) EXPECT_EQ(fila[c.campo], QString::fromUtf8(c.guardado)) << c.caja;
    EXPECT_EQ(fila[M::campo10], "15/03/1965");
    EXPECT_EQ(fila[M::campo12], "T");
    EXPECT_EQ(fila[M::campo26], "V");
    EXPECT_EQ(fila[M::campo58], "500");
    EXPECT_EQ(fila.mid(M::campo45, 7), QStringList({"0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(fila[M::campo69], "1");
    EXPECT_EQ(fila[M::campo77], "");

    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010301");
    movimiento(*v, 4, 10, "CD", 30, "54");
    for (const auto& [caja, texto] :
         {std::pair{33, "05"}, std::pair{34, "03"}, std::pair{35, "2001"}, std::pair{17, "1965"},
          std::pair{41, ""}, std::pair{18, "33"}, std::pair{60, "500"}, std::pair{72, "Pamplona"}})
        EXPECT_EQ(boxText(*v, caja), QString::fromLatin1(texto)) << caja;
    EXPECT_EQ(oculto(*v, "Text3", 30), "54");
    EXPECT_EQ(oculto(*v, "Text4", 8), "05");
    EXPECT_TRUE(v->control("option2", 1).prop("Value").toBool());
    EXPECT_TRUE(v->control("option2", 5).prop("Value").toBool());
    EXPECT_EQ(v->control("Check2", 4).prop("Value").toInt(), 1);

    // Saved again unchanged, the movement is found and rewritten, not added twice.
    testkit::press(*v, "Grabar");
    EXPECT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The percentages of guardianship, employment regulation and strike, and the permanence coefficient, take
// their figures only, typed box after box: a sign, an exponent or a plus sign is refused with a beep and asked
// about as the box is left, and the movement is saved only with what the user kept, never with what was typed.
TEST_F(VentanaTa2Test, ThePercentagesAndThePermanenceCoefficientTakeTheirFiguresOnly) {
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    const struct {
        int caja;
        const char* tecleado;
        const char* tomado;
        int campo;
    } cajas[] = {{66, "-8", "8", M::campo67}, {67, "1e1", "11", M::campo70}, {68, "+50", "50", M::campo72},
                 {69, "-5,5", "5,5", M::campo73}};
    QStringList preguntas;
    for (const auto& c : cajas) {
        if (!preguntas.isEmpty()) mensajes.answer(forms::vbYes);
        testkit::typeInto(*v, c.caja, c.tecleado);
        EXPECT_EQ(boxText(*v, c.caja), c.tomado) << c.tecleado;
        preguntas << QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite %1, y se ha quedado en "
                                    "«%2». ¿La deja así?")
                         .arg(c.caja == 69 ? "una cifra sin signo, con dos decimales como mucho"
                                           : "una cifra sin signo, con dos decimales como mucho, de 0 a 100",
                              c.tomado);
    }
    const int pitidos = mensajes.beeps();
    EXPECT_GE(pitidos, 4);
    testkit::press(*v, "Grabar");
    EXPECT_TRUE(movimientos().empty()) << "the last box left unanswered saves nothing";
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    for (const auto& c : cajas) EXPECT_EQ(movimientos()[0][c.campo], c.tomado) << c.tecleado;
    ASSERT_GE(mensajes.prompts().size(), 5);
    EXPECT_EQ(mensajes.prompts().mid(0, 4), preguntas.mid(0, 4));
}

// A kept movement that cannot be shown (its birth date is no date) is said, and leaves the window empty
// rather than half of it.
TEST_F(VentanaTa2Test, AMovementThatCannotBeShownLeavesTheWindowEmpty) {
    tabla(ranuras::Mta2, {testkit::rowWith({{M::campo0, "00012"},
                                            {M::campo1, "010"},
                                            {M::campo2, rt::DateSerial(2001, 3, 1)},
                                            {M::campo3, "MA"},
                                            {M::campo4, "1"},
                                            {M::campo6, "OTRO"},
                                            {M::campo10, "xx/yy/zzzz"}})});
    auto v = conTrabajador();
    movimiento(*v, 1, 0, "", 5, "1");
    EXPECT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(boxText(*v, 11), "");
    EXPECT_EQ(boxText(*v, 1), "");
}

// The part-time coefficient: the last hours given of day, week, month and year, over the full working day;
// none when that day is 0. A working day that is no number is told, and gives no coefficient.
TEST_F(VentanaTa2Test, ThePartTimeCoefficientTakesTheLastHoursGiven) {
    const struct {
        const char* dia;
        const char* semana;
        const char* jornada;
        const char* coeficiente;
    } casos[] = {
        {"4", "", "8", "500"},
        {"4", "20", "40", "500"},
        {"3", "", "7,5", "375"},
        {"4", "", "0", ""},
    };
    auto v = abre();
    for (const auto& c : casos) {
        testkit::setBox(*v, 60, "999");
        testkit::setBox(*v, 55, c.dia);
        testkit::setBox(*v, 56, c.semana);
        tecleaYDeja(*v, 59, c.jornada);
        EXPECT_EQ(boxText(*v, 60), c.coeficiente) << c.jornada;
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
    testkit::setBox(*v, 60, "999");
    tecleaYDeja(*v, 59, "x");
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"«x» no es una cifra de esta casilla, que admite una cifra sin signo, "
                          "con dos decimales como mucho."});
    EXPECT_TRUE(v->ActiveControl() == &v->control("Text1", 59));
}

// The pick lists of the coded boxes: what each offers and what the line chosen leaves in its box; a list left
// without a choice changes nothing, and a cause list for a code without causes does not open.
TEST_F(VentanaTa2Test, ThePickListsFillTheirBoxes) {
    const struct {
        int imagen;
        const char* caja;
        int numero;
        const char* antes; // Text1(8), Text1(10) before, as "8:ME"
        const char* elegido;
        int lineas;
        const char* queda;
    } casos[] = {
        {5, "Text1", 5, "", "1 ", 2, "1"},
        {7, "Text1", 7, "", "51", 10, "51"},
        {8, "Text1", 8, "", "MG", 6, "MG"},
        {8, "Text1", 8, "", "", 6, "MG"},
        {10, "Text1", 10, "", "CD", 4, "CD"},
        {20, "Text3", 20, "ME", "12", 12, "12"},
        {20, "Text3", 20, "MD", "1 ", 2, "1"},
        {20, "Text3", 20, "MC", "", 0, "1"},
        {30, "Text3", 30, "CE", "", 0, ""},
        {40, "Text1", 47, "", "0100", 9, "Personal de Alta Dirección"},
        {46, "Text1", 46, "", "9", 5, "9 - No Inscrito en la Oficina "},
        {49, "Text1", 49, "", "0401", 9, "040"},
        {50, "Text1", 62, "", "Jubilado", 4, "Jubilado <64 años"},
        {51, "Text1", 51, "", "2", 4, "2 - Sustituci"},
    };
    auto v = abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.imagen);
        if (c.imagen == 20) v->control("Text1", 8).setProp("Text", c.antes);
        if (c.imagen == 30) v->control("Text1", 10).setProp("Text", c.antes);
        const testkit::LookupList lista = pickFromLookup([&] { v->Image1_Click(c.imagen); }, c.elegido);
        EXPECT_EQ(lista.lines.size(), c.lineas);
        EXPECT_EQ(v->control(c.caja, c.numero).prop("Text").toString(), QString::fromUtf8(c.queda));
    }
    // F2 opens the list of a box that has one, Text3 included.
    testkit::enterBox(*v, 49);
    EXPECT_TRUE(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "").opened);
    testkit::enterBox(*v, 48);
    EXPECT_FALSE(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "").opened);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The print button hands the window as it stands to the print dialog, which prints the TA.2 form: the boxes
// at their tags and a mark for each option and check box chosen.
TEST_F(VentanaTa2Test, ThePrintButtonPrintsTheFormAtItsPositions) {
    auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    auto v = conTrabajador();
    marca(*v, "option2", 3);
    marca(*v, "Check1", 0);
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        testkit::setBox(d, 1, "1");
        testkit::press(d, "Impresora");
    });
    testkit::press(*v, "Impresora");
    EXPECT_EQ(dialogo.count(), 1);
    ASSERT_EQ(impresora->documents().size(), 1U);
    const QList<printer::RecordedPage>& hojas = impresora->documents()[0].pages;
    ASSERT_EQ(hojas.size(), 1);
    const auto en = [&](const QString& texto, double x, double y) {
        for (const printer::RecordedText& t : hojas[0].texts)
            if (t.text == texto && std::abs(t.xMm() - x) < 0.01 && std::abs(t.yMm() - (y - 12.7)) < 0.01)
                return true;
        return false;
    };
    EXPECT_TRUE(en("PEREZ", 11, 58));
    EXPECT_TRUE(en("31123456776", 169, 58));
    EXPECT_TRUE(en("31123456776", 12, 273));
    EXPECT_TRUE(en("31111111104", 60, 273));
    for (const auto& [x, y] :
         {std::pair{19, 282}, std::pair{118, 282}, std::pair{19, 95}, std::pair{32, 159}})
        EXPECT_TRUE(en("x", x, y)) << x << "," << y;
    EXPECT_EQ(movimientos().size(), 0U);
}

// Each sheet of every print of the form reads whole, each option and check box marked in turn: no text over
// another, no frame through a text, nothing outside the sheet or past its right edge.
TEST_F(VentanaTa2Test, EverySheetReadsWhole) {
    mudral::prueba::cadaHojaSeLee(estado(), {&MTA2()}, [&](const mudral::ModelSpec&) {
        return std::unique_ptr<mudral::VentanaContrato>(abre());
    });
}

// The same form as a PDF file of one page; with TOVEL_PDF_DOCUMENTOS set, the file is kept there, to be
// looked at.
TEST_F(VentanaTa2Test, TheFormPrintsToAPdfOfOnePage) {
    auto v = conTrabajador();
    marca(*v, "option2", 4);
    marca(*v, "option2", 0);
    auto pdf = std::make_shared<printer::PdfPrinter>(programa.path("pdf"));
    const printer::PrintersOverride impresoras({pdf}, 0);
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        testkit::setBox(d, 1, "1");
        testkit::press(d, "Impresora");
    });
    testkit::press(*v, "Impresora");
    QFile fichero(pdf->lastFile());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichero.readAll().startsWith("%PDF"));
    if (const QString guardar = qEnvironmentVariable("TOVEL_PDF_DOCUMENTOS"); !guardar.isEmpty()) {
        QDir().mkpath(guardar);
        QFile::remove(QDir(guardar).filePath("mta2.pdf"));
        QFile::copy(pdf->lastFile(), QDir(guardar).filePath("mta2.pdf"));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " + pdf->lastFile()})
        << "the file written, named";
}

// What the boxes make of what is typed as they are left: codes with their zeros, a year with its century, a
// birth year never after the working date (20 March 2001; the birth day 5, no month).
TEST_F(VentanaTa2Test, TypedCodesAndYearsTakeTheirForm) {
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {2, "7", "007"},    {2, "0", " "},      {15, "5", "05"},      {16, "0", " "},     {17, "75", "1975"},
        {17, "50", "1950"}, {17, "51", "1951"}, {17, "1980", "1980"}, {17, "", ""},       {17, "48", "1948"},
        {17, "01", "2001"}, {17, "02", "1902"}, {35, "50", "2050"},   {43, "02", "2002"},
    };
    auto v = abre();
    for (const auto& c : casos) {
        tecleaYDeja(*v, c.caja, c.tecleado);
        EXPECT_EQ(boxText(*v, c.caja), c.queda) << c.caja << " " << c.tecleado;
    }
}

// A year of the dates typed in parts is a figure of digits: a letter or a sign is refused with a sound, and
// the user is told as the box is left, which keeps the focus and what the box took.
TEST_F(VentanaTa2Test, AYearTypedWithALetterOrASignIsRefusedAndTold) {
    for (const int caja : {17, 35, 43})
        for (const auto& [tecleado, queda] : {std::pair{"19x5", "195"}, std::pair{"-1", "1"}}) {
            SCOPED_TRACE(std::to_string(caja) + " " + tecleado);
            auto v = abre();
            const int pitidos = mensajes.beeps();
            const qsizetype dichos = mensajes.prompts().size();
            testkit::typeInto(*v, caja, QString::fromLatin1(tecleado));
            testkit::pressKey(*v, Qt::Key_Tab);
            EXPECT_EQ(boxText(*v, caja), queda);
            EXPECT_EQ(mensajes.beeps() - pitidos, 1);
            EXPECT_EQ(mensajes.prompts().mid(dichos),
                      QStringList{QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite una cifra "
                                                 "entera sin signo, y se ha quedado en «%1». ¿La deja así?")
                                      .arg(QString::fromLatin1(queda))});
            EXPECT_TRUE(enfocada(*v, "Text1", caja));
            v->Unload();
        }
}

// On a machine whose clock says 28 December 2026, the birth year typed with two digits in the company's 2001
// payroll is never after it, and the movement keeps it so.
TEST_F(VentanaTa2Test, ABirthYearIsNeverAfterThePayrollYear) {
    estado().FechaTrabajo = rt::DateSerial(2026, 12, 28);
    auto v = conTrabajador();
    for (const auto& [caja, texto] : {std::pair{15, "10"}, std::pair{16, "05"}, std::pair{17, "26"}})
        tecleaYDeja(*v, caja, texto);
    EXPECT_EQ(boxText(*v, 17), "1926");
    movimiento(*v, 1, 0, "", 5, "1");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(movimientos().size(), 1U);
    EXPECT_EQ(movimientos()[0][10], "10/05/1926");
}

// Each screenful of the window, from the top of the page to its foot, shows whole (with TOVEL_SMOKE_SHOTS
// naming a folder, each goes there as a picture); the caption bar and title panel name the company.
TEST_F(VentanaTa2Test, TheWindowShowsWhole) {
    auto v = abre();
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->control("Titulo", 2).prop("Text").toString(), "Talleres Zubiri, S.L.");
    EXPECT_EQ(v->control("Titulo", 3).prop("Text").toString(), "01");
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    auto& barra = v->get<forms::ScrollBar>("VScroll1");
    barra.SetValue(0);
    for (int pagina = 0;; ++pagina) {
        EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << pagina;
        if (!carpeta.isEmpty()) v->grab().save(QStringLiteral("%1/mta2_%2.png").arg(carpeta).arg(pagina));
        // The page's last steps lift its foot behind the button bar, where nothing of it shows.
        const int pie = barra.Max() + 1000;
        if (barra.Value() == pie) break;
        barra.SetValue(std::max(pie, barra.Value() - 6500));
    }
}

} // namespace
} // namespace altavo::prueba
