// The payee window of form 190 as the library's entry opens it, over its companies, NIF register and payees.
#include "taxforms/cls_fiscarn.h"
#include "taxforms/m190_ma01.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/forms/containers.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"
#include "session/module_library.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace fiscarn {
namespace {

using schema::DatabaseKind;
using testkit::rowWith;
namespace E = campos::Empresas;
namespace M = campos::Man190;
namespace N = campos::NIFS;

// A stored payee row: its key, its name and the amounts given by field.
testkit::Row perceptor(const QStringList& clave, std::map<int, rt::Variant> campos = {}) {
    for (int i = 0; i < 6; ++i) campos[M::campo0 + i] = clave[i];
    campos.try_emplace(M::campo6, "PAYEE " + clave[1]);
    return rowWith(101, campos);
}

// Companies 1 and 2, two NIFs, and payees: three of company 1, one of company 2.
class Perceptores : public ::testing::Test {
protected:
    Perceptores() {
        const auto general =
            testkit::buildTables(datos, "EMPRESAS.MDB", DatabaseKind::General,
                                 {{"Empresas",
                                   {rowWith({{E::campo0, "00001"}, {E::campo5, "TALLERES UNO"}}),
                                    rowWith({{E::campo0, "00002"}, {E::campo5, "TALLERES DOS"}})}},
                                  {"NIFS",
                                   {rowWith({{N::campo0, "11111111H"}, {N::campo1, "PEREZ GIL, ANA"}}),
                                    rowWith({{N::campo0, "33333333P"}, {N::campo1, "RUIZ SANZ, EVA"}})}}});
        const auto tributos = testkit::buildTables(
            datos, "TRIBEL02.MDB", DatabaseKind::TaxForms,
            {{"Man190",
              {perceptor({"00001", "22222222J", "2002", "A", "00", "1"},
                         {{M::campo7, "5"}, {M::campo80, "28"}, {M::campo93, "9"}}),
               perceptor({"00001", "22222222J", "2002", "L", "01", "1"}),
               perceptor({"00001", "44444444A", "2002", "A", "00", "1"}),
               perceptor({"00002", "55555555K", "2002", "A", "00", "2"}, {{M::campo7, "77"}})}}});
        MiBE = general;
        MiBD = tributos;
        MiT[ranuras::EmpresasModelos] = general->OpenRecordset("Empresas", dao::dbOpenTable);
        MiT[ranuras::EmpresasModelos]->setIndex("Icampo0");
        MiT[ranuras::NIFS] = general->OpenRecordset("NIFS", dao::dbOpenTable);
        MiT[ranuras::NIFS]->setIndex("Icampo0");
        MiT[ranuras::Man190] = tributos->OpenRecordset("Man190", dao::dbOpenTable);
        MiT[ranuras::Man190]->setIndex("Icampo0_1_2_3_4_5");
        sesion->setFecha(rt::DateSerial(2002, 3, 5));
        sesion->setAnioPrograma(QStringLiteral("02"));
    }
    ~Perceptores() override { moduloFiscarn().sesion.MiT.assign(session::kRecordsetSlots, nullptr); }

    // The window opened by the entry, used by `usuario` and closed afterwards.
    void abre(const std::function<void(M190Ma01&)>& usuario) {
        int abiertas = 0;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            ++abiertas;
            ASSERT_EQ(v.Name(), "M190Ma01");
            usuario(dynamic_cast<M190Ma01&>(v));
            if (v.isVisible()) v.Unload();
        });
        com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId)
            ->Carga_Modelo("M190Ma01", MiBD, MiBE, MiT, sesion);
        EXPECT_EQ(abiertas, 1);
    }

    // Box by box, each left with Tab.
    static void teclea(M190Ma01& v, const std::vector<std::pair<int, QString>>& cajas) {
        for (const auto& [caja, texto] : cajas) {
            testkit::setBox(v, caja, texto);
            testkit::pressKey(v, Qt::Key_Tab);
        }
    }
    static void clave(M190Ma01& v, const QString& empresa, const QString& nif, const QString& letra,
                      const QString& subclave, const QString& relacion) {
        teclea(v, {{1, empresa}, {2, nif}, {3, "2002"}, {4, letra}, {5, subclave}, {6, relacion}});
    }
    static QStringList cajas(const M190Ma01& v, int desde, int hasta) {
        QStringList textos;
        for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
        return textos;
    }
    static QString nombreEmpresa(const M190Ma01& v) { return v.control("Text2").prop("Text").toString(); }

    std::vector<QStringList> filas() {
        dao::Recordset& t = *MiT[ranuras::Man190];
        return testkit::rowsOf(t, 101);
    }
    QStringList claves() {
        QStringList lista;
        for (const QStringList& f : filas()) lista << f.mid(0, 6).join(' ');
        return lista;
    }

    testkit::TempRegistry programa{{"Fiscarn", "Marcoll", "Consultas"}};
    QString datos = programa.dataFolder();
    forms::ScriptedMessages mensajes;
    std::shared_ptr<session::ClsMarcoll> sesion =
        com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    std::shared_ptr<dao::Database> MiBD, MiBE;
    session::RecordsetArray MiT = session::RecordsetArray(session::kRecordsetSlots);
};

