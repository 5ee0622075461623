/*
 * Checks the text format that describes windows, from parsing to the controls built from it.
 * parseLayout turns text into a Layout whose ControlSpec entries keep the order of the lines, and
 * Ventana::build makes widgets from them. Faults in the text raise error 321 while parsing,
 * whereas a parent that cannot hold controls is found only while building and raises 424. The last
 * tests use the demo window to check building by resource name and the rule of one handler for a
 * control and event.
 */
#include "demo_window.h"

#include "platform/forms/containers.h"
#include "platform/forms/layout_file.h"

#include "testkit/raised_error.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

// The fixed name matters: the error texts compared below begin with it.
Layout parse(const QString& text) {
    return parseLayout(text, QStringLiteral("prueba.layout"));
}

TEST(LayoutFile, EachFaultNamesTheFileTheLineAndTheFault) {
    const struct {
        const char* text;
        int line;
        const char* fault;
    } cases[] = {
        {"Label Label1 0 0 100", 1, "se esperaba «Tipo Nombre izquierda arriba ancho alto ...»"},
        {"# título\n\nLabel Label1 0 x 100 200", 3, "posición o tamaño no válido «x»"},
        {"Label Label1(a) 0 0 100 200", 1, "nombre de control no válido «Label1(a)»"},
        {"Label 1Label 0 0 1 1", 1, "nombre de control no válido «1Label»"},
        {"Label Label1() 0 0 1 1", 1, "nombre de control no válido «Label1()»"},
        {"Label Label1(1)(2) 0 0 1 1", 1, "nombre de control no válido «Label1(1)(2)»"},
        {"Label Eñe 0 0 1 1", 1, "nombre de control no válido «Eñe»"},
        {"Frame Frame1 0 0 1 1\nLabel Label1 0 0 1 1 in Frame1/", 2, "contenedor no válido «Frame1/»"},
        {"Frame Frame1 0 0 1 1\nLabel Label1 0 0 1 1 in Frame1(x)/1", 2,
         "contenedor no válido «Frame1(x)/1»"},
        {"Label Label1 0 0 1 1 Font-Size=9", 1, "se esperaba «Propiedad=valor» en «Font-Size=9»"},
        {"Label Label1 0 0 1 1 FontSize=", 1, "se esperaba «Propiedad=valor» en «FontSize=»"},
        {"Label Label1 0 0 1 1 FontSize=9.", 1, "valor no válido «9.»"},
        {"Label Label1 0 0 1 1 FontSize=-.5", 1, "valor no válido «-.5»"},
        {"style 9a FontBold=true", 1, "se esperaba «style <nombre> Propiedad=valor ...»"},
        {"Label Label1 0 0 100 200 Caption", 1, "se esperaba «Propiedad=valor» en «Caption»"},
        {"Label Label1 0 0 100 200 Caption=\"abierta", 1, "comillas sin cerrar"},
        {"Label Label1 0 0 100 200 Caption=Datos", 1, "valor no válido «Datos»"},
        {"Label Label1 0 0 100 200 Caption=\"a\"b\"\"", 1, "valor no válido «\"a\"b\"\"»"},
        {"Label Label1 0 0 100 200 in", 1, "se esperaba un solo «in <contenedor>»"},
        {"Boton Command1 0 0 100 200", 1, "tipo de control desconocido «Boton»"},
        {"style a FontBold=true\nLabel Label1 0 0 100 200 @b", 2, "estilo desconocido «@b»"},
        {"style a FontBold=true\nstyle A FontSize=9", 2, "estilo repetido «A»"},
        {"Label Label1(1) 0 0 1 1\nLabel Label1(2) 0 0 1 1\nlabel LABEL1(1) 0 0 1 1", 3,
         "control repetido «LABEL1(1)»"},
        {"Label Label1 0 0 1 1 in Frame1\nFrame Frame1 0 0 1 1", 1,
         "el contenedor «Frame1» no está definido en una línea anterior"},
        {"Frame Frame1(1) 0 0 1 1\nLabel Label1 0 0 1 1 in Frame1(2)", 2,
         "el contenedor «Frame1(2)» no está definido en una línea anterior"},
        {"Frame Frame1 0 0 1 1\nextends base", 2, "«extends» sólo puede ir en la primera línea"},
    };
    for (const auto& c : cases) {
        try {
            parse(QString::fromUtf8(c.text));
            // Reached only when the parser accepted the text, which is a failure for every case in
            // the table.
            ADD_FAILURE() << c.text << ": no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 321) << c.text;
            // Both values go in through a single arg call, which replaces the two markers in one
            // pass; a percent sign inside the fault text could not be taken for a marker.
            EXPECT_EQ(e.description(), QStringLiteral("Diseño de ventana prueba.layout, línea %1: %2")
                                           .arg(QString::number(c.line), QString::fromUtf8(c.fault)))
                << c.text;
        }
    }
}

