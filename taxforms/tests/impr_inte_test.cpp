// The interior sheets of form 190 on paper, opened by the payee window's print button: the sheets of each
// company of the range with their headers, blocks and totals, the new-sheet prompts on single sheets, and the
// refusals before anything prints.
#include "entorno_fiscarn.h"

#include "taxforms/impr_inte.h"
#include "taxforms/m190_ma01.h"
#include "taxforms/man190/man190.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

namespace fiscarn::prueba {
namespace {

namespace M = campos::Man190;
using man190::CampoMes;
using man190::Percepciones;
using man190::Retenciones;
using man190::SeguridadSocial;
using man190::Valoracion;

testkit::Row perceptor(const QString& empresa, const QString& nif, std::map<int, rt::Variant> campos) {
    const QStringList clave{empresa, nif, "2001", "A", "00", "1"};
    for (int i = 0; i < 6; ++i) campos[M::campo0 + i] = clave[i];
    campos[M::campo6] = "PERCEPTOR " + nif;
    return testkit::rowWith(101, campos);
}

// Company 00001 (NIF B1) with five payees with amounts and one with social security alone; 00002 with none;
// 00003 (B3) with one; 00004, missing from the companies, with two; 00005 (B5) with one.
class HojasInteriores : public EntornoFiscarn {
protected:
    HojasInteriores() {
        testkit::Rows filas;
        for (int i = 1; i <= 5; ++i)
            filas.push_back(perceptor("00001", QString("%1").arg(i, 9, 10, QChar('0')),
                                      {{CampoMes(i, Percepciones), i == 1 ? "1200,5" : "100"},
                                       {CampoMes(i + 1, Valoracion), i == 2 ? "300" : "0"},
                                       {CampoMes(i, Retenciones), "10"}}));
        filas.push_back(perceptor("00001", "999999999", {{CampoMes(3, SeguridadSocial), "50"}}));
        filas.push_back(perceptor("00003", "300000001", {{CampoMes(1, Retenciones), "7"}}));
        filas.push_back(perceptor("00004", "400000001", {{CampoMes(1, Percepciones), "1"}}));
        filas.push_back(perceptor("00004", "400000002", {{CampoMes(2, Percepciones), "2"}}));
        filas.push_back(perceptor("00005", "500000001", {{CampoMes(1, Valoracion), "5"}}));
        testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                             {{"Man190", filas}});
        auto& slot = modulo().sesion.MiT[ranuras::Man190];
        slot = tribel->OpenRecordset("Man190", dao::dbOpenTable);
        slot->setIndex("Icampo0_1_2_3_4_5");
        dao::Recordset& empresas = modulo().sesion.tablaAbierta(ranuras::EmpresasModelos);
        for (const auto& [codigo, nif] : {std::pair{"00001", "B1"}, std::pair{"00003", "B3"}}) {
            empresas.Seek("=", QString(codigo));
            empresas.Edit();
            empresas.setValue(campos::Empresas::campo4, QString(nif));
            empresas.Update();
        }
        empresas.AddNew();
        empresas.setValue(campos::Empresas::campo0, QStringLiteral("00005"));
        empresas.setValue(campos::Empresas::campo4, QStringLiteral("B5"));
        empresas.setValue(campos::Empresas::campo5, QStringLiteral("Tintes Mora"));
        empresas.Update();
    }

    // The payee window on company `empresa`, its print button pressed; `hojas` acts on the listing window.
    void abre(const QString& empresa, const std::function<void(ImprInte&)>& hojas) {
        M190Ma01 perceptores(modulo());
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            if (v.Name() == u"M190Ma01") {
                testkit::setBox(v, 1, empresa);
                testkit::pressKey(v, Qt::Key_Tab);
                testkit::press(v, "Impresora");
                EXPECT_TRUE(v.Enabled()) << "enabled again once the listing closes";
                testkit::press(v, "Salir");
            } else if (v.Name() == u"ImprInte") {
                EXPECT_FALSE(perceptores.Enabled());
                hojas(dynamic_cast<ImprInte&>(v));
                testkit::press(v, "Salir");
            }
        });
        forms::showModal(perceptores);
    }

    // The range from the window's company to `ultima`, printed.
    static void imprimeHasta(ImprInte& v, const QString& ultima) {
        testkit::setBox(v, 3, ultima);
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::press(v, "Impresora");
    }

    // The page's text printed at (x, y) millimetres.
    static QString en(const printer::RecordedPage& pagina, double x, double y) {
        for (const auto& t : pagina.texts)
            if (std::abs(t.xMm() - x) < 0.01 && std::abs(t.yMm() - y) < 0.01) return t.text;
        return "<nada>";
    }
};