TEST_F(Perceptores, TheWindowOpensEmptyWithItsFrame) {
    abre([&](M190Ma01& v) {
        EXPECT_EQ(v.Width(), 9600);
        EXPECT_EQ(v.Height(), 7200);
        EXPECT_EQ(v.HelpContextID(), 44005);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        EXPECT_EQ(cajas(v, 1, 101), QStringList(101, QString()));
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        testkit::showPages(v.control("Text1", 101));
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        EXPECT_EQ(v.control("Text1", 7).prop("MaxLength").toInt(), 42);
        EXPECT_EQ(v.control("Text1", 93).prop("MaxLength").toInt(), 2) << "box 93 shows campo96";
        EXPECT_EQ(v.control("Text1", 98).prop("MaxLength").toInt(), 10) << "box 98 shows campo92";
    });
}

// An amount pasted is a figure or nothing: a typographic minus, an exponent, a sign in front or a third
// decimal is refused whole and never reaches the payee's row.
TEST_F(Perceptores, AnAmountPastedIsAFigureOrNothing) {
    const struct {
        const char* pegado;
        const char* queda;
    } casos[] = {{"\u221212,5", ""}, {"1e1", ""}, {"+50", ""}, {"1,234", ""}, {"12,5", "12,5"}};
    abre([&](M190Ma01& v) {
        teclea(v, {{1, "1"}, {2, "11111111H"}, {3, "2002"}, {4, "A"}, {5, ""}, {6, ""}, {8, "100"}});
        for (const auto& c : casos) {
            testkit::setBox(v, 8, "");
            testkit::pasteInto(v, "Text1", 8, QString::fromUtf8(c.pegado));
            EXPECT_EQ(testkit::boxText(v, 8), c.queda) << c.pegado;
        }
        testkit::typeInto(v, 8, "-3");
        EXPECT_EQ(testkit::boxText(v, 8), "-3") << "the payees' figure lets a sign in front";
    });
}

