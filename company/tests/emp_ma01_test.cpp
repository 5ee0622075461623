/*
 * Exercises the company window as a user would, through its boxes, buttons, keys and tabs, and
 * compares what it shows with the rows it writes. A company is spread over Empresas and
 * EmpresasNom, and its tax number also has a row in NIFS, so the saving, refusing and deleting
 * tests look at more than one table. Much of the window's work happens when a box loses the focus,
 * which is why the tests keep moving the focus after typing. The inherited fixture supplies the
 * stored companies 00003, 00012 and 00020 and records the messages shown.
 */
#include "company/emp_ma01.h"

#include "entorno_firmex.h"

#include "store/schema/campos.h"
#include "testkit/printers.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace firmex::prueba {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

// Colours here keep red in the lowest byte, the reverse of the usual 0xRRGGBB.
constexpr std::uint32_t Rojo = 0x0000FF;

class EmpMa01Test : public EntornoVentana {};

TEST_F(EmpMa01Test, ANewCompanyIsSavedAsItsThreeRowsAndTheWindowClears) {
    auto v = abre();
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1)) << "the window opens on the code";
    testkit::setBox(*v, 1, "7");
    // Going on to box 2 leaves the code box, and that is what pads 7 to 00007, finds no such
    // company and sets the defaults checked below.
    testkit::setBox(*v, 2, "Navarra");
    EXPECT_EQ(testkit::boxText(*v, 1), "00007");
    EXPECT_TRUE(moduloFirmex().RegistroNuevo);
    EXPECT_TRUE(opcion(*v, "ptseuros", 1));
    EXPECT_EQ(v->control("Varios", 3).prop("Value").toInt(), 1);
    EXPECT_EQ(v->control("Combo1").prop("Text").toString(), "1");
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "N.I.F.");

    // The last digit is the right check digit of 1234567: the doubled odd places give 2+6+1+5, the
    // even places 2+4+6, in all 26, and 4 brings that to 30. A wrong one would raise a question
    // and break the check that no message was shown.
    testkit::setBox(*v, 5, "B12345674");
    testkit::setBox(*v, 6, "Talleres Zubiri, S.L.");
    testkit::setBox(*v, 14, "Tafalla");
    testkit::setBox(*v, 41, "Metal");
    v->get<forms::OptionButton>("ptseuros", 2).SetValue(true);
    v->get<forms::OptionButton>("Devolver", 2).SetValue(true);
    // The index counts from 0 over the types 1, 2, 3, 4, 6 and 9, so 5 selects type 9, which is
    // stored as \"9\" in the second field of the payroll row.
    v->get<forms::ComboBox>("Combo1").SetListIndex(5);
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "C.I.F.");
    testkit::press(*v, "Grabar");

    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00007", "00012", "00020"}));
    const auto empresas = filas(ranuras::Empresas, 41);
    EXPECT_EQ(empresas[1][E::campo5], "Talleres Zubiri, S.L.");
    EXPECT_EQ(empresas[1][E::campo13], "Tafalla");
    // The number of the chosen Devolver option is what is stored, counted from 0.
    EXPECT_EQ(empresas[1][E::campo39], "2");
    EXPECT_EQ(empresas[1][E::campo40], "") << "no payment option was on";
    // The save also registers the company's tax number and name, which the window can later offer
    // for another company.
    EXPECT_EQ(filas(ranuras::NIFS, 2).at(0), (QStringList{"B12345674", "Talleres Zubiri, S.L."}));
    const auto nom = filas(ranuras::EmpresasNom, 15);
    // Two companies had payroll rows before the save, 00003 and 00012; company 00020 has none.
    ASSERT_EQ(nom.size(), 3u);
    // The last field is the currency: option 2 of ptseuros is stored as E and option 1 as P. The
    // agreement name typed in box 41 lands in the fourth field.
    EXPECT_EQ(nom[1],
              (QStringList{"00007", "9", "", "Metal", "", "", "", "", "", "", "", "0", "0", "1", "E"}));
    EXPECT_EQ(moduloFirmex().sesion.IndicadorEuros, "E");
    // The window empties itself after a save, and the options return to their defaults instead of
    // keeping the choices just stored.
    for (int i : {1, 2, 5, 6, 14, 41}) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
    EXPECT_TRUE(opcion(*v, "ptseuros", 1));
    EXPECT_TRUE(opcion(*v, "Devolver", 0));
}

