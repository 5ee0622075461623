// The on-screen payee listing of form 190, opened by the payee window's pending button: the window prepared
// by its caller, its boxes' rules, the listing in the grid window with its columns and print, and the way
// back to the payee window.
#include "entorno_fiscarn.h"

#include "taxforms/db_grid_pendientes.h"
#include "taxforms/impr_mant.h"
#include "taxforms/m190_ma01.h"
#include "taxforms/man190/man190.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace fiscarn::prueba {
namespace {

namespace M = campos::Man190;
using man190::CampoMes;

testkit::Row perceptor(const QStringList& clave, const QString& nombre, std::map<int, rt::Variant> campos) {
    for (int i = 0; i < 6; ++i) campos[M::campo0 + i] = clave[i];
    campos[M::campo6] = nombre;
    return testkit::rowWith(101, campos);
}

// Company 00001 with two payees, company 00002 with one; the payee window over them.
class Listado : public EntornoFiscarn {
protected:
    Listado() {
        testkit::buildTables(
            programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
            {{"Man190",
              {perceptor({"00001", "11111111H", "2001", "A", "00", "1"}, "PEREZ GIL, ANA",
                         {{CampoMes(4, 0), "1000"}, {CampoMes(5, 1), "150,5"}, {CampoMes(7, 0), "9"}}),
               perceptor({"00001", "22222222J", "2001", "L", "01", "2"}, "RUIZ SANZ, EVA",
                         {{CampoMes(6, 2), "300"}}),
               perceptor({"00002", "33333333P", "2001", "A", "00", "1"}, "OTRA", {{CampoMes(4, 0), "7"}})}}});
        auto& slot = modulo().sesion.MiT[ranuras::Man190];
        slot = tribel->OpenRecordset("Man190", dao::dbOpenTable);
        slot->setIndex("Icampo0_1_2_3_4_5");
    }

    // The payee window on company `empresa`, its pending button pressed; `listado` acts on the listing
    // window and `grid` on the grid window, each left open for the stand-in to close.
    void abre(const QString& empresa, const std::function<void(ImprMant&)>& listado,
              const std::function<void(DbGridPendientes&)>& grid = {}) {
        M190Ma01 perceptores(modulo());
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            vistas << v.Name();
            if (v.Name() == u"M190Ma01") {
                testkit::setBox(v, 1, empresa);
                testkit::pressKey(v, Qt::Key_Tab);
                testkit::press(v, "Pendientes");
                EXPECT_TRUE(v.Enabled()) << "enabled again once the listing closes";
            } else if (v.Name() == u"ImprMant") {
                EXPECT_FALSE(perceptores.Enabled());
                listado(dynamic_cast<ImprMant&>(v));
            } else if (grid) {
                grid(dynamic_cast<DbGridPendientes&>(v));
            }
        });
        forms::showModal(perceptores);
    }

    QStringList vistas;
};