// Save, replace, a changed key, delete: what the table holds after each.
TEST_F(Perceptores, TheWindowSavesReplacesAndDeletesByItsKey) {
    abre([&](M190Ma01& v) {
        // A new key: the NIF register names the payee, the year is proposed, subkey and type take their
        // defaults.
        teclea(v, {{1, "1"}});
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(nombreEmpresa(v), "TALLERES UNO");
        teclea(v, {{2, "11111111H"}});
        EXPECT_EQ(testkit::boxText(v, 3), "2002");
        EXPECT_EQ(testkit::boxText(v, 7), "PEREZ GIL, ANA");
        teclea(v, {{3, "2002"}, {4, "A"}, {5, ""}, {6, ""}, {8, "100,50"}, {13, "1000"}, {19, "1000,5"}});
        EXPECT_EQ(cajas(v, 5, 6), QStringList({"00", "0"}));
        EXPECT_EQ(testkit::boxText(v, 99), "2001") << "the year's social security, in whole units";
        testkit::press(v, "Grabar");
        // Emptied for the next payee of the company; the NIF box, which has the focus, proposes the year
        // again.
        EXPECT_EQ(cajas(v, 1, 101), QStringList({"00001", "", "2002"}) + QStringList(98, QString()));
        EXPECT_EQ(nombreEmpresa(v), "TALLERES UNO");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 2));
        EXPECT_EQ(v.get<forms::TabControl>("SSTab1").Tab(), 0);

        // A stored key shows its row; saved again, every field takes its box, empty ones included.
        clave(v, "1", "22222222J", "A", "00", "1");
        EXPECT_EQ(testkit::boxText(v, 8), "5");
        EXPECT_EQ(testkit::boxText(v, 81), "28");
        teclea(v, {{8, "6"}, {81, ""}});
        testkit::press(v, "Grabar");
        // A changed type of relation is another row; the first stays.
        clave(v, "1", "22222222J", "A", "00", "1");
        teclea(v, {{6, "3"}});
        EXPECT_EQ(testkit::boxText(v, 8), "6") << "a key not on file keeps what the boxes hold";
        testkit::press(v, "Grabar");
        // Deleted at once; a key without a row is told.
        clave(v, "1", "44444444A", "A", "00", "1");
        testkit::press(v, "Borrar");
        EXPECT_EQ(cajas(v, 1, 4), QStringList({"00001", "", "2002", ""}));
        // Each save said what it wrote and where.
        const auto grabado = [&](const char* nif, const char* nombre, const char* relacion) {
            return QStringLiteral(
                       "Se ha grabado el perceptor %1 (%2) de la empresa 00001, ejercicio de devengo "
                       "2002, clave A, subclave 00, tipo de relación %3, en %4.")
                .arg(nif, nombre, relacion, QDir::toNativeSeparators(datos + "TRIBEL02.MDB"));
        };
        ASSERT_EQ(mensajes.prompts(), (QStringList{grabado("11111111H", "PEREZ GIL, ANA", "0"),
                                                   grabado("22222222J", "PAYEE 22222222J", "1"),
                                                   grabado("22222222J", "PAYEE 22222222J", "3")}));
        EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
        clave(v, "1", "44444444A", "A", "00", "1");
        testkit::press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts().back(), "No existe el Registro que se pretende borrar");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(claves(), QStringList({"00001 11111111H 2002 A 00 0", "00001 22222222J 2002 A 00 1",
                                     "00001 22222222J 2002 A 00 3", "00001 22222222J 2002 L 01 1",
                                     "00002 55555555K 2002 A 00 2"}));
    const std::vector<QStringList> f = filas();
    EXPECT_EQ(f[0][6], "PEREZ GIL, ANA");
    EXPECT_EQ(f[0].mid(7, 13),
              QStringList({"100,50", "", "", "", "", "1000", "", "", "", "", "", "1000,5", ""}));
    EXPECT_EQ(f[0][93], "2001");
    EXPECT_EQ(f[1][7], "6");
    EXPECT_EQ(f[1][80], "") << "an emptied box empties its field";
    EXPECT_EQ(f[1][93], "") << "the expenses follow the social security of the boxes";
    EXPECT_EQ(f[2][7], "6");
}

// The payee's tax number and the spouse's are told as their boxes are left, and the save asks nothing more
// of a number told: Sí stores the payee under the number its digits give, No keeps the spouse's as typed.
TEST_F(Perceptores, TheTaxNumbersAreToldBeforeThePayeeIsSaved) {
    const QString corregir = QStringLiteral("\n¿Desea corregirlo?");
    abre([&](M190Ma01& v) {
        mensajes.answer(forms::vbYes);
        mensajes.answer(forms::vbNo);
        clave(v, "1", "12345678A", "A", "00", "1");
        testkit::showPages(v.control("Text1", 86));
        teclea(v, {{86, "X1234567A"}});
        testkit::press(v, "Grabar");
        EXPECT_EQ(
            mensajes.prompts(),
            (QStringList{
                "El N.I.F. del perceptor 12345678A no lleva la letra de su número: sería 12345678Z." +
                    corregir,
                "El N.I.F. del cónyuge X1234567A no lleva la letra de su número: sería X1234567L." + corregir,
                QStringLiteral("Se ha grabado el perceptor 12345678Z de la empresa 00001, ejercicio de "
                               "devengo 2002, clave A, subclave 00, tipo de relación 1, en %1.")
                    .arg(QDir::toNativeSeparators(datos + "TRIBEL02.MDB"))}));
    });
    const std::vector<QStringList> f = filas();
    const auto nuevo =
        std::find_if(f.begin(), f.end(), [](const QStringList& fila) { return fila[1] == "12345678Z"; });
    ASSERT_NE(nuevo, f.end());
    EXPECT_EQ((*nuevo)[85], "X1234567A");
}

