// What a user enters in the employee agreement window is what the payroll run then computes for that month,
// on the payroll's own fixture run through the real run loop.
#include "entorno_convenio_trabajador.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"

#include "platform/runtime/dates.h"

#include <QTest>
#include <map>

namespace pactor::prueba {
namespace {

namespace hc = campos::HistoricoCon;
namespace tv = campos::TrabajadoresVar;

class ConvenioEnLaNomina : public EntornoConvenioTrabajador {
protected:
    // Ana's March payslip as the run computes it: each concept's amount.
    std::map<QString, QString> nominaDeAna() {
        empresa_nominas::DialogoGrabado dialogo;
        e.ejecuta(e.estado("03"), {"00001"}, dialogo);
        std::map<QString, QString> importes;
        for (const QStringList& fila : e.filas("HistoricoCon"))
            if (fila[hc::campo1] == "03" && fila[hc::campo2] == "00001")
                importes[fila[hc::campo4]] = fila[hc::campo5];
        return importes;
    }
};

TEST_F(ConvenioEnLaNomina, TheMonthEnteredInTheWindowIsWhatThePayslipComputes) {
    // Ana has been with the company since January 1990: eleven years in March 2001.
    dao::Recordset& situaciones = *e.sesion.tabla(ranuras::TrabajadoresVar);
    ASSERT_TRUE(situaciones.RecordCount() > 0);
    situaciones.setIndex("ICampo0_1");
    situaciones.Seek("=", {"00001", "001"});
    situaciones.Edit();
    situaciones.setValue(tv::campo8, rt::Variant(rt::Date{rt::daySerial(1990, 1, 1)}));
    situaciones.Update();
    const std::map<QString, QString> antes = nominaDeAna();
    ASSERT_EQ(antes.count("003"), 0u);

    auto v = abre();
    clave(*v, "3", "1");
    // The transport allowance goes from 500 to 600 a working day.
    escribe(*v, "Text2", 1, "4");
    enfoca(*v, "Text2", 3);
    escribe(*v, "Text2", 3, "600");
    testkit::press(*v, "Command1");
    // The seniority concept, valued by company formula 01 (the seniority amount), chosen as its kind is
    // typed.
    escribe(*v, "Text2", 1, "3");
    enfoca(*v, "Text2", 2);
    EXPECT_EQ(entrada(*v, 2), "ANTIGUED");
    const testkit::LookupList formulas = testkit::pickFromLookup(
        [&] { QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "F1"); }, "ANTIGUEDAD");
    EXPECT_EQ(formulas.title, "Consulta de Formulas Empresa");
    EXPECT_EQ(v->control("Combo1", 1).prop("Text").toString(), "F01");
    for (int marca : {1, 4, 5, 6, 7}) v->control("Check1", marca).setProp("Value", 1);
    testkit::press(*v, "Command1");
    EXPECT_EQ(lineas(*v), QStringList({"001", "003", "004"}));
    // One seniority step: 3000 for every two years.
    escribe(*v, "Text3", 65, "2");
    escribe(*v, "Text3", 66, "3000");
    testkit::press(*v, "Grabar");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001 02 3000"}));
    v.reset();

    const std::map<QString, QString> despues = nominaDeAna();
    EXPECT_EQ(despues.at("001"), antes.at("001"));
    EXPECT_EQ(despues.at("004").toDouble(), antes.at("004").toDouble() * 6 / 5)
        << antes.at("004").toStdString();
    EXPECT_EQ(despues.at("003"), "15000") << "five whole steps of two years";
}

} // namespace
} // namespace pactor::prueba