TEST_F(EmpMa01Test, TheFirstCompanyOfAnEmptyTableStartsAsAnyNewOne) {
    // With both tables empty there is no row to stand on, so the defaults must not depend on a
    // current record.
    tabla(ranuras::Empresas, {});
    tabla(ranuras::EmpresasNom, {});
    auto v = abre();
    testkit::setBox(*v, 1, "1");
    v->control("Text1", 2).SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 1), "00001");
    EXPECT_TRUE(moduloFirmex().RegistroNuevo);
    EXPECT_EQ(v->control("Combo1").prop("Text").toString(), "1");
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "N.I.F.");
    EXPECT_TRUE(opcion(*v, "ptseuros", 1));
}

TEST_F(EmpMa01Test, EveryTabShowsWhole) {
    auto v = abre();
    // The layout is checked with each of the three tabs in front, as only the page showing can be
    // judged as the user sees it.
    for (int pestana = 0; pestana < 3; ++pestana) {
        v->get<forms::TabControl>("SSTab1").SetTab(pestana);
        EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << pestana;
    }
    EXPECT_EQ(v->windowTitle(), "Empresa");
}

TEST_F(EmpMa01Test, AStoredCompanyLoadsWithItsPayrollDataAndSavesInPlace) {
    auto v = abre();
    testkit::setBox(*v, 1, "3");
    // Leaving the code box loads the company, and a stored code clears the new-record flag, so the
    // save below rewrites the row instead of adding one.
    v->control("Text1", 2).SetFocus();
    EXPECT_FALSE(moduloFirmex().RegistroNuevo);
    EXPECT_EQ(testkit::boxText(*v, 6), "Gamma, S.L.");
    EXPECT_EQ(testkit::boxText(*v, 17), "2100");
    EXPECT_TRUE(opcion(*v, "Devolver", 3)) << "a stored 3 is the fourth account";
    EXPECT_TRUE(opcion(*v, "Ingresar", 1));
    EXPECT_EQ(testkit::boxText(*v, 40), "0000042");
    EXPECT_TRUE(opcion(*v, "ptseuros", 2));
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "C.I.F.");
    EXPECT_EQ(v->control("Label4").prop("Caption").toString(), "B31000003");

    testkit::setBox(*v, 6, "Gamma Navarra, S.L.");
    v->get<forms::OptionButton>("ptseuros", 1).SetValue(true);
    testkit::press(*v, "Grabar");
    // The codes are the same three as before, which shows that the changed name went into the
    // existing row.
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00012", "00020"}));
    EXPECT_EQ(filas(ranuras::Empresas, 6).at(0)[E::campo5], "Gamma Navarra, S.L.");
    EXPECT_EQ(filas(ranuras::EmpresasNom, 15).at(0)[N::campo14], "P");
    // Saving also hands the company's currency to the session, where it was E for the new company
    // in the first test and is P here.
    EXPECT_EQ(moduloFirmex().sesion.IndicadorEuros, "P");

    // A company without payroll data shows those boxes empty.
    testkit::setBox(*v, 1, "20");
    // Company 00020 comes right after one with payroll data, so an empty box 40 shows that the old
    // agreement was cleared and not left standing.
    v->control("Text1", 2).SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 6), "Veinte");
    EXPECT_EQ(testkit::boxText(*v, 40), "");
}

TEST_F(EmpMa01Test, LeavingTheCode) {
    auto v = abre();
    // A code that is no figure is told as the box is left, and kept in the box with the company it showed.
    const struct {
        const char* tecleado;
        const char* codigo;
        const char* nombre;
        bool sinCodigo; // the user is told, and the focus stays in or comes back to the code
    } casos[] = {
        {"12", "00012", "Doce, S.A.", false},      {"0", " ", "", true},
        {"3", "00003", "Gamma, S.L.", false},      {"abc", "abc", "Gamma, S.L.", true},
        {"-1", "-1", "Gamma, S.L.", true},         {"1.5", "1.5", "Gamma, S.L.", true},
        {"00003", "00003", "Gamma, S.L.", false},  {"8", "00008", "", false},
    };
    for (const auto& c : casos) {
        // A recorder of its own for each case lets the messages be counted from zero.
        forms::ScriptedMessages propios;
        testkit::setBox(*v, 1, c.tecleado);
        v->control("Text1", 2).SetFocus();
        EXPECT_EQ(testkit::boxText(*v, 1), c.codigo) << c.tecleado;
        EXPECT_EQ(testkit::boxText(*v, 6), c.nombre) << c.tecleado;
        EXPECT_EQ(propios.prompts().size(), c.sinCodigo ? 1 : 0) << c.tecleado;
        EXPECT_EQ(v->ActiveControl() == &v->control("Text1", 1), c.sinCodigo) << c.tecleado;
    }
    // Leaving the code unchanged reloads nothing.
    testkit::setBox(*v, 6, "tecleado");
    v->control("Text1", 1).SetFocus();
    v->control("Text1", 2).SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 6), "tecleado");
}

