// The run dialog as the user meets it: its layouts as the selection narrows, the defaults of empty boxes,
// the month and receipt-date boxes, the lookups and the checks before a run.
#include "entorno_calculo.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace rendak::prueba {
namespace {

class MCalculoNominaTest : public EntornoCalculo {
protected:
    static QStringList etiquetas(const MCalculoNomina& v) {
        QStringList filas;
        for (int fila = 1; fila <= 6; ++fila)
            filas << (v.control("Label1", fila).Visible() ? etiqueta(v, fila) : QStringLiteral("-"));
        return filas;
    }
    static QStringList cajas(const MCalculoNomina& v, int desde, int hasta) {
        QStringList textos;
        for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
        return textos;
    }
    // The company range narrowed to company 00001: its code typed into both rows, the second one left.
    void unaEmpresa(MCalculoNomina& v) {
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 3, "1");
        testkit::enterBox(v, 13);
    }
    // The payment kind chosen with the mouse: the box being edited is left first.
    static void abono(MCalculoNomina& v, int opcion) {
        v.control("Option1", opcion).SetFocus();
        v.get<forms::OptionButton>("Option1", opcion).SetValue(true);
    }
    static void atrasos(MCalculoNomina& v) { abono(v, 2); }
    // Runs `accion` while a stand-in user picks, from the lookup list it opens, the line that begins with
    // `empieza`; the lines listed are kept.
    void elige(const std::function<void()>& accion, const QString& empieza) {
        forms::InterceptModal intercepta([&](forms::Ventana& ventana) {
            auto& lista = *dynamic_cast<forms::ListBox*>(ventana.ActiveControl());
            lineas.clear();
            for (int i = 0; i < lista.ListCount(); ++i) {
                lineas << lista.List(i).trimmed();
                if (lista.List(i).trimmed().startsWith(empieza)) lista.SetListIndex(i);
            }
            QTest::keyClick(&lista, Qt::Key_Return);
        });
        accion();
    }
    static void clic(MCalculoNomina& v, int imagen) {
        QTest::mouseClick(v.control("Image1", imagen).widget(), Qt::LeftButton);
    }

    QStringList lineas;
    // The focus to the receipt date, which leaves the selection as it is.
    static void fuera(MCalculoNomina& v) { v.control("Text2").SetFocus(); }
};

TEST_F(MCalculoNominaTest, OpensOnTheCompanyRangeWithTheWorkingDate) {
    auto v = abre();
    captura(*v, "m_calculo_nomina");
    EXPECT_EQ(v->windowTitle(), "Calculo de Nominas");
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->control("Titulo", 2).prop("Text").toString(), "TALLERES DE PRUEBA, S.L.");
    EXPECT_EQ(v->control("Titulo", 3).prop("Text").toString(), "01");
    EXPECT_EQ(v->control("Text2").prop("Text").toString(), "31/03/01");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_EQ(etiquetas(*v), (QStringList{"De Empresa", "A  Empresa", "-", "-", "-", "-"}));
    EXPECT_EQ(etiqueta(*v, 7), "Mes");
    EXPECT_EQ(v->control("Text1", 13).Top(), 3960) << "the month row follows the two company rows";
    EXPECT_FALSE(v->control("Label1", 9).Visible());
    EXPECT_FALSE(visible(*v, 15));
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The library entry hands over no paths: opened first in a session, the dialog finds the data folder itself
// and its saved worker query on the company's database.
TEST_F(MCalculoNominaTest, OpenedFirstItFindsTheDataFolder) {
    sesion().RutaPrograma.clear();
    sesion().RutaDatos.clear();
    auto v = abre();
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(sesion().RutaDatos, e.carpeta.dataFolder());
    testkit::setBox(*v, 1, "1");
    testkit::setBox(*v, 3, "1");
    testkit::enterBox(*v, 13);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No hay ninguna sección para este centro"});
    EXPECT_EQ(testkit::boxText(*v, 5), "") << "the worker rows open on the company's workers";
    EXPECT_TRUE(visible(*v, 5));
}

