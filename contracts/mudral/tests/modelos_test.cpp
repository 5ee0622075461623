#include "contracts/modelo/moneda_rotulos.h"
#include "contracts/modelo/tests/lectura_hojas.h"
#include "contracts/modelo/validador_modelo.h"
#include "contracts/mudral/mcon11.h"
#include "contracts/mudral/mcon11b.h"
#include "contracts/mudral/mcon11c.h"
#include "contracts/mudral/modelos_mudral.h"

#include "entorno_mudral.h"

#include "testkit/printers.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/scroll_bar.h"

#include <gtest/gtest.h>

namespace mudral::prueba {
namespace {

// How a company in euros reads the models' captions that speak of pesetas: the sums the law fixes at the
// fixed rate, every other peseta as a euro.
TEST(RotuloEnEuros, TheCaptionsSpeakOfEuros) {
    const std::pair<const char*, const char*> casos[] = {
        {"pesetas brutas ", "euros brutos "},
        {"de 650.000 pesetas y la bonificación en las cuotas",
         "de 3.906,58 euros y la bonificación en las cuotas"},
        {"650.000 ptas.", "3.906,58 euros"},
        {"pesetas y la bonificación", "euros y la bonificación"},
        {"Ptas. / Punto", "Euros / Punto"},
        {"CUARTA: El trabajador/a percibirá una retribución total de ",
         "CUARTA: El trabajador/a percibirá una retribución total de "},
    };
    for (const auto& [rotulo, enEuros] : casos)
        EXPECT_EQ(RotuloEnEuros(QString::fromUtf8(rotulo)), QString::fromUtf8(enEuros)) << rotulo;
}

TEST(Modelos, EveryModelAgreesWithItsLayoutAndItsTable) {
    for (const ModelSpec* modelo : modelosMudral())
        EXPECT_EQ(faltasDelModelo(*modelo), QStringList()) << modelo->nombre;
}

class ModelosVentana : public EntornoMudral {};

// Each screenful of every model, from the top of the document to its foot, shows whole; with
// TOVEL_SMOKE_SHOTS naming a folder, each goes there as a picture.
TEST_F(ModelosVentana, EveryPageOfEveryModelShowsWhole) {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    for (const ModelSpec* modelo : modelosMudral()) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abre(*modelo);
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        for (int pagina = 0;; ++pagina) {
            EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << pagina;
            if (!carpeta.isEmpty())
                v->grab().save(QStringLiteral("%1/%2_%3.png")
                                   .arg(carpeta, QString::fromLatin1(modelo->nombre).toLower())
                                   .arg(pagina));
            // The document's last steps lift its foot behind the button bar, where nothing of it shows.
            const int pie = barra.Max() + 1000;
            if (barra.Value() == pie) break;
            barra.SetValue(std::max(pie, barra.Value() - 6500));
        }
    }
}

// Each sheet of every print of each model reads whole, printed for a company in euros: no text over another,
// no frame through a text, nothing outside the sheet or past its right edge, no pesetas, no line at a back's
// top edge.
TEST_F(ModelosVentana, EverySheetReadsWhole) {
    cadaHojaSeLee(estado(), modelosMudral(), [&](const ModelSpec& modelo) { return abre(modelo); });
}

// A contract with every box filled to its length is kept whole and shown whole again under its key.
TEST_F(ModelosVentana, EveryBoxOfEveryModelIsKeptAndShownAgain) {
    for (const ModelSpec* modelo : modelosMudral()) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abreConTrabajador(*modelo);
        tecleaYDeja(*v, 3, "010203");
        const int N = modelo->cajas;
        for (int i = 4; i <= N; ++i) {
            // A box that keeps no field has no length of its own.
            const int ancho = std::max(v->control("Text1", i).prop("MaxLength").toInt(), 10);
            v->control("Text1", i).setProp("Text", QString("%1-").arg(i).repeated(ancho).left(ancho));
        }
        // The boxes of tax and social-security numbers hold right ones, which the save takes without a word.
        for (const general::NumeroIdentificacion& numero : numerosDelModelo(*modelo)) {
            const QStringList correcto = numero.clase == general::ClaseNumero::Fiscal ? QStringList{"12345678Z"}
                                         : numero.cajas.size() == 1 ? QStringList{"311234567889"}
                                                                    : QStringList{"31", "1234567", "76"};
            for (std::size_t parte = 0; parte < numero.cajas.size(); ++parte)
                v->control("Text1", numero.cajas[parte]).setProp("Text", correcto[qsizetype(parte)]);
        }
        const QStringList enPantalla = cajas(*v, 1, N);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        ASSERT_EQ(contratos(*modelo).size(), 1u);
        EXPECT_EQ(contratos(*modelo)[0], enPantalla);

        EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 2, "2");
        tecleaYDeja(*v, 3, "010203");
        EXPECT_EQ(cajas(*v, 1, N), enPantalla);
    }
}

