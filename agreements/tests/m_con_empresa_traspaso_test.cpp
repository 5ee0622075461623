// The company window brings a general agreement into the company: the button shows it, the next save of the
// concept page copies it whole over the company's lines of the agreement.
#include "entorno_convenio.h"

#include "store/schema/database_files.h"
#include "testkit/failing_table.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"

#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

namespace pactor::prueba {
namespace {

const QString Reemplazar = "Esta tabla ya contiene datos para este concepto , ¿desea reemplazarla?";
const QString SinGrabar = "No se han guardado los datos transferidos del convenio general \r" +
                          QString(32, u' ') + "¿desea grabarlos?";

// The general agreements 0000001 (categories 02 PEON and 01 OFICIAL) and 0000003 with their extras; the
// company keeps 0000001 in a category of its own (05) and 0000003.
class TraspasoEmpresaTest : public EntornoConvenio {
protected:
    TraspasoEmpresaTest() {
        siembra(ranuras::ConGeneralConceptos, ranuras::ConGeneralPagas);
        tabla(ranuras::ConEmpresaConceptos,
              {linea("0000001", "METAL", "05", "APRENDIZ", "020", "TM", "400"),
               linea("0000003", "HOSTELERIA", "01", "CAMARERO", "001", "TM", "990")});
        v = abreEmpresa();
    }

    // The company's lines as "agreement category number amount".
    QStringList lineasEmpresa() {
        QStringList textos;
        for (const QStringList& l : lineasDe(ranuras::ConEmpresaConceptos))
            textos << QStringList{l[0], l[2], l[4], l[20]}.join(u' ');
        return textos;
    }
    // The agreement typed and the transfer asked for, the overwrite question answered.
    void traslada(const QString& convenio, int respuesta = forms::vbYes) {
        deja(*v, "Text1", 1, convenio);
        mensajes.answer(respuesta);
        testkit::press(*v, "TrasladarDatos");
    }
    QString empresa() const {
        return schema::activeDatabasePath(moduloPactor().sesion, schema::DatabaseKind::Company);
    }

    std::unique_ptr<VentanaConvenio> v;
};

TEST_F(TraspasoEmpresaTest, TheButtonShowsTheFirstCategoryAndTheSaveCopiesEveryOne) {
    EXPECT_TRUE(v->control("TrasladarDatos").Visible());
    EXPECT_EQ(v->control("TrasladarDatos").ToolTipText(), "Exportar datos de la tabla de Empresas");
    deja(*v, "Text1", 3, "1");
    traslada("1");
    EXPECT_EQ(mensajes.prompts(), QStringList{Reemplazar});
    // A category typed before gives way to the general agreement's first one.
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "METAL", "02", "PEON"}));
    ASSERT_EQ(rejilla(*v).size(), 1u);
    EXPECT_EQ(rejilla(*v)[0][0], "001");
    EXPECT_EQ(texto(*v, "Text3", 1), "06") << "the general extras";
    EXPECT_EQ(lineasEmpresa().size(), 2) << "nothing is written before the save";

    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasEmpresa(), QStringList({"0000001 01 001 1200,50", "0000001 01 002 ", "0000001 01 010 ",
                                            "0000001 02 001 900", "0000003 01 001 990"}));
    EXPECT_EQ(filas(ranuras::ConEmpresaPagas, 2), std::vector<QStringList>({{"0000001", "06"}}));
    EXPECT_EQ(v->get<forms::TabControl>("SSTab1").Tab(), 0);
    // Saved: leaving asks nothing, and the next save is an ordinary one.
    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasEmpresa().size(), 5);
    const qsizetype antes = mensajes.prompts().size();
    testkit::press(*v, "Salir");
    EXPECT_FALSE(mensajes.prompts().mid(antes).contains(SinGrabar));
}

