/*
 * Opens the print window over prepared settings, tables and jobs, and checks how it is arranged,
 * what its boxes do with typed or looked-up text, and what it stores. Each test sets the job and
 * the record on disk before calling abre, because the window reads them as it opens. Checks on
 * controls run inside the callback, while the window exists; checks on the settings file come
 * after abre returns, because closing is what writes it. Most tests use the default variant, and
 * DialogoTipral repeats the lookup under the other one.
 */
#include "entorno_imprimir.h"

#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/files/file_steps.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"

#include <QDir>

namespace tipral::prueba {
namespace {

namespace generales = records::datos_generales;

QString caja(const Imprimir& v, int i) {
    return testkit::boxText(v, i);
}

// The default index -1 stands for a control that is not part of an array, such as TipoImpreso.
bool visible(const Imprimir& v, const char* nombre, int i = -1) {
    return v.control(QString::fromLatin1(nombre), i).Visible();
}

using Dialogo = EntornoImprimir;

// How the window stands as it opens, by periodicity: the period box and its caption, the date box, the pages,
// which box has the focus.
TEST_F(Dialogo, OpensArrangedByPeriodicity) {
    // INDICE is 0 when the focus opens on the print button and otherwise the number of the focused
    // box. A missing company wins over the rest (box 1, even with 2T given); next comes a visible
    // but empty period (box 5). AnualFecha and 600 go straight to the button although their period
    // is empty.
    const struct {
        const char* periodicidad;
        const char* empresa;
        const char* periodo;
        const char* rotulo; // nullptr: Label1(4) hidden
        bool periodoVisible;
        bool fechaVisible;
        bool paginas;
        int indice;
        const char* foco; // "Impresora" or the box
    } casos[] = {
        {"Trimestral", "00002", "2T", "Trimestre", true, false, false, 0, "Impresora"},
        {"Mensual", "00002", "05", "Mes", true, false, false, 0, "Impresora"},
        {"TrimestralMensual", "00002", "", "Periodo", true, false, false, 5, "Text1(5)"},
        // Box 5 hidden: the window opens on its first box, the copies.
        {"Anual", "00002", "", nullptr, false, false, false, 9, "Text1(9)"},
        {"Trimestral", "", "2T", "Trimestre", true, false, false, 1, "Text1(1)"},
        {"AnualMultiPagina", "00002", "", nullptr, false, false, true, 9, "Text1(9)"},
        {"AnualFecha", "00002", "", "Fecha", false, true, true, 0, "Impresora"},
        {"600", "00002", "", nullptr, false, false, true, 0, "Impresora"},
    };
    for (const auto& c : casos) {
        trabajo110(c.periodicidad, c.empresa, c.periodo);
        // Must follow trabajo110, which resets the list to one page. Three pages after the empty
        // entry 0 give the range "1-3" in boxes 7 and 8.
        libreria.trabajo.PaginasModelo = {nullptr, modelo.get(), modelo.get(), modelo.get()};
        abre([&](Imprimir& v) {
            const std::string caso = c.periodicidad;
            EXPECT_EQ(v.Caption(), u"Impresión de modelos 110") << caso;
            EXPECT_EQ(caja(v, 1), QLatin1String(c.empresa)) << caso;
            EXPECT_EQ(caja(v, 3), QLatin1String(c.empresa)) << caso;
            EXPECT_EQ(caja(v, 2), *c.empresa ? u"DOS, S.L." : u"") << caso;
            EXPECT_EQ(caja(v, 5), QLatin1String(c.periodo)) << caso;
            EXPECT_EQ(visible(v, "Label1", 4), c.rotulo != nullptr) << caso;
            if (c.rotulo) {
                EXPECT_EQ(v.control("Label1", 4).prop("Caption").toString(), QLatin1String(c.rotulo));
            }
            EXPECT_EQ(visible(v, "Text1", 5), c.periodoVisible) << caso;
            EXPECT_EQ(visible(v, "Text1", 6), c.fechaVisible) << caso;
            EXPECT_EQ(visible(v, "Text1", 8), c.paginas) << caso;
            if (c.paginas) {
                EXPECT_EQ(caja(v, 7) + u'-' + caja(v, 8), u"1-3") << caso;
            }
            EXPECT_EQ(v.INDICE, c.indice) << caso;
            const forms::Control* foco = v.ActiveControl();
            ASSERT_TRUE(foco) << caso;
            // A control array member is written with its index, as "Text1(5)"; the print button
            // has a negative index and gives its bare name.
            const QString nombre = foco->Index() >= 0
                                       ? QStringLiteral("%1(%2)").arg(foco->Name()).arg(foco->Index())
                                       : foco->Name();
            EXPECT_EQ(nombre, QLatin1String(c.foco)) << caso;
            // These two periodicities leave the company fixed: its box is disabled and its lookup
            // picture hidden. QByteArray makes the comparison one of text, since == on two char
            // pointers would compare addresses.
            const bool apagadas =
                QByteArray(c.periodicidad) == "AnualFecha" || QByteArray(c.periodicidad) == "600";
            EXPECT_EQ(v.control("Text1", 1).Enabled(), !apagadas) << caso;
            EXPECT_EQ(visible(v, "Image1", 1), !apagadas) << caso;
            EXPECT_EQ(caja(v, 9), u"9");
            EXPECT_EQ(forms::layoutFaults(v), QStringList()) << caso;
        });
    }
}

// The paper of each model is kept in the general settings: written back whole, in one step, as the window
// closes.
TEST_F(Dialogo, ThePaperOfTheModelIsStoredAsTheWindowCloses) {
    // The record starts with "N" instead of the fixture's "C", so choosing option 1 is a real
    // change.
    generales("Impresora de pruebas", "Courier New", "N", "N");
    const QByteArray antes = generalesEnDisco();
    abre([&](Imprimir& v) {
        EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 0).Value()) << "\"N\": loose sheets";
        elige(v, "Papel", 1);
        v.Unload();
    });
    // The whole record is compared, not just the field, so a write that shifted or blanked its
    // neighbours would fail here.
    QByteArray esperado = antes;
    esperado[140] = 'C';
    EXPECT_EQ(generalesEnDisco(), esperado) << "position 140 alone changes";