TEST_F(EmpMa01Test, SaveRefusals) {
    auto v = abre();
    // Going to another box with no code typed is told at once and the focus is brought back,
    // before any save is tried.
    v->control("Text1", 5).SetFocus();
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso especificar el Número de Empresa"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso especificar el Número de Empresa");

    // With a code and a name in place the next thing missing is the tax number, and the focus goes
    // to its box.
    testkit::setBox(*v, 1, "9");
    testkit::setBox(*v, 6, "Nueve");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso especificar el N.I.F.");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 5));
    EXPECT_EQ(codigos(ranuras::Empresas).size(), 3);
}

TEST_F(EmpMa01Test, ACodeTakenByAnotherTerminalMeanwhileIsRefusedAndTheDataKept) {
    auto v = abre();
    testkit::setBox(*v, 1, "9");
    testkit::setBox(*v, 5, "B99");
    testkit::setBox(*v, 6, "Nueve");
    // Another terminal stores company 00009 while this one prepares it.
    testkit::addRows(*dao::DBEngine::OpenDatabase(programa.dataFolder() + "EMPRESAS.MDB"), "Empresas",
                     {empresa("00009", "Ajena", "", "Álava")});
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts().last(),
              "Otro terminal ha grabado la Ficha:  ÁLAVA  con su mismo código. Por favor cambielo.");
    // Red marks the code as the box to correct, and it stays until a free code is given.
    EXPECT_EQ(v->control("Text1", 1).ForeColor(), Rojo);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    // The refusal comes before anything is written: the registry and the payroll table have the
    // number of rows they started with.
    EXPECT_EQ(filas(ranuras::NIFS, 1).size(), 1u);
    EXPECT_EQ(filas(ranuras::EmpresasNom, 1).size(), 2u);

    // Another code on file is told, and a free one keeps what was typed.
    testkit::setBox(*v, 1, "3");
    v->control("Text1", 2).SetFocus();
    EXPECT_EQ(mensajes.prompts().last(), "00003 \rFicha Existente");
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    // A free code settles the conflict: the colour goes back to black, the typed data stays and
    // the save goes through.
    testkit::setBox(*v, 1, "10");
    v->control("Text1", 2).SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 6), "Nueve");
    EXPECT_EQ(v->control("Text1", 1).ForeColor(), 0u);
    testkit::press(*v, "Grabar");
    EXPECT_TRUE(codigos(ranuras::Empresas).contains("00010"));
}

TEST_F(EmpMa01Test, PaymentMarksAccountsAndTheNifRegistry) {
    auto v = abre();
    testkit::setBox(*v, 1, "9");
    v->get<forms::TabControl>("SSTab1").SetTab(0);
    v->control("Text1", 37).SetFocus();
    // The key does not type its letter; it sets the mark X. The second press ends with the mark in
    // box 38 and box 37 empty, so only one of the two holds it.
    testkit::pressKey(*v, Qt::Key_A);
    EXPECT_EQ(testkit::boxText(*v, 37), "X");
    EXPECT_EQ(testkit::boxText(*v, 38), "");
    testkit::pressKey(*v, Qt::Key_A);
    EXPECT_EQ(testkit::boxText(*v, 37), "");
    EXPECT_EQ(testkit::boxText(*v, 38), "X");

    // Entity, office, control digits and number get their zeros; wrong control digits are told and kept.
    const struct {
        // For entity 1234, office 5678 and number 1234567890 the right control digits are 06. The
        // weighted sum of entity and office is 231, which leaves 0 when divided by 11 and gives 0;
        // that of the number is 280, which leaves 5 and gives 11-5=6. The pair 60 has the same
        // digits in the wrong order.
        const char* digitos;
        QStringList avisos;
    } casos[] = {{"06", {}}, {"60", {"EL NÚMERO DE CUENTA ES INCORRECTO"}}};
    for (const auto& c : casos) {
        forms::ScriptedMessages propios;
        testkit::setBox(*v, 17, "1234");
        testkit::setBox(*v, 18, "5678");
        testkit::setBox(*v, 19, c.digitos);
        testkit::setBox(*v, 20, "1234567890");
        // The check of the account runs as its last box is left, when the four parts are there to
        // be compared.
        testkit::leaveBox(*v);
        EXPECT_EQ(propios.prompts(), c.avisos) << c.digitos;
        // Wrong digits bring a warning but are neither corrected nor cleared.
        EXPECT_EQ(testkit::boxText(*v, 19), c.digitos);
    }
    // Short parts of the second account are filled with zeros on the left to their own widths,
    // four for the entity and two for the control digits.
    testkit::setBox(*v, 21, "12");
    testkit::setBox(*v, 23, "5");
    testkit::setBox(*v, 24, "");
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, 21), "0012");
    EXPECT_EQ(testkit::boxText(*v, 23), "05");

    // The number is in the registry, so leaving its box brings the name and address stored there,
    // although this company is new.
    testkit::setBox(*v, 5, "B31000094");
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, 6), "Registrada, S.L.");
    EXPECT_EQ(testkit::boxText(*v, 8), "Carlos III");
    EXPECT_EQ(testkit::boxText(*v, 13), "31002");
    EXPECT_EQ(testkit::boxText(*v, 15), "Navarra");
    EXPECT_EQ(v->control("Label4").prop("Caption").toString(), "B31000094");
}

