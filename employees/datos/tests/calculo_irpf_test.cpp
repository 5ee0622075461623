/*
 * Pins down how a worker's withholding percentage is worked out, from the shares of children and
 * ascendants through the reduction, allowances and bracket quota to the final text. Up to the last
 * two tests no database is needed: trabajador() builds the worker, plantilla() or plano() the
 * parameter record, and compruebaCasos() compares the percentage. CuentaHijos and CalculaCuotaIRPF
 * are also checked by themselves, so a wrong percentage can be traced to the step behind it. The
 * last two tests take the worker's fields and the parameter tables from stored rows.
 */
#include "employees/datos/calculo_irpf.h"

#include "empresa_prueba.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "store/templates/template_sources.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using obrant::CalculaCuotaIRPF;
using obrant::CalculaTipoIRPF;
using obrant::DatosRetencion;
using obrant::ParametrosIRPF;

// The parameter record of a shipped template: "2001" or "2002", "IRPF" (pesetas) or "IRPFE" (euros).
QStringList registroPlantilla(const QString& anio, const QString& tabla) {
    // The macro is a string literal that joins with "/" at compile time; the year is the folder
    // below it. The first row of the table is the whole parameter record.
    for (const auto& t : templates::readTemplateSources({QStringLiteral(TOVEL_TEMPLATE_SOURCES "/") + anio}))
        if (t.name == tabla) return t.rows.at(0);
    throw std::invalid_argument("no template table " + tabla.toStdString());
}

// The changes are laid over the template's first row by field number, so a test can set one
// parameter and keep the shipped values for the rest.
ParametrosIRPF plantilla(const QString& anio, const QString& tabla,
                         const std::map<int, QString>& cambios = {}) {
    QStringList campos = registroPlantilla(anio, tabla);
    // A template row may be shorter than the field to change, so it is first filled up with empty
    // texts; writing past the end of the list would be out of range.
    for (const auto& [campo, valor] : cambios) {
        while (campos.size() <= campo) campos << QString();
        campos[campo] = valor;
    }
    return ParametrosIRPF(campos);
}

// A record that is empty but for the fields given: no reductions, allowances, limits or cap.
ParametrosIRPF plano(const std::map<int, QString>& campos) {
    // The 75 empty texts give fields 0 to 74. A higher field number in the map would fall outside
    // the list, as nothing here makes it longer.
    QStringList registro(75);
    for (const auto& [campo, valor] : campos) registro[campo] = valor;
    return ParametrosIRPF(registro);
}

// A single employed worker born in 1970, general contract, no disability, no children.
DatosRetencion trabajador(const std::function<void(DatosRetencion&)>& cambia) {
    DatosRetencion d;
    d.situacion = "A";
    d.tipoContrato = "G";
    d.situacionFamiliar = "3";
    d.minusvalia = "0";
    d.fechaNacimiento = "15/06/1970";
    // The change runs last, so a case overrides these defaults and names only what differs from
    // them.
    cambia(d);
    return d;
}

struct Caso {
    const char* caso;
    std::function<void(DatosRetencion&)> datos;
    const char* tipo;
};

void compruebaCasos(const ParametrosIRPF& p, const char* moneda, const std::vector<Caso>& casos,
                    bool regularizacion = false) {
    // The year is always "01", so ages in the cases count to 2001: a birth year of 1934 gives 67.
    // The case text is printed on failure, since the cases share one line.
    for (const Caso& c : casos)
        EXPECT_EQ(CalculaTipoIRPF(trabajador(c.datos), p, moneda, "01", regularizacion), c.tipo) << c.caso;
}

