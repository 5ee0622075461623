#include "documents/escrivo/mcertemp.h"

#include "entorno_escrivo.h"

#include "contracts/impresion/estado_impr_contrato.h"
#include "store/schema/campos.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/scroll_bar.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/dates.h"

#include <QFileInfo>
#include <QTest>

namespace escrivo::prueba {
namespace {

namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;
namespace TC = campos::HistoricoTc;

constexpr int N = 89;

// The box being edited left for the clear button, which the certificate shows where the others show the save.
void sale(forms::Ventana& v) {
    v.control("Cancela").SetFocus();
}

void deja(forms::Ventana& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    sale(v);
}

testkit::Row situacion(const char* numero, const char* centro, const char* contrato, const char* marca,
                       const char* profesion, const char* categoria, const rt::Variant& baja) {
    return testkit::rowWith({{V::campo0, "00012"},
                             {V::campo1, numero},
                             {V::campo6, baja},
                             {V::campo13, profesion},
                             {V::campo14, categoria},
                             {V::campo19, contrato},
                             {V::campo48, marca},
                             {V::campo49, centro}});
}

testkit::Row linea(const char* mes, int numero, const char* dias, const char* clave, const char* base) {
    return testkit::rowWith({{TC::campo0, "1 "},
                             {TC::campo1, mes},
                             {TC::campo2, "00012"},
                             {TC::campo3, "002"},
                             {TC::campo7, QString::number(numero)},
                             {TC::campo9, dias},
                             {TC::campo10, clave},
                             {TC::campo11, base},
                             {TC::campo19, "P"}});
}

// Worker 00012 with situations 001, 002 (left on 30/04/2000) and 010 (no work centre, no leaving date), each
// of its own profession; the company's representative, centres 01 and 02, and the 2000 history of situation
// 002: March and April.
class MCertempTest : public EntornoEscrivo {
protected:
    MCertempTest() {
        tabla(ranuras::TrabajadoresVar,
              {situacion("001", "01", "421", "0", "PEON", "A", rt::DateSerial(1999, 12, 31)),
               situacion("002", "02", "402", "", "OFICIAL", "B", rt::DateSerial(2000, 4, 30)),
               situacion("010", "", "402", "", "JEFE DE OBRA", "C", rt::Variant(rt::Null))});
        tabla(ranuras::Centros, {testkit::rowWith({{C::campo0, "01"}, {C::campo2, "Polígono Norte 1"}}),
                                 testkit::rowWith({{C::campo0, "02"},
                                                   {C::campo2, "Avenida de Zaragoza 9"},
                                                   {C::campo7, "31"},
                                                   {C::campo8, "1234567"},
                                                   {C::campo9, "01"},
                                                   {C::campo10, "31"},
                                                   {C::campo11, "7654321"},
                                                   {C::campo12, "02"},
                                                   {C::campo13, "31"},
                                                   {C::campo14, "5555555"},
                                                   {C::campo15, "03"}})});
        tabla(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"},
                                                       {4, "Construcción edifici"},
                                                       {5, "MIGUEL IRIARTE SOLA"},
                                                       {7, "15151515S-ABCD"},
                                                       {8, "Gerente"}})});
        testkit::buildCompanyTables(estado(), schema::DatabaseKind::CompanyYear, "00",
                                    {{QStringLiteral("HistoricoTc"),
                                      {linea("04", 1, "30", "00", "100000"), linea("04", 2, "", "02", "2000"),
                                       linea("03", 1, "31", "00", "90000")}},
                                     {QStringLiteral("Historico"), {}}});
    }

    std::unique_ptr<mudral::VentanaContrato> abre() { return EntornoEscrivo::abre(MCERTEMP()); }

    // Situation 002 as another contract.
    void contrato(const char* tipo, const char* marca) {
        dao::Recordset& t = *estado().tabla(ranuras::TrabajadoresVar);
        t.setIndex(QStringLiteral("ICampo0_1"));
        t.Seek("=", QStringLiteral("00012"), QStringLiteral("002"));
        t.Edit();
        t.setValue(V::campo19, tipo);
        t.setValue(V::campo48, marca);
        t.Update();
    }
};