// A payee's year of birth typed with two digits takes the century that puts it on or before the year of
// accrual, whatever the working date (the machine's clock, here 28 December 2026).
TEST_F(Perceptores, AYearOfBirthIsNeverAfterTheYearOfAccrual) {
    sesion->setFecha(rt::DateSerial(2026, 12, 28));
    abre([&](M190Ma01& v) {
        clave(v, "1", "22222222J", "A", "00", "1");
        testkit::showPages(v.control("Text1", 83));
        for (const auto& [tecleado, queda] : {std::pair{"26", "1926"}, std::pair{"05", "1905"},
                                              std::pair{"02", "2002"}, std::pair{"1930", "1930"}}) {
            teclea(v, {{83, tecleado}});
            EXPECT_EQ(testkit::boxText(v, 83), queda) << tecleado;
        }
        teclea(v, {{83, "26"}});
        testkit::press(v, "Grabar");
    });
    EXPECT_EQ(filas()[0][82], "1926");
}

// The moves follow the key order of the whole table; past a company's last payee comes the next company.
TEST_F(Perceptores, TheMovesGoInKeyOrderAcrossCompanies) {
    abre([&](M190Ma01& v) {
        testkit::press(v, "Inicio");
        EXPECT_EQ(cajas(v, 1, 6), QStringList({"00001", "22222222J", "2002", "A", "00", "1"}));
        EXPECT_EQ(nombreEmpresa(v), "TALLERES UNO");
        testkit::press(v, "Anterior");
        EXPECT_EQ(testkit::boxText(v, 2), "22222222J") << "the first row holds";
        testkit::pressKey(v, Qt::Key_End, Qt::AltModifier);
        EXPECT_EQ(cajas(v, 1, 2), QStringList({"00002", "55555555K"}));
        EXPECT_EQ(nombreEmpresa(v), "TALLERES DOS");
        testkit::press(v, "Siguiente");
        EXPECT_EQ(testkit::boxText(v, 2), "55555555K") << "the last row holds";
        testkit::press(v, "Anterior");
        EXPECT_EQ(cajas(v, 1, 2), QStringList({"00001", "44444444A"}));
        EXPECT_EQ(nombreEmpresa(v), "TALLERES UNO");
        testkit::press(v, "Siguiente");
        EXPECT_EQ(cajas(v, 1, 2), QStringList({"00002", "55555555K"}));
        EXPECT_EQ(testkit::boxText(v, 8), "77");
        // A key typed that is not on file steps to the row after it.
        testkit::press(v, "Cancela");
        clave(v, "1", "33333333P", "A", "00", "1");
        testkit::press(v, "Siguiente");
        EXPECT_EQ(cajas(v, 1, 2), QStringList({"00001", "44444444A"}));
        EXPECT_EQ(mensajes.prompts(), QStringList());
    });
}