// What the button refuses brings nothing: no code, no general lines of the agreement, or No to replacing.
TEST_F(TraspasoEmpresaTest, ARefusedTransferBringsNothing) {
    const struct {
        const char* convenio;
        int respuesta;
        QStringList avisos;
    } casos[] = {
        {"", forms::vbYes, {"Es preciso introducir el Nº del Convenio"}},
        {"3", forms::vbNo, {Reemplazar}},
    };
    for (const auto& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        deja(*v, "Text1", 3, "1");
        traslada(c.convenio, c.respuesta);
        EXPECT_EQ(mensajes.prompts().mid(antes), c.avisos) << c.convenio;
        EXPECT_TRUE(rejilla(*v).empty()) << c.convenio;
        EXPECT_EQ(texto(*v, "Text3", 1), "") << c.convenio;
    }
    EXPECT_EQ(texto(*v, "Text1", 3), "") << "the category is emptied whatever follows";
    // The general lines of the agreement typed went meanwhile.
    tabla(ranuras::ConEmpresaConceptos, {});
    deja(*v, "Text1", 1, "1");
    tabla(ranuras::ConGeneralConceptos, {linea("0000003", "HOSTELERIA", "01", "CAMARERO", "001", "TM")});
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(mensajes.prompts().last(), "No existen datos generales para este convenio");
    EXPECT_TRUE(rejilla(*v).empty());
}

// The save copies the agreement only while the grid shows the lines brought: a move, a clear or another
// agreement drops the transfer, and a line saved afterwards is only that line.
TEST_F(TraspasoEmpresaTest, TheCopyIsForgottenOnceTheBroughtLinesAreGone) {
    tabla(ranuras::ConEmpresaConceptos, {});
    const std::function<void()> acciones[] = {
        [&] { testkit::press(*v, "Cancela"); },
        [&] { testkit::press(*v, "Inicio"); },
        [&] { deja(*v, "Text1", 1, "3"); },
    };
    for (const auto& accion : acciones) {
        tabla(ranuras::ConEmpresaConceptos, {});
        traslada("1");
        accion();
        deja(*v, "Text1", 1, "1");
        deja(*v, "Text1", 3, "7");
        deja(*v, "Text1", 4, "PINCHE");
        deja(*v, "Text2", 1, "20");
        teclea(*v, "Combo1", 1, "TM");
        teclea(*v, "Text2", 3, "700");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(lineasEmpresa(), QStringList({"0000001 07 020 700"}));
    }
    EXPECT_FALSE(mensajes.prompts().contains(Reemplazar)) << "a company without the agreement is not asked";
}

// Leaving asks to save a transfer only when it showed something. The category shown can go from the general
// agreement while the overwrite question is open (another workstation deletes it): then the header is
// cleared, nothing is brought and leaving asks nothing.
TEST_F(TraspasoEmpresaTest, LeavingAsksOnlyAfterATransferThatShowedSomething) {
    const QString SinCategoria = "No existe esa categoría para ese concepto general";
    const struct {
        const char* caso;
        bool categoriaBorrada;
        QStringList avisos;
        QStringList cabecera;
        QString extras;
    } casos[] = {
        {"shown", false, {Reemplazar}, {"0000001", "METAL", "02", "PEON"}, "06"},
        {"category gone", true, {Reemplazar, SinCategoria}, {"", "", "", ""}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        siembra(ranuras::ConGeneralConceptos, ranuras::ConGeneralPagas);
        deja(*v, "Text1", 1, "1");
        const std::vector<QStringList> antes = rejilla(*v);
        const qsizetype desde = mensajes.prompts().size();
        if (c.categoriaBorrada)
            mensajes.whileNextShown([] {
                dao::DBEngine::OpenDatabase(
                    schema::activeDatabasePath(moduloPactor().sesion, schema::DatabaseKind::General))
                    ->Execute("DELETE FROM ConGeneralConceptos WHERE campo0 = '0000001' AND campo2 = '02'");
            });
        traslada("1");
        EXPECT_EQ(mensajes.prompts().mid(desde), c.avisos);
        EXPECT_EQ(cajas(*v, 4), c.cabecera);
        EXPECT_EQ(texto(*v, "Text3", 1), c.extras);
        if (c.categoriaBorrada) {
            EXPECT_EQ(rejilla(*v), antes);
            EXPECT_TRUE(enfocada(*v, "Text1", 3));
        }

        mensajes.answer(forms::vbNo);
        testkit::press(*v, "Salir");
        EXPECT_FALSE(v->isLoaded());
        EXPECT_EQ(mensajes.prompts().mid(desde + c.avisos.size()),
                  c.categoriaBorrada ? QStringList() : QStringList{SinGrabar});
        EXPECT_EQ(lineasEmpresa(), QStringList({"0000001 05 020 400", "0000003 01 001 990"}));
        v = abreEmpresa();
    }
}

// A copy that fails leaves the company's lines and extras as they were and keeps the window open with the
// transfer on show, so that the next save copies it.
TEST_F(TraspasoEmpresaTest, AFailedCopyLeavesTheCompanyAgreementWhole) {
    traslada("1");
    {
        testkit::FailingTable falla(empresa(), "ConEmpresaConceptos", "INSERT", "NEW.campo2 = '02'");
        mensajes.answer(forms::vbYes);
        testkit::press(*v, "Salir");
    }
    EXPECT_TRUE(v->isLoaded()) << "the save failed";
    EXPECT_EQ(mensajes.prompts().mid(1, 1), QStringList{SinGrabar});
    EXPECT_EQ(lineasEmpresa(), QStringList({"0000001 05 020 400", "0000003 01 001 990"}));
    EXPECT_TRUE(filas(ranuras::ConEmpresaPagas, 2).empty());
    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasEmpresa().size(), 5);
    EXPECT_EQ(filas(ranuras::ConEmpresaPagas, 2).size(), 1u);
}

