#include "entorno_nomina.h"

#include "payroll/ventanas/cajas_nomina.h"
#include "store/schema/campos.h"

#include "platform/forms/message_box.h"

namespace rendak::prueba {
namespace {

namespace H = campos::Historico;
namespace TC = campos::HistoricoTc;

class NominaHistorico : public EntornoNomina {
protected:
    // A payslip of March for worker 7 typed in: salary 1000 and transport 50, advances 100, a garnishment of
    // 30, the worker's contributions on bases of 1000 and 15 % withholding.
    void escribeNomina(Nomina& v, const QString& tipo = "N") {
        clave(v, "3", tipo);
        escribe(v, {{22, "1"},
                    {24, "1000"},
                    {70, "5"},
                    {72, "50"},
                    {caja::BaseComunes, "1000"},
                    {caja::PorcentajeComunes, "4,7"},
                    {caja::BaseDesempleo, "1000"},
                    {caja::PorcentajeDesempleo, "1,55"},
                    {caja::BaseFormacion, "1000"},
                    {caja::PorcentajeFormacion, "0,1"},
                    {caja::CuotaFormacion, "1,00"},
                    {caja::PorcentajeIRPF, "15"},
                    {caja::RetencionIRPF, "157,50"},
                    {caja::Anticipos, "100"},
                    {caja::PrimeraDeduccion, "186"},
                    {caja::PrimeraDeduccion + 2, "30"}});
        testkit::leaveBox(v);
    }
    void grabaNomina(Nomina& v, const QString& tipo = "N") {
        escribeNomina(v, tipo);
        ASSERT_TRUE(v.Grabar()) << mensajes.prompts().join(u'|').toStdString();
    }