// The payee's year, subkey and counts are figures of digits: a sign or a comma typed there is refused with a
// sound and told, and no payee is saved with what the box took.
TEST_F(Perceptores, AYearASubkeyOrACountTypedWithASignOrACommaIsToldAndNotSaved) {
    const struct {
        int caja;
        const char* tecleado;
    } casos[] = {{3, "-200"}, {5, "-1"}, {5, "1,"}, {87, "-1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.caja) + " " + c.tecleado);
        const int pitidos = mensajes.beeps();
        const qsizetype dichos = mensajes.prompts().size();
        const std::vector<QStringList> antes = filas();
        abre([&](M190Ma01& v) {
            clave(v, "1", "11111111H", "A", "00", "1");
            testkit::typeInto(v, c.caja, QString::fromLatin1(c.tecleado));
            testkit::pressKey(v, Qt::Key_Tab);
            testkit::press(v, "Grabar");
        });
        EXPECT_EQ(mensajes.beeps() - pitidos, 1);
        const QStringList dicho = mensajes.prompts().mid(dichos);
        ASSERT_FALSE(dicho.isEmpty());
        EXPECT_TRUE(dicho.first().startsWith("No se ha admitido todo lo tecleado"))
            << dicho.first().toStdString();
        for (const QString& d : dicho) EXPECT_FALSE(d.startsWith("Se ha grabado")) << d.toStdString();
        EXPECT_EQ(filas(), antes);
    }
}

TEST_F(Perceptores, TheKeyIsCheckedBeforeDataAndTheBoxesFilterTheirKeys) {
    abre([&](M190Ma01& v) {
        testkit::enterBox(v, 8);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        teclea(v, {{1, "1"}, {2, "11111111H"}, {3, "2002"}});
        testkit::enterBox(v, 20);
        EXPECT_EQ(mensajes.prompts().last(), "Es preciso seleccionar Clave");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        // One capital letter A to M, or nothing.
        const std::pair<const char*, const char*> letras[] = {{"b", "B"}, {"m", "M"}, {"n", ""}, {"1", ""}};
        for (const auto& [tecla, caja] : letras) {
            testkit::typeInto(v, 4, tecla);
            EXPECT_EQ(testkit::boxText(v, 4), caja) << tecla;
        }
        testkit::typeInto(v, 4, "c");
        QTest::keyClick(v.ActiveControl()->widget()->focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(testkit::boxText(v, 4), "");
        teclea(v, {{4, "A"}, {5, "00"}, {6, "1"}});
        testkit::typeInto(v, 8, "12.5x");
        EXPECT_EQ(testkit::boxText(v, 8), "12,5");
        testkit::typeInto(v, 80, "a");
        EXPECT_EQ(testkit::boxText(v, 80), "X");
        QTest::keyClick(v.ActiveControl()->widget()->focusWidget(), Qt::Key_B);
        EXPECT_EQ(testkit::boxText(v, 80), "");
        const int pitidos = mensajes.beeps();
        testkit::typeInto(v, 83, "19a1");
        EXPECT_EQ(testkit::boxText(v, 83), "191") << "the year of birth takes no letter";
        EXPECT_EQ(mensajes.beeps() - pitidos, 1) << "the letter refused sounds";
        mensajes.answer(forms::vbYes);
        // Leaving December's social security shows the second tab; the first box wraps to the last.
        testkit::enterBox(v, 79);
        EXPECT_EQ(v.get<forms::TabControl>("SSTab1").Tab(), 0);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(v.get<forms::TabControl>("SSTab1").Tab(), 1);
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << "Shift+Tab from the first box stays on it";
        testkit::enterBox(v, 101);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 101)) << "Tab from the last box stays on it";
    });
}

// The data pages belong to a payee's key: a tab clicked before the key is typed tells what is missing and
// keeps its page, the keys in the key's box; once the key is typed, the tab brings its page and the keys go
// there.
TEST_F(Perceptores, ATabClickedBeforeTheKeyTellsWhatIsMissingAndKeepsItsPage) {
    abre([&](M190Ma01& v) {
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v)) << "focus changes reach an active window only";
        auto& paginas = v.get<forms::TabControl>("SSTab1");
        QTabBar* barra = paginas.tabBar();
        const auto teclasEn = [&](int caja) {
            return v.control("Text1", caja).widget()->isAncestorOf(QApplication::focusWidget());
        };
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_EQ(paginas.Tab(), 0);
        EXPECT_TRUE(paginas.Page(0)->isVisible());
        EXPECT_TRUE(teclasEn(1));

        clave(v, "1", "11111111H", "A", "00", "1");
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        EXPECT_EQ(paginas.Tab(), 1);
        EXPECT_TRUE(teclasEn(80));
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
        EXPECT_EQ(paginas.Tab(), 0);
        EXPECT_TRUE(teclasEn(8));
        EXPECT_EQ(mensajes.prompts().size(), 1);
    });
}

// A save the database refuses is told, and neither the table nor the boxes lose anything.
TEST_F(Perceptores, AFailedSaveKeepsTheBoxesAndTheTable) {
    const std::vector<QStringList> antes = filas();
    abre([&](M190Ma01& v) {
        clave(v, "1", "22222222J", "A", "00", "1");
        teclea(v, {{8, "6"}});
        {
            const testkit::FailingTable falla(datos + "TRIBEL02.MDB", "Man190", "UPDATE");
            testkit::press(v, "Grabar");
        }
        ASSERT_EQ(mensajes.prompts().size(), 1);
        EXPECT_EQ(cajas(v, 1, 8),
                  QStringList({"00001", "22222222J", "2002", "A", "00", "1", "PAYEE 22222222J", "6"}));
        testkit::press(v, "Grabar");
        EXPECT_EQ(testkit::boxText(v, 8), "");
    });
    std::vector<QStringList> despues = filas();
    EXPECT_EQ(despues[0][7], "6");
    despues[0][7] = antes[0][7];
    despues[0][93] = antes[0][93];
    EXPECT_EQ(despues, antes) << "the save that failed left no trace";
}

