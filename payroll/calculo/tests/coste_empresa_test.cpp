/*
 * Tests that compute a company's social security cost for one payslip, with its bonuses and the
 * maternity reduction. The fixture opens rate, contract and accident-heading tables in the
 * session; datos seeks a contract type and fills a payslip, and calcula runs CalculaCosteEmpresa
 * on a result that already holds values. The two are linked through the session: datos puts no
 * contract code in DatosCoste, so the type's bonus is found where the Contratos recordset was
 * left. datos must therefore run before calcula whenever the contract changes.
 */
#include "datos_calculo.h"
#include "payroll/calculo/coste_empresa.h"
#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace rendak;
using datos_calculo::fila;

// A contract type: code, bonus percentage, the marks of fields 5, 7, 8 and 10, kind (field 15) and
// unemployment class (field 16).
testkit::Row contrato(const char* codigo, const char* porcentaje, const char* comunes, const char* accidentes,
                      const char* desempleo, const char* fondoFormacion, const char* clase,
                      const char* tipo) {
    // The percentage applies to the parts of the cost whose mark is "1". Type 402, with 50 and
    // marks for accidents and unemployment, earns half of those parts. Kind B turns on Bonifica
    // and kind R turns on Reduce.
    return fila({{0, codigo},
                 {1, "00"},
                 {4, porcentaje},
                 {5, comunes},
                 {7, accidentes},
                 {8, desempleo},
                 {10, fondoFormacion},
                 {15, clase},
                 {16, tipo}});
}

testkit::Row epigrafe(const char* codigo, const char* ilt, const char* ims) {
    return fila({{0, codigo}, {1, "EPIGRAFE"}, {2, ilt}, {3, ims}});
}