// The capped case in numbers: pay of 1210000 is 10000 above the limit of 1200000, 35 % of that is
// 3500, and 3500 / 1210000 = 0,289 %, cut to 0,28.
TEST(CalculaTipoIRPF, WorkersOnThe2001PesetaTable) {
    // In the first case 3000000 less a reduction of 350000 and an allowance of 550000 leaves the
    // base of 2100000, and 448920 / 3000000 = 14,964 %, cut to 14,96. Pay of 3042000 leaves
    // 2142000, exactly the third bracket's lower limit, and 459000 / 3042000 = 15,088 % becomes
    // 15,08.
    compruebaCasos(
        plantilla("2001", "IRPF"), "P",
        {
            {"base 2100000 in the second bracket: 448920 over 3000000",
             [](auto& d) { d.retribucionAnual = "3000000"; }, "14,96"},
            {"married, two children of 6 and 1, expenses 100000",
             [](auto& d) {
                 d.situacionFamiliar = "2";
                 d.fechaNacimiento = "02/02/1965";
                 d.retribucionAnual = "4000000";
                 d.gastosAnuales = "100000";
                 d.hijos[0] = {"1995", "S", "0"};
                 // An empty second value counts like "S", a full share. The euro test below has
                 // "S" for the same child and expects the same percentage.
                 d.hijos[1] = {"2000", "", "0"};
             },
             "14,15"},
            {"pensioner of 67 with two ascendants; his contract kind R is not his",
             [](auto& d) {
                 d.situacion = "P";
                 // Contract R has a minimum of 15, as a case below shows for an employed worker.
                 // The result of 8,03 stays under it, so the minimum is not applied to situation
                 // P.
                 d.tipoContrato = "R";
                 d.situacionFamiliar = "2";
                 d.fechaNacimiento = "01/01/1934";
                 d.retribucionAnual = "2500000";
                 d.ascendientes[0] = {"2", "1"};
                 d.ascendientes[1] = {"3", "2"};
             },
             "8,03"},
            {"disabled single parent with irregular income and annuities, a child by halves and a disabled "
             "one "
             "of 29",
             [](auto& d) {
                 d.situacionFamiliar = "1";
                 d.minusvalia = "2";
                 d.retribucionAnual = "2800000";
                 d.reduccionIrregulares = "200000";
                 d.anualidadesHijos = "120000";
                 // The child of 1999 is 2 and counts by halves because of the "N". The one of 1972
                 // is past the age limit of 25 and counts only because of the disability grade.
                 d.hijos[0] = {"1999", "N", "0"};
                 d.hijos[1] = {"1972", "S", "1"};
             },
             "0,22"},
            {"pay just above the limit: the quota capped at 35 % of the 10000 above it",
             [](auto& d) { d.retribucionAnual = "1210000"; }, "0,28"},
            {"four children, one disabled, in Ceuta: 14,22 halved to whole units",
             [](auto& d) {
                 d.situacionFamiliar = "2";
                 d.fechaNacimiento = "01/01/1960";
                 d.retribucionAnual = "6000000";
                 // Without decimals in pesetas, 14,22 / 2 = 7,11 becomes 7.
                 d.ceutaMelilla = true;
                 d.hijos = {{{"1990", "S", "0"}, {"1992", "S", "0"}, {"1998", "S", "2"}, {"2001", "N", "0"}}};
             },
             "7"},
            {"base equal to the third bracket's lower limit: its quota 459000 and nothing more",
             [](auto& d) { d.retribucionAnual = "3042000"; }, "15,08"},
            {"base equal to the highest lower limit", [](auto& d) { d.retribucionAnual = "11982000"; },
             "32,80"},
            {"base above the highest lower limit", [](auto& d) { d.retribucionAnual = "12982000"; }, "33,97"},
            {"pay equal to the exemption limit withholds nothing",
             [](auto& d) { d.retribucionAnual = "1200000"; }, "0"},
            {"... but a contract shorter than a year takes its minimum",
             [](auto& d) {
                 d.retribucionAnual = "1200000";
                 d.tipoContrato = "I";
             },
             "2"},
            {"... and a special labour relationship its own",
             [](auto& d) {
                 d.retribucionAnual = "1200000";
                 d.tipoContrato = "R";
             },
             "15"},
            {"a pensioner gets no contract minimum",
             [](auto& d) {
                 // The same pay and contract gave 15 in the case before; only the situation
                 // differs.
                 d.situacion = "P";
                 d.tipoContrato = "R";
                 d.retribucionAnual = "1200000";
             },
             "0"},
            {"nor does an unemployed worker",
             [](auto& d) {
                 d.situacion = "D";
                 d.tipoContrato = "I";
                 d.retribucionAnual = "1300000";
             },
             "0"},
            {"the same without a family situation: the limit is only the unemployment addition",
             [](auto& d) {
                 // With the limit down to 200000 the quota is no longer zero: 1300000 less 600000
                 // and 550000 leaves 150000, which gives 22500, and 22500 / 1300000 = 1,73 %. That
                 // is below the 2 of contract I, so the case also shows that no minimum lifts it.
                 d.situacion = "D";
                 d.tipoContrato = "I";
                 d.situacionFamiliar = "";
                 d.retribucionAnual = "1300000";
             },
             "1,73"},
            {"no annual pay", [](auto& d) { d.situacionFamiliar = ""; }, "0"},
        });
}

