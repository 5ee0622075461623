#include "employees/ventanas/trabajadores.h"

#include "empresa_obrant.h"

#include "general/core/bas_general.h"
#include "general/core/cuenta_bancaria.h"
#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <random>
#include <string_view>
#include <QTest>

namespace obrant::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;

class TrabajadoresCamposTest : public EmpresaObrant {
protected:
    // The working date in the year after the company's, as an adviser's is while the year's returns are made.
    TrabajadoresCamposTest() { sesion().FechaTrabajo = rt::DateSerial(2002, 1, 15); }

    // Children's years of birth typed into rows of the children grid, each with "s" for "Por entero".
    static forms::FlexGrid& tecleaHijos(Trabajadores& v, std::initializer_list<std::pair<int, const char*>> anios) {
        auto& hijos = v.get<forms::FlexGrid>("Grid1", 0);
        testkit::showPages(hijos);
        hijos.SetFocus();
        for (const auto& [fila, anio] : anios) {
            hijos.SetRow(fila);
            hijos.SetCol(2);
            QTest::keyClicks(&hijos, anio);
            QTest::keyClick(&hijos, Qt::Key_Return);
            QTest::keyClicks(&hijos, "s");
        }
        return hijos;
    }
    // The first stored worker's fields up to `campos`, dates with their whole year.
    QStringList trabajadorGuardado(int campos) {
        auto fijos = sesion().tabla(ranuras::TrabajadoresFijo)->Clone();
        fijos->setIndex(QStringLiteral("ICampo0"));
        return testkit::rowsOf(*fijos, campos, QStringLiteral("dd/mm/yyyy")).at(0);
    }
};

// A date typed key by key into a date box that shows one replaces it, wherever the click that entered the
// box left the caret: the joining date carried from the situation's start as the user clicks its box (which
// he saw empty), or one the box showed already. A second click into the box edits the date in place.
TEST_F(TrabajadoresCamposTest, ADateTypedOverTheOneShownReplacesIt) {
    auto v = abre();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    teclea(*v, 1, "7");
    QWidget* caja = v->control("Text1", 96).widget();
    QWidget* editor = caja->focusProxy() ? caja->focusProxy() : caja;
    const auto pulsa = [&](double donde) {
        QTest::mouseClick(editor, Qt::LeftButton, {},
                          QPoint(int(donde * (editor->width() - 8)) + 4, editor->height() / 2));
        QApplication::processEvents();
    };
    const struct {
        double donde; // across the box, from its left edge to its right edge
        bool llevada; // the start date typed and its box left by this click
    } casos[] = {{0, true}, {0.35, true}, {0.5, true}, {1, true}, {0.35, false}, {1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.donde << (c.llevada ? " carried" : " shown"));
        testkit::setBox(*v, 96, QString());
        testkit::typeInto(*v, 94, "010301");
        if (!c.llevada) testkit::pressKey(*v, Qt::Key_Tab);
        pulsa(c.donde);
        ASSERT_EQ(v->ActiveControl(), &v->control("Text1", 96));
        testkit::typeKeys(*v, "010102");
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(*v, 96), "01/01/02");
        EXPECT_EQ(mensajes.prompts(), QStringList());
    }
    // The caret placed with a second click: the month typed over, the rest kept.
    pulsa(0);
    pulsa(0.5);
    testkit::pressKey(*v, Qt::Key_Home);
    testkit::pressKey(*v, Qt::Key_Right);
    testkit::pressKey(*v, Qt::Key_Right);
    testkit::typeKeys(*v, "03");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 96), "01/03/02");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A tax number whose check character is not its digits', or a social-security number whose control digits