// The brought agreement is asked about at every exit until a save stores it: a refused save does not end it.
TEST_F(TraspasoEmpresaTest, AnExitAfterASaveThatFailedAsksAgain) {
    traslada("1");
    {
        testkit::FailingTable falla(empresa(), "ConEmpresaConceptos", "INSERT", "NEW.campo2 = '02'");
        for (int vez = 0; vez < 2; ++vez) {
            mensajes.answer(forms::vbYes);
            testkit::press(*v, "Salir");
            EXPECT_TRUE(v->isLoaded()) << vez;
        }
    }
    EXPECT_EQ(mensajes.prompts().filter(SinGrabar).size(), 2);
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Salir");
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(mensajes.prompts().filter(SinGrabar).size(), 3);
    EXPECT_EQ(lineasEmpresa().size(), 5) << "the last answer stored it";
}

// A save on an extras page while a transfer is shown stores what the window shows, the agreement brought
// with its extras, as a save on the concept page does, and ends the transfer; also for a company without any
// line of the agreement yet.
TEST_F(TraspasoEmpresaTest, SavingFromTheExtrasPageStoresTheTransferWhole) {
    const QStringList traidas = {"0000001 01 001 1200,50", "0000001 01 002 ", "0000001 01 010 ",
                                 "0000001 02 001 900"};
    for (const bool conLineas : {true, false}) {
        SCOPED_TRACE(conLineas);
        if (!conLineas) {
            tabla(ranuras::ConEmpresaConceptos,
                  {linea("0000003", "HOSTELERIA", "01", "CAMARERO", "001", "TM", "990")});
            tabla(ranuras::ConEmpresaPagas, {});
        }
        const qsizetype antes = mensajes.prompts().size();
        traslada("1");
        v->get<forms::TabControl>("SSTab1").SetTab(1);
        EXPECT_FALSE(v->control("TrasladarDatos").Visible());
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(antes), conLineas ? QStringList{Reemplazar} : QStringList());
        EXPECT_EQ(filas(ranuras::ConEmpresaPagas, 2), std::vector<QStringList>({{"0000001", "06"}}));
        EXPECT_EQ(lineasEmpresa(), traidas + QStringList{"0000003 01 001 990"});
        EXPECT_EQ(v->get<forms::TabControl>("SSTab1").Tab(), 0);
        EXPECT_TRUE(v->control("TrasladarDatos").Visible());
    }
}

// While a transfer is shown the category lookup lists the categories of the agreement brought, and the one
// chosen shows its lines brought; the save then copies the agreement whole.
TEST_F(TraspasoEmpresaTest, TheCategoryLookupOfATransferListsTheAgreementBrought) {
    tabla(ranuras::ConEmpresaConceptos, {});
    traslada("1");
    const testkit::LookupList categorias =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 3); }, "OFICIAL");
    EXPECT_EQ(categorias.trimmedLines(), QStringList({"OFICIAL          01", "PEON             02"}));
    EXPECT_EQ(cajas(*v, 4), QStringList({"0000001", "METAL", "01", "OFICIAL"}));
    ASSERT_EQ(rejilla(*v).size(), 3u);
    EXPECT_EQ(rejilla(*v)[2][0], "010");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasEmpresa(), QStringList({"0000001 01 001 1200,50", "0000001 01 002 ", "0000001 01 010 ",
                                            "0000001 02 001 900"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace pactor::prueba