// The highest situation is proposed and filled for; another typed fills for that one, its own profession
// included. Values longer than their boxes are cut.
TEST_F(MCertempTest, TheWorkerProposesHisHighestSituationAndASituationTypedRefills) {
    auto v = abre();
    EXPECT_TRUE(enfocada(*v, 1));
    deja(*v, 1, "12");
    EXPECT_EQ(cajas(*v, 1, 2), QStringList({"00012", "010"}));
    EXPECT_EQ(mensajes.prompts(), QStringList({"Debe asociar un centro a este trabajador y situación"}));
    EXPECT_EQ(cajas(*v, 3, 15),
              QStringList({"MIGUEL IRIARTE SOLA", "15151515S-AB", "Gerente", "Talleres Zubiri, S.L.", "",
                           "CL Mayor 12  2 A", "Pamplona", "31001", "", "Construcción edif",
                           "PEREZ LOPEZ, JUAN", "", " Estafeta 3    "}));
    EXPECT_EQ(cajas(*v, 28, 31), QStringList({"", "", "JEFE DE OBRA", "C"}));

    testkit::setBox(*v, 20, "typed");
    deja(*v, 2, "2");
    EXPECT_EQ(testkit::boxText(*v, 2), "002");
    EXPECT_EQ(cajas(*v, 28, 31), QStringList({"Avenida de Zaragoza 9", "", "OFICIAL", "B"}));
    EXPECT_EQ(testkit::boxText(*v, 7), "31123456701");
    EXPECT_EQ(testkit::boxText(*v, 20), "") << "the fill empties the boxes it does not fill";
    EXPECT_EQ(mensajes.prompts().size(), 1);
}

// The employer number is the centre's account the contract takes, by number: "085" is 85.
TEST_F(MCertempTest, TheEmployerNumberFollowsTheContract) {
    const struct {
        const char* tipo;
        const char* marca;
        const char* cuenta;
    } casos[] = {
        {"421", "0", "31765432102"}, {"421", "1", "31555555503"}, {"421", "2", "31123456701"},
        {"85", "1", "31765432102"},  {"085", "", "31765432102"},  {"402", "", "31123456701"},
    };
    auto v = abre();
    deja(*v, 1, "12");
    for (const auto& c : casos) {
        contrato(c.tipo, c.marca);
        deja(*v, 2, "2");
        EXPECT_EQ(testkit::boxText(*v, 7), c.cuenta) << c.tipo << "/" << c.marca;
    }
}

// A number no worker has is said and empties every box; an empty number keeps the focus.
TEST_F(MCertempTest, AnUnknownWorkerIsSaidAndEmptiesTheWindow) {
    auto v = abre();
    testkit::setBox(*v, 16, "CASADO");
    deja(*v, 1, "77");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No existe trabajador con ese código"}));
    EXPECT_EQ(cajas(*v, 1, N).join(QString()), "");
    EXPECT_TRUE(enfocada(*v, 1));
}

// Leaving box 35 builds section 3 from the leaving date of the situation in box 2, whatever date box 35 holds:
// April and March of 2000 (the leaving closes April: six months back), then the totals. An earlier run's rows
// go; the remarks stay.
TEST_F(MCertempTest, LeavingTheSocialSecurityDateBuildsTheContributionTable) {
    auto v = abre();
    deja(*v, 1, "12");
    deja(*v, 2, "2");
    testkit::setBox(*v, 41, "remark");
    for (int i : {48, 78, 79}) testkit::setBox(*v, i, "9");
    for (int vez = 0; vez < 2; ++vez) {
        deja(*v, 35, "300400");
        EXPECT_EQ(cajas(*v, 36, 47), QStringList({"00", "04", "30", "100000", "102000", "remark", "00", "03",
                                                  "31", "90000", "90000", ""}));
        EXPECT_EQ(cajas(*v, 48, 53).join(QString()), "");
        EXPECT_EQ(cajas(*v, 78, 79).join(QString()), "");
        EXPECT_EQ(cajas(*v, 84, 86), QStringList({"61", "190000", "192000"}));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList({"Debe asociar un centro a este trabajador y situación"}));
}