// Rate rows in euros and in pesetas, the contract types and the accident-rate headings of 2002.
class CosteEmpresa : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected amounts show how the fields are used: 53 is the company's common rate and
        // 54 the worker's; 62, 65 and 68 are the company's unemployment rates for classes 1 to 3,
        // with the worker's in 63, 66 and 69; 71 is the wage fund, 74 and 75 training. From 80 on
        // the values are money and not percentages, so they differ between euros and pesetas while
        // the rates are equal.
        const auto tarifa = [](bool euros) {
            const auto v = [&](const char* e, const char* p) { return rt::Variant(QString(euros ? e : p)); };
            return fila({{0, "001"},
                         {53, v("23,60", "23,6")},
                         {54, v("4,70", "4,7")},
                         {62, v("6,20", "6,2")},
                         {63, v("1,55", "1,55")},
                         {65, v("6,70", "6,7")},
                         {66, v("1,60", "1,6")},
                         {68, v("7,70", "7,7")},
                         {69, v("2,35", "2,35")},
                         {71, v("0,40", "0,4")},
                         {74, v("0,60", "0,6")},
                         {75, v("0,10", "0,1")},
                         {80, v("30,00", "5000")},
                         {81, v("5,00", "830")},
                         {83, v("3,00", "500")},
                         {86, v("2,00", "330")},
                         {89, v("1,50", "250")},
                         {92, v("1,80", "300")},
                         {93, v("0,20", "35")},
                         {98, v("3,00", "500")},
                         {99, v("1,50", "250")}});
        };
        auto anio = testkit::buildTables(empresa.carpeta.dataFolder(), "NOM00A02.MDB",
                                         schema::DatabaseKind::YearReference,
                                         {{"CotizacionEuros", {tarifa(true)}},
                                          {"Cotizacion", {tarifa(false)}},
                                          {"Contratos",
                                           {
                                               contrato("100", "0", "", "", "", "", "", "1"),
                                               contrato("150", "100", "1", "", "", "1", "B", "1"),
                                               contrato("160", "300", "1", "", "", "", "B", "1"),
                                               contrato("170", "100", "", "", "", "1", "R", "1"),
                                               contrato("200", "", "", "", "", "", "", "2"),
                                               contrato("300", "", "", "", "", "", "", "3"),
                                               contrato("402", "50", "", "1", "1", "", "R", "2"),
                                               contrato("421", "100", "1", "1", "1", "1", "B", "1"),
                                           }}});
        // Headings 000, 029 and 050 stand just outside the ranges charged at 90 %, and 001, 028
        // and 051 just inside. Their stored rates are equal, so the total alone tells which rule
        // applied.
        auto general =
            testkit::buildTables(empresa.carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                 {{"Epigrafes",
                                   {epigrafe("000", "2,50", "1,55"), epigrafe("001", "2,50", "1,55"),
                                    epigrafe("028", "2,50", "1,55"), epigrafe("029", "2,50", "1,55"),
                                    epigrafe("050", "2,50", "1,55"), epigrafe("051", "2,50", "1,55"),
                                    epigrafe("052", "2,50", "1,55"), epigrafe("126", "3,00", "2,00")}}});
        store::Sesion& s = empresa.sesion;
        s.MiT[ranuras::CotizacionEuros] = anio->OpenRecordset("CotizacionEuros", dao::dbOpenTable);
        s.MiT[ranuras::Cotizacion] = anio->OpenRecordset("Cotizacion", dao::dbOpenTable);
        s.MiT[ranuras::Contratos] = anio->OpenRecordset("Contratos", dao::dbOpenTable);
        s.MiT[ranuras::Epigrafes] = general->OpenRecordset("Epigrafes", dao::dbOpenTable);
        for (const auto ranura : {ranuras::CotizacionEuros, ranuras::Cotizacion}) s.MiT[ranura]->MoveFirst();
    }

    // A euro payslip of May 2002 for 1000,00 on both bases at heading 001, under the contract type given.
    DatosCoste datos(const char* codigoContrato) {
        dao::Recordset& contratos = *empresa.sesion.MiT[ranuras::Contratos];
        contratos.setIndex("Icampo0_1");
        // An unknown code leaves NoMatch set on the shared recordset and the unemployment class
        // empty, which is how the case of contract 999 is made.
        contratos.Seek("=", QString(codigoContrato), QStringLiteral("00"));
        DatosCoste d;
        d.BaseEpiNor = QStringLiteral("1000,00");
        d.BaseCC = QStringLiteral("1000,00");
        // A base this large would swamp a total, so the expected costs also show that no part is
        // charged on it.
        d.BaseATEP = QStringLiteral("99999,00");
        d.Epigrafe = QStringLiteral("001");
        d.TipoDesempleo = contratos.NoMatch() ? QString() : contratos.value(16).toString();
        d.NtablaCot = ranuras::CotizacionEuros;
        d.ExisteCotizacion = true;
        return d;
    }

    // Static because calcula calls it in a default argument, where no object is at hand. The rules
    // are built anew in each such call, for payroll month 05 of year 02.
    static ReglasCoste reglas() {
        EstadoCalculo estado = datos_calculo::estado("E", "05", "02");
        return ReglasCosteCalculo(estado);
    }

    ResultadoCoste calcula(const DatosCoste& d, const ReglasCoste& r = reglas()) {
        ResultadoCoste resultado;
        resultado.Bonificaciones =
            QStringLiteral("7,00"); // the caller's, kept when no contract type is found
        // Tells an untouched field from a written one: 9,99 stays when there is no maternity base.
        // Both flags start on for the same reason, as they must be turned off when no bonus
        // applies.
        resultado.ReducMaternidad = QStringLiteral("9,99");
        resultado.Bonifica = true;
        resultado.Reduce = true;
        CalculaCosteEmpresa(empresa.sesion, d, r, resultado);
        return resultado;
    }

    datos_calculo::Empresa empresa;
};

// CC 236,00 + I.L.T. 22,50 + I.M.S. 14,00 (heading 001 at 90 %: 2,25 and 1,395 rounded to 1,40)
// + unemployment 62,00 + wage fund 4,00 + training 6,00.
constexpr const char* kCosteGeneral = "344,50";