// One company with one centre and no sections: the dialog narrows to that centre's workers, who fill their
// rows when the boxes are left empty.
TEST_F(MCalculoNominaTest, OneCompanyWithOneCentreNarrowsToItsWorkers) {
    auto v = abre();
    testkit::setBox(*v, 1, "1");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(cajas(*v, 1, 2), (QStringList{"00001", "TALLERES DE PRUEBA, S.L."}));
    testkit::setBox(*v, 3, "1");
    testkit::enterBox(*v, 13);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No hay ninguna sección para este centro"});
    EXPECT_EQ(etiquetas(*v), (QStringList{"Empresa", "Centro", "De Trabajador", "A  Trabajador", "-", "-"}));
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(v->EmpresaDesde(), "00001");
    EXPECT_EQ(v->EmpresaHasta(), "00001");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 5));
    EXPECT_EQ(v->control("Text1", 13).Top(), 5280);

    testkit::enterBox(*v, 7);
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 5, 8), (QStringList{"00001", "GARCIA LOPEZ, ANA", "00003", "MARTIN PEREZ, EVA"}));
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    captura(*v, "m_calculo_nomina_trabajadores");
}

// A centre with sections: the company's single centre opens the section range, from the first section
// among its workers to the last.
TEST_F(MCalculoNominaTest, ACentreWithSectionsOpensTheSectionRange) {
    seccion("00001", "001", "010", "ADMINISTRACION");
    seccion("00002", "001", "010", "ADMINISTRACION");
    seccion("00003", "001", "020", "TALLER");
    auto v = abre();
    unaEmpresa(*v);
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(etiquetas(*v), (QStringList{"Empresa", "Centro", "De Sección", "A  Sección", "De Trabajador",
                                          "A  Trabajador"}));
    EXPECT_EQ(cajas(*v, 5, 8), (QStringList{"010", "ADMINISTRACION", "020", "TALLER"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 9));
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    captura(*v, "m_calculo_nomina_secciones");

    // The section lookup lists the sections of the company's situations.
    elige([&] { clic(*v, 5); }, "020");
    EXPECT_EQ(lineas, (QStringList{"010  ADMINISTRACION", "020  TALLER"}));
    EXPECT_EQ(cajas(*v, 5, 6), (QStringList{"020", "TALLER"}));
    testkit::setBox(*v, 5, "10");

    // One section: its workers are those of the worker rows.
    testkit::setBox(*v, 7, "10");
    testkit::enterBox(*v, 9);
    EXPECT_EQ(testkit::boxText(*v, 7), "010");
    EXPECT_EQ(cajas(*v, 9, 10), (QStringList{"00001", "GARCIA LOPEZ, ANA"}));
    testkit::enterBox(*v, 11);
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 11, 12), (QStringList{"00002", "SANCHEZ RUIZ, LUIS"}));

    // A worker outside the section is refused.
    testkit::setBox(*v, 11, "3");
    testkit::enterBox(*v, 13);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Ese trabajador no está asociado a ese centro y sección"});
    EXPECT_EQ(cajas(*v, 11, 12), (QStringList{"", ""}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 11));
}

// Two centres: the centre range opens with the first and the last centre, and the focus goes to the
// workers.
TEST_F(MCalculoNominaTest, TwoCentresOpenTheCentreRange) {
    centro("002", "SUCURSAL");
    seccion("00003", "002", "", "");
    auto v = abre();
    unaEmpresa(*v);
    EXPECT_EQ(etiquetas(*v),
              (QStringList{"Empresa", "De Centro", "A  Centro", "De Trabajador", "A  Trabajador", "-"}));
    EXPECT_EQ(cajas(*v, 3, 6), (QStringList{"001", "", "002", "SUCURSAL"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 7));
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());

    // One centre without sections: its workers are chosen directly, and a worker of another centre is
    // refused.
    testkit::setBox(*v, 5, "1");
    testkit::enterBox(*v, 7);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe ninguna seccion para ese centro"});
    EXPECT_EQ(etiquetas(*v), (QStringList{"Empresa", "Centro", "De Trabajador", "A  Trabajador", "-", "-"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 5));
    testkit::setBox(*v, 5, "3");
    testkit::enterBox(*v, 7);
    EXPECT_EQ(mensajes.prompts().last(), "Ese trabajador no está asociado a ese centro y sección");
    EXPECT_EQ(testkit::boxText(*v, 5), "");
}

// The centre range from the company's first centre to its last, typed, takes every situation, that of a
// centre the centres table lacks too.
TEST_F(MCalculoNominaTest, TheWholeCentreRangeTakesTheSituationsOfEveryCentre) {
    centro("002", "SUCURSAL");
    seccion("00003", "009", "", "");
    auto v = abre();
    unaEmpresa(*v);
    testkit::setBox(*v, 5, "2");
    testkit::enterBox(*v, 7);
    EXPECT_EQ(cajas(*v, 5, 6), (QStringList{"002", "SUCURSAL"}));
    testkit::enterBox(*v, 9);
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 7, 10), (QStringList{"00001", "GARCIA LOPEZ, ANA", "00003", "MARTIN PEREZ, EVA"}));
}