// are not those of its province and number, is told as its box is left (a passport is not judged): Yes puts
// the number told into the box and the focus goes on; No keeps the number as typed and the focus back in the
// box.
TEST_F(TrabajadoresCamposTest, ANumberThatCannotBeRightIsToldAndKeptOrCorrected) {
    const QString corregir = QStringLiteral("\n¿Desea corregirlo?");
    const QString nif = QStringLiteral("El N.I.F. %1 no lleva la letra de su número: sería %2.") + corregir;
    const QString cif =
        QStringLiteral("El C.I.F. %1 no lleva el carácter de control de su número: sería %2.") + corregir;
    const QString afiliacion =
        QStringLiteral("Los dígitos de control del número de afiliación 28/99999999/%1 no "
                       "corresponden a su provincia y número: serían 20.") +
        corregir;
    const struct {
        const char* documento;
        int caja;
        const char* tecleado;
        int respuesta;
        QString aviso;
        const char* queda;
    } casos[] = {
        {"1", 6, "12345678A", forms::vbYes, nif.arg("12345678A", "12345678Z"), "12345678Z"},
        {"1", 6, "12345678A", forms::vbNo, nif.arg("12345678A", "12345678Z"), "12345678A"},
        {"6", 6, "X1234567A", forms::vbYes, nif.arg("X1234567A", "X1234567L"), "X1234567L"},
        {"9", 6, "B31000007", forms::vbYes, cif.arg("B31000007", "B31000003"), "B31000003"},
        {"1", 6, "12345678Z", forms::vbYes, {}, "12345678Z"},
        {"2", 6, "12345678A", forms::vbYes, {}, "12345678A"},
        {"1", 9, "00", forms::vbYes, afiliacion.arg("00"), "20"},
        {"1", 9, "0", forms::vbNo, afiliacion.arg("00"), "00"},
        {"1", 9, "20", forms::vbYes, {}, "20"},
    };
    auto v = abre();
    teclea(*v, 1, "7");
    teclea(*v, 7, "28");
    teclea(*v, 8, "99999999");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        v->control("Combo1", 5).setProp("Text", QString::fromLatin1(c.documento));
        forms::ScriptedMessages propios;
        propios.answer(c.respuesta);
        testkit::setBox(*v, c.caja, QString::fromLatin1(c.tecleado));
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(propios.prompts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(v->ActiveControl() == &v->control("Text1", c.caja), c.respuesta == forms::vbNo);
        EXPECT_EQ(testkit::boxText(*v, c.caja).trimmed(), QString::fromLatin1(c.queda));
    }
}

// A number is judged whenever any of its parts was changed, once the focus leaves its boxes, and again at
// the save: the affiliation typed right (31/1234567/76), then its number and its province changed, is told as
// the focus leaves it and Sí puts the digits its province and number give; the spouse's tax number typed wrong
// is told once, though Grabar leaves its box and judges every number, and No stores it as typed.
TEST_F(TrabajadoresCamposTest, ANumberChangedInAnyOfItsPartsIsToldOnceBeforeTheSave) {
    const QString corregir = QStringLiteral("\n¿Desea corregirlo?");
    auto v = abre();
    altaTrabajador(*v, "7", "Arana", "010102");
    teclea(*v, 1, "7");
    forms::ScriptedMessages propios;
    propios.answer(forms::vbYes);
    propios.answer(forms::vbNo);
    testkit::typeInto(*v, 7, "31");
    testkit::typeInto(*v, 8, "1234567");
    testkit::typeInto(*v, 9, "76");
    testkit::typeInto(*v, 8, "7654321");
    testkit::typeInto(*v, 7, "28");
    testkit::showPages(v->control("Text1", 24));
    testkit::typeInto(*v, 24, "12345678A");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(propios.prompts(),
              (QStringList{"Los dígitos de control del número de afiliación 28/07654321/76 no corresponden a su "
                           "provincia y número: serían 45." + corregir,
                           "El N.I.F. del cónyuge 12345678A no lleva la letra de su número: sería 12345678Z." +
                               corregir}));
    const QStringList guardado = trabajadorGuardado(F::campo23 + 1);
    EXPECT_EQ(guardado.mid(F::campo6, 3), (QStringList{"28", "07654321", "45"}));
    EXPECT_EQ(guardado[F::campo23], "12345678A");
}

