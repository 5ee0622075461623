/*
 * Drives the payslip window as a user would: types into its numbered boxes, leaves them, and
 * compares box texts, prompts and focus with fixed expectations. A test opens the window with
 * abre, fills the key with clave or single boxes with escribe, and reads the result through
 * testkit. Checks and totals run when a box is left, so the last box typed into shows its effect
 * only after leaveBox. The data comes from the fixture's tables, which a test replaces before it
 * opens the window.
 */
#include "entorno_nomina.h"

#include "payroll/ventanas/cajas_nomina.h"

#include "platform/forms/layout_check.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace rendak::prueba {
namespace {

// The fixture's company is in euros unless it is told otherwise; NominaPesetas below runs the same
// window for a company in pesetas.
class NominaTest : public EntornoNomina {};

TEST_F(NominaTest, OpensEmptyOnTheMonthUnderTheCompany) {
    auto v = abre();
    EXPECT_EQ(v->windowTitle(), "Nómina");
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->control("Titulo", 2).prop("Text").toString(), "Alfa, S.L.");
    EXPECT_EQ(v->control("Titulo", 3).prop("Text").toString(), "02");
    // The month is the first part of the key, so typing can start there at once.
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Mes));
    EXPECT_FALSE(v->control("Text2").Visible()) << "a euro company shows no euro line";
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(NominaTest, ANewKeyPreparesThePayslipFromTheSituation) {
    auto v = abre();
    clave(*v, "3", "N", "7", "2");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    // The payslip's own date is expected to be today's, so those three boxes are compared with the
    // clock and not with fixed texts.
    const rt::Date hoy = rt::Today();
    // Codes come back padded to their width: month 3 as 03, worker 7 as 00007, situation 2 as 002.
    // The period counts both its ends: from the 15th to the 31st of March is 31 - 15 + 1 = 17
    // days.
    const std::vector<std::pair<int, QString>> esperadas = {
        {caja::Mes, "03"},
        {caja::Trabajador, "00007"},
        {caja::Situacion, "002"},
        {caja::NombreEmpresa, "Alfa, S.L."},
        {caja::DomicilioCentro, "C/ Mayor 1"},
        {caja::CifEmpresa, "B31000003"},
        {caja::CuentaCotizacion, "31123456776"},
        {caja::NombreTrabajador, "Ana  García   López"},
        {caja::NifTrabajador, "12345678Z"},
        {caja::LibroMatricula, "0012"},
        {caja::Afiliacion, "311234567889"},
        {caja::Categoria, "OFICIAL 1ª"},
        {caja::GrupoCotizacion, "05"},
        {caja::FechaAntiguedad, "15/03/02"},
        {caja::DiaDesde, "15"},
        {caja::MesDesde, "03"},
        {caja::AnioDesde, "2002"},
        {caja::DiaHasta, "31"},
        {caja::MesHasta, "03"},
        {caja::AnioHasta, "2002"},
        {caja::TotalDias, "17"},
        {caja::PorcentajeComunes, "4,70"},
        {caja::PorcentajeDesempleo, "1,55"},
        {caja::PorcentajeFormacion, "0,10"},
        {caja::PorcentajeHorasEstructurales, "2,00"},
        {caja::PorcentajeHorasNoEstructurales, "4,70"},
        {caja::BaseIRPF, "0"},
        {caja::PorcentajeIRPF, "15"},
        {caja::PorcentajeEspecie, "15"},
        {caja::DiaNomina, rt::Format(rt::Day(hoy), "00")},
        {caja::MesNomina, rt::Format(rt::Month(hoy), "00")},
        {caja::AnioNomina, QString::number(rt::Year(hoy))},
    };
    for (const auto& [i, texto] : esperadas) EXPECT_EQ(testkit::boxText(*v, i), texto) << "box " << i;
    // The kind of payslip is chosen in a list, not typed in a Text1 box, so it is read apart from
    // the table above.
    EXPECT_EQ(lista(*v, caja::Tipo), "N");
}

