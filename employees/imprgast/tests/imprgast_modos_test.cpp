#include "entorno_imprgast.h"

#include "store/records/reg_datos_generales.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/small_controls.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include <QRadioButton>
#include <QTest>

namespace obrant::prueba {
namespace {

const char* const kMarcos[] = {"SSFrame1",  "SSFrame2",  "SSFrame3", "SSFrame4", "SSFrame5",
                               "SSFrame6",  "SSFrame7",  "SSFrame8", "SSFrame9", "SSFrame10",
                               "SSFrame11", "SSFrame12", "Frame2",   "Frame3",   "Frame4"};

// The rows as shown: each label, "-" for a hidden row, with its length limit and "?" for its lookup button.
QString filas(const forms::Ventana& d) {
    QStringList todas;
    for (int i : {1, 3, 5}) {
        if (!d.control("Text1", i).Visible()) {
            todas << "-";
            continue;
        }
        QString fila = d.control("Label1", i).prop("Caption").toString();
        if (const int longitud = d.control("Text1", i).prop("MaxLength").toInt())
            fila += QString::number(longitud);
        if (d.control("Image1", i).Visible()) fila += "?";
        todas << fila;
    }
    return todas.join('|');
}

QStringList marcos(const forms::Ventana& d) {
    QStringList visibles;
    for (const char* m : kMarcos)
        if (d.control(m).Visible()) visibles << m;
    return visibles;
}

// Each caller name, compared exactly, sets up its rows and option frames; any other name leaves the dialog
// as designed.
TEST_F(EntornoImprgast, EachCallerNameSetsUpItsMode) {
    const QStringList contables{"SSFrame1", "SSFrame2", "SSFrame3", "SSFrame4", "SSFrame5",
                                "SSFrame6", "SSFrame7", "SSFrame8", "SSFrame9", "SSFrame11"};
    const struct {
        const char* nombre;
        QString filas;
        QStringList marcos;
    } casos[] = {
        {"MIncidencias", "De Trabajador5?|A  Trabajador5?|-", {"SSFrame2", "SSFrame8"}},
        {"MIncidenciasESP", "De Trabajador5?|A  Trabajador5?|-", {"SSFrame2", "SSFrame8"}},
        {"MIncidenciasVAR", "Mes2?|De Trabajador5?|A Trabajador5?", {"SSFrame2", "SSFrame8"}},
        {"MConGeneral", "  De Convenio?|  A  Convenio?|-", {"SSFrame2", "SSFrame8", "SSFrame11"}},
        {"MConEmpresa", "  De Convenio?|  A  Convenio?|-", {"SSFrame2", "SSFrame8", "SSFrame11"}},
        {"MConTrabajador", "-|De Trabajador?|A  Trabajador?", {"SSFrame2", "SSFrame8", "SSFrame12"}},
        {"Mconma01", "De Concepto?| A Concepto?|-", {"SSFrame2", "SSFrame6", "SSFrame8"}},
        {"MCON09", "Numero de Copias :|Copia Básica S/N :|-", {"SSFrame2"}},
        {"MCalculoNomina", "-|-|-", {"Frame2", "Frame3", "Frame4"}},
        {"MIncidenciasvar", "?|?|?", contables},
        {"MENUIH", "?|?|?", contables},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        abreDesde(c.nombre, [&](forms::Ventana& d) {
            EXPECT_EQ(filas(d), c.filas);
            EXPECT_EQ(marcos(d), c.marcos);
            EXPECT_EQ(d.control("Titulo", 2).prop("Text").toString(), "ALFA, S.A.");
        });
    }
}

// Every mode, those without a set-up of their own among them, shows each of its frames readable: no two
// shown frames overlap, every text fits, and a click in the middle of an option lands on that option.
TEST_F(EntornoImprgast, EveryModeShowsEachFrameReadable) {
    for (const char* nombre : {"MIncidencias", "MIncidenciasVAR", "MConGeneral", "MConTrabajador", "Mconma01",
                               "MCON09", "MCalculoNomina", "MFImMa01", "Mclima01", "MSaldos", "MSupMa01",
                               "MIngMa01", "MENUIH   ", "MGasMa01"}) {
        SCOPED_TRACE(nombre);
        abreDesde(nombre, [&](forms::Ventana& d) {
            EXPECT_EQ(forms::layoutFaults(d), QStringList());
            QStringList marcos;
            for (const char* m : kMarcos) marcos << m;
            marcos << "Frame1";
            std::vector<std::pair<QString, QRect>> vistos;
            for (const QString& m : marcos)
                if (d.control(m).Visible()) vistos.push_back({m, d.control(m).widget()->geometry()});
            for (std::size_t i = 0; i < vistos.size(); ++i)
                for (std::size_t j = i + 1; j < vistos.size(); ++j)
                    EXPECT_FALSE(vistos[i].second.intersects(vistos[j].second))
                        << vistos[i].first.toStdString() << " over " << vistos[j].first.toStdString();
            QWidget* const ventana = &d;
            for (QRadioButton* opcion : ventana->findChildren<QRadioButton*>()) {
                if (!opcion->isVisibleTo(ventana)) continue;
                const QPoint centro = opcion->mapTo(ventana, opcion->rect().center());
                EXPECT_EQ(ventana->childAt(centro), opcion) << opcion->text().toStdString();
            }
        });
    }
}

// Up after a print goes to the paper chosen; Escape closes the dialog from any control.
TEST_F(EntornoImprgast, KeysOfTheDialog) {
    abreDesde("MIncidencias", [&](forms::Ventana& d) {
        for (int fila : {1, 3}) escribe(d, fila, "");
        EXPECT_TRUE(imprime(d).abierta);
        testkit::pressKey(d, Qt::Key_Up);
        EXPECT_EQ(d.ActiveControl(), &d.control("Papel", 1));
        d.control("Text1", 3).SetFocus();
        testkit::pressKey(d, Qt::Key_Escape);
        EXPECT_FALSE(d.isLoaded());
    });
    // A row shown blank is required; the mode named by no window requires its rows without labels.
    abreDesde("Otra", [&](forms::Ventana& d) {
        testkit::press(d, "Impresora");
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso especificar "});
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 1));
    });
}