// A tax number whose check character is not its digits' is told as its box is left, a CIF as one whatever
// type the list shows (a passport is not judged): Yes puts the number told into the box, which the label
// shows, No keeps the number as typed.
TEST_F(EmpMa01Test, ATaxNumberThatCannotBeRightIsToldAndKeptOrCorrected) {
    const QString corregir = QStringLiteral("\n¿Desea corregirlo?");
    const QString cif =
        QStringLiteral("El C.I.F. %1 no lleva el carácter de control de su número: sería %2.") + corregir;
    const QString nif = QStringLiteral("El N.I.F. %1 no lleva la letra de su número: sería %2.") + corregir;
    // The cases cross the type chosen in the list with the number typed. For B31000007 the digits
    // 3100000 add up to 6+1=7, so the check digit is 3; a number starting with P takes a letter
    // instead, and there the same 3 gives C. 12345678 leaves 14 when divided by 23, which is the
    // letter Z. The last case repeats the wrong number as a passport and expects no question.
    const struct {
        const char* tipo;
        const char* tecleado;
        int respuesta;
        QString aviso;
        const char* queda;
    } casos[] = {
        {"1", "B31000007", forms::vbYes, cif.arg("B31000007", "B31000003"), "B31000003"},
        {"9", "B31000007", forms::vbNo, cif.arg("B31000007", "B31000003"), "B31000007"},
        {"9", "P3100000A", forms::vbYes, cif.arg("P3100000A", "P3100000C"), "P3100000C"},
        {"1", "12345678A", forms::vbYes, nif.arg("12345678A", "12345678Z"), "12345678Z"},
        {"9", "B31000003", forms::vbYes, {}, "B31000003"},
        {"2", "B31000007", forms::vbYes, {}, "B31000007"},
    };
    auto v = abre();
    testkit::setBox(*v, 1, "9");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        // The type is set before the number, because the number is judged as its box is left and
        // the type decides whether it is judged.
        v->control("Combo1").setProp("Text", QString::fromLatin1(c.tipo));
        forms::ScriptedMessages propios;
        // The answer is queued even for the cases that ask nothing; it belongs to this case's
        // recorder and cannot serve a later one.
        propios.answer(c.respuesta);
        testkit::setBox(*v, 5, QString::fromLatin1(c.tecleado));
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(propios.prompts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(testkit::boxText(*v, 5), QString::fromLatin1(c.queda));
        // The label follows the number finally left in the box, whether that was corrected or
        // kept.
        EXPECT_EQ(v->control("Label4").prop("Caption").toString(), QString::fromLatin1(c.queda));
    }
}