// Leaving the worker box presets the period to the whole month of the current year and takes the worker's
// latest situation.
TEST_F(NominaTest, TheWorkerBringsTheMonthAndHisLatestSituation) {
    auto v = abre();
    escribe(*v, {{caja::Mes, "2"}, {caja::Trabajador, "7"}});
    // The worker box still has the focus after escribe; leaving it is what fills the period and
    // the situation.
    testkit::leaveBox(*v);
    const QString anio = QString::number(rt::Year(rt::Today()));
    // The year is the current one, so the last day of February has to follow the calendar for the
    // test to hold in leap years too.
    const QString febrero = rt::isLeapYear(anio.toInt()) ? "29" : "28";
    EXPECT_EQ((QStringList{testkit::boxText(*v, caja::DiaDesde), testkit::boxText(*v, caja::MesDesde),
                           testkit::boxText(*v, caja::AnioDesde), testkit::boxText(*v, caja::DiaHasta),
                           testkit::boxText(*v, caja::MesHasta), testkit::boxText(*v, caja::AnioHasta)}),
              (QStringList{"01", "02", anio, febrero, "02", anio}));
    EXPECT_EQ(testkit::boxText(*v, caja::Situacion), "002");
    EXPECT_EQ(testkit::boxText(*v, caja::Trabajador), "00007");
}

// The unemployment rate of a new payslip is the worker's rate of the contract's class plus the wage
// guarantee fund's worker rate; a contract that is not on file is told and leaves it empty.
TEST_F(NominaTest, TheUnemploymentRateFollowsTheContractsClass) {
    // Class 2 takes field 66, 1,60, with no fund rate to add. Class 3 takes field 69 plus the
    // fund's field 72: 2,35 + 0,1 = 2,45. Class 4 leaves the box empty without a message. In the
    // last case 999 is the one contract on file, so the worker's own is not found.
    const struct {
        const char* contrato;
        const char* clase;
        const char* fondo;
        const char* porcentaje;
        const char* mensaje;
    } casos[] = {
        {"100", "2", nullptr, "1,60", nullptr},
        {"100", "3", "0,1", "2,45", nullptr},
        {"100", "4", nullptr, "", nullptr},
        {"999", "1", nullptr, "", "El tipo de contrato indicado no existe"},
    };
    for (const auto& c : casos) {
        entorno.putTable(ranuras::Contratos, {fila({{0, c.contrato}, {1, "00"}, {16, c.clase}})});
        testkit::Row tarifa = fila({{0, "001"}, {63, "1,55"}, {66, "1,60"}, {69, "2,35"}});
        // Without a fund rate the row carries no field 72 at all, which must count as nothing
        // added.
        if (c.fondo) tarifa = fila({{0, "001"}, {63, "1,55"}, {66, "1,60"}, {69, "2,35"}, {72, c.fondo}});
        entorno.putTable(ranuras::Cotizacion, {tarifa});
        // Prompts gather over the whole loop, so each case looks only at those that came after
        // this mark.
        const qsizetype antes = mensajes.prompts().size();
        // A new window for each case, opened after its tables are in place, so that nothing read
        // for the case before is left in it.
        auto v = abre();
        clave(*v, "3", "N");
        EXPECT_EQ(testkit::boxText(*v, caja::PorcentajeDesempleo), c.porcentaje) << c.clase;
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList())
            << c.clase;
    }
}