    // The concept rows: key code, concept and first amount.
    std::vector<QStringList> conceptos() {
        std::vector<QStringList> r;
        for (const QStringList& f : filas(ranuras::HistoricoCon, 9))
            r.push_back({f[0], f[1], f[4], f[5], f[8]});
        return r;
    }
    // The records, the fields named.
    std::vector<QStringList> registros(std::initializer_list<int> campos) {
        std::vector<QStringList> r;
        for (const QStringList& f : filas(ranuras::Historico, 30)) {
            QStringList elegidos;
            for (int c : campos) elegidos << f[c];
            r.push_back(elegidos);
        }
        return r;
    }
    // The contribution-document lines: key code, line number, heading, days, key, base, deduction code and
    // amount, hours.
    std::vector<QStringList> lineas() {
        std::vector<QStringList> r;
        for (const QStringList& f : filas(ranuras::HistoricoTc, 20))
            r.push_back({f[TC::campo0], f[TC::campo7], f[TC::campo8], f[TC::campo9], f[TC::campo10],
                         f[TC::campo11], f[TC::campo15], f[TC::campo16], f[TC::campo18]});
        return r;
    }
};

TEST_F(NominaHistorico, ASavedPayslipWritesItsConceptLinesRecordAndContributionLines) {
    auto v = abre();
    grabaNomina(*v);
    EXPECT_EQ(conceptos(), (std::vector<QStringList>{{"1 ", "03", "001", "1000", "E"},
                                                     {"1 ", "03", "005", "50", "E"},
                                                     {"1 ", "03", "151", "100", "E"},
                                                     {"1 ", "03", "186", "30", "E"}}));
    const auto registro =
        registros({H::campo0,  H::campo1,  H::campo2,  H::campo3,  H::campo4,  H::campo5,  H::campo6,
                   H::campo7,  H::campo8,  H::campo12, H::campo13, H::campo14, H::campo15, H::campo18,
                   H::campo19, H::campo21, H::campo22, H::campo23, H::campo24, H::campo29});
    // Cost: common 236, wage fund 4, unemployment 62, training 6, and the accident tariff at 90 % of heading
    // 001's rates (2,25 and 1,40): 22,50 and 14,00.
    EXPECT_EQ(registro,
              (std::vector<QStringList>{{"1 ",     "03",     "00007", "002",     "1",   "12345678Z", "G",
                                         "1050",   "157,50", "15",    "2002",    "03",  "05",        "63,50",
                                         "344,50", "100",    "30,00", "1050,00", "699", "E"}}));
    // One line of both bases at the worker's heading over the 17 days of the period from 15 March.
    EXPECT_EQ(lineas(), (std::vector<QStringList>{{"1 ", "01", "001", "17", "00", "1000", "", "", ""}}));
    const auto linea = filas(ranuras::HistoricoTc, 20).front();
    EXPECT_EQ((QStringList{linea[TC::campo4], linea[TC::campo5], linea[TC::campo6], linea[TC::campo13],
                           linea[TC::campo19]}),
              (QStringList{"31123456776", "0000042", "311234567889", "100", "E"}));
}

// A normal payslip saved again replaces its history; each save of arrears adds a set under the next number,
// without the record's year and month, and an eleventh is refused with the payslip and history as they were.
TEST_F(NominaHistorico, NormalPayslipsReplaceTheirHistoryAndArrearsAddNumberedSets) {
    auto v = abre();
    grabaNomina(*v);
    grabaNomina(*v);
    EXPECT_EQ(registros({H::campo0}).size(), 1u);
    EXPECT_EQ(lineas().size(), 1u);
    EXPECT_EQ(conceptos().size(), 4u);

    for (int vez = 0; vez < 3; ++vez) grabaNomina(*v, "A");
    EXPECT_EQ(registros({H::campo0, H::campo13, H::campo14, H::campo19}),
              (std::vector<QStringList>{{"1 ", "2002", "03", "344,50"},
                                        {"30", "", "", "344,50"},
                                        {"31", "", "", "344,50"},
                                        {"32", "", "", "344,50"}}));
    EXPECT_EQ(lineas().size(), 4u);
    EXPECT_EQ(conceptos().size(), 16u);

    dao::Recordset& historico = *sesion().tabla(ranuras::Historico);
    historico.AddNew();
    for (auto [campo, valor] :
         {std::pair{H::campo0, "39"}, {H::campo1, "03"}, {H::campo2, "00007"}, {H::campo3, "002"}})
        historico.setValue(campo, QString::fromLatin1(valor));
    historico.Update();
    const auto antes = registros({H::campo0, H::campo23});
    escribeNomina(*v, "A");
    testkit::setBox(*v, 24, "2000");
    testkit::leaveBox(*v);
    EXPECT_FALSE(v->Grabar());
    EXPECT_EQ(mensajes.prompts().last(),
              "La nómina no se ha grabado: la nómina guardada y su histórico siguen como estaban.");
    EXPECT_TRUE(mensajes.prompts().at(mensajes.prompts().size() - 2).contains("diez nóminas de atrasos"));
    EXPECT_EQ(registros({H::campo0, H::campo23}), antes);
    EXPECT_EQ(testkit::boxText(*v, 24), "2000") << "the screen keeps the payslip";
    testkit::press(*v, "Inicio");
    EXPECT_EQ(testkit::boxText(*v, 24), "1000") << "the stored payslip is the one saved before";
}

// The whole save is one transaction: hours that do not fit their field (40 a day over 31 days) fail the
// contribution lines, and the payslip and its history stay as the last save left them.
TEST_F(NominaHistorico, AFailedSaveLeavesThePayslipAndItsHistoryAsTheyWere) {
    auto v = abre();
    grabaNomina(*v);
    const auto nomina = filas(ranuras::Nomina, 181);
    const auto historia = std::tuple{conceptos(), registros({H::campo0, H::campo23}), lineas()};

    dao::Recordset& situaciones = *sesion().tabla(ranuras::TrabajadoresVar);
    situaciones.Seek("=", "00007", "002");
    situaciones.Edit();
    situaciones.setValue(campos::TrabajadoresVar::campo39, "40");
    situaciones.Update();
    clave(*v, "03", "N");
    escribe(*v, {{caja::TotalDias, "31"}, {24, "1500"}});
    testkit::leaveBox(*v);
    EXPECT_FALSE(v->Grabar());
    EXPECT_EQ(mensajes.prompts().last(),
              "La nómina no se ha grabado: la nómina guardada y su histórico siguen como estaban.");
    EXPECT_EQ(filas(ranuras::Nomina, 181), nomina);
    EXPECT_EQ((std::tuple{conceptos(), registros({H::campo0, H::campo23}), lineas()}), historia);
}

TEST_F(NominaHistorico, DeletingAPayslipTakesItsHistoryAndLeavesTheOthers) {
    auto v = abre();
    grabaNomina(*v);
    grabaNomina(*v, "A");
    grabaNomina(*v, "A");
    grabaNomina(*v, "P");
    clave(*v, "03", "A");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(registros({H::campo0}), (std::vector<QStringList>{{"1 "}, {"2 "}}));
    for (const QStringList& f : conceptos()) EXPECT_NE(f[0].left(1), "3");
    for (const QStringList& f : lineas()) EXPECT_NE(f[0].left(1), "3");
    EXPECT_EQ(registros({H::campo0, H::campo19}).back(), (QStringList{"2 ", ""}))
        << "an extra pay has no cost";
}

// Sick leave: its base goes at heading 126 and comes off the professional base at the worker's heading; the
// common base goes on a line of its own.
TEST_F(NominaHistorico, SickLeaveRowsGiveTheirLinesAtHeading126) {
    auto v = abre();
    escribeNomina(*v);
    elige(*v, caja::TipoIT, "1");
    escribe(*v, {{caja::FechaIT, "100302"},
                 {caja::BaseIT, "300"},
                 {caja::DiasCotizacionIT, "5"},
                 {caja::ImporteIT, "120"},
                 {caja::DiasPrestacionIT, "3"}});
    testkit::leaveBox(*v);
    ASSERT_TRUE(v->Grabar()) << mensajes.prompts().join(u'|').toStdString();
    EXPECT_EQ(lineas(), (std::vector<QStringList>{{"1 ", "01", "", "17", "01", "1000", "", "", ""},
                                                  {"1 ", "02", "001", "12", "02", "700,00", "", "", ""},
                                                  {"1 ", "03", "126", "5", "02", "300", "01", "120", ""}}));
    const auto it = filas(ranuras::HistoricoTc, 20).back();
    EXPECT_EQ(it[TC::campo14], "3");
    EXPECT_EQ(it[TC::campo17], "10/03/2002");
}

} // namespace
} // namespace rendak::prueba