TEST_F(Perceptores, EscapeSavesACompleteKeyAndOtherwiseCloses) {
    abre([&](M190Ma01& v) {
        // Box 1 not yet left holds "7": the key check stops the save and the window stays.
        teclea(v, {{2, "33333333P"}, {3, "2002"}, {4, "A"}});
        testkit::setBox(v, 1, "7");
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_TRUE(v.isVisible());
        clave(v, "2", "33333333P", "A", "00", "0");
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible()) << "the save leaves the window open";
        EXPECT_EQ(testkit::boxText(v, 2), "");
        testkit::setBox(v, 1, "00000");
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(claves().filter("33333333P"), QStringList{"00002 33333333P 2002 A 00 0"});
}

// The lookups: what each puts into its box, and what a list left without a choice does.
TEST_F(Perceptores, TheLookupsFillTheirBoxes) {
    abre([&](M190Ma01& v) {
        clave(v, "1", "11111111H", "A", "00", "1");
        struct Caso {
            int imagen;
            const char* elige; // empty: the list is left without a choice
            int caja;
            const char* resultado;
            const char* titulo;
            int lineas;
        };
        const Caso casos[] = {
            {5, "01", 5, "00", nullptr, 0}, // key A has no subkeys: no list
            {81, "45 - TOLEDO", 81, "45", "Consulta de Paises Modelo 190", 52},
            {85, "3 -", 85, "3", "Consulta de Situacion Modelo 190", 3},
            {84, "2 -", 84, "2", "Consulta de discapacidades Modelo 190", 4},
            {6, "", 6, "1", "Consulta de Claves Modelo 190", 3}, // the type of relation keeps its value
            {4, "L ", 4, "L", "Consulta de Claves Modelo 190", 12},
            {5, "16", 5, "16", "Consulta de SubClaves Modelo 190", 16},
            {4, "", 4, "", "Consulta de Claves Modelo 190", 12}, // the key is emptied
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.imagen);
            const testkit::LookupList lista =
                testkit::pickFromLookup([&] { testkit::press(v, "Image1", c.imagen); }, c.elige);
            EXPECT_EQ(lista.opened, c.titulo != nullptr);
            if (c.titulo) {
                EXPECT_EQ(lista.title, c.titulo);
                EXPECT_EQ(lista.lines.size(), c.lineas);
                EXPECT_EQ(lista.order, 0);
            }
            EXPECT_EQ(testkit::boxText(v, c.caja), c.resultado);
        }
        // F3 in the key box lists the company's payees; the one chosen is shown whole.
        testkit::enterBox(v, 4);
        const testkit::LookupList pagadores = testkit::pickFromLookup(
            [&] { QTest::keyClick(v.ActiveControl()->widget()->focusWidget(), Qt::Key_F3); },
            "PAYEE 22222222J");
        EXPECT_EQ(pagadores.title, "Consulta de NIF / CIF");
        EXPECT_EQ(pagadores.lines.size(), 3);
        EXPECT_EQ(cajas(v, 2, 8), QStringList({"22222222J", "2002", "A", "00", "1", "PAYEE 22222222J", "5"}));
        // The NIF register, and the companies, which empty the record.
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 2); }, "RUIZ SANZ");
        EXPECT_EQ(testkit::boxText(v, 2), "33333333P");
        EXPECT_EQ(testkit::boxText(v, 7), "RUIZ SANZ, EVA");
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 1); }, "TALLERES DOS");
        EXPECT_EQ(testkit::boxText(v, 1), "00002");
        EXPECT_EQ(nombreEmpresa(v), "TALLERES DOS");
        EXPECT_EQ(cajas(v, 2, 101), QStringList(100, QString()));
    });
}