// No situation row, or one without a leaving date, leaves the table as it is; so does a history that cannot
// be read, after the error box.
TEST_F(MCertempTest, WithoutALeavingDateOrAHistoryTheTableStaysAsItWas) {
    auto v = abre();
    deja(*v, 1, "12");
    testkit::setBox(*v, 36, "zz");
    deja(*v, 35, "300400");
    EXPECT_EQ(testkit::boxText(*v, 36), "zz") << "situation 010 has no leaving date";
    deja(*v, 2, "5");
    testkit::setBox(*v, 36, "zz");
    deja(*v, 35, "300400");
    EXPECT_EQ(testkit::boxText(*v, 36), "zz") << "situation 005 is not on file";
    EXPECT_EQ(mensajes.prompts(), QStringList({"Debe asociar un centro a este trabajador y situación"}));

    // Year 1999's database without its contribution lines.
    testkit::buildCompanyTables(estado(), schema::DatabaseKind::CompanyYear, "99",
                                {{QStringLiteral("Historico"), {}}});
    deja(*v, 2, "2");
    testkit::setBox(*v, 36, "zz");
    deja(*v, 35, "300400");
    EXPECT_EQ(testkit::boxText(*v, 36), "zz");
    ASSERT_EQ(mensajes.prompts().size(), 2);
    EXPECT_TRUE(mensajes.prompts()[1].startsWith("3078")) << mensajes.prompts()[1].toStdString();
}

// The certificate keeps nothing: no save, Cancela empties it and goes back to the worker, Escape closes
// without a question whatever it holds.
TEST_F(MCertempTest, NothingIsKeptAndEscapeCloses) {
    auto v = abre();
    EXPECT_FALSE(QFileInfo::exists(estado().RutaDatos + "N0000101")) << "no file is made to be read";
    EXPECT_FALSE(v->control("Grabar").widget()->isVisible());
    EXPECT_FALSE(v->control("Borrar").widget()->isVisible());
    deja(*v, 1, "12");
    testkit::setBox(*v, 32, "150300");
    sale(*v);
    EXPECT_EQ(testkit::boxText(*v, 32), "15/03/00");
    v->control("Text1", 32).SetFocus();
    EXPECT_EQ(testkit::boxText(*v, 32), "150300");
    testkit::press(*v, "Cancela");
    EXPECT_EQ(cajas(*v, 1, N).join(QString()), "");
    EXPECT_TRUE(enfocada(*v, 1));
    deja(*v, 16, "CASADO");
    v->control("Text1", 16).SetFocus();
    QTest::keyClick(v->control("Text1", 16).widget(), Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(mensajes.prompts(), QStringList({"Debe asociar un centro a este trabajador y situación"}));
}

// Entering the contribution table glides the document to its foot in steps of 89 twips; the worker box
// glides it back.
TEST_F(MCertempTest, TheTableGlidesTheDocumentToItsFoot) {
    auto v = abre();
    deja(*v, 1, "12");
    auto& barra = v->get<forms::ScrollBar>("VScroll1");
    v->control("Text1", 36).SetFocus();
    EXPECT_GE(barra.Value() - barra.Max(), 0);
    EXPECT_LT(barra.Value() - barra.Max(), 89);
    v->control("Text1", 1).SetFocus();
    EXPECT_LE(barra.Value(), 0);
    EXPECT_GT(barra.Value(), -89);
}

// On blank sheets the captions, the boxes and the frame of section 3 print; on the pre-printed form the
// boxes alone, at the same places.
TEST_F(MCertempTest, PrintsOnBlankSheetsOrOnTheForm) {
    auto v = abre();
    deja(*v, 1, "12");
    deja(*v, 2, "2");
    deja(*v, 35, "300400");
    for (const bool blanco : {true, false}) {
        // Each print on a printer of its own, which the library then takes as chosen.
        moduloEscrivo().imprContrato = {};
        auto impresora = std::make_shared<printer::RecordingPrinter>();
        const printer::PrintersOverride impresoras({impresora}, 0);
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            testkit::setBox(d, 1, "1");
            d.control("Text1", 2).setProp("Text", "N");
            d.get<forms::OptionButton>("Papel", blanco ? 3 : 2).SetValue(true);
            testkit::press(d, "Impresora");
        });
        testkit::press(*v, "Impresora");
        EXPECT_EQ(dialogo.count(), 1);
        ASSERT_EQ(impresora->documents().size(), 1U) << mensajes.prompts().join(" | ").toStdString();
        const printer::RecordedPage& hoja = impresora->documents()[0].pages.at(0);
        EXPECT_EQ(hoja.textList().contains("CERTIFICADO DE EMPRESA"), blanco);
        EXPECT_EQ(hoja.lines.isEmpty(), !blanco);
        for (const char* texto : {"PEREZ LOPEZ, JUAN", "102000", "192000"})
            EXPECT_TRUE(hoja.textList().contains(texto)) << texto;
        EXPECT_FALSE(hoja.textList().contains("00012"));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList({"Debe asociar un centro a este trabajador y situación"}));
}

} // namespace
} // namespace escrivo::prueba