// The boxes check, pad and total themselves as they are left: lines add up to the total accrued and the
// withholding base, percentages give the contributions, and the net pay follows both totals.
TEST_F(NominaTest, LeavingTheBoxesKeepsTheTotalsAndTheNetPay) {
    auto v = abre();
    clave(*v, "3", "N");
    // Boxes 22 to 24 are one line of the payslip, with code, name and amount, and 25 to 27 are the
    // next.
    escribe(*v, {{22, "1"},
                 {24, "1000"},
                 {25, "5"},
                 {27, "50,5"},
                 {caja::BaseComunes, "1000"},
                 {caja::PorcentajeComunes, "4,70"}});
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, 22), "001");
    EXPECT_EQ(testkit::boxText(*v, 23), "SALARIO");
    EXPECT_EQ(testkit::boxText(*v, 26), "TRANSP.");
    // 1000 + 50,5 gives 1050,50. The total accrued is written with two decimals, while the
    // withholding base and the net pay drop the last zero.
    EXPECT_EQ(testkit::boxText(*v, caja::TotalDevengado), "1050,50");
    EXPECT_EQ(testkit::boxText(*v, caja::BaseIRPF), "1050,5");
    EXPECT_EQ(testkit::boxText(*v, caja::PorcentajeComunes), "4,7");
    // 4,70 % of 1000 is 47,00. It is shown at once but not yet deducted, so the net pay below is
    // still the whole 1050,5.
    EXPECT_EQ(testkit::boxText(*v, caja::CuotaComunes), "47,00");
    EXPECT_EQ(testkit::boxText(*v, caja::TotalDeducir), "")
        << "no total until the contribution itself is left";
    EXPECT_EQ(testkit::boxText(*v, caja::Liquido), "1050,5");

    // The contribution is typed again with the value it already shows, because moving on from its
    // box is what brings it into the totals.
    escribe(*v, {{caja::CuotaComunes, "47,00"},
                 {caja::BaseIRPF, "1000"},
                 {caja::PorcentajeIRPF, "15"},
                 {caja::RetencionIRPF, "150"},
                 {caja::Anticipos, "100"}});
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, caja::TotalAportaciones), "47,00");
    // 47 of contributions, 150 withheld and 100 in advances make 297,00, and 1050,50 - 297,00
    // leaves 753,5.
    EXPECT_EQ(testkit::boxText(*v, caja::TotalDeducir), "297,00");
    EXPECT_EQ(testkit::boxText(*v, caja::Liquido), "753,5");

    // A percentage without its base changes nothing, not even the totals.
    escribe(*v, {{caja::BaseDesempleo, ""}, {caja::PorcentajeDesempleo, "9"}});
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, caja::PorcentajeDesempleo), "9");
    // With no base the contribution stays blank; it does not become a zero.
    EXPECT_EQ(testkit::boxText(*v, caja::CuotaDesempleo), "");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A percentage takes no sign and an amount of the payslip may take one; both take one decimal comma and two
// decimals at most, as they are typed. What the box took of them is asked about as it is left, and the box
// keeps the focus until the user keeps it.
TEST_F(NominaTest, PercentagesAndAmountsTakeTheirFiguresOnly) {
    auto v = abre();
    clave(*v, "3", "N");
    const QString importe =
        QStringLiteral("una cifra, con signo si es negativa, con dos decimales como mucho");
    const QString porcentaje =
        QStringLiteral("una cifra sin signo, con dos decimales como mucho, de 0 a 100");
    // The cases hold references to the two texts above, so those must be declared first and
    // outlive the table.
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
        const QString& admite;
    } casos[] = {
        {24, "-12,505", "-12,50", importe},
        {caja::PorcentajeIRPF, "-15,255", "15,25", porcentaje},
        {caja::PorcentajeComunes, "4,7,0", "4,70", porcentaje},
        {caja::Anticipos, "1.5x", "1,5", importe},
    };
    for (const auto& c : casos) {
        // A message script of the case's own starts with no prompts, so the list compared below
        // holds this case's question alone.
        forms::ScriptedMessages dichos;
        testkit::typeInto(*v, c.caja, c.tecleado);
        // Refused characters are dropped one by one and the rest stays: -12,505 loses its third
        // decimal, -15,255 its sign as well, 4,7,0 its second comma. In 1.5x the point becomes a
        // comma and the x is lost.
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda) << c.caja << " " << c.tecleado;
        testkit::leaveBox(*v);
        EXPECT_EQ(dichos.prompts(),
                  QStringList{"No se ha admitido todo lo tecleado: la casilla admite " + c.admite +
                              ", y se ha quedado en «" + c.queda + "». ¿La deja así?"})
            << c.tecleado;
        // Nothing was scripted for the first question, which counts as a no, so the focus must not
        // have moved on.
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.caja)) << "answered no, " << c.tecleado;
        dichos.answer(forms::vbYes);
        testkit::leaveBox(*v);
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda) << "kept, " << c.tecleado;
    }
}