// What leaving a box does, case after case on one window: the box's text, another box's, the message shown
// (none: nothing) and whether the focus went back to the box.
TEST_F(TrabajadoresCamposTest, LeavingABox) {
    auto v = abre();
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
        int otra;
        const char* otraQueda;
        const char* mensaje;
        bool vuelve;
    } casos[] = {
        {1, "7", "00007", 92, "001", nullptr, false},
        {7, "8", "08", 0, "", nullptr, false},
        {108, "12", "12", 0, "", "El número del Grupo de tarifa tiene que estar entre el 1 y el 11", false},
        {108, "5", "05", 109, "Oficiales Administrativos", nullptr, false},
        {108, "", "", 109, "", nullptr, false},
        {129, "20", "20", 0, "", nullptr, false},
        {129, "lmx", "LMX", 0, "", nullptr, false},
        {129, "L M", "L M", 0, "", nullptr, false},
        {129, "30", "30", 0, "",
         "El valor introducido no es válido, solo se permiten los valores: L, M, X, J, V, S, D y número de "
         "días "
         "inferior a 30.",
         true},
        {129, "lma", "LMA", 0, "",
         "El valor introducido no es válido, solo se permiten los valores: L, M, X, J, V, S, D y número de "
         "días "
         "inferior a 30.",
         true},
        {129, "", "", 0, "", nullptr, false},
        {130, "24", "24", 0, "", nullptr, false},
        {130, "25", "", 0, "", "El número de horas introducido no es válido, debe ser igual o menor a 24.",
         true},
        {131, "99,5", "99,5", 0, "", nullptr, false},
        {135, "100", "", 0, "", "La cantidad introducida no es valida, debe ser inferior a 100.", true},
        {95, "010301", "", 94, "", "Debe introducir antes la fecha de inicio de la situación", false},
        {94, "010301", "01/03/01", 96, "01/03/01", nullptr, false},
        // Back in the box, the date is edited again without its slashes.
        {95, "280201", "280201", 0, "", "La fecha de fin de situación no puede ser anterior a la de inicio",
         true},
        {95, "010301", "01/03/01", 0, "", nullptr, false},
        {97, "311201", "31/12/01", 95, "01/03/01", nullptr, false},
        {20, "310201", "", 0, "", "  Fecha incorrecta", true},
        {134, "3", "3", 133, "", nullptr, false},
        {133, "5", "5", 134, "", nullptr, false},
        {101, "9", "0000009", 102, "", "El dato introducido no existe en la tabla", false},
        {101, "42", "0000042", 102, "Metal", nullptr, false},
        {103, "3", "03", 104, "", "La categoría seleccionada para este convenio no existe.", false},
        {103, "2", "02", 104, "Peon", nullptr, false},
        {90, "1", "01", 91, "Transferencia", nullptr, false},
        {142, "2", "002", 143, "Pintura", nullptr, false},
        {110, "100", "100", 0, "", nullptr, false},
        {111, "99", "99", 112, "", "El contrato seleccionado no existe", false},
        {111, "0", "00", 112, "INDEFINIDO ORDINARIO T.COMPLETO", nullptr, false},
        {111, "", "", 112, "", nullptr, false},
    };
    for (const auto& c : casos) {
        forms::ScriptedMessages propios;
        teclea(*v, c.caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(testkit::boxText(*v, c.caja), QString::fromUtf8(c.queda)) << c.caja << " " << c.tecleado;
        if (c.otra) {
            EXPECT_EQ(testkit::boxText(*v, c.otra), QString::fromUtf8(c.otraQueda))
                << c.caja << " " << c.tecleado;
        }
        EXPECT_EQ(propios.prompts(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList())
            << c.caja << " " << c.tecleado;
        EXPECT_EQ(v->ActiveControl() == &v->control("Text1", c.caja), c.vuelve)
            << c.caja << " " << c.tecleado;
    }
}

// A percentage or an amount takes digits, one decimal comma and two decimals at most, and no sign, typed or
// pasted: anything else is refused as it is typed or pasted, and the save stores what the boxes took.
TEST_F(TrabajadoresCamposTest, APercentageOrAnAmountTakesOnlyItsFigure) {
    namespace F = campos::TrabajadoresFijo;
    namespace V = campos::TrabajadoresVar;
    auto v = abre();
    teclea(*v, 1, "5");
    const struct {
        int caja;
        const char* tecleado;
        const char* pegado;
        const char* queda;
    } casos[] = {
        {135, "-8", nullptr, "8"},  {131, nullptr, "+50", ""},
        {131, nullptr, "50", "50"}, {136, "12,345", nullptr, "12,34"},
        {76, nullptr, "1e1", ""},   {76, "21000.505", nullptr, "21000,50"},
        {77, nullptr, "1.500", ""}, {77, nullptr, "\u2212100", ""},
    };
    for (const auto& c : casos) {
        if (c.pegado)
            testkit::pasteInto(*v, "Text1", c.caja, QString::fromUtf8(c.pegado));
        else
            testkit::typeInto(*v, c.caja, c.tecleado);
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda)
            << c.caja << " " << (c.pegado ? c.pegado : c.tecleado);
        // What the box took of a figure typed stands once the user keeps it as the box is left.
        mensajes.answer(forms::vbYes);
        testkit::leaveBox(*v);
    }
    altaTrabajador(*v, "5", "Iriarte", "010101");
    const QStringList situacion = filas(ranuras::TrabajadoresVar, "ICampo0_1", 46).at(0);
    EXPECT_EQ(situacion[V::campo44], "8");
    EXPECT_EQ(situacion[V::campo40], "50");
    EXPECT_EQ(situacion[V::campo45], "12,34");
    const QStringList trabajador = filas(ranuras::TrabajadoresFijo, "ICampo0", 78).at(0);
    EXPECT_EQ(trabajador[F::campo75], "21000,50");
    EXPECT_EQ(trabajador[F::campo76], "");
}