TEST(CalculaTipoIRPF, AEuroCompanyOnThe2001EuroTable) {
    // The amounts are those of the peseta cases converted, and the percentages must agree. The
    // taper case has a base of 10000 - 2880,58 - 3305,57 = 3813,85, with the reduction and
    // allowance that ReductionAndPersonalAllowance checks for the same pay.
    compruebaCasos(plantilla("2001", "IRPFE"), "E",
                   {
                       {"the single worker of 3000000 pesetas",
                        [](auto& d) { d.retribucionAnual = "18030,36"; }, "14,96"},
                       {"the married worker with two children",
                        [](auto& d) {
                            d.situacionFamiliar = "2";
                            d.fechaNacimiento = "02/02/1965";
                            d.retribucionAnual = "24040,48";
                            d.gastosAnuales = "601,01";
                            d.hijos[0] = {"1995", "S", "0"};
                            d.hijos[1] = {"2000", "S", "0"};
                        },
                        "14,15"},
                       {"net income in the taper", [](auto& d) { d.retribucionAnual = "10000"; }, "5,84"},
                   });
}

TEST(CalculaTipoIRPF, ThePercentageIsCutToTwoDecimals) {
    // One bracket from 1 whose quota is all: the percentage is the quota over 1000000.
    const auto cuota = [](const char* importe) { return plano({{4, "1"}, {5, importe}}); };
    const auto pago = [](DatosRetencion& d) { d.retribucionAnual = "1000000"; };
    const auto ceuta = [](DatosRetencion& d) {
        d.retribucionAnual = "1000000";
        d.ceutaMelilla = true;
    };
    // 152560 / 1000000 is 15,256 %; rounding would give 15,26. The next two cases fix the text:
    // decimals appear as a pair or not at all, so 15,5 is written "15,50" and 15 stays "15".
    compruebaCasos(cuota("152560"), "P", {{"15,256 cut, not rounded", pago, "15,25"}});
    compruebaCasos(cuota("155000"), "P", {{"a half with its second decimal", pago, "15,50"}});
    compruebaCasos(cuota("150000"), "P", {{"a whole percentage without decimals", pago, "15"}});
    // Here 15,25 is halved to 7,625, and unlike the cut above this step rounds. The same quota
    // gives 8 or 7,63 depending on the currency alone.
    compruebaCasos(cuota("152500"), "P", {{"Ceuta in pesetas: 7,625 to whole units, halves up", ceuta, "8"}});
    compruebaCasos(cuota("152500"), "E", {{"Ceuta in euros: 7,625 to cents, halves up", ceuta, "7,63"}});
}