// With bases of 800,00 and 200,00 the cost is 236,00 + 18,00 + 11,20 at heading 001, 6,00 + 4,00
// at heading 126, and 72,00 of unemployment, wage fund and training on the joint 1000,00: 347,20.
// Without a professional base those last three vanish along with the accident parts. Classes 2 and
// 3 change unemployment alone, to 67,00 and 77,00.
TEST_F(CosteEmpresa, ThePartsAtTheRatesOfTheRowAndTheHeadings) {
    const struct {
        const char* nombre;
        const char* contrato;
        const char* epigrafe;
        const char* baseEpigrafe;
        const char* base126;
        const char* coste;
    } casos[] = {
        {"heading 001 at 90 % of its rates", "100", "001", "1000,00", "", kCosteGeneral},
        {"heading 028 at 90 %", "100", "028", "1000,00", "", kCosteGeneral},
        {"heading 051 at 90 %", "100", "051", "1000,00", "", kCosteGeneral},
        {"heading 052 at 90 %", "100", "052", "1000,00", "", kCosteGeneral},
        {"heading 029 as stored: 25,00 and 15,50", "100", "029", "1000,00", "", "348,50"},
        {"heading 050 as stored", "100", "050", "1000,00", "", "348,50"},
        {"heading 000 as stored", "100", "000", "1000,00", "", "348,50"},
        {"a heading not in the table: no accident parts", "100", "099", "1000,00", "", "308,00"},
        {"no professional base: only the common part", "100", "001", "", "", "236,00"},
        {"sick-leave days at heading 126, never reduced: 6,00 and 4,00", "100", "001", "800,00", "200,00",
         "347,20"},
        {"unemployment class 2", "200", "001", "1000,00", "", "349,50"},
        {"unemployment class 3", "300", "001", "1000,00", "", "359,50"},
    };
    for (const auto& c : casos) {
        DatosCoste d = datos(c.contrato);
        d.Epigrafe = QString(c.epigrafe);
        d.BaseEpiNor = QString(c.baseEpigrafe);
        d.Base126 = QString(c.base126);
        const ResultadoCoste r = calcula(d);
        EXPECT_EQ(r.CosteSS, c.coste) << c.nombre;
        EXPECT_EQ(r.Bonificaciones, "") << c.nombre;
        EXPECT_FALSE(r.Bonifica || r.Reduce) << c.nombre;
        EXPECT_EQ(r.ReducMaternidad, "9,99") << c.nombre;
    }
}

// Type 150 earns 236,00 + 4,00 + 6,00 = 246,00, leaving 98,50. Type 402 is of unemployment class
// 2, so it earns half of 22,50 + 14,00 + 67,00, which is 51,75 off 349,50. Type 160 earns 3 x
// 236,00 = 708,00 in full, while the cost stops at blank and does not go negative. The period is
// compared by month with May 2002: an end on 01/05/02 still counts, one on 30/04/02 does not. Year
// 99 is read as 1999; as 2099 the period would not have begun.
TEST_F(CosteEmpresa, TheContractTypesBonusInItsPeriod) {
    const struct {
        const char* nombre;
        const char* contrato;
        const char* desde;
        const char* hasta;
        const char* bonificacion;
        const char* coste;
        bool bonifica;
        bool reduce;
    } casos[] = {
        {"100 % of the common, wage fund and training parts", "150", "", "", "246,00", "98,50", true, false},
        {"one mark for both the wage fund and training", "170", "", "", "10,00", "334,50", false, true},
        {"50 % of the accident and unemployment parts, a reduction", "402", "", "", "51,75", "297,75", false,
         true},
        {"a bonus above the parts leaves no cost", "160", "", "", "708,00", "", true, false},
        {"the start's own month is inside", "150", "15/05/02", "", "246,00", "98,50", true, false},
        {"the end's own month is inside", "150", "", "01/05/02", "246,00", "98,50", true, false},
        {"a period that starts the month after", "150", "01/06/02", "", "", kCosteGeneral, false, false},
        {"a period that ended the month before", "150", "", "30/04/02", "", kCosteGeneral, false, false},
        {"a start in the last century", "150", "01/12/99", "31/12/02", "246,00", "98,50", true, false},
        // The run's stored dates keep their century.
        {"a start in 1950", "150", "01/01/1950", "", "246,00", "98,50", true, false},
        {"an end in 2031", "150", "", "31/12/2031", "246,00", "98,50", true, false},
        {"an end in 1950", "150", "", "31/12/1950", "", kCosteGeneral, false, false},
    };
    for (const auto& c : casos) {
        DatosCoste d = datos(c.contrato);
        d.FechaIBonificacion = QString(c.desde);
        d.FechaFBonificacion = QString(c.hasta);
        const ResultadoCoste r = calcula(d);
        EXPECT_EQ(r.Bonificaciones, c.bonificacion) << c.nombre;
        EXPECT_EQ(r.CosteSS, c.coste) << c.nombre;
        EXPECT_EQ(r.Bonifica, c.bonifica) << c.nombre;
        EXPECT_EQ(r.Reduce, c.reduce) << c.nombre;
        EXPECT_EQ(r.BonificacionFD, "") << c.nombre;
        EXPECT_EQ(r.BonificacionFP, "") << c.nombre;
    }
}