// The labour representative's D.N.I. is a tax number too: told as its box is left for the save, and stored as
// the user answers.
TEST_F(EmpMa01Test, TheRepresentativesNumberIsToldBeforeTheSave) {
    auto v = abre();
    testkit::setBox(*v, 1, "7");
    // The company's own number is right, so the one message expected below can come only from the
    // representative's.
    testkit::setBox(*v, 5, "B12345674");
    testkit::setBox(*v, 6, "Talleres Zubiri, S.L.");
    v->get<forms::ComboBox>("Combo1").SetListIndex(5);
    // Box 45 is on a page that is not in front, and it has to be shown before the box can be
    // filled as a user would.
    testkit::showPages(v->control("Text1", 45));
    testkit::setBox(*v, 45, "15123456A");
    // The answer must be waiting before the press, as the question comes up while Grabar is being
    // handled.
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Grabar");
    // 15123456 leaves 13 when divided by 23, which is the letter J.
    EXPECT_EQ(mensajes.prompts(), QStringList{"El N.I.F. del representante laboral 15123456A no lleva la letra de "
                                              "su número: sería 15123456J.\n¿Desea corregirlo?"});
    const auto nom = filas(ranuras::EmpresasNom, 15);
    ASSERT_EQ(nom.size(), 3u);
    // The stored value is the corrected one: the answer is applied to the box before the row is
    // written.
    EXPECT_EQ(nom[1][7], "15123456J");
}

TEST_F(EmpMa01Test, BrowsingHoldsAtTheEnds) {
    auto v = abre();
    const struct {
        const char* boton;
        const char* codigo;
    } pasos[] = {{"Inicio", "00003"},    {"Anterior", "00003"}, {"Siguiente", "00012"}, {"Fin", "00020"},
                 {"Siguiente", "00020"}, {"Anterior", "00012"}, {"Inicio", "00003"}};
    for (const auto& p : pasos) {
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 1), p.codigo) << p.boton;
    }
    EXPECT_EQ(testkit::boxText(*v, 40), "0000042");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1)) << "the focus goes back to the box it was in";

    // Alt with End or Left does the work of the Fin and Anterior buttons.
    testkit::pressKey(*v, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "00020");
    testkit::pressKey(*v, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(testkit::boxText(*v, 1), "00012");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(EmpMa01Test, DeletingACompanyTakesItsRowsAndDataFilesOnlyWhenTheUserAgrees) {
    // Another company is made active, because the active one cannot be deleted.
    activa("00001", "01");
    // Two yearly databases, 01 and 00, are created with the company's other files, to show that
    // the deletion is not limited to the active year.
    for (const char* f : {"NOM00012.MDB", "N0001201.MDB", "N0001200.MDB", "DOC00012.MDB"}) fichero(f);
    auto v = abre();
    testkit::setBox(*v, 1, "12");
    // The first round answers Cancel and must leave rows and files alone; the second, with the
    // same code still in the box, answers OK.
    mensajes.answer(forms::vbCancel);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.messages().last(),
              (forms::ScriptedMessages::Shown{"Se borrarán todos los modelos de la empresa seleccionada ",
                                              forms::vbExclamation + forms::vbOKCancel, "Firmex"}));
    EXPECT_EQ(codigos(ranuras::Empresas).size(), 3);
    EXPECT_TRUE(programa.exists("DATOS/NOM00012.MDB"));

    mensajes.answer(forms::vbOK);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00020"}));
    EXPECT_EQ(codigos(ranuras::EmpresasNom), QStringList{"00003"});
    for (const char* f : {"NOM00012.MDB", "N0001201.MDB", "DOC00012.MDB", "N0001200.MDB"})
        EXPECT_FALSE(programa.exists(QString("DATOS/") + f)) << f << ": the databases of every year go";
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(testkit::boxText(*v, 6), "");

    // The same code typed again no longer names a company, so the button gives a message and has
    // nothing to ask.
    testkit::setBox(*v, 1, "12");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().last(), "No existe el Registro que se pretende borrar");

    // Browsing goes on from where the deletion left the table, and from a code that names no company.
    const qsizetype avisos = mensajes.messages().size();
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(testkit::boxText(*v, 1), "00020") << "the company after the code deleted";
    // Browsing from a missing code goes to its neighbours: 4 lies between 00003 and 00020, so
    // Siguiente gives 00020 and Anterior 00003. After 25 there is nothing, and Siguiente shows the
    // last company.
    const struct {
        const char* codigo;
        const char* boton;
        const char* muestra;
    } pasos[] = {{"4", "Siguiente", "00020"}, {"4", "Anterior", "00003"}, {"25", "Siguiente", "00020"}};
    for (const auto& p : pasos) {
        testkit::setBox(*v, 1, p.codigo);
        v->control("Text1", 2).SetFocus();
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 1), p.muestra) << p.codigo << " " << p.boton;
    }
    EXPECT_EQ(mensajes.messages().size(), avisos) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(EmpMa01Test, TheActiveCompanyIsNotDeleted) {
    activa("00003", "01");
    auto v = abre();
    testkit::setBox(*v, 1, "3");
    testkit::press(*v, "Borrar");
    // This is the whole list of messages, so the refusal comes without the user having been asked
    // to confirm.
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"No se pueder dar de baja la empresa cuando se tiene predeterminada. "});
    EXPECT_EQ(codigos(ranuras::Empresas).size(), 3);
}