TEST_F(NominaTest, CodesAndMonthsAreCheckedAsTheyAreLeft) {
    struct Caso {
        int caja;
        const char* escrito;
        const char* queda;
        const char* mensaje;
    };
    // A wrong month is told and emptied, while an unknown concept is told and left standing. Only
    // some boxes pad: AnioHasta turns 1 into 0001, but AnioDesde and DiaHasta keep it as typed.
    const Caso casos[] = {
        {caja::Mes, "13", "", "El mes introducido no es válido"},
        {caja::Mes, "0", "", "El mes introducido no es válido"},
        {caja::Mes, "5", "05", nullptr},
        {caja::MesDesde, "00", "", "El mes introducido no es válido"},
        {caja::AnioHasta, "1", "0001", nullptr},
        {caja::AnioDesde, "1", "1", nullptr},
        {caja::DiaHasta, "1", "1", nullptr},
        {25, "999", "999", "El concepto seleccionado no existe"},
        {28, "0", " ", "El concepto seleccionado no existe"},
    };
    auto v = abre();
    for (const Caso& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        testkit::setBox(*v, c.caja, QString::fromLatin1(c.escrito));
        testkit::leaveBox(*v);
        EXPECT_EQ(testkit::boxText(*v, c.caja), QString::fromLatin1(c.queda)) << c.caja << " " << c.escrito;
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList())
            << c.caja << " " << c.escrito;
    }
}

TEST_F(NominaTest, AConceptStandsOnceOnThePayslip) {
    auto v = abre();
    // Moving on to box 24 leaves box 22, so the name in 23 is there without a call to leaveBox.
    escribe(*v, {{22, "5"}, {24, "10"}});
    EXPECT_EQ(testkit::boxText(*v, 23), "TRANSP.");
    // Typed as 005 where the first line had 5: both are the same concept once padded, and the
    // repetition must be found across lines far apart.
    escribe(*v, {{142, "005"}, {144, "20"}});
    testkit::leaveBox(*v);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Los conceptos no se pueden repetir"});
    EXPECT_EQ(testkit::boxText(*v, 142), "");
    EXPECT_EQ(testkit::boxText(*v, 143), "");
    EXPECT_EQ(testkit::boxText(*v, 144), "20")
        << "the line's amount was typed after the repeated code was emptied";
}

// A box that takes the focus is brought into view inside the frame; clearing the screen goes back to the top.
TEST_F(NominaTest, TheBoxWithTheFocusIsInView) {
    auto v = abre();
    const QWidget* marco = v->control("FrameNomina").widget();
    for (int i : {caja::AnioNomina, 100, caja::Mes, caja::Liquido, caja::PrimeraNoSalarial}) {
        forms::Control& c = v->control("Text1", i);
        c.SetFocus();
        // The box's place is worked out in the frame's own coordinates, since the contents move
        // under the frame as it scrolls.
        const QRect enMarco(c.widget()->mapTo(marco, QPoint(0, 0)), c.widget()->size());
        EXPECT_TRUE(marco->rect().contains(enMarco)) << "box " << i;
    }
    testkit::press(*v, "Cancela");
    // A top of 0 is the scrolled panel back at its beginning.
    EXPECT_EQ(v->control("PctNomina").Top(), 0);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", caja::Mes));
}

class NominaPesetas : public EntornoNomina {
protected:
    // The letter given to the fixture makes its company one that keeps its accounts in pesetas.
    NominaPesetas() : EntornoNomina("P") {}
};

// A company in pesetas rounds to whole pesetas and shows the net pay in euros too.
TEST_F(NominaPesetas, TheNetPayIsShownInEurosToo) {
    auto v = abre();
    EXPECT_TRUE(v->control("Text2").Visible());
    clave(*v, "3", "N");
    escribe(*v, {{22, "1"}, {24, "166386"}, {caja::BaseComunes, "1000"}, {caja::PorcentajeComunes, "4,75"}});
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, caja::TotalDevengado), "166386");
    // 4,75 % of 1000 is 47,5, which becomes 48 because pesetas have no decimals.
    EXPECT_EQ(testkit::boxText(*v, caja::CuotaComunes), "48");
    EXPECT_EQ(testkit::boxText(*v, caja::Liquido), "166386");
    // At the fixed rate of 166,386 pesetas to the euro, 166386 pesetas are exactly 1000 euros.
    EXPECT_EQ(v->control("Text2").prop("Text").toString(), "1000");
}

// The library entry hands the screen no paths: it finds the data folder itself and reads the company's
// currency there.
TEST_F(NominaPesetas, TheCurrencyIsReadFromTheDataFolderTheScreenFinds) {
    // The path is emptied before the window opens, so the currency can be right only if opening
    // the window finds the folder again.
    sesion().RutaDatos.clear();
    auto v = abre();
    EXPECT_TRUE(v->control("Text2").Visible());
    EXPECT_EQ(sesion().RutaDatos, entorno.folder.dataFolder());
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace rendak::prueba