// Entering the first box after a complete selection starts it again from the company range.
TEST_F(MCalculoNominaTest, EnteringTheFirstBoxStartsTheSelectionAgain) {
    auto v = abre();
    unaEmpresa(*v);
    testkit::enterBox(*v, 1);
    EXPECT_EQ(etiquetas(*v), (QStringList{"De Empresa", "A  Empresa", "-", "-", "-", "-"}));
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(testkit::boxText(*v, i), "") << i;
}

// Empty company boxes take the first and the last company that has data for the year.
TEST_F(MCalculoNominaTest, EmptyCompanyBoxesTakeTheCompaniesWithData) {
    otraEmpresa("00002", "SIN DATOS", false);
    otraEmpresa("00003", "TERCERA", true,
                {{"00009", "GIL", "GIL", "PEPE", "99999999R", "PEON", "100", "", "", "2"}});
    otraEmpresa("00004", "TAMPOCO", false);
    auto v = abre();
    testkit::enterBox(*v, 3);
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 1, 4), (QStringList{"00001", "TALLERES DE PRUEBA, S.L.", "00003", "TERCERA"}));
    EXPECT_EQ(v->EmpresaDesde(), "00001");
    EXPECT_EQ(v->EmpresaHasta(), "00003");
    EXPECT_EQ(v->EmpresaAbierta(), "00003");
    EXPECT_EQ(etiquetas(*v), (QStringList{"De Empresa", "A  Empresa", "-", "-", "-", "-"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());

    testkit::setBox(*v, 1, "2");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Empresa inexistente o carente de datos para el año activo"});
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
}

// A company whose databases hold no worker is no company to run: the proposed last company is the last one
// with workers, a range that reaches such a company runs for the others without a word, and a range of
// them alone is said and kept for the user to mend.
TEST_F(MCalculoNominaTest, TheProposedCompaniesAreOnesWithWorkers) {
    otraEmpresa("00003", "TERCERA", true,
                {{"00009", "GIL", "GIL", "PEPE", "99999999R", "PEON", "100", "", "", "2"}});
    otraEmpresa("00005", "SIN TRABAJADORES", true);
    otraEmpresa("00006", "TAMPOCO TIENE", true);
    auto v = abre();
    testkit::setBox(*v, 1, "1");
    testkit::enterBox(*v, 3);
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 1, 4), (QStringList{"00001", "TALLERES DE PRUEBA, S.L.", "00003", "TERCERA"}));
    EXPECT_EQ(v->EmpresaHasta(), "00003");

    testkit::setBox(*v, 1, "1");
    testkit::setBox(*v, 3, "6");
    testkit::enterBox(*v, 13);
    EXPECT_EQ(cajas(*v, 1, 4), (QStringList{"00001", "TALLERES DE PRUEBA, S.L.", "00006", "TAMPOCO TIENE"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 13));
    EXPECT_EQ(mensajes.prompts(), QStringList());

    testkit::setBox(*v, 1, "5");
    testkit::setBox(*v, 3, "6");
    testkit::enterBox(*v, 13);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Esas empresas no tiene trabajadores"});
    EXPECT_EQ(cajas(*v, 1, 4), (QStringList{"00005", "SIN TRABAJADORES", "00006", "TAMPOCO TIENE"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 3));
}

// Closing after working on another company gives the library the active company's tables again.
TEST_F(MCalculoNominaTest, ClosingReopensTheActiveCompany) {
    otraEmpresa("00003", "TERCERA", true,
                {{"00009", "GIL", "GIL", "PEPE", "99999999R", "PEON", "100", "", "", "2"}});
    auto v = abre();
    testkit::setBox(*v, 1, "3");
    testkit::setBox(*v, 3, "3");
    testkit::enterBox(*v, 13);
    dao::Recordset& trabajadores = *sesion().tabla(ranuras::TrabajadoresFijo);
    trabajadores.MoveFirst();
    EXPECT_EQ(trabajadores.value(0).toString(), "00009");
    testkit::press(*v, "Salir");
    EXPECT_FALSE(v->isVisible());
    sesion().tabla(ranuras::TrabajadoresFijo)->MoveFirst();
    EXPECT_EQ(sesion().tabla(ranuras::TrabajadoresFijo)->value(0).toString(), "00001");
}

// Month boxes take only what makes a month: "mm" in a normal run, "mm/yy" in arrears, the "/" put in as the
// month completes.
// A month box has no figure: it takes digits and the "/" that completes a month, and every key it refuses
// (a letter, a sign, a comma, a digit no month has) sounds.
TEST_F(MCalculoNominaTest, MonthBoxesTakeOnlyAMonth) {
    struct Caso {
        bool atrasos;
        const char* teclas;
        const char* texto;
        int pitidos;
    };
    const Caso casos[] = {
        {false, "12", "12", 0},    {false, "13", "1", 1},   {false, "35", "3", 1},  {false, "05", "05", 0},
        {false, "a3", "3", 1},     {false, "-1", "1", 1},   {true, "31", "03/1", 0}, {true, "35", "03/", 1},
        {true, "120", "12/0", 0},  {true, "00", "0", 1},    {true, "3/", "03/", 0},  {true, "1,2", "12", 1},
        {true, "1.2", "12", 1},
    };
    auto v = abre();
    fuera(*v);
    for (const Caso& c : casos) {
        if (c.atrasos) atrasos(*v);
        v->control("Text1", 13).setProp("Text", QString());
        const int antes = mensajes.beeps();
        testkit::typeInto(*v, 13, QString::fromLatin1(c.teclas));
        EXPECT_EQ(testkit::boxText(*v, 13), c.texto) << c.teclas;
        EXPECT_EQ(mensajes.beeps() - antes, c.pitidos) << c.teclas;
    }
}

TEST_F(MCalculoNominaTest, LeavingAMonthCompletesAndNamesIt) {
    auto v = abre();
    testkit::setBox(*v, 13, "3");
    fuera(*v);
    EXPECT_EQ(cajas(*v, 13, 14), (QStringList{"03", "Marzo"}));

    atrasos(*v);
    v->control("Text2").setProp("Text", "15/03/05");
    struct Caso {
        const char* tecleado;
        const char* mes;
    };
    for (const Caso& c :
         {Caso{"1", "01/05"}, Caso{"12", "12/05"}, Caso{"1/05", "01/05"}, Caso{"01/5", "01/05"},
          Caso{"01/", "01/05"}, Caso{"015", "01/05"}, Caso{"05/99", "05/99"}}) {
        testkit::setBox(*v, 15, c.tecleado);
        testkit::enterBox(*v, 17);
        EXPECT_EQ(testkit::boxText(*v, 15), c.mes) << c.tecleado;
    }
    EXPECT_EQ(testkit::boxText(*v, 16), "Mayo(1999)");
    testkit::setBox(*v, 17, "2");
    testkit::enterBox(*v, 15);
    EXPECT_EQ(cajas(*v, 17, 18), (QStringList{"02/05", "Febrero(2005)"}));
    testkit::enterBox(*v, 17);
    EXPECT_EQ(cajas(*v, 17, 18), (QStringList{"02/05", "Febrero(2005)"}))
        << "leaving the last month keeps the agreement's";
}

// Arrears left empty run from the earlier of the working date and the receipt date to the later.
TEST_F(MCalculoNominaTest, EmptyArrearsMonthsRunFromTheReceiptDateToTheWorkingDate) {
    sesion().FechaTrabajo = rt::DateValue("10/05/2002");
    auto v = abre();
    atrasos(*v);
    EXPECT_EQ(etiqueta(*v, 7), "De Mes y Año");
    EXPECT_TRUE(v->control("Label1", 8).Visible());
    EXPECT_TRUE(visible(*v, 15));
    EXPECT_TRUE(v->control("Label1", 9).Visible());
    v->control("Text2").setProp("Text", "28/02/02");
    testkit::enterBox(*v, 13);
    testkit::enterBox(*v, 15);
    testkit::enterBox(*v, 17);
    EXPECT_EQ(cajas(*v, 13, 16), (QStringList{"02/02", "Febrero(2002)", "05/02", "Mayo(2002)"}));
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    captura(*v, "m_calculo_nomina_atrasos");

    v->control("Text2").setProp("Text", "02/05/02");
    testkit::enterBox(*v, 13);
    v->control("Text1", 13).setProp("Text", QString());
    testkit::enterBox(*v, 15);
    EXPECT_EQ(testkit::boxText(*v, 13), "01/02") << "both dates in one month: from January";

    abono(*v, 0);
    EXPECT_EQ(etiqueta(*v, 7), "Mes");
    EXPECT_FALSE(visible(*v, 15));
    EXPECT_FALSE(v->control("SSFrame1", 2).Visible());
    EXPECT_EQ(testkit::boxText(*v, 13), "");
}

TEST_F(MCalculoNominaTest, TheReceiptDateIsADateOrTheWorkingDate) {
    auto v = abre();
    forms::Control& fecha = v->control("Text2");
    fecha.SetFocus();
    EXPECT_EQ(fecha.prop("Text").toString(), "310301") << "edited without its slashes";
    fecha.setProp("Text", "150301");
    testkit::enterBox(*v, 1);
    EXPECT_EQ(fecha.prop("Text").toString(), "15/03/01");
    fecha.SetFocus();
    fecha.setProp("Text", "");
    testkit::enterBox(*v, 1);
    EXPECT_EQ(fecha.prop("Text").toString(), "31/03/01");
    EXPECT_EQ(fecha.BackColor(), 0xFFFFFFu);
}

// Before a run every row the layout shows must hold its code and the month its month; the first that does
// not is told and takes the focus.
TEST_F(MCalculoNominaTest, ARunNeedsEveryRowOfTheLayout) {
    auto v = abre();
    // Leaving the first box empty gives it the first company; the last one is missing.
    testkit::press(*v, "Pantalla");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir una Empresa"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 3));

    testkit::setBox(*v, 3, "1");
    testkit::enterBox(*v, 13);
    ASSERT_EQ(etiqueta(*v, 4), "A  Trabajador");
    testkit::press(*v, "Pantalla");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir el trabajador");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 7));

    testkit::setBox(*v, 7, "3");
    testkit::press(*v, "Pantalla");
    EXPECT_EQ(mensajes.prompts().last(), "Es preciso introducir la fecha");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 13));
    EXPECT_TRUE(listados().empty()) << "no run";
}

// F2 and the pictures open the lookup of the row; the line chosen fills code and name.
TEST_F(MCalculoNominaTest, TheLookupsFillTheRowChosen) {
    auto v = abre();
    testkit::enterBox(*v, 1);
    elige([&] { QTest::keyClick(v->control("Text1", 1).widget()->focusWidget(), Qt::Key_F2); }, "00001");
    EXPECT_EQ(lineas.size(), 1);
    EXPECT_EQ(cajas(*v, 1, 2), (QStringList{"00001", "TALLERES DE PRUEBA, S.L."}));

    testkit::setBox(*v, 3, "1");
    testkit::enterBox(*v, 13);
    elige([&] { clic(*v, 7); }, "00002");
    EXPECT_EQ(lineas.size(), 3);
    EXPECT_EQ(cajas(*v, 7, 8), (QStringList{"00002", "SANCHEZ RUIZ, LUIS"}));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 7));
}

} // namespace
} // namespace rendak::prueba