    // A stored value that is neither "N" nor "C" opens as option 1, and closing turns it into 'C'
    // even though nothing was clicked.
    for (const char* guardado : {" ", "x"}) {
        generales("Impresora de pruebas", "Courier New", "N", guardado);
        abre([](Imprimir& v) { EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 1).Value()); });
        EXPECT_EQ(generalesEnDisco().at(140), 'C') << guardado;
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty());
}

TEST_F(Dialogo, AModelWithoutAPaperSettingAsksForOneAndStoresNothing) {
    // The model's number is in the name, and 999 has no paper field in the settings. Option 1 is
    // still shown, but there is no place to store it.
    auto otro = nuevoModelo(QStringLiteral("M999Pa01"), cajasModelo110());
    libreria.trabajo.FormularioModelo = otro.get();
    const QByteArray antes = generalesEnDisco();
    abre([](Imprimir& v) { EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 1).Value()); });
    EXPECT_EQ(mensajes.prompts(), QStringList{"Seleccione tipo de papel"});
    EXPECT_EQ(generalesEnDisco(), antes);
}

// A stop in the middle of the settings' write (here its last step, the file put in place, fails) leaves
// the record as it was, and is said.
TEST_F(Dialogo, AnUnloadStoppedHalfWayLeavesTheOldRecord) {
    generales("Impresora de pruebas", "Courier New", "N", "N");
    const QByteArray antes = generalesEnDisco();
    // Returning false makes a step fail. Only the rename of the settings file is refused, so the
    // earlier steps of the same write go through.
    files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
        return !(paso == files::FileStep::Rename && QByteArray(ruta).contains("IMPM0999"));
    });
    abre([](Imprimir& v) { elige(v, "Papel", 1); });
    // The watcher is set through a free function and not held by the fixture, so it has to be
    // removed here or it would stay in force for later tests.
    files::setFileStepWatcher(nullptr);
    EXPECT_EQ(generalesEnDisco(), antes);
    EXPECT_EQ(mensajes.messages().size(), 1) << "the failed write is said";
}