// Training hours earn nothing under another contract; they must not stretch its bonus past its period.
TEST_F(CosteEmpresa, TrainingHoursDoNotOpenTheBonusOfAnotherContractOutsideItsPeriod) {
    const struct {
        const char* horasD;
        const char* horasP;
    } casos[] = {{"4", ""}, {"", "10"}};
    // Hours are given in one field at a time, so that either would show up if it alone opened the
    // bonus. The period ended in April, the month before the payroll month.
    for (const auto& c : casos) {
        DatosCoste d = datos("150");
        d.FechaFBonificacion = QStringLiteral("30/04/02");
        d.HorasFormacionD = QString(c.horasD);
        d.HorasFormacionP = QString(c.horasP);
        const ResultadoCoste r = calcula(d);
        EXPECT_EQ(r.Bonificaciones, "") << c.horasD << c.horasP;
        EXPECT_EQ(r.CosteSS, kCosteGeneral) << c.horasD << c.horasP;
        EXPECT_EQ(r.BonificacionFD, "") << c.horasD << c.horasP;
        EXPECT_EQ(r.BonificacionFP, "") << c.horasD << c.horasP;
        EXPECT_FALSE(r.Bonifica || r.Reduce) << c.horasD << c.horasP;
    }
}

// The missing type stops the cost but not the maternity reduction: 500,00 at 4,70 % is 23,50. The
// flags are cleared even though the 7,00 is kept.
TEST_F(CosteEmpresa, AContractTypeNotFoundLeavesTheCostOutAndTheBonusesAsGiven) {
    DatosCoste d = datos("999");
    d.BaseMatCC = QStringLiteral("500,00");
    const ResultadoCoste r = calcula(d);
    EXPECT_EQ(r.CosteSS, "");
    EXPECT_EQ(r.Bonificaciones, "7,00");
    EXPECT_FALSE(r.Bonifica || r.Reduce);
    EXPECT_EQ(r.ReducMaternidad, "23,50"); // still computed
}

// The hours' bonuses of 6,00 and 30,00 bring the fixed 38,30 down to 2,30. Type 421 has 100 % and
// all the marks, so a bonus by percentage would show in Bonificaciones if these contracts had one.
// Two things can open the bonuses: the period, or hours above zero when horasAbrenBonificacion is
// set; "0" counts as no hours. Bonifica tells whether they opened, so inside the period it is true
// even with no hours to pay for.
TEST_F(CosteEmpresa, TrainingContractsPayTheFixedQuotasAndEarnTheirHoursBonuses) {
    const struct {
        const char* nombre;
        bool reglasCalculo;
        const char* hasta;
        const char* horasD;
        const char* horasP;
        const char* fd;
        const char* fp;
        const char* coste;
        bool bonifica;
    } casos[] = {
        {"in the bonus period: 4 h x 1,50 and 10 h x 3,00, no percentage", true, "", "4", "10", "6,00",
         "30,00", "2,30", true},
        {"in the bonus period without hours", true, "", "", "", "", "", "38,30", true},
        {"the run: hours earn outside the bonus period too", true, "30/04/02", "4", "10", "6,00", "30,00",
         "2,30", true},
        {"the run: no hours outside the bonus period, no bonus", true, "30/04/02", "0", "", "", "", "38,30",
         false},
        {"the screen: only the bonus period opens the bonuses", false, "30/04/02", "4", "10", "", "", "38,30",
         false},
    };
    for (const auto& c : casos) {
        DatosCoste d = datos("421");
        d.Base126 = QStringLiteral("300,00"); // nothing at heading 126
        d.FechaFBonificacion = QString(c.hasta);
        d.HorasFormacionD = QString(c.horasD);
        d.HorasFormacionP = QString(c.horasP);
        ReglasCoste reglasCoste = reglas();
        reglasCoste.contratoEspecial = true;
        if (!c.reglasCalculo) {
            reglasCoste.horasAbrenBonificacion = false;
            reglasCoste.asimiladoSinDesempleoEnCoste = false;
        }
        const ResultadoCoste r = calcula(d, reglasCoste);
        // 30,00 + 3,00 + 2,00 + 1,50 + 1,80 whatever the bases; no unemployment.
        EXPECT_EQ(r.CosteSS, c.coste) << c.nombre;
        EXPECT_EQ(r.Bonificaciones, "") << c.nombre;
        EXPECT_EQ(r.BonificacionFD, c.fd) << c.nombre;
        EXPECT_EQ(r.BonificacionFP, c.fp) << c.nombre;
        EXPECT_EQ(r.Bonifica, c.bonifica) << c.nombre;
    }
}