TEST(CalculaTipoIRPF, RegularisationSpreadsWhatIsStillDueOverThePayStillToCome) {
    // A flat 15 %: the year's quota on 2000000 is 300000.
    const auto quinceConMinimos = plano({{3, "15"}, {43, "2"}, {44, "15"}});
    // The accumulated texts and the contract are captured by copy, because the returned function
    // runs later, inside compruebaCasos().
    const auto acumulado = [](const char* pago, const char* retencion, const char* contrato = "G") {
        return [=](DatosRetencion& d) {
            d.retribucionAnual = "2000000";
            d.retribucionAcumulada = pago;
            d.retencionAcumulada = retencion;
            d.tipoContrato = contrato;
        };
    };
    // With half the pay gone and 150000 withheld, 150000 is due over 1000000, again 15 %. When all
    // the pay is already paid the divisor would be zero, and when 400000 is withheld the amount
    // due would be -100000; both give 0 before the contract minimum is applied.
    compruebaCasos(quinceConMinimos, "P",
                   {
                       {"300000 less 150000 over 2000000 less 1000000", acumulado("1000000", "150000"), "15"},
                       {"nothing accumulated yet", acumulado("", ""), "15"},
                       {"all the pay already paid", acumulado("2000000", "150000"), "0"},
                       {"... but the contract minimum", acumulado("2000000", "150000", "I"), "2"},
                       {"more withheld than the year's quota", acumulado("1000000", "400000"), "0"},
                       {"... but the contract minimum", acumulado("1000000", "400000", "R"), "15"},
                   },
                   true);
    // The year's quota is the 448920 of the first peseta case. Less 180000 it leaves 268920 over
    // the remaining 1500000, which is 17,928 %, cut to 17,92.
    compruebaCasos(plantilla("2001", "IRPF"), "P",
                   {{"the single worker of 3000000, half paid with 180000 withheld",
                     [](auto& d) {
                         d.retribucionAnual = "3000000";
                         d.retribucionAcumulada = "1500000";
                         d.retencionAcumulada = "180000";
                     },
                     "17,92"}},
                   true);
}

// Looks at the two amounts inside the quota calculation instead of the percentage, where a small
// error could vanish in the cut to two decimals. Cases without annual pay still get the full
// reduction of 600000.
TEST(CalculaCuotaIRPF, ReductionAndPersonalAllowance) {
    struct Paso {
        const char* caso;
        const char* moneda;
        std::function<void(DatosRetencion&)> datos;
        double reduccion;
        double minimoPersonal;
    };
    // Between 1350000 and 2000000 the reduction falls with each unit of pay: 250001 x 0,3846 =
    // 96150,38, and 600000 less that is 503849,62, rounded to 503850. From 2000000 on it stays at
    // 350000.
    const Paso pasos[] = {
        {"full reduction up to 1350000", "P", [](auto& d) { d.retribucionAnual = "1350000"; }, 600000,
         550000},
        {"tapering: 600000 less 250001 x 0,3846, to the peseta", "P",
         [](auto& d) { d.retribucionAnual = "1600001"; }, 503850, 550000},
        {"tapering in euros: to the cent", "E", [](auto& d) { d.retribucionAnual = "10000"; }, 2880.58,
         3305.57},
        {"the minimum from 2000000", "P", [](auto& d) { d.retribucionAnual = "2000000"; }, 350000, 550000},
        {"disability 1 doubles the reduction and raises the allowance", "P",
         [](auto& d) {
             // At this pay the plain reduction is 350000, so the expected 700000 is twice that,
             // and the allowance rises from 550000 by 300000.
             d.retribucionAnual = "3000000";
             d.minusvalia = "1";
         },
         700000, 850000},
        {"disability 3", "P",
         [](auto& d) {
             // The reduction is 2,75 times the plain 350000. Grade 2 below has the same factor on
             // 600000, giving 1650000, but a smaller allowance than grade 3.
             d.retribucionAnual = "3000000";
             d.minusvalia = "3";
         },
         962500, 1150000},
        {"65 in the reference year keeps the allowance", "P",
         [](auto& d) { d.fechaNacimiento = "31/12/1936"; }, 600000, 550000},
        {"66 takes the older worker's", "P", [](auto& d) { d.fechaNacimiento = "01/01/1935"; }, 600000,
         650000},
        {"a disability grade replaces it", "P",
         [](auto& d) {
             // Age alone would give 650000. The expected 850000 is the disabled worker's amount by
             // itself, not a sum of both.
             d.fechaNacimiento = "01/01/1935";
             d.minusvalia = "2";
         },
         1650000, 850000},
        {"no date of birth", "P", [](auto& d) { d.fechaNacimiento = ""; }, 600000, 550000},
    };
    for (const Paso& paso : pasos) {
        // Table and currency must match: the currency passed on decides the rounding, while the
        // amounts come from the record.
        const auto p = plantilla("2001", paso.moneda == QStringLiteral("P") ? "IRPF" : "IRPFE");
        const auto cuota = CalculaCuotaIRPF(trabajador(paso.datos), p, paso.moneda, "01");
        EXPECT_EQ(cuota.reduccion, paso.reduccion) << paso.caso;
        EXPECT_EQ(cuota.minimoPersonal, paso.minimoPersonal) << paso.caso;
    }
}