// A stored percentage entered by Tab, or from Home, is replaced by what is typed. The hours take their figure
// only: a sign, an exponent or another minus is refused with a beep and told as the box is left, and Grabar
// stores none of them until the user keeps what the box took or types the hours again.
TEST_F(TrabajadoresCamposTest, WhatIsTypedOverAFigureIsStoredOrTheUserIsTold) {
    namespace V = campos::TrabajadoresVar;
    auto v = abre();
    teclea(*v, 1, "5");
    teclea(*v, 135, "12,50");
    teclea(*v, 130, "4");
    altaTrabajador(*v, "5", "Iriarte", "010101");
    const auto situacion = [this] { return filas(ranuras::TrabajadoresVar, "ICampo0_1", 46).at(0); };
    ASSERT_EQ(situacion()[V::campo44], "12,50");

    const struct {
        bool inicio; // Home pressed before typing
        const char* tecleado;
        const char* guardado;
    } sobreElPorcentaje[] = {{true, "8,5", "8,5"}, {false, "8", "8"}, {true, "5,00", "5,00"}};
    for (const auto& c : sobreElPorcentaje) {
        teclea(*v, 1, "5");
        testkit::enterBox(*v, 134);
        testkit::pressKey(*v, Qt::Key_Tab);
        ASSERT_TRUE(v->ActiveControl() == &v->control("Text1", 135));
        if (c.inicio) testkit::pressKey(*v, Qt::Key_Home);
        testkit::typeKeys(*v, c.tecleado);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(situacion()[V::campo44], c.guardado) << c.tecleado;
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());

    const QString horas = QStringLiteral("una cifra sin signo, con dos decimales como mucho");
    const struct {
        int caja;
        const char* tecleado; // keys, or a paste after "^"
        const char* queda;
        const char* rotulo;
    } malas[] = {
        {130, "-8", "8", "Horas Díarias a tiempo parcial"}, {130, "1e1", "11", "Horas Díarias a tiempo parcial"},
        {132, "^\u22125", "", "Horas Complementarias"},      {133, "-8", "8", "Horas de formación presencial"},
        {134, "+1e1", "11", "Horas de formación a distancia"},
    };
    for (const auto& c : malas) {
        forms::ScriptedMessages dichos;
        teclea(*v, 1, "5");
        const QString tecleado = QString::fromUtf8(c.tecleado);
        if (tecleado.startsWith(u'^'))
            testkit::pasteInto(*v, "Text1", c.caja, tecleado.mid(1));
        else
            testkit::typeInto(*v, c.caja, tecleado);
        EXPECT_GT(dichos.beeps(), 0) << c.tecleado;
        testkit::press(*v, "Grabar");
        const QString queda = QString::fromUtf8(c.queda);
        const QString dicho =
            "No se ha admitido todo lo tecleado: la casilla admite " + horas + ", y " +
            (queda.isEmpty() ? QStringLiteral("se ha quedado vacía") : "se ha quedado en «" + queda + "»") +
            ".";
        const QString donde = QStringLiteral("13  En la casilla «%1», de la página «Situación › Parcial/Formación»: ")
                                  .arg(QString::fromUtf8(c.rotulo));
        EXPECT_EQ(dichos.prompts(),
                  QStringList({dicho + " ¿La deja así?", donde + "n" + dicho.mid(1) + " No se ha grabado nada."}))
            << c.tecleado;
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.caja)) << "the box keeps the focus";
        EXPECT_EQ(situacion()[V::campo39], "4") << "nothing is stored";
        testkit::typeKeys(*v, "4");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(dichos.prompts().size(), 2) << "hours typed again are saved";
    }
}

