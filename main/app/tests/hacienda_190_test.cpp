// Form 190 reached from the "Hacienda" menu with the real libraries, in a company created from the menu: the
// transfer of the payroll history to the payees, then the payee window over what it wrote.
#include "empresa_creada.h"

#include "main/app/menu_table.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/dao/recordset.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

namespace app::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;

class Hacienda190 : public ProgramaInstalado {
protected:
    Hacienda190()
        : ProgramaInstalado(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn", "Consultas", "Retenz"}) {
        creaEmpresa();
        eligeEmpresa();
    }

    void anade(ranuras::Ranura ranura, const std::map<int, rt::Variant>& campos) {
        dao::Recordset& tabla = *sesion.tabla(ranura);
        tabla.AddNew();
        for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
        tabla.Update();
    }

    // Each window the menu entry opens goes to `usuario`; their names.
    QStringList ejecuta(const char* entrada, const std::function<void(forms::Ventana&)>& usuario) {
        QStringList vistas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            vistas << v.Name();
            usuario(v);
        });
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
        return vistas;
    }
};

TEST_F(Hacienda190, TheTransferFillsThePayeesThatThePayeeWindowShows) {
    anade(ranuras::TrabajadoresFijo,
          {{F::campo0, "00001"}, {F::campo1, "URIARTE"}, {F::campo2, "GOÑI"}, {F::campo3, "MIREN"}});
    anade(ranuras::TrabajadoresVar, {{V::campo0, "00001"}, {V::campo1, "001"}});
    anade(ranuras::Historico, {{H::campo0, "1"},
                               {H::campo1, "02"},
                               {H::campo2, "00001"},
                               {H::campo3, "001"},
                               {H::campo5, "44444444A"},
                               {H::campo6, "G"},
                               {H::campo7, "1450,75"},
                               {H::campo8, "217,61"},
                               {H::campo9, "0"},
                               {H::campo13, "2002"},
                               {H::campo14, "02"},
                               {H::campo18, "92,12"},
                               {H::campo23, "1450,75"}});
    EXPECT_EQ(ejecuta("mnu_tdm",
                      [](forms::Ventana& v) {
                          for (int caja : {1, 3}) {
                              testkit::setBox(v, caja, "7");
                              testkit::pressKey(v, Qt::Key_Tab);
                          }
                          EXPECT_EQ(testkit::boxText(v, 4), "Talleres Zubiri, S.L.");
                          testkit::press(v, "Grabar");
                          testkit::press(v, "Salir");
                      }),
              QStringList{"Traspaso190"});
    EXPECT_EQ(mensajes.prompts(), QStringList());

    EXPECT_EQ(ejecuta("mnu_anuales_190",
                      [](forms::Ventana& v) {
                          testkit::press(v, "Inicio");
                          EXPECT_EQ(testkit::boxText(v, 1), "00007");
                          EXPECT_EQ(v.control("Text2").prop("Text").toString(), "Talleres Zubiri, S.L.");
                          EXPECT_EQ(testkit::boxText(v, 7), "URIARTE GOÑI, MIREN");
                          EXPECT_EQ(testkit::boxText(v, 14), "1450,75");
                          EXPECT_EQ(testkit::boxText(v, 15), "217,61");
                          testkit::setBox(v, 98, "300");
                          testkit::pressKey(v, Qt::Key_Tab);
                          testkit::press(v, "Grabar");
                          testkit::press(v, "Salir");
                      }),
              QStringList{"M190Ma01"});
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    dao::Recordset& perceptores = *sesion.tabla(ranuras::Man190);
    perceptores.MoveFirst();
    EXPECT_EQ(perceptores.value(campos::Man190::campo1).toString(), "44444444A");
    EXPECT_EQ(perceptores.value(campos::Man190::campo13).toString(), "1450,75");
    EXPECT_EQ(perceptores.value(campos::Man190::campo92).toString(), "300");
    EXPECT_EQ(perceptores.value(campos::Man190::campo93).toString(), "92") << "the year's social security";
}

// The payees of the company summed over the year, from the payee window's pending button, shown and printed.
TEST_F(Hacienda190, ThePendingButtonListsTheCompanysPayeesOnScreen) {
    namespace M = campos::Man190;
    anade(ranuras::Man190, {{M::campo0, "00007"},
                            {M::campo1, "44444444A"},
                            {M::campo2, "2002"},
                            {M::campo3, "A"},
                            {M::campo4, "00"},
                            {M::campo5, "1"},
                            {M::campo6, "URIARTE GOÑI, MIREN"},
                            {M::campo7, "1450,75"},
                            {M::campo13, "1450,75"}});
    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    QStringList filas;
    EXPECT_EQ(ejecuta("mnu_anuales_190",
                      [&](forms::Ventana& v) {
                          if (v.Name() == u"M190Ma01") {
                              testkit::press(v, "Inicio");
                              testkit::press(v, "Pendientes");
                              testkit::press(v, "Salir");
                          } else if (v.Name() == u"ImprMant") {
                              testkit::typeKeys(v, "0");
                              testkit::press(v, "Impresora");
                              testkit::press(v, "Salir");
                          } else {
                              testkit::press(v, "Impresora");
                              testkit::press(v, "Salir");
                          }
                      }),
              (QStringList{"M190Ma01", "ImprMant", "DbGridPendientes"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(impresora->documents().size(), 1);
    const QStringList textos = impresora->documents().back().pages.front().textList();
    EXPECT_TRUE(textos.contains("EMPRESA: 00007 Talleres Zubiri, S.L.  PERIODO: 0A")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("URIARTE GOÑI, MIREN"));
    EXPECT_EQ(textos.count("2902"), 2) << "the payee's and the total's perception";
}

} // namespace
} // namespace app::prueba