TEST_F(HojasInteriores, EachCompanyOnItsOwnSheetsFourPayeesToASheet) {
    abre("1", [&](ImprInte& v) {
        EXPECT_EQ(v.Caption(), "Relación de Perceptores Hojas Interiores. Modelo 190");
        EXPECT_EQ(testkit::boxText(v, 3), "00001");
        EXPECT_EQ(testkit::boxText(v, 4), "Zapatería Bernal");
        EXPECT_FALSE(v.control("Text1", 5).Visible());
        EXPECT_EQ(v.ActiveControl(), &v.control("Impresora")) << "the range is given";
        imprimeHasta(v, "5");
    });
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << "continuous paper asks for no sheet";
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 5);
    // Header: NIF, year, sheet, sheets; 4 mm lower on continuous paper, 12.7 mm up from the layout.
    const struct {
        const char *nif, *hoja, *hojas;
    } cabeceras[] = {{"B1", "01", "02"},
                     {"B1", "02", "02"},
                     {"B3", "01", "01"},
                     {"<nada>", "01", "01"},
                     {"B5", "01", "01"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(en(hojas[i], 12, 19.3), cabeceras[i].nif) << i;
        EXPECT_EQ(en(hojas[i], 50, 19.3), "2001") << i;
        EXPECT_EQ(en(hojas[i], 74, 19.3), cabeceras[i].hoja) << i;
        EXPECT_EQ(en(hojas[i], 85, 19.3), cabeceras[i].hojas) << i;
    }
    // The payees' NIFs at X 30, block k 59.3 mm below block 0: the one with social security alone is left
    // out, and the company missing from the table keeps its two payees on one sheet.
    const auto nifs = [&](int i) {
        QStringList n;
        for (int k = 0; k < 4; ++k) n << en(hojas[i], 30, 41 + k * 59.3 - 12.7 + 4);
        return n;
    };
    EXPECT_EQ(nifs(0), (QStringList{"000000001", "000000002", "000000003", "000000004"}));
    EXPECT_EQ(en(hojas[0], 30, 150.9), "000000003");
    EXPECT_EQ(nifs(1), (QStringList{"000000005", "<nada>", "<nada>", "<nada>"}));
    EXPECT_EQ(nifs(3), (QStringList{"400000001", "400000002", "<nada>", "<nada>"}));
    EXPECT_EQ(nifs(4), (QStringList{"500000001", "<nada>", "<nada>", "<nada>"}));
    EXPECT_FALSE(hojas[3].textList().contains("999999999"));
    // The totals of each sheet's blocks alone: perceptions with payments in kind, withholdings.
    const auto totales = [&](int i) {
        QStringList t;
        for (const auto& texto : hojas[i].texts)
            if (std::abs(texto.yMm() - (283 - 12.7 + 4)) < 0.01) t << texto.text;
        return t;
    };
    EXPECT_EQ(totales(0), (QStringList{"1800,5", "40"}));
    EXPECT_EQ(totales(1), (QStringList{"100", "10"}));
    EXPECT_EQ(totales(2), (QStringList{"0", "7"}));
    EXPECT_EQ(totales(4), (QStringList{"5", "0"}));
    // A right-aligned item ends at its place less what its width has beyond whole millimetres.
    for (const auto& texto : hojas[0].texts)
        if (texto.text == "1800,5") {
            EXPECT_LT(texto.xMm(), 93 - 1) << "right-aligned at 93";
        }
}

// A second press and Escape while the first prompt is shown neither start another listing nor close the
// window under the run.
TEST_F(HojasInteriores, SingleSheetsAskForEachSheetOfTheCompanyBeforeIt) {
    abre("3", [&](ImprInte& v) {
        v.get<forms::OptionButton>("Papel", 0).SetValue(true);
        mensajes.whileNextShown([&] {
            v.control("Impresora").fire(forms::Evento::Click);
            testkit::pressKey(v, Qt::Key_Escape);
        });
        imprimeHasta(v, "4");
        EXPECT_EQ(testkit::boxText(v, 3), "00005") << "the next company there is";
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.control("Impresora").Enabled());
    });
    // A company missing from the table is named by its code.
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Introduzca Nueva Hoja\rAlmacenes Ruiz\r00003 NIF: B3",
                                               "Introduzca Nueva Hoja\r\r00004 NIF: ",
                                               "Introduzca Nueva Hoja\rTintes Mora\r00005 NIF: B5"}));
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 3);
    EXPECT_EQ(en(hojas[0], 30, 41 - 12.7), "300000001") << "no offset on single sheets";
    EXPECT_EQ(en(hojas[1], 30, 41 + 59.3 - 12.7), "400000002");
}

// The mend: a lookup of "A Empresa" skipped the check of the code typed before it, left "1" unformatted, and
// the range check then refused 1 to 00005 as backwards. The typed code is completed and the range prints.
TEST_F(HojasInteriores, ACodeTypedBeforeALookupIsCompleted) {
    abre("3", [&](ImprInte& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 3); }, "Tintes Mora");
        EXPECT_EQ(testkit::boxText(v, 3), "00005");
        testkit::press(v, "Impresora");
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(testkit::boxText(v, 2), "Zapatería Bernal");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(impresora->documents().size(), 1);
}

TEST_F(HojasInteriores, NothingPrintsForARangeWithoutAmountsOrWithoutAName) {
    abre("2", [&](ImprInte& v) {
        // A blank first name (the caller had none) is told as the first company's.
        EXPECT_EQ(v.ActiveControl(), &v.control("Impresora"));
        v.get<forms::TextBox>("Text1", 2).SetText("");
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso especificar De Empresa"});
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        // Leaving the code finds its name again; company 00002 has no payee.
        testkit::press(v, "Impresora");
        EXPECT_EQ(testkit::boxText(v, 2), "Almacenes Ruiz");
        EXPECT_EQ(mensajes.prompts().last(), "No hay datos que imprimir");
    });
    EXPECT_TRUE(impresora->documents().isEmpty());
}

} // namespace
} // namespace fiscarn::prueba