// Settings the window could not read as it opened are not written over the file as it closes.
TEST_F(Dialogo, SettingsThatCouldNotBeReadAreNotWrittenBack) {
    // A folder under the data file's name makes the path exist yet fail to read as a file.
    // IMPM0999.DAT itself stays readable, which lets the test compare it before and after.
    QDir().mkpath(carpeta.path(QStringLiteral("DATOS/NOM00997.DAT")));
    const QByteArray antes = generalesEnDisco();
    // Option 0 differs from the stored "C", so a write at closing would change the file and be
    // noticed.
    abre([](Imprimir& v) { elige(v, "Papel", 0); });
    EXPECT_EQ(generalesEnDisco(), antes);
    EXPECT_EQ(mensajes.messages().size(), 1) << "the failed reading is said";
}

// The administrations of the transfer-tax models, under periodicity "600": the stored row chosen, a click
// stored for the closing.
TEST_F(Dialogo, TheAdministrationListOfTheTransferTaxModels) {
    // The stored value is two characters wide and holds a row number counted from 0: "3 " selects
    // row 3, blanks select row 0 and "-1" leaves no row selected. The number of rows depends on
    // the model.
    const struct {
        const char* modelo;
        const char* guardado;
        int filas;
        int elegida;
    } casos[] = {
        {"M600Pa01", "3 ", 11, 3}, {"M600Pa01", "  ", 11, 0}, {"M600Pa01", "-1", 11, -1},
        {"M610Pa01", "2 ", 3, 2},  {"M650Pa01", "3 ", 4, 3},  {"M620Pa01", "1 ", 3, 1},
        {"M651Pa01", "0 ", 3, 0},
    };
    for (const auto& c : casos) {
        const QString numero = QString::fromLatin1(c.modelo).mid(1, 3);
        // Replaces the fixture's settings with a record in which only the administration has been
        // written, so nothing carries over from the previous case.
        files::Record registro(generales::Fichero.longitud);
        generales::AdministracionModelo(numero)->graba(registro, QString::fromLatin1(c.guardado));
        records::grabaRegistro(carpeta.dataFolder(), generales::Fichero, registro);
        auto pagina = nuevoModelo(QString::fromLatin1(c.modelo), cajasModelo110());
        trabajo110(QStringLiteral("600"), QStringLiteral("00001"), QString());
        // Set after trabajo110, which points the job back at the fixture's own 110 window.
        libreria.trabajo.FormularioModelo = pagina.get();
        libreria.trabajo.PaginasModelo = {nullptr, pagina.get()};
        abre([&](Imprimir& v) {
            const auto& lista = v.get<forms::ListBox>("List1", 2);
            EXPECT_TRUE(visible(v, "TipoImpreso")) << c.modelo;
            EXPECT_EQ(lista.ListCount(), c.filas) << c.modelo;
            EXPECT_EQ(lista.ListIndex(), c.elegida) << c.modelo << " " << c.guardado;
            if (numero == u"600") {
                EXPECT_EQ(lista.List(5), u"Junta de Castilla y León");
                EXPECT_EQ(lista.List(6), u"Generalitat de Catalunya");
            }
            v.get<forms::ListBox>("List1", 2).SetListIndex(1);
        });
        // Read after the window has closed: row 1 comes back padded to the field's two characters.
        EXPECT_EQ(generales::AdministracionModelo(numero)->lee(
                      records::leeRegistro(carpeta.dataFolder(), generales::Fichero)),
                  u"1 ")
            << c.modelo;
    }
    // Model 610 had its list in the cases above, so here the periodicity alone is what hides it.
    auto m610 = nuevoModelo(QStringLiteral("M610Pa01"), cajasModelo110());
    trabajo110(QStringLiteral("Anual"), QStringLiteral("00001"), QString());
    libreria.trabajo.FormularioModelo = m610.get();
    abre([](Imprimir& v) { EXPECT_FALSE(visible(v, "TipoImpreso")) << "610 without periodicity 600"; });
}