TEST(CalculaCuotaIRPF, FamilyAllowancesAndDeductions) {
    // Field 72 is set here so that its deduction shows up in the base with a known amount.
    const auto p = plantilla("2001", "IRPF", {{72, "50000"}});
    const auto tresHijos = CalculaCuotaIRPF(trabajador([](auto& d) {
                                                d.situacionFamiliar = "2";
                                                d.fechaNacimiento = "02/02/1965";
                                                d.retribucionAnual = "5000000";
                                                d.hijos[0] = {"1990", "S", "0"};
                                                d.hijos[1] = {"1992", "S", "0"};
                                                d.hijos[2] = {"1994", "S", "0"};
                                            }),
                                            p, "P", "01");
    // The counts are in half shares. Three full children give 4 for the first two and 2 for the
    // third, and as they are 11, 9 and 7 years old all 6 fall among those of 3 to 15.
    EXPECT_EQ(tresHijos.hijos, (obrant::RecuentoHijos{3, 4, 2, 6, 0, 0, 0}));
    // 400000 + 300000 + 75000 = 775000, the amount that is taken off in the base below.
    EXPECT_EQ(tresHijos.minimoFamiliar, 100000 * 4 + 150000 * 2 + 12500 * 6);
    EXPECT_EQ(tresHijos.base, 5000000 - 350000 - 550000 - 775000 - 50000) << "with the deduction of field 72";
    EXPECT_EQ(tresHijos.limiteExento, 1980000);

    const auto ascendientes = CalculaCuotaIRPF(trabajador([](auto& d) {
                                                   d.retribucionAnual = "3000000";
                                                   // Each row holds the living-together count and then
                                                   // the disability grade. The rows with counts "0" and
                                                   // "" have grades on purpose: a grade without a count
                                                   // must add nothing, and a count of zero must not be
                                                   // divided by.
                                                   d.ascendientes[0] = {"2", "1"};
                                                   d.ascendientes[1] = {"0", "2"};
                                                   d.ascendientes[2] = {"", "1"};
                                                   d.ascendientes[3] = {"3", "2"};
                                               }),
                                               p, "P", "01");
    // The first two terms belong to the row shared by 2, the last two to the row shared by 3,
    // where 100000 / 3 = 33333,33 is rounded to 33333.
    EXPECT_EQ(ascendientes.minimoFamiliar, 50000 + 150000 + 33333 + 200000)
        << "each share divided by the living-together count and rounded; a count of 0 or none passes over";

    // Without a family situation the table's limit drops out, so the result is what the worker's
    // own situation adds.
    const auto sinFamilia = [&p](const char* situacion) {
        return CalculaCuotaIRPF(trabajador([&](auto& d) {
                                    d.situacion = situacion;
                                    d.situacionFamiliar = "";
                                }),
                                p, "P", "01")
            .limiteExento;
    };
    EXPECT_EQ(sinFamilia("A"), 0);
    EXPECT_EQ(sinFamilia("P"), 100000);
    EXPECT_EQ(sinFamilia("D"), 200000);
}