// A record stored before its boxes had their figures (a DOS import's "4.50" hours, an older version's "-4")
// opens and saves: brought back and changed in another box, Grabar names the box that holds a text outside
// its figure with its caption and page, brings that page forward with the focus in the box and stores
// nothing; the figure typed there, Grabar stores it and the change, the rest as it was. A box the window
// never shows keeps what its record holds and refuses nothing. Every figure box of the window, each with a
// text drawn outside its figure.
TEST_F(TrabajadoresCamposTest, ATextStoredOutsideItsFigureIsNamedOnItsPageAndPutRight) {
    auto v = abre();
    altaTrabajador(*v, "5", "Iriarte", "010101");
    // The agreement typed, so that its name is stored as typing it again brings it.
    teclea(*v, 1, "5");
    teclea(*v, 101, "42");
    testkit::press(*v, "Grabar");
    const auto fila = [this](ranuras::Ranura tabla) {
        auto filas = sesion().tabla(tabla)->Clone();
        filas->setIndex(tabla == ranuras::TrabajadoresFijo ? QStringLiteral("ICampo0")
                                                           : QStringLiteral("ICampo0_1"));
        filas->MoveFirst();
        return filas;
    };
    const auto guardado = [&](const CajaTrabajador& c) {
        return general::QuitaNulo(fila(c.tabla)->value(c.campo));
    };
    const auto guarda = [&](const CajaTrabajador& c, const QString& texto) {
        const auto filas = fila(c.tabla);
        filas->Edit();
        filas->setValue(c.campo, texto);
        filas->Update();
    };
    // Both rows as text, the phone aside.
    const auto registro = [&] {
        QStringList textos;
        for (const ranuras::Ranura tabla : {ranuras::TrabajadoresFijo, ranuras::TrabajadoresVar}) {
            const auto filas = fila(tabla);
            for (int campo = 0; campo < filas->Fields().Count(); ++campo)
                if (tabla != ranuras::TrabajadoresFijo || campo != F::campo18)
                    textos << general::QuitaNulo(filas->value(campo));
        }
        return textos;
    };
    const auto rotulo = [&](int indice) {
        QString texto = v->control("Label1", indice).prop("Caption").toString().trimmed();
        return texto.endsWith(u':') ? texto.chopped(1) : texto;
    };

    // The daily hours as the DOS import and the last version stored them, then a drawn text for each box.
    std::vector<std::pair<const CajaTrabajador*, QString>> casos = {{CajaDeIndice(130), "4.50"},
                                                                    {CajaDeIndice(130), "-4"}};
    std::mt19937_64 azar(20260104);
    const QString letras = QStringLiteral("0123456789,.-+e ");
    for (const CajaTrabajador& c : MapaTrabajador()) {
        if (c.control != Control::Caja || !c.cifra || c.acceso != Acceso::Editable) continue;
        if (c.indice == kIndiceTrabajador || c.indice == kIndiceSituacion) continue;
        QString malo;
        while (malo.isEmpty() || rt::FigureWhole(*c.cifra, malo)) {
            malo.clear();
            const int largo = std::uniform_int_distribution<int>(1, std::min(6, c.campo.ancho))(azar);
            for (int k = 0; k < largo; ++k)
                malo += letras[std::uniform_int_distribution<qsizetype>(0, letras.size() - 1)(azar)];
            malo = malo.trimmed();
        }
        casos.emplace_back(&c, malo);
    }
    int telefono = 0;
    for (const auto& [caso, malo] : casos) {
        const CajaTrabajador& c = *caso;
        SCOPED_TRACE(testing::Message()
                     << "Text1(" << c.indice << ") holding «" << malo.toStdString() << "»");
        const QString antes = guardado(c);
        const QStringList resto = registro();
        guarda(c, malo);
        forms::ScriptedMessages dichos;
        teclea(*v, 1, "5");
        const QString nuevo = QStringLiteral("9440000%1").arg(++telefono);
        teclea(*v, 19, nuevo);
        testkit::press(*v, "Grabar");
        forms::Control& caja = v->control("Text1", c.indice);
        if (!caja.Visible()) {
            EXPECT_EQ(dichos.prompts(), QStringList());
            EXPECT_EQ(guardado(c), malo) << "kept as stored";
            EXPECT_EQ(guardado(*CajaDeIndice(19)), nuevo);
            guarda(c, antes);
            continue;
        }
        ASSERT_EQ(dichos.prompts().size(), 1) << dichos.prompts().join(" | ").toStdString();
        const QString dicho = dichos.prompts().at(0);
        EXPECT_TRUE(dicho.startsWith("13  En la casilla «" + rotulo(c.indice) + "», de la página «"))
            << dicho.toStdString();
        EXPECT_TRUE(dicho.contains("«" + malo + "» no es una cifra de esta casilla")) << dicho.toStdString();
        EXPECT_TRUE(dicho.endsWith(" No se ha grabado nada.")) << dicho.toStdString();
        auto& pestanas = v->get<forms::TabControl>("Tab1");
        QString pagina = pestanas.TabCaption(pestanas.Tab());
        if (pestanas.Tab() == 4)
            pagina +=
                " › " + v->get<forms::TabControl>("Tab2").TabCaption(v->get<forms::TabControl>("Tab2").Tab());
        EXPECT_TRUE(dicho.contains("de la página «" + pagina + "»:")) << dicho.toStdString();
        EXPECT_TRUE(caja.widget()->isVisible()) << "its page in front";
        EXPECT_EQ(v->ActiveControl(), &caja);
        EXPECT_NE(guardado(*CajaDeIndice(19)), nuevo) << "nothing stored";

        // Typed over (entering the box selected it), the figure is stored with the phone.
        if (antes.isEmpty())
            testkit::pressKey(*v, Qt::Key_Delete);
        else
            testkit::typeKeys(*v, antes);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(dichos.prompts().size(), 1) << dichos.prompts().join(" | ").toStdString();
        EXPECT_EQ(guardado(*CajaDeIndice(19)), nuevo);
        EXPECT_EQ(registro(), resto) << "the figure typed, and the rest as it was";
    }
}