TEST_F(Dialogo, TheStoredPrinterAndFontAreChosen) {
    const struct {
        const char* guardada;
        const char* elegida;
    } casos[] = {
        {"Impresora de pruebas", "Impresora de pruebas"}, // not the default one
        {"Ninguna", "Otra"},                              // unknown: the one in use
    };
    for (const auto& c : casos) {
        generales(QString::fromLatin1(c.guardada), "Courier New", "N", "C");
        abre([&](Imprimir& v) {
            EXPECT_EQ(v.get<forms::ListBox>("List1", 0).Text(), QLatin1String(c.elegida));
            const auto& fuentes = v.get<forms::ListBox>("List1", 1);
            EXPECT_EQ(fuentes.Text(), u"Courier New");
            // With more than one font listed, finding Courier New selected means it was chosen and
            // not merely the only entry.
            EXPECT_TRUE(fuentes.ListCount() > 1);
        });
    }
}

// A typed code becomes the first company at or after it (from) or the last at or before it (to).
TEST_F(Dialogo, CompanyBoxesFindTheCompanyInTheirDirection) {
    // The codes leave a gap around 7, so the two search directions give different answers. The job
    // is then set again, because 00001 is no longer in the table.
    empresas({{"00005", {}, {}, {}, {}, "CINCO"}, {"00009", {}, {}, {}, {}, "NUEVE"}});
    trabajo110(QStringLiteral("Trimestral"), QStringLiteral("00005"), QStringLiteral("2T"));
    abre([](Imprimir& v) {
        // Typed "7" goes up to 00009 in box 1 and down to 00005 in box 3. An empty box 1 takes the
        // first company, and "0" in box 3 takes the last. "12345" lies beyond 00009, so box 1
        // finds nothing and both code and name are cleared; this case stays last because the focus
        // check after the loop depends on it.
        const struct {
            int caja;
            const char* tecleado;
            const char* codigo;
            const char* nombre;
        } casos[] = {
            {1, "7", "00009", "NUEVE"}, {3, "7", "00005", "CINCO"}, {1, "", "00005", "CINCO"},
            {3, "0", "00009", "NUEVE"}, {1, "12345", "", ""},
        };
        for (const auto& c : casos) {
            escribe(v, c.caja, QString::fromLatin1(c.tecleado));
            EXPECT_EQ(caja(v, c.caja), QLatin1String(c.codigo)) << c.caja << " " << c.tecleado;
            EXPECT_EQ(caja(v, c.caja + 1), QLatin1String(c.nombre)) << c.caja << " " << c.tecleado;
        }
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << "no company: the focus back to the box";
    });
}

// The keys typed into the period box go through the tax forms' period filter; leaving it pads a month.
TEST_F(Dialogo, ThePeriodBoxFiltersKeysAndPadsByPeriodicity) {
    // escrito is the text right after typing, queda the text once the box has been left. For "13"
    // under Mensual the 3 is refused, leaving "1", which then becomes "01". Under
    // TrimestralMensual a bare "3" is a month and becomes "03", while "3T" stays a quarter. Under
    // Trimestral the T is added as the digit is typed, and 5 is refused because there are four
    // quarters.
    const struct {
        const char* periodicidad;
        const char* tecleado;
        const char* escrito;
        const char* queda;
    } casos[] = {
        {"Mensual", "3", "3", "03"},
        {"Mensual", "13", "1", "01"},
        {"Mensual", "", "", " "},
        {"TrimestralMensual", "3", "3", "03"},
        {"TrimestralMensual", "3T", "3T", "3T"},
        {"Trimestral", "3", "3T", "3T"},
        {"Trimestral", "5", "", ""},
    };
    for (const auto& c : casos) {
        trabajo110(QString::fromLatin1(c.periodicidad), QStringLiteral("00001"), QString());
        abre([&](Imprimir& v) {
            // Typed key by key so that the filter sees each character; setting the text in one go
            // would not exercise it.
            testkit::typeInto(v, 5, QString::fromLatin1(c.tecleado));
            EXPECT_EQ(caja(v, 5), QLatin1String(c.escrito)) << c.periodicidad << " " << c.tecleado;
            testkit::enterBox(v, 9);
            EXPECT_EQ(caja(v, 5), QLatin1String(c.queda)) << c.periodicidad << " " << c.tecleado;
        });
    }
}