// The properties of the styles come first, in the order the styles are named on the line, and
// those of the line follow. Nothing is merged: FontSize stays in the list twice, 13.8 from @rotulo
// and then 9 from the line, so applying the list in order ends with 9.
TEST(LayoutFile, StylesApplyFirstThenTheLineInItsOrder) {
    const Layout layout = parse(QString::fromUtf8(R"(
style rotulo FontName="Arial" FontSize=13.8 ForeColor=&H00C00000
style negrita FontBold=true
Frame Frame1(0) 864 -36 5400 1500 Caption="Datos ""del"" presentador"
Label Label1(1) 200 340 1700 240 in Frame1(0) @rotulo @negrita FontSize=9 Caption="Año: 2024 # no comment" Tag="3,N1[040,285]"
TextBox Text1 1950 300 3000 300 Text="" MaxLength=25 Locked=false Left_2=-0.5
)"));
    ASSERT_EQ(layout.controls.size(), 3u);
    const ControlSpec& frame = layout.controls[0];
    EXPECT_EQ(frame.tipo, Tipo::Frame);
    // An index of 0 is a real array member; a control written without parentheses has -1, as Text1
    // shows below.
    EXPECT_EQ(frame.index, 0);
    EXPECT_EQ(frame.top, -36);
    // A doubled quote inside a quoted value stands for one quote.
    EXPECT_EQ(frame.caption, "Datos \"del\" presentador");

    const ControlSpec& label = layout.controls[1];
    EXPECT_EQ(label.name, "Label1");
    EXPECT_EQ(label.index, 1);
    EXPECT_EQ(QList<int>({label.left, label.top, label.width, label.height}),
              QList<int>({200, 340, 1700, 240}));
    EXPECT_EQ(label.parent, "Frame1(0)");
    // A # inside quotes is text and does not begin a comment.
    EXPECT_EQ(label.caption, QString::fromUtf8("Año: 2024 # no comment"));
    EXPECT_EQ(label.tag, "3,N1[040,285]");
    // Caption and Tag have fields of their own and do not appear here. The type of each value
    // comes from how it is written: quoted text, whole number, decimal, true or false, or &H for
    // hexadecimal, so &H00C00000 is stored as the number 0xC00000.
    const Propiedades expected = {{"FontName", "Arial"},
                                  {"FontSize", 13.8},
                                  {"ForeColor", qlonglong(0xC00000)},
                                  {"FontBold", true},
                                  {"FontSize", 9}};
    EXPECT_EQ(label.props, expected);

    const ControlSpec& box = layout.controls[2];
    EXPECT_EQ(box.index, -1);
    EXPECT_TRUE(box.caption.isEmpty());
    EXPECT_EQ(box.props, (Propiedades{{"MaxLength", 25}, {"Locked", false}, {"Left_2", -0.5}}));
}

TEST(LayoutFile, ControlsInsideTabPagesArrayMembersAndTheLayoutExtended) {
    // Stands in for the lookup of the extended layout: the parser calls it with the name after
    // "extends" and gets back the parsed base.
    const auto base = [](const QString& name) {
        EXPECT_EQ(name, "marco");
        return parse("PictureBox Picture1 0 0 9000 6000");
    };
    // Picture1 is not defined in this text. It is accepted as a container because the base defines
    // it.
    const Layout layout = parseLayout(QStringLiteral(R"(extends marco
TabControl SSTab1 0 0 6000 4000 in Picture1 TabCaptions="Datos|Bases"
Panel SSPanel1(25) 100 400 3000 900 in SSTab1/1
Label Label1 72 72 2000 240 in SSPanel1(25) Caption="Banner"
)"),
                                      QStringLiteral("paginas.layout"), base);
    EXPECT_EQ(layout.base, "marco");
    // The clash is found although the case differs: PICTURE1 here against Picture1 in the base.
    EXPECT_EQ(testkit::raisedError([&] { parseLayout("extends marco\nLabel PICTURE1 0 0 1 1", "x", base); }),
              321)
        << "a name of the layout extended is taken";

    Ventana window("Paginas");
    // The base must be built first, since SSTab1 is placed inside its Picture1.
    window.build(parse("PictureBox Picture1 0 0 9000 6000").controls);
    window.build(layout.controls);
    auto& tabs = window.get<TabControl>("SSTab1");
    EXPECT_EQ(tabs.Tabs(), 2);
    // Pages count from 0, so SSTab1/1 in the layout and Page(1) below both mean the second page,
    // "Bases".
    EXPECT_EQ(tabs.TabCaption(1), "Bases");
    QWidget* label = window.control("label1").widget();
    // The label hangs directly from the panel, and the panel lies within the tab page, so the page
    // is only an ancestor of the label.
    EXPECT_EQ(label->parentWidget(), window.control("SSPanel1", 25).widget());
    EXPECT_TRUE(tabs.Page(1)->isAncestorOf(label));
    EXPECT_EQ(window.control("Label1").prop("Caption").toString(), "Banner");
    // The parser accepts this text because Label1 is defined on an earlier line; the error comes
    // from build, which is why the number is 424 and not 321.
    EXPECT_EQ(testkit::raisedError(
                  [&] { window.build(parse("Label Label1 0 0 1 1\nLabel X 0 0 1 1 in Label1").controls); }),
              424)
        << "a label holds no controls";
}

TEST(LayoutFile, WindowsBuildFromTheirResource) {
    DemoWindow window;
    EXPECT_EQ(window.control("Text1", 1).prop("Tag").toString(), "1,N1[040,285]");
    EXPECT_EQ(window.control("Grabar").widget()->parentWidget(), window.control("barra").widget());
    Ventana other("Otra");
    // A layout name with no resource behind it raises 53.
    EXPECT_EQ(testkit::raisedError([&] { other.build("no_existe"); }), 53);
}

// Two refusals are told apart: an unknown control gives 424, and a second handler for the same
// control and event gives 457, even with the name in another case.
TEST(Handlers, OneHandlerPerKnownControlAndEvent) {
    DemoWindow window;
    EXPECT_EQ(testkit::raisedError([&] { window.on("Nada", Evento::Click, [](EventArgs&) {}); }), 424);
    EXPECT_EQ(testkit::raisedError([&] { window.on("GRABAR", Evento::Click, [](EventArgs&) {}); }), 457)
        << "Grabar's click has its handler";
    int changes = 0;
    // A handler is set for the name, not for one member, so firing the event on Text1(2) reaches
    // it.
    window.on("Text1", Evento::Change, [&](EventArgs&) { ++changes; });
    window.control("Text1", 2).fire(Evento::Change);
    EXPECT_EQ(changes, 1) << "a new event of a known control array";
    window.control("Grabar").fire(Evento::Click);
    // The click still runs the window's own saving exactly once, after the attempt to set another
    // handler.
    EXPECT_EQ(window.saves, 1) << "the refused handler replaced nothing";
}

} // namespace