// The employee-agreement month shows with the listing of one month and takes "01" to "12" only.
TEST_F(EntornoImprgast, TheEmployeeAgreementMonthTakesTwoDigits) {
    sesion.putTable(ranuras::ConTrabajadorConceptos);
    abreDesde("MConTrabajador", [&](forms::Ventana& d) {
        EXPECT_FALSE(d.control("Text1", 1).Visible());
        d.get<forms::OptionButton>("Option2", 1).SetValue(true);
        EXPECT_TRUE(d.control("Text1", 1).Visible());
        EXPECT_TRUE(d.control("Image1", 1).Visible());
        const struct {
            const char* teclas;
            const char* queda;
        } casos[] = {{"12", "12"}, {"09", "09"}, {"13", "1"}, {"25", "2"}, {"a1", "1"}, {"123", "12"}};
        for (const auto& c : casos) {
            testkit::typeInto(d, 1, c.teclas);
            EXPECT_EQ(testkit::boxText(d, 1), c.queda) << c.teclas;
        }
        d.get<forms::OptionButton>("Option2", 0).SetValue(true);
        EXPECT_FALSE(d.control("Text1", 1).Visible());
        EXPECT_EQ(testkit::boxText(d, 1), "12") << "hidden, the month keeps its value";
    });
}

TEST_F(EntornoImprgast, CopiesAndCurrencyOptions) {
    abreDesde("MCalculoNomina", [&](forms::Ventana& d) {
        auto& copias = d.control("Text2");
        auto& spin = d.get<forms::SpinButton>("Spin");
        spin.fire(forms::Evento::SpinDown);
        EXPECT_EQ(copias.prop("Text").toString(), "1") << "no fewer than one copy";
        d.get<forms::OptionButton>("Option3", 1).SetValue(true);
        EXPECT_EQ(copias.prop("Text").toString(), "2");
        spin.fire(forms::Evento::SpinUp);
        EXPECT_EQ(copias.prop("Text").toString(), "3");
        copias.SetFocus();
        copias.setProp("Text", QString());
        QTest::keyClicks(copias.widget()->focusWidget(), "4x5");
        EXPECT_EQ(copias.prop("Text").toString(), "45");
        EXPECT_EQ(d.control("Moneda", 0).ForeColor(), 0x0000FFu);
        d.get<forms::OptionButton>("Moneda", 1).SetValue(true);
        EXPECT_EQ(d.control("Moneda", 0).ForeColor(), 0u);
        EXPECT_EQ(d.control("Moneda", 1).ForeColor(), 0x0000FFu);
    });
}