TEST_F(Perceptores, TheInteriorSheetLayoutTheTooltipsAndTheSheetButtons) {
    abre([&](M190Ma01& v) {
        ModuloFiscarn& m = moduloFiscarn();
        v.callByName("Formato1");
        m.TablaCuerpo[5][3] = "texto";
        v.callByName("Formato1");
        EXPECT_EQ(m.TablaCuerpo.size(), 34);
        EXPECT_EQ(m.TablaCabecera.size(), 7);
        EXPECT_EQ(m.TablaCuerpo[5], (std::array<QString, 6>{"", "19", "54", "", "", ""}));
        EXPECT_EQ(m.TablaCuerpo[7], (std::array<QString, 6>{"", "95", "50", "", "", "1"}));
        EXPECT_EQ(m.TablaCuerpo[33], (std::array<QString, 6>{"", "184", "87", "", "", ""}));
        EXPECT_EQ(m.TablaCabecera[6], (std::array<QString, 6>{"", "130", "283", "", "", "1"}));
        EXPECT_EQ(m.TablaCuerpo[0], (std::array<QString, 6>{}));
        // The buttons' tooltips: the window's own texts, or the tax windows' standard one.
        for (const auto& [boton, ayuda] :
             {std::pair{"Caratula", " Caratula modelo 190 "}, std::pair{"Siguiente", " Registro siguiente "},
              std::pair{"Grabar", " Graba los datos del modelo "}}) {
            v.control(boton).fire(forms::Evento::MouseMove);
            EXPECT_EQ(v.control(boton).ToolTipText(), ayuda);
        }
        // The print button opens the interior sheets over the payee window.
        forms::InterceptModal hojas([&](forms::Ventana& listado) { EXPECT_EQ(listado.Name(), "ImprInte"); });
        testkit::press(v, "Impresora");
        EXPECT_EQ(hojas.count(), 1);
        // The cover-sheet button opens the summary sheet over the payee window.
        forms::InterceptModal caratula([&](forms::Ventana& hoja) { EXPECT_EQ(hoja.Name(), "M190PA01"); });
        testkit::press(v, "Caratula");
        EXPECT_EQ(caratula.count(), 1);
        EXPECT_EQ(m.FormularioListado, &v);
        ASSERT_TRUE(m.RsListado);
        EXPECT_EQ(m.RsListado->Index(), "Icampo0_1_2_3_4_5");
    });
}

// Payees of drawn months, each with a payment and a withholding of either sign: a payee whose year's
// withholdings add up below zero, which no file of form 190 can carry, is refused with the words the
// diskette and the laser print refuse it in, and nothing is stored; any other is stored (the mend: the window
// stored it, and the sheet, the diskette and the laser print then failed on it).
TEST_F(Perceptores, APayeeIsStoredOnlyAsItsFilesCanCarryIt) {
    std::mt19937 azar(20261230);
    abre([&](M190Ma01& v) {
        for (int vuelta = 0; vuelta < 12; ++vuelta) {
            SCOPED_TRACE(vuelta);
            const int numero = 90000000 + vuelta;
            const QString nif = QString::number(numero) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
            const qsizetype antes = mensajes.prompts().size();
            const int filasAntes = int(filas().size());
            teclea(v, {{1, "1"}, {2, nif}, {3, "2002"}, {4, "A"}, {5, ""}, {6, ""}, {7, "Pago " + nif}});
            int retenciones = 0;
            for (int mes = 1; mes <= 12; ++mes) {
                if (azar() % 3 != 0) continue;
                const int pago = int(azar() % 2000) - 500;
                const int retencion = int(azar() % 300) - 150;
                retenciones += retencion;
                teclea(v, {{8 + 6 * (mes - 1), QString::number(pago)},
                           {9 + 6 * (mes - 1), QString::number(retencion)}});
            }
            testkit::press(v, "Grabar");
            const QString dicho = mensajes.prompts().value(antes);
            if (retenciones < 0) {
                EXPECT_EQ(dicho, QStringLiteral(
                                     "5  Perceptor %1 (Pago %1), las retenciones (posiciones 95 a 107): el "
                                     "importe %2 es negativo y el campo no lleva signo.")
                                     .arg(nif)
                                     .arg(retenciones));
                EXPECT_EQ(int(filas().size()), filasAntes) << "nothing stored";
                testkit::press(v, "Cancela");
            } else {
                EXPECT_TRUE(dicho.startsWith("Se ha grabado el perceptor " + nif)) << dicho.toStdString();
                EXPECT_EQ(int(filas().size()), filasAntes + 1);
            }
        }
    });
}

} // namespace
} // namespace fiscarn