// A date refused puts back what its box held, so the next save keeps the stored one; the birth date, the
// last box of its tab, is checked as Tab leaves it for the next tab, and keeps the focus.
TEST_F(TrabajadoresCamposTest, AMistypedDateLosesNothing) {
    auto v = abre();
    altaTrabajador(*v, "7", "Garmendia", "010301");
    teclea(*v, 1, "7");
    testkit::typeInto(*v, 20, "150370");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 20), "15/03/1970");
    testkit::press(*v, "Grabar");
    ASSERT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", F::campo19 + 1).at(0)[F::campo19], "15/03/70");

    teclea(*v, 1, "7");
    forms::ScriptedMessages propios;
    testkit::typeInto(*v, 20, "310270");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(propios.prompts(), QStringList{"  Fecha incorrecta"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 20));
    EXPECT_EQ(testkit::boxText(*v, 20), "15031970") << "what the box held, to be edited again";
    testkit::press(*v, "Grabar");
    EXPECT_EQ(filas(ranuras::TrabajadoresFijo, "ICampo0", F::campo19 + 1).at(0)[F::campo19], "15/03/70");
}

// A birth date is typed with its year whole or with two digits, which never put the birth after the working
// date (15 January 2002) nor after the payroll year (2001): 29 is 1929, 01 is 2001, 02 and 05 are 1902 and
// 1905; the box shows the year whole. A text that is no such date is told, and the box gets back what it held.
TEST_F(TrabajadoresCamposTest, ABirthDateTakesFourDigitsOfYearOrTwoThatAreNeverInTheFuture) {
    const QString formato = QStringLiteral("Formato de fecha Incorrecto, Introducir [DDMMAA] o [DDMMAAAA]");
    const struct {
        const char* tecleado;
        const char* queda;
        QString mensaje;
    } casos[] = {
        {"100529", "10/05/1929", {}},
        {"12051928", "12/05/1928", {}},
        {"1051929", "01/05/1929", {}},
        {"10529", "01/05/1929", {}},
        {"010101", "01/01/2001", {}},
        {"311201", "31/12/2001", {}},
        {"150102", "15/01/1902", {}},
        {"160102", "16/01/1902", {}},
        {"010105", "01/01/1905", {}},
        {"10/05/1929", "10/05/1929", {}},
        {"31021929", "", "  Fecha incorrecta"},
        {"290229", "", "  Fecha incorrecta"},
        {"120519281", "", formato},
        {"1205", "", formato},
        {"12-05-28", "", formato},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        auto v = abre();
        forms::ScriptedMessages propios;
        teclea(*v, 20, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(testkit::boxText(*v, 20), QString::fromLatin1(c.queda));
        EXPECT_EQ(propios.prompts(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(v->ActiveControl() == &v->control("Text1", 20), !c.mensaje.isEmpty());
    }
}

// In the company's 2001 payroll kept on a machine whose clock says 28 December 2026, a six-digit birth date
// and a child's two-digit year never fall after the payroll year: the worker born 10/05/1926 stays born in
// 1926, and a child of 02 was born in 1902.
TEST_F(TrabajadoresCamposTest, NoBirthTypedFallsAfterThePayrollYear) {
    sesion().FechaTrabajo = rt::DateSerial(2026, 12, 28);
    auto v = abre();
    const struct {
        const char* tecleado;
        const char* queda;
    } casos[] = {{"100526", "10/05/1926"}, {"010105", "01/01/1905"}, {"150603", "15/06/1903"},
                 {"311201", "31/12/2001"}, {"010102", "01/01/1902"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        teclea(*v, 20, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(testkit::boxText(*v, 20), QString::fromLatin1(c.queda));
    }
    teclea(*v, 1, "7");
    teclea(*v, 20, "100526");
    tecleaHijos(*v, {{1, "01"}, {2, "02"}});
    altaTrabajador(*v, "7", "Garmendia", "010101");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    const QStringList guardado = trabajadorGuardado(F::campo34);
    EXPECT_EQ(guardado[F::campo19], "10/05/1926");
    EXPECT_EQ(guardado.mid(F::campo25, 6), (QStringList{"2001", "S", "0", "1902", "S", "0"}));
}

// A birth date shown and saved again untouched is stored as it was, whatever its century: the worker born in
// 1902, whom two digits of year would make born in 2002, stays born in 1902. A date typed again is stored as
// the box shows it.
TEST_F(TrabajadoresCamposTest, ABirthDateSavedUntouchedKeepsItsCentury) {
    auto v = abre();
    altaTrabajador(*v, "7", "Garmendia", "010301");
    const struct {
        rt::Date guardada;
        const char* tecleado; // none: the box entered and left as it shows the date
        const char* muestra;
        const char* queda;
    } casos[] = {
        {rt::DateSerial(1902, 1, 10), nullptr, "10/01/1902", "10/01/1902"},
        {rt::DateSerial(1929, 5, 10), nullptr, "10/05/1929", "10/05/1929"},
        {rt::DateSerial(2001, 6, 30), nullptr, "30/06/2001", "30/06/2001"},
        {rt::DateSerial(1929, 5, 10), "100528", "10/05/1929", "10/05/1928"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muestra);
        dao::Recordset& fijos = *sesion().tabla(ranuras::TrabajadoresFijo);
        fijos.MoveFirst();
        fijos.Edit();
        fijos.setValue(F::campo19, c.guardada);
        fijos.Update();
        teclea(*v, 1, "7");
        EXPECT_EQ(testkit::boxText(*v, 20), QString::fromLatin1(c.muestra));
        if (c.tecleado)
            teclea(*v, 20, QString::fromLatin1(c.tecleado));
        else {
            testkit::enterBox(*v, 20);
            testkit::leaveBox(*v);
        }
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        EXPECT_EQ(trabajadorGuardado(F::campo19 + 1)[F::campo19], QString::fromLatin1(c.queda));
    }
}

// A child's year of birth typed with two digits takes its century as its cell or the grid is left, by the
// same rule: 95 is 1995, 01 is 2001 (born by the payroll year) and 98 is 1998.
TEST_F(TrabajadoresCamposTest, AChildsYearOfBirthTakesItsCentury) {
    auto v = abre();
    teclea(*v, 1, "7");
    forms::FlexGrid& hijos = tecleaHijos(*v, {{1, "95"}, {2, "01"}});
    EXPECT_EQ(hijos.TextMatrix(1, 2), "1995");
    EXPECT_EQ(hijos.TextMatrix(2, 2), "2001");
    hijos.SetRow(3);
    hijos.SetCol(3);
    QTest::keyClicks(&hijos, "n");
    hijos.SetCol(2);
    QTest::keyClicks(&hijos, "98");
    EXPECT_EQ(hijos.TextMatrix(3, 2), "98") << "still being typed";
    altaTrabajador(*v, "7", "Garmendia", "010301");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(trabajadorGuardado(F::campo34).mid(F::campo25),
              (QStringList{"1995", "S", "0", "2001", "S", "0", "1998", "N", "0"}));
}

// A key typed into a family cell the user has just entered (clicked, or reached with the arrows) replaces what
// it showed, as a selected figure is replaced, and the save stores it; a key the cell cannot hold sounds and
// changes nothing; after Backspace the cell is edited in place.
TEST_F(TrabajadoresCamposTest, AKeyTypedIntoAFamilyCellJustEnteredReplacesItOrSounds) {
    auto v = abre();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    teclea(*v, 1, "7");
    tecleaHijos(*v, {{1, "1985"}});
    auto& ascendientes = v->get<forms::FlexGrid>("Grid1", 1);
    ascendientes.SetFocus();
    ascendientes.SetRow(1);
    ascendientes.SetCol(2);
    QTest::keyClicks(&ascendientes, "2");
    ascendientes.SetCol(3);
    QTest::keyClicks(&ascendientes, "1");
    altaTrabajador(*v, "7", "Garmendia", "010301");
    ASSERT_EQ(trabajadorGuardado(F::campo57).mid(F::campo25, 3), (QStringList{"1985", "S", "0"}));

    const struct {
        int rejilla, columna;
        const char* teclas; // "<" Backspace, ">" and "]" the right and left arrows
        const char* queda;  // in the cell and stored
        int sonidos;
    } casos[] = {
        {0, 2, "-", "1985", 1},    {0, 2, "e", "1985", 1},    {0, 2, "1998", "1998", 0},
        {0, 2, "-20017", "2001", 2}, {0, 2, "<7", "2007", 0}, {0, 2, ">]1999", "1999", 0},
        {0, 3, "x", "S", 1},       {0, 4, "3", "0", 1},       {0, 4, "2", "2", 0},
        {1, 2, "0", "2", 1},       {1, 3, "e", "1", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.rejilla << " " << c.columna << " " << c.teclas);
        forms::ScriptedMessages dichos;
        teclea(*v, 1, "7");
        auto& g = v->get<forms::FlexGrid>("Grid1", c.rejilla);
        testkit::showPages(g);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, c.columna)).center());
        QApplication::processEvents();
        ASSERT_EQ(v->ActiveControl(), &g);
        for (const char tecla : std::string_view(c.teclas)) {
            if (tecla == '<')
                QTest::keyClick(&g, Qt::Key_Backspace);
            else if (tecla == '>' || tecla == ']')
                QTest::keyClick(&g, tecla == '>' ? Qt::Key_Right : Qt::Key_Left);
            else
                QTest::keyClicks(&g, QString(QChar::fromLatin1(tecla)));
        }
        EXPECT_EQ(g.TextMatrix(1, c.columna), c.queda);
        EXPECT_EQ(dichos.beeps(), c.sonidos);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(dichos.prompts(), QStringList());
        const int campo = c.rejilla == 0 ? F::campo25 + c.columna - 2 : F::campo55 + c.columna - 2;
        EXPECT_EQ(trabajadorGuardado(F::campo57)[campo], c.queda);
    }
}

// The leave date goes on into an empty situation end: it may come neither before the hire date nor before
// the situation's start, and a refused date keeps its box and the focus and goes nowhere.
TEST_F(TrabajadoresCamposTest, ALeaveDateBeforeTheStartIsRefusedAsAnEndWouldBe) {
    const QString antes = "La fecha de fin de situación no puede ser anterior a la de inicio";
    const struct {
        const char* inicio; // box 94; the hire date 96 takes it
        const char* alta;   // box 96 typed after it, when given
        const char* baja;   // box 97
        bool rechazada;
        const char* fin; // box 95 afterwards
    } casos[] = {
        {"010301", nullptr, "280201", true, ""},           {"010301", "150301", "100301", true, ""},
        {"010301", "150301", "150301", false, "15/03/01"}, {"010301", nullptr, "310301", false, "31/03/01"},
        {"010301", nullptr, "010301", false, "01/03/01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.baja) + " " + (c.alta ? c.alta : "-"));
        auto v = abre();
        teclea(*v, 94, c.inicio);
        if (c.alta) teclea(*v, 96, c.alta);
        forms::ScriptedMessages propios;
        teclea(*v, 97, c.baja);
        EXPECT_EQ(propios.prompts(), c.rechazada ? QStringList{antes} : QStringList());
        EXPECT_EQ(v->ActiveControl() == &v->control("Text1", 97), c.rechazada);
        EXPECT_EQ(testkit::boxText(*v, 95), c.fin);
    }
}

TEST_F(TrabajadoresCamposTest, TheBankAccountIsCheckedOnceItsNumberIsLeft) {
    auto v = abre();
    teclea(*v, 89, "");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << "four empty boxes are no account";
    teclea(*v, 86, "1234");
    teclea(*v, 87, "5678");
    teclea(*v, 88, "60");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << "the number is not typed yet";
    teclea(*v, 89, "1234567890");
    EXPECT_EQ(mensajes.prompts(), QStringList{general::MensajeCuentaIncorrecta});
    EXPECT_EQ(testkit::boxText(*v, 88), "60") << "what was typed stays";
    teclea(*v, 88, "6");
    teclea(*v, 89, "1234567890");
    EXPECT_EQ(testkit::boxText(*v, 88), "06");
    EXPECT_EQ(mensajes.prompts().size(), 1);
}

TEST_F(TrabajadoresCamposTest, ANewNumberEmptiesTheWindowOfTheWorkerShownBefore) {
    auto v = abre();
    altaTrabajador(*v, "3", "Arregui", "010301");
    teclea(*v, 1, "3");
    testkit::setBox(*v, 2, "cambiado");
    teclea(*v, 1, "3");
    EXPECT_EQ(testkit::boxText(*v, 2), "cambiado") << "the same number loads nothing";
    teclea(*v, 1, "4");
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(testkit::boxText(*v, 94), "");
    EXPECT_EQ(testkit::boxText(*v, 92), "001");
    EXPECT_EQ(testkit::boxText(*v, 101), "0000042");
    EXPECT_EQ(v->get<forms::TabControl>("Tab1").Tab(), 0);
}

} // namespace
} // namespace obrant::prueba