TEST_F(CosteEmpresa, WithoutARateRowOnlyTheHeadingsParts) {
    DatosCoste d = datos("100");
    // The headings come from another table, so their 22,50 + 14,00 remain. The maternity reduction
    // has a base but no rate, and becomes blank in place of the 9,99.
    d.ExisteCotizacion = false;
    d.BaseMatCC = QStringLiteral("500,00");
    const ResultadoCoste r = calcula(d);
    EXPECT_EQ(r.CosteSS, "36,50");
    EXPECT_EQ(r.ReducMaternidad, "");
}

// The reduction drops the worker's unemployment under both sets of rules, 23,50 + 0,50 = 24,00;
// asimiladoSinDesempleoEnCoste governs the cost alone, 344,50 - 62,00 = 282,50. One datos call
// serves both calculations because the contract stays the same.
TEST_F(CosteEmpresa, TheAssimilatedRegimeHasNoUnemploymentPart) {
    DatosCoste d = datos("100");
    d.BaseMatCC = QStringLiteral("500,00");
    d.BaseMatATEP = QStringLiteral("500,00");
    ReglasCoste run = reglas();
    run.regimenAsimilado = true;
    ReglasCoste pantalla = run;
    pantalla.asimiladoSinDesempleoEnCoste = false;
    const ResultadoCoste enRun = calcula(d, run);
    const ResultadoCoste enPantalla = calcula(d, pantalla);
    EXPECT_EQ(enRun.CosteSS, "282,50");
    EXPECT_EQ(enPantalla.CosteSS, kCosteGeneral); // the screen leaves the cost as it is
    EXPECT_EQ(enRun.ReducMaternidad, "24,00");
    EXPECT_EQ(enPantalla.ReducMaternidad, "24,00");
}

// The reduction takes 4,70 % of the common maternity base, and of the professional one the
// unemployment rate of the class (1,55, 1,60 or 2,35 %) plus 0,10 % for training. A training
// contract takes the fixed 5,00 + 0,20 instead. One base is enough for it to be written; with
// neither, the caller's value stays.
TEST_F(CosteEmpresa, TheMaternityReductionAtTheWorkersRates) {
    const struct {
        const char* nombre;
        const char* contrato;
        bool especial;
        const char* comunes;
        const char* profesional;
        const char* reduccion;
    } casos[] = {
        {"23,50 + 7,75 + 0,50", "100", false, "500,00", "500,00", "31,75"},
        {"unemployment class 2", "200", false, "500,00", "500,00", "32,00"},
        {"unemployment class 3", "300", false, "500,00", "500,00", "35,75"},
        {"only a professional base", "100", false, "", "500,00", "8,25"},
        {"a training contract's worker quotas", "421", true, "500,00", "500,00", "5,20"},
        {"no maternity base: as the caller gave it", "100", false, "", "", "9,99"},
    };
    for (const auto& c : casos) {
        DatosCoste d = datos(c.contrato);
        d.BaseMatCC = QString(c.comunes);
        d.BaseMatATEP = QString(c.profesional);
        ReglasCoste r = reglas();
        r.contratoEspecial = c.especial;
        EXPECT_EQ(calcula(d, r).ReducMaternidad, c.reduccion) << c.nombre;
    }
}

TEST_F(CosteEmpresa, PesetasRoundEveryPartToWholeUnits) {
    DatosCoste d = datos("150");
    d.NtablaCot = ranuras::Cotizacion;
    d.BaseCC = QStringLiteral("166386");
    d.BaseEpiNor = QStringLiteral("166386");
    ReglasCoste r = reglas();
    // NtablaCot picks the table of rates and euros the rounding, so a peseta payslip needs both
    // changed.
    r.euros = false;
    // CC 39267,096 -> 39267; I.L.T. 3743,685 -> 3744; I.M.S. 2329,404 (1,40 %) -> 2329; unemployment
    // 10315,932 -> 10316; wage fund 665,544 -> 666; training 998,316 -> 998. Bonus 39267 + 666 + 998.
    const ResultadoCoste resultado = calcula(d, r);
    EXPECT_EQ(resultado.Bonificaciones, "40931");
    EXPECT_EQ(resultado.CosteSS, "16389");
}

} // namespace