// A recording printer that offers its own fonts.
class ConFuentes : public printer::RecordingPrinter {
public:
    ConFuentes(const QString& nombre, QStringList fuentes)
        : RecordingPrinter(nombre), fuentes_(std::move(fuentes)) {}
    QStringList fonts() const override { return fuentes_; }

private:
    QStringList fuentes_;
};

// The printer and font stored in the general settings are chosen wherever they stand, else the ones in use,
// else the first; with no printer installed the dialog opens all the same, its lists empty.
TEST_F(EntornoImprgast, PrinterAndFontListsFollowTheSettings) {
    namespace generales = records::datos_generales;
    const auto primera = std::make_shared<ConFuentes>("Primera", QStringList{"Arial", "Courier New"});
    const auto segunda = std::make_shared<ConFuentes>("Segunda", QStringList{"Arial", "Times New Roman"});
    const struct {
        const char* impresora;
        const char* fuente;
        QList<printer::DevicePtr> instaladas;
        QString elegida;
        QString fuenteElegida;
    } casos[] = {
        {"Segunda", "Times New Roman", {primera, segunda}, "Segunda", "Times New Roman"},
        {"Ausente", "Ausente", {primera, segunda}, "Primera", "Arial"},
        {"Segunda", "", {}, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.impresora);
        generales::NombreImpresora.graba(sesion.session.RegDatosGenerales, c.impresora);
        generales::NombreFuente.graba(sesion.session.RegDatosGenerales, c.fuente);
        const printer::PrintersOverride instaladas(c.instaladas);
        abreDesde("MIncidencias", [&](forms::Ventana& d) {
            EXPECT_EQ(d.get<forms::ListBox>("List1", 0).Text(), c.elegida);
            EXPECT_EQ(d.get<forms::ListBox>("List1", 1).Text(), c.fuenteElegida);
            EXPECT_EQ(d.get<forms::ListBox>("List1", 0).ListCount(), c.instaladas.size());
        });
        EXPECT_EQ(mensajes.prompts(), QStringList());
    }
}

// The lookups of the incident modes: the workers with incidents, and the months.
TEST_F(EntornoImprgast, LookupsFillTheRow) {
    abreDesde("MIncidencias", [&](forms::Ventana& d) {
        const testkit::LookupList lista =
            testkit::pickFromLookup([&] { testkit::press(d, "Image1", 1); }, "PEREZ");
        EXPECT_EQ(lista.title, "Consulta de Trabajadores");
        EXPECT_EQ(lista.trimmedLines().size(), 3);
        EXPECT_EQ(testkit::boxText(d, 1), "00007");
        EXPECT_EQ(testkit::boxText(d, 2).trimmed(), "PEREZ, ANA");
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 3)) << "on to the to-worker";
        testkit::pickFromLookup([&] { testkit::pressKey(d, Qt::Key_F2); }, "");
        EXPECT_EQ(testkit::boxText(d, 3) + testkit::boxText(d, 4), "") << "no choice empties the row";
    });
    abreDesde("MIncidenciasVAR", [&](forms::Ventana& d) {
        const testkit::LookupList lista =
            testkit::pickFromLookup([&] { testkit::press(d, "Image1", 1); }, "03");
        EXPECT_EQ(lista.lines.mid(9, 2), QStringList({"10   - Octubre", "11   - Nobiembre"}));
        EXPECT_EQ(testkit::boxText(d, 1), "03");
        EXPECT_EQ(testkit::boxText(d, 2), " Marzo");
    });
}

} // namespace
} // namespace obrant::prueba