// The lookup behind the pictures and F2: the tax-form library writes the chosen line into the boxes; the
// order is the last mouse button's; the next box to lose the focus keeps its text as typed.
TEST_F(Dialogo, TheCompanyLookupFillsTheBoxes) {
    abre([](Imprimir& v) {
        testkit::LookupList lista = testkit::pickFromLookup(
            [&] {
                v.control("Image1", 1).fire(forms::Evento::MouseDown);
                testkit::press(v, "Image1", 1);
            },
            "TRES");
        EXPECT_TRUE(lista.opened);
        EXPECT_EQ(lista.title, u"Consulta de Empresas");
        EXPECT_EQ(caja(v, 1), u"00003");
        // Compared without surrounding blanks, unlike the name in the DialogoTipral test, which
        // must match exactly.
        EXPECT_EQ(caja(v, 2).trimmed(), u"TRES, S.A.");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 3)) << "the focus to the last company's box";

        // F2 opens the lookup for the box that has the focus, so box 3 is entered first and
        // receives the chosen code.
        testkit::enterBox(v, 3);
        lista = testkit::pickFromLookup(
            [&] {
                v.control("Image1", 3).fire(forms::Evento::MouseDown); // the right button: the table's order
                testkit::pressKey(v, Qt::Key_F2);
            },
            "UNO");
        EXPECT_EQ(lista.order, 1);
        EXPECT_EQ(caja(v, 3), u"00001");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5)) << "the focus to the period";
    });
}

TEST_F(Dialogo, UpInTheFirstCompanyBoxGoesToTheChosenOption) {
    abre([](Imprimir& v) {
        // With company and period both given, the window opens on the print button, so box 1 has
        // to be entered before Up can act in it.
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Pendiente", 1));
    });
}

// The official-form library's window: its size, its slot 400 and a lookup line checked against the table.
class DialogoTipral : public EntornoImprimir {
protected:
    DialogoTipral() : EntornoImprimir(varianteTipral()) {}
};

TEST_F(DialogoTipral, ChecksTheLookupLineAgainstTheCompanies) {
    // The fixture puts the same companies table in two slots. Emptying this one shows that the
    // names below come from the other.
    libreria.sesion.tabla(ranuras::EmpresasModelos).reset();
    abre([](Imprimir& v) {
        EXPECT_EQ(v.Width(), 9600);
        EXPECT_EQ(v.Height(), 7200);
        EXPECT_EQ(caja(v, 2), u"UNO, S.A.") << "the companies of slot 400";
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 3); }, "DOS");
        EXPECT_EQ(caja(v, 3), u"00002");
        EXPECT_EQ(caja(v, 4), u"DOS, S.L.") << "the company's own name";
        EXPECT_EQ(forms::layoutFaults(v), QStringList());

        // A lookup left without a choice: the next box to lose the focus keeps its text as typed, once.
        testkit::enterBox(v, 1);
        testkit::pickFromLookup([&] { testkit::pressKey(v, Qt::Key_F2); }, {});
        // The "7" is left as typed, neither padded to five digits nor searched for. The skip is
        // used up by that one loss of focus, so the "2" typed next is completed to 00002 again.
        testkit::setBox(v, 1, "7");
        testkit::enterBox(v, 9);
        EXPECT_EQ(caja(v, 1), u"7");
        escribe(v, 1, "2");
        EXPECT_EQ(caja(v, 1), u"00002") << "and only that one";
    });
}

TEST_F(Dialogo, TheTaxFormWindowHasItsOwnSize) {
    abre([](Imprimir& v) {
        // The tolerance absorbs the rounding of the size; the other variant's 9600 by 7200 is
        // compared exactly.
        EXPECT_NEAR(v.Width(), 9528, 15) << "in whole pixels";
        EXPECT_NEAR(v.Height(), 6900, 15);
        EXPECT_FALSE(v.findControl("Picture25"));
    });
}

} // namespace
} // namespace tipral::prueba