// The expected counts are, in order: children, half shares of the first two, half shares of the
// others, of those aged 3 to 15, of those under 3, of grade 1 and of grade 2 or higher as tested
// here. Age is the reference year less the year of birth, so 1976 gives 25 in 2001.
TEST(CuentaHijos, AgesAndGradesSortTheHalfShares) {
    struct Hijo {
        const char* caso;
        obrant::HijoRetencion hijo;
        obrant::RecuentoHijos recuento;
    };
    const Hijo hijos[] = {
        {"born in the reference year: age 0, under 3", {"2001", "S", "0"}, {1, 2, 0, 0, 2, 0, 0}},
        {"aged 2", {"1999", "", ""}, {1, 2, 0, 0, 2, 0, 0}},
        {"aged exactly 3: among 3 to 15", {"1998", "S", "0"}, {1, 2, 0, 2, 0, 0, 0}},
        {"aged exactly 16: counts, not among 3 to 15", {"1985", "S", "0"}, {1, 2, 0, 0, 0, 0, 0}},
        {"aged 24", {"1977", "S", "0"}, {1, 2, 0, 0, 0, 0, 0}},
        {"aged exactly 25 without a disability", {"1976", "S", "0"}, {}},
        {"aged 25 with grade 1", {"1976", "S", "1"}, {1, 2, 0, 0, 0, 2, 0}},
        {"aged 40 with grade 2, by halves", {"1961", "N", "2"}, {1, 1, 0, 0, 0, 0, 1}},
        {"under 25 with grade 1 counts once", {"1990", "S", "1"}, {1, 2, 0, 2, 0, 2, 0}},
        {"the grade's first character", {"1990", "S", "2x"}, {1, 2, 0, 2, 0, 0, 2}},
        {"by halves", {"1990", "N", "0"}, {1, 1, 0, 1, 0, 0, 0}},
        {"a disability grade without a year of birth takes no part", {"", "S", "1"}, {}},
        {"a year of birth 0 neither", {"0", "S", "2"}, {}},
    };
    for (const Hijo& h : hijos) {
        std::array<obrant::HijoRetencion, obrant::kFilasFamilia> fila;
        // The child goes into the fourth row with empty rows before it. It must still count as the
        // first child, so its shares land among those of the first two.
        fila[3] = h.hijo;
        EXPECT_EQ(obrant::CuentaHijos(fila, 2001), h.recuento) << h.caso;
    }

    // The empty second row is passed over, so 1990 and 1992 are the first two with 2 + 1 = 3 half
    // shares, and 1998 and 2001 follow with 2 + 1 = 3. The ages 11, 9 and 3 give 2 + 1 + 2 = 5,
    // and the newborn 1.
    std::array<obrant::HijoRetencion, obrant::kFilasFamilia> cuatro{
        {{"1990", "S", "0"}, {"", "", ""}, {"1992", "N", "0"}, {"1998", "S", "2"}, {"2001", "N", "0"}}};
    EXPECT_EQ(obrant::CuentaHijos(cuatro, 2001), (obrant::RecuentoHijos{4, 3, 3, 5, 1, 0, 2}))
        << "the first two counted children in row order give the first shares";
}