TEST_F(Listado, ThePayeesOfTheCompanyOverTheQuarterInTheGridAndItsPrint) {
    QStringList subtitulo;
    std::vector<QStringList> filas;
    QStringList columnas;
    std::vector<int> anchos;
    abre(
        "1",
        [&](ImprMant& v) {
            EXPECT_EQ(v.Caption(), "Relación de Perceptores. Modelo 190");
            EXPECT_EQ(testkit::boxText(v, 1), "00001");
            EXPECT_EQ(testkit::boxText(v, 2), "Zapatería Bernal");
            EXPECT_FALSE(v.control("Text1", 3).Visible());
            EXPECT_FALSE(v.control("Label1", 0).Visible());
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4)) << "the company is given";
            EXPECT_EQ(v.get<forms::ListBox>("List1", 0).Text(), "Impresora de pruebas");
            EXPECT_EQ(v.get<forms::ListBox>("List1", 1).Text(), "Courier New");
            testkit::typeKeys(v, "2t");
            EXPECT_EQ(testkit::boxText(v, 4), "2T");
            testkit::press(v, "Impresora");
            EXPECT_EQ(testkit::boxText(v, 4), "2T") << "the window keeps its values";
        },
        [&](DbGridPendientes& g) {
            subtitulo << g.titulo() << g.get<forms::Panel>("SSPanel1").Caption();
            EXPECT_FALSE(g.control("Nombre").Visible());
            for (int i = 0; i < g.grid().ColumnCount(); ++i) {
                columnas << g.grid().ColumnCaption(i);
                anchos.push_back(g.grid().ColumnWidth(i));
            }
            filas = testkit::rowsOf(*modulo().RsPendientes, 11);
            testkit::press(g, "Impresora");
            testkit::press(g, "Salir");
        });
    EXPECT_EQ(vistas, (QStringList{"M190Ma01", "ImprMant", "DbGridPendientes"}));
    EXPECT_EQ(subtitulo, (QStringList{"Relación de Perceptores. Modelo 190     05/03/2001",
                                      "EMPRESA: 00001 Zapatería Bernal  PERIODO: 2T"}));
    EXPECT_EQ(columnas, (QStringList{"Nif", "Nombre", "Cl", "Sub", "Rel", "Percepción", "Retención",
                                     "Valoración", "Ing.Efect.", "Ing.Reper.", "Seg.Soc.", "", "", ""}));
    // Widths go to whole pixels of 15 twips; "Ing.Reper." takes what the others leave of the 9600.
    const std::vector<int> esperados{950, 2000, 400, 425, 425, 950, 850, 850, 850, 1100, 800, 0, 0, 0};
    ASSERT_EQ(anchos.size(), esperados.size());
    for (std::size_t i = 0; i < anchos.size(); ++i) EXPECT_NEAR(anchos[i], esperados[i], 15) << i;
    EXPECT_EQ(filas, (std::vector<QStringList>{
                         {"11111111H", "PEREZ GIL, ANA", "A", "00", "1", "1000", "151", "", "", "", ""},
                         {"22222222J", "RUIZ SANZ, EVA", "L", "01", "2", "", "", "300", "", "", ""},
                         QStringList(11, QString()),
                         {"", "TOTAL  :", "", "", "", "1000", "151", "300", "", "", ""}}));
    const auto hojas = paginas();
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_EQ(hojas[0].mid(0, 3), (QStringList{"Relación de Perceptores. Modelo 190     05/03/2001",
                                               "EMPRESA: 00001 Zapatería Bernal  PERIODO: 2T", "Nif"}));
    EXPECT_TRUE(hojas[0].contains("TOTAL  :"));
    EXPECT_TRUE(trabajo().empty()) << "leaving the grid empties the work table";
}

TEST_F(Listado, TheBoxesRulesAndTheirMessages) {
    abre("2", [&](ImprMant& v) {
        // A period is needed; one digit becomes two on leaving; 0 into the empty box is the year.
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso especificar Periodo"});
        testkit::typeKeys(v, "3");
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 4), "03");
        for (const auto& [teclas, periodo] :
             {std::pair{"0", "0A"}, std::pair{"5T", "5"}, std::pair{"13", "1"}}) {
            testkit::setBox(v, 4, "");
            testkit::enterBox(v, 4);
            testkit::typeKeys(v, teclas);
            EXPECT_EQ(testkit::boxText(v, 4), periodo) << teclas;
        }
        // A company without payees in the grid table's sense: a code that has none.
        testkit::setBox(v, 1, "3");
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 2), "Almacenes Ruiz");
        // A press and Escape while the run's message is shown start nothing and close nothing.
        const auto antes = mensajes.prompts().size();
        mensajes.whileNextShown([&] {
            v.control("Impresora").fire(forms::Evento::Click);
            testkit::pressKey(v, Qt::Key_Escape);
        });
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts().size(), antes + 1);
        EXPECT_EQ(mensajes.prompts().last(), "No existen detos para estas especificaciones");
        EXPECT_TRUE(v.isVisible());
        // A code above every company empties both boxes and keeps the focus.
        testkit::setBox(v, 1, "7");
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 1), "");
        EXPECT_EQ(testkit::boxText(v, 2), "");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        // A lookup chooses; a cancelled one empties both boxes.
        testkit::pickFromLookup([&] { testkit::pressKey(v, Qt::Key_F2); }, "Almacenes");
        EXPECT_EQ(testkit::boxText(v, 1), "00002");
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 1); }, "");
        EXPECT_EQ(testkit::boxText(v, 1), "");
        EXPECT_EQ(testkit::boxText(v, 2), "");
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts().last(), "Es preciso especificar Empresa");
        testkit::pressKey(v, Qt::Key_Escape);
    });
    EXPECT_EQ(vistas, (QStringList{"M190Ma01", "ImprMant"}));
}

} // namespace
} // namespace fiscarn::prueba