// Model 11b's captions that the form gives no place of their own print on the line they continue, after
// everything else on it; model 11c's registration office prints on the line below its caption.
TEST_F(ModelosVentana, CaptionsAndBoxesWithoutAPlaceOfTheirOwnPrintWhereTheyRead) {
    auto b = abre(MCON11b());
    const QList<printer::RecordedPage> hojas = hojasImpresas(*b);
    ASSERT_EQ(hojas.size(), 2);
    const struct {
        int rotulo;
        int sigue;
        int hoja;
    } casos[] = {{69, 68, 0}, {97, 96, 1}, {103, 102, 1}, {109, 108, 1}, {112, 111, 1}, {114, 113, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotulo);
        const printer::RecordedPage& hoja = hojas[c.hoja];
        const QString texto = b->control("Label1", c.rotulo).prop("Caption").toString();
        const QPointF base = impresoEn(hoja, b->control("Label1", c.sigue).prop("Caption").toString());
        QPointF propio(-1, -1);
        for (const printer::RecordedText& t : hoja.texts)
            if (t.text == texto && std::abs(t.yMm() - (base.y() - AjusteVerticalContratos)) < 0.01)
                propio = QPointF(t.xMm(), base.y());
        ASSERT_GE(propio.x(), 0) << texto.toStdString();
        for (const printer::RecordedText& t : hoja.texts) {
            if (t.text != texto && std::abs(t.yMm() + AjusteVerticalContratos - base.y()) < 0.01) {
                EXPECT_GT(propio.x(), t.xMm()) << t.text.toStdString();
            }
        }
    }

    auto c = abre(MCON11c());
    testkit::setBox(*c, 64, "Pamplona");
    const QList<printer::RecordedPage> dorso = hojasImpresas(*c);
    ASSERT_EQ(dorso.size(), 2);
    const QPointF oficina = impresoEn(dorso[1], "Pamplona");
    EXPECT_NEAR(oficina.x(), 25, 0.001);
    EXPECT_NEAR(oficina.y(),
                impresoEn(dorso[1], c->control("Label1", 108).prop("Caption").toString()).y() + 4, 0.001);
}

forms::ControlSpec& control(forms::Layout& layout, const QString& nombre, int indice) {
    for (forms::ControlSpec& c : layout.controls)
        if (c.name == nombre && c.index == indice) return c;
    throw std::logic_error("no such control");
}

// A slip in a model's data or in its layout is found and named.
TEST(Modelos, TheCheckFindsWhatAModelGotWrong) {
    const struct {
        const char* caso;
        std::function<void(ModelSpec&, forms::Layout&)> estropea;
        const char* falta;
    } casos[] = {
        {"a box more than the layout has", [](ModelSpec& m, forms::Layout&) { m.cajas = 83; },
         "MCON11: Text1(83) is missing"},
        {"a box wider than its field",
         [](ModelSpec& m, forms::Layout&) {
             m.estrechas = {{68, 41}};
         },
         "MCON11: Text1(68) takes 41 characters for campo67 of 40"},
        {"a box kept twice",
         [](ModelSpec& m, forms::Layout&) {
             m.campos = {{1, 40, 0}, {41, 82, 39}};
         },
         "MCON11: Text1(41) shares campo39 with another box"},
        {"nine clause lines", [](ModelSpec& m, forms::Layout&) { m.ultimaClausula = 77; },
         "MCON11: 9 clause lines"},
        {"a fill into the key", [](ModelSpec& m, forms::Layout&) { m.relleno.nombreTrabajador = 2; },
         "MCON11: the payroll records fill Text1(2)"},
        {"pages with a gap", [](ModelSpec& m, forms::Layout&) { m.paginas[1].desde = 33; },
         "MCON11: page 2 does not follow on at box 32"},
        {"a tag with the wrong page",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 40).tag = "3,N1[105,164] "; },
         "MCON11: Text1(40) tag \"3,N1[105,164] \" names page 3 and stands on page 2"},
        {"a tag mistyped",
         [](ModelSpec&, forms::Layout& l) { control(l, "Label1", 30).tag = "1,N1[75,086]"; },
         "MCON11: Label1(30) tag \"1,N1[75,086]\" is no print position"},
        {"a key box tagged",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 2).tag = "1,N1[025,040]"; },
         "MCON11: Text1(2) is tagged \"1,N1[025,040]\" and is never printed"},
        {"a caption untagged", [](ModelSpec&, forms::Layout& l) { control(l, "Label1", 112).tag.clear(); },
         "MCON11: Label1(112) has no tag"},
        {"a box on another page",
         [](ModelSpec&, forms::Layout& l) { control(l, "Text1", 31).parent = "Panel2"; },
         "MCON11: Text1(31) stands outside Panel1"},
        {"a signature caption shown",
         [](ModelSpec&, forms::Layout& l) { control(l, "Label2", 3).props.clear(); },
         "MCON11: Label2(3) a signature caption shown"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ModelSpec modelo = MCON11();
        forms::Layout layout = forms::loadLayout("mcon11");
        c.estropea(modelo, layout);
        EXPECT_TRUE(faltasDelModelo(modelo, layout).contains(c.falta))
            << faltasDelModelo(modelo, layout).join(u'\n').toStdString();
    }
}

} // namespace
} // namespace mudral::prueba