TEST(CargaDatosIRPFTablas, TakesTheWorkersStoredFields) {
    obrant_prueba::Empresa empresa;
    namespace F = campos::TrabajadoresFijo;
    // Children take three fields each from campo25 and ascendants two each from campo55. The first
    // and the tenth rows are filled, so a wrong step between rows would show at the far end.
    auto fijo =
        empresa.putTable(ranuras::TrabajadoresFijo,
                         {testkit::rowWith({{F::campo0, "00007"},   {F::campo19, rt::DateValue("02/02/1965")},
                                            {F::campo20, "A"},      {F::campo21, "R"},
                                            {F::campo22, "2"},      {F::campo23, "12345678Z"},
                                            {F::campo24, "1"},      {F::campo25, "1995"},
                                            {F::campo26, "S"},      {F::campo27, "0"},
                                            {F::campo52, "1970"},   {F::campo54, "2"},
                                            {F::campo55, "2"},      {F::campo56, "1"},
                                            {F::campo74, "2"},      {F::campo75, "4000000"},
                                            {F::campo76, "1"},      {F::campo77, "100000"},
                                            {F::campo78, "9"},      {F::campo79, "50000"},
                                            {F::campo80, "1"},      {F::campo81, "2000000"},
                                            {F::campo82, "300000"}, {F::campo83, "8"}})});
    // The values of campo23, campo78 and campo83 appear nowhere below; the comparison would fail
    // if one of them were taken for a neighbouring field.
    DatosRetencion esperados;
    esperados.situacion = "A";
    esperados.tipoContrato = "R";
    esperados.situacionFamiliar = "2";
    esperados.minusvalia = "1";
    esperados.ceutaMelilla = true;
    esperados.fechaNacimiento = "02/02/1965";
    esperados.retribucionAnual = "4000000";
    esperados.reduccionIrregulares = "1";
    esperados.gastosAnuales = "100000";
    esperados.anualidadesHijos = "50000";
    esperados.retribucionAcumulada = "2000000";
    esperados.retencionAcumulada = "300000";
    esperados.hijos[0] = {"1995", "S", "0"};
    esperados.hijos[9] = {"1970", "", "2"};
    esperados.ascendientes[0] = {"2", "1"};
    esperados.ascendientes[9] = {"", "2"};
    EXPECT_TRUE(obrant::CargaDatosIRPFTablas(*fijo) == esperados);
}

// A session whose year database holds both parameter tables of a template year, for a company in the
// currency given.
struct SesionConTablas : obrant_prueba::Empresa {
    // The two-digit year selects both the session's active year and the template folder, "01"
    // becoming "2001". Both tables are stored whatever the currency, so a test can tell which one
    // was read.
    SesionConTablas(const QString& anio, const QString& moneda) : Empresa(anio) {
        session.IndicadorEuros = moneda;
        const QString plantillaAnio = QStringLiteral("20") + anio;
        for (const auto& [ranura, nombre] : {std::pair{ranuras::IRPF, QStringLiteral("IRPF")},
                                             std::pair{ranuras::IRPFE, QStringLiteral("IRPFE")}}) {
            testkit::Row fila;
            for (const QString& texto : registroPlantilla(plantillaAnio, nombre)) fila.push_back(texto);
            putTable(ranura, {fila});
        }
    }
};

TEST(CalculaTipoIRPF, AEuroCompanyReadsTheEuroTable) {
    const auto soltero = trabajador([](auto& d) { d.retribucionAnual = "18030,36"; });
    SesionConTablas euros("01", "E");
    EXPECT_EQ(CalculaTipoIRPF(euros.session, soltero, false), "14,96")
        << "on the peseta table its pay would sit below a limit of 1200000 and withhold nothing";

    // The counterpart in pesetas, with the parameters of the 2002 template: the choice of table
    // follows the session's currency, not the worker's data.
    SesionConTablas pesetas("02", "P");
    EXPECT_EQ(
        CalculaTipoIRPF(pesetas.session, trabajador([](auto& d) { d.retribucionAnual = "3000000"; }), false),
        "14,96");

    // The IRPF table is still there, but a euro company must raise error 91 when its own table is
    // not open instead of calculating with the peseta amounts.
    euros.session.tabla(ranuras::IRPFE).reset();
    EXPECT_RAISES(CalculaTipoIRPF(euros.session, soltero, false), 91);
}

} // namespace