TEST_F(EmpMa01Test, EscapeSavesACodeAndClosesWithoutOne) {
    {
        // The inner scope destroys the window before the messages are checked, so one raised while
        // closing would count too.
        auto v = abre();
        testkit::setBox(*v, 1, "3");
        testkit::setBox(*v, 6, "Gamma Pirenaica");
        // With a code in the box Escape does what Grabar does, and that empties the window; the
        // second Escape finds no code and closes it.
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_TRUE(v->isVisible()) << "saving leaves the window open";
        EXPECT_EQ(filas(ranuras::Empresas, 6).at(0)[E::campo5], "Gamma Pirenaica");
        EXPECT_EQ(testkit::boxText(*v, 1), "");
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_FALSE(v->isVisible());
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The tabs chosen with the mouse: each shows its own page alone, also once the others were visited, and
// leaving the last box of a tab for another tab's header goes to that tab without a word.
TEST_F(EmpMa01Test, ATabClickedShowsItsOwnPageAlone) {
    auto v = abre();
    auto& tabs = v->get<forms::TabControl>("SSTab1");
    // The click lands on the middle of the tab's header, and the pending events are run so that
    // the page change has taken effect before the pages are looked at.
    const auto pulsa = [&](int pestana) {
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(pestana).center());
        QApplication::processEvents();
    };
    const auto paginas = [&] {
        QList<bool> vistas;
        for (int i = 0; i < tabs.Tabs(); ++i) vistas << tabs.Page(i)->isVisible();
        return vistas;
    };
    testkit::setBox(*v, 1, "3");
    // Tabs 2 and 0 are visited twice, because a page already shown once could wrongly stay visible
    // under the next.
    for (const int pestana : {2, 1, 0, 2, 0}) {
        pulsa(pestana);
        QList<bool> esperadas{false, false, false};
        esperadas[pestana] = true;
        EXPECT_EQ(paginas(), esperadas) << pestana;
    }
    // Each pair is a box and the tab clicked from it. Box 39 is the last of tab 0 and box 46 the
    // last of tab 1, and leaving either by keyboard moves on to the next tab; a click must win
    // over that move. From 46 a click on 0 has to reach 0 and not 2, and from 39 a click on 2 must
    // not stop at 1.
    for (const auto& [caja, pestana] :
         {std::pair{46, 0}, std::pair{46, 2}, std::pair{39, 2}, std::pair{39, 1}}) {
        SCOPED_TRACE(caja);
        pulsa(caja == 39 ? 0 : 1);
        v->control("Text1", caja).SetFocus();
        pulsa(pestana);
        QList<bool> esperadas{false, false, false};
        esperadas[pestana] = true;
        EXPECT_EQ(tabs.Tab(), pestana);
        EXPECT_EQ(paginas(), esperadas);
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(EmpMa01Test, TheFocusCyclesThroughTheTabs) {
    auto v = abre();
    auto& tabs = v->get<forms::TabControl>("SSTab1");
    EXPECT_EQ(tabs.Tab(), 0);
    testkit::setBox(*v, 1, "3");
    // Box 16 lies outside the tabs. Enter goes from it to the first control of whichever tab is
    // showing: box 17 on tab 0, and the type list on tab 1.
    v->control("Text1", 16).SetFocus();
    testkit::pressKey(*v, Qt::Key_Return);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 17));
    tabs.SetTab(1);
    v->control("Text1", 16).SetFocus();
    testkit::pressKey(*v, Qt::Key_Return);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(v->ActiveControl(), &v->control("Combo1"));
    // From the last box of a tab, Enter opens the next tab and enters its first control.
    v->control("Text1", 46).SetFocus();
    testkit::pressKey(*v, Qt::Key_Return);
    EXPECT_EQ(tabs.Tab(), 2);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 47));
    // Up from the first box of a tab leaves the tabs and returns to box 16.
    testkit::pressKey(*v, Qt::Key_Up);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 16));
    // Changing the tab from code takes the focus into it as well: it leaves box 16 for box 17 with
    // no key pressed.
    tabs.SetTab(0);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 17));
    v->control("Text1", 39).SetFocus();
    testkit::pressKey(*v, Qt::Key_Return);
    EXPECT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(v->ActiveControl(), &v->control("Combo1"));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace firmex::prueba
