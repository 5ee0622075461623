#include "registro_demo.h"

#include "store/records/reg_empresa_activa.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "platform/system/program_folder.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SesionDemo : public general::SesionVentanas {
public:
    general::EstadoGeneral& estado() override { return estado_; }
    void ventanaAbierta(general::VentanaEstandar& ventana) override { avisos << "abierta " + ventana.Name(); }
    void ventanaCerrada(general::VentanaEstandar& ventana) override { avisos << "cerrada " + ventana.Name(); }

    general::EstadoGeneral estado_;
    QStringList avisos;
};

// A record window that loads as the data windows do: the configuration, then the active company.
class CargaDemo : public RegistroDemo {
public:
    CargaDemo(general::SesionVentanas& sesion, std::shared_ptr<dao::Recordset> tabla, store::Sesion& datos)
        : RegistroDemo(sesion, std::move(tabla)), datos_(datos) {}

protected:
    void onLoad() override {
        RegistroDemo::onLoad();
        cargaConfiguracion(datos_);
        muestraEmpresaActiva(datos_);
    }

private:
    store::Sesion& datos_;
};

class VentanaRegistroTest : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    forms::ScriptedMessages mensajes;
    SesionDemo sesion;
    QTemporaryDir carpeta;
    std::shared_ptr<dao::Database> base;
    std::shared_ptr<dao::Recordset> tabla;
    std::unique_ptr<RegistroDemo> ventana;

    void SetUp() override {
        base = dao::DBEngine::CreateDatabase(carpeta.filePath("DEMO.MDB"));
        auto def = base->CreateTableDef("Personas");
        def->Fields().Append(def->CreateField("nombre", dao::dbText, 12));
        base->TableDefs().Append(def);
        tabla = base->OpenRecordset("Personas", dao::dbOpenTable);
        tabla->AddNew();
        tabla->setValue("nombre", "ANA");
        tabla->Update();
        tabla->MoveFirst();
        abreVentana();
    }
    // A window of its own showing the record "AB", "JUAN", "S", "0007".
    void abreVentana() {
        ventana = std::make_unique<RegistroDemo>(sesion, tabla);
        ventana->registro = files::Record(QByteArray("AB   JUAN      S0007"), 20);
        ventana->Show();
        ventana->muestra();
    }
    QString caja(int i) const { return ventana->control("Text1", i).prop("Text").toString(); }
    void escribe(int i, const QString& texto) {
        ventana->control("Text1", i).SetFocus();
        ventana->control("Text1", i).setProp("Text", texto);
    }
    void pulsa(Qt::Key tecla) { QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), tecla); }
};

TEST_F(VentanaRegistroTest, ShowTakesThePadOffAndTheWidthFromTheField) {
    const QStringList textos{"AB", "JUAN", "S", "0007", "ANA"};
    const int anchos[] = {5, 10, 1, 4, 12};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(caja(i), textos[i - 1]) << i;
        EXPECT_EQ(ventana->get<forms::TextBox>("Text1", i).MaxLength(), anchos[i - 1]) << i;
    }
    // Typed at the end of the text, a key adds to it instead of finding the box full.
    ventana->control("Text1", 2).SetFocus();
    auto* editor = ventana->ActiveControl()->widget()->focusWidget();
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "ITO");
    EXPECT_EQ(caja(2), "JUANITO");
}

TEST_F(VentanaRegistroTest, SavePadsTheBoxesIntoTheirFieldsThenWrites) {
    escribe(1, "xy");
    escribe(2, "PEDRO");
    escribe(5, "LUISA");
    ventana->control("Text1", 4).SetFocus();
    EXPECT_TRUE(ventana->Grabar());
    EXPECT_EQ(ventana->escrito.bytes(), "XY   PEDRO     S0007");
    tabla->MoveFirst();
    EXPECT_EQ(tabla->value("nombre").toString(), "LUISA");
    EXPECT_TRUE(mensajes.messages().isEmpty());
    EXPECT_EQ(ventana->MousePointer(), 0);
}

// A list shows the entry of its field's text, or none for a text it does not offer; a check box is ticked by
// "1"; a grid's cell shows its text. Saving takes them back, and the grid takes no focus steps.
TEST_F(VentanaRegistroTest, ListsCheckBoxesAndGridCellsShowAndSaveTheirFields) {
    auto& lista = ventana->get<forms::ComboBox>("Combo1");
    auto& marca = ventana->get<forms::CheckBox>("Check1");
    auto& rejilla = ventana->get<forms::FlexGrid>("Grid1");
    const struct {
        const char* registro;
        int entrada;
        int marcada;
        const char* celda;
    } casos[] = {{"B1xy", 1, 1, "xy"}, {"Z0", -1, 0, ""}, {"C ab", 2, 0, "ab"}};
    for (const auto& c : casos) {
        ventana->otros = files::Record(QByteArray(c.registro), 4);
        ventana->muestra();
        EXPECT_EQ(lista.ListIndex(), c.entrada) << c.registro;
        EXPECT_EQ(marca.Value(), c.marcada) << c.registro;
        EXPECT_EQ(rejilla.TextMatrix(1, 1), c.celda) << c.registro;
    }
    lista.SetListIndex(0);
    marca.SetValue(1);
    rejilla.SetTextMatrix(1, 1, "zz");
    EXPECT_TRUE(ventana->Grabar());
    EXPECT_EQ(ventana->otros.bytes(), "A1zz");
    const std::uint32_t color = marca.BackColor();
    for (forms::Control* c : {static_cast<forms::Control*>(&rejilla), static_cast<forms::Control*>(&marca)}) {
        c->SetFocus();
        ventana->control("Text1", 1).SetFocus();
    }
    EXPECT_NE(rejilla.BackColor(), 0x808080u) << "the grid is no box that turns grey when left";
    EXPECT_EQ(marca.BackColor(), color) << "nor is the check box";
}

TEST_F(VentanaRegistroTest, LeavingABox) {
    const struct {
        int caja;
        const char* tecleado;
        const char* despues;
        bool retenido; // the check refused: the box keeps the focus
    } cases[] = {
        {1, "ab1", "AB1", false},    // upper case
        {3, "", "N", false},         // an empty box takes its default
        {3, "s", "s", false},        // only an empty one
        {4, "42", "0042", false},    // the mask
        {2, "NADIE", "NADIE", true}, // refused
        {2, "NADIA", "NADIA", false},
    };
    for (const auto& c : cases) {
        escribe(c.caja, c.tecleado);
        ventana->control("Text1", c.caja == 5 ? 4 : 5).SetFocus();
        EXPECT_EQ(caja(c.caja), c.despues) << c.caja << " " << c.tecleado;
        EXPECT_EQ(ventana->ActiveControl() == &ventana->control("Text1", c.caja), c.retenido) << c.tecleado;
    }
    // The box with the focus is white, the others grey.
    EXPECT_EQ(ventana->control("Text1", 5).BackColor(), 0xFFFFFFu);
    EXPECT_EQ(ventana->control("Text1", 2).BackColor(), 0x808080u);
}

TEST_F(VentanaRegistroTest, EscapeChecksTheBoxThenSavesAndCloses) {
    escribe(2, "NADIE");
    pulsa(Qt::Key_Escape);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 2));
    EXPECT_EQ(ventana->escrito.bytes(), QByteArray(20, ' ')); // nothing saved

    escribe(2, "EVA");
    escribe(3, "");
    pulsa(Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(ventana->escrito.bytes(), "AB   EVA       N0007");
    EXPECT_EQ(sesion.avisos, (QStringList{"abierta RegistroDemo", "cerrada RegistroDemo"}));
}

TEST_F(VentanaRegistroTest, AFailedWriteShowsTheErrorBoxThenTheWarning) {
    ventana->fallar = true;
    ventana->control("Grabar").fire(forms::Evento::Click);
    const QStringList avisos = mensajes.prompts();
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos[0].startsWith("75  ")) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], "Error Grabación");
    EXPECT_FALSE(ventana->Grabar());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->MousePointer(), 0);
}

TEST_F(VentanaRegistroTest, TheLookupOpensFromF2AndFromItsPictureWhoseButtonSetsTheListOrder) {
    ventana->control("Text1", 1).SetFocus();
    pulsa(Qt::Key_F2);
    ventana->control("Text1", 2).SetFocus();
    pulsa(Qt::Key_F2); // a box without a lookup
    EXPECT_EQ(ventana->consultas, 1);
    QTest::mouseClick(ventana->control("Image1", 1).widget(), Qt::RightButton);
    EXPECT_EQ(sesion.estado().OrdenLista, 0);
    QTest::mouseClick(ventana->control("Image1", 1).widget(), Qt::LeftButton);
    EXPECT_EQ(sesion.estado().OrdenLista, 1);
    EXPECT_EQ(ventana->consultas, 3);
}

// Closing with changes the user made and did not save asks whether to save them: Yes saves through the
// window's save and closes once it is saved, No closes without saving, Cancel keeps the window and the
// changes. Nothing to ask: nothing typed, a change typed and undone, what the window wrote itself, a save.
TEST_F(VentanaRegistroTest, ClosingWithUnsavedChangesAsksWhetherToSaveThem) {
    const QString pregunta = "¿Desea grabar los cambios?";
    const auto teclea = [this](int i, const char* teclas) {
        ventana->control("Text1", i).SetFocus();
        auto* editor = ventana->ActiveControl()->widget()->focusWidget();
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, teclas);
    };
    const struct {
        const char* caso;
        std::function<void()> antes;
        int respuesta; // 0: none asked
        bool fallar;
        bool cierra;
        const char* escrito;
    } casos[] = {
        {"nothing done", [] {}, 0, false, true, ""},
        {"saved", [&] { teclea(2, "ITO"), ventana->control("Grabar").fire(forms::Evento::Click); }, 0, false,
         true, "AB   JUANITO   S0007"},
        {"Yes", [&] { teclea(2, "ITO"); }, forms::vbYes, false, true, "AB   JUANITO   S0007"},
        {"No", [&] { teclea(2, "ITO"); }, forms::vbNo, false, true, ""},
        {"Cancel", [&] { teclea(2, "ITO"); }, forms::vbCancel, false, false, ""},
        {"Yes, refused", [&] { teclea(2, "ITO"); }, forms::vbYes, true, false, ""},
        {"typed and undone", [&] { teclea(2, "X"), pulsa(Qt::Key_Backspace); }, 0, false, true, ""},
        {"written by the window", [&] { ventana->control("Text1", 2).setProp("Text", "OTRO"); }, 0, false,
         true, ""},
        {"check box clicked", [&] { QTest::mouseClick(ventana->control("Check1").widget(), Qt::LeftButton); },
         forms::vbNo, false, true, ""},
        // The box being typed in is left before the question: the record its key loads is no change.
        {"a key typed that loads a record",
         [&] {
             ventana->control("Text1", 1).SetFocus();
             QTest::keyClicks(ventana->ActiveControl()->widget()->focusWidget(), "CD");
         },
         0, false, true, ""},
    };
    for (const bool boton : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.caso) + (boton ? " (Salir)" : " (window closed)"));
            abreVentana();
            forms::ScriptedMessages propios;
            ventana->fallar = c.fallar;
            c.antes();
            if (c.respuesta) propios.answer(c.respuesta);
            if (boton)
                ventana->control("Salir").fire(forms::Evento::Click);
            else
                ventana->close();
            EXPECT_EQ(propios.prompts().filter(pregunta).size(), c.respuesta ? 1 : 0);
            EXPECT_EQ(ventana->isVisible(), !c.cierra);
            EXPECT_EQ(ventana->escrito.bytes().trimmed(), QByteArray(c.escrito));
            if (c.respuesta == forms::vbCancel) {
                EXPECT_EQ(caja(2), "JUANITO");
            }
        }
    }
    const auto estilo = [&] {
        forms::ScriptedMessages propios;
        abreVentana();
        teclea(2, "ITO");
        ventana->Unload();
        return propios.messages().value(0).style;
    };
    // "Sí" is the default: Enter keeps the edits.
    EXPECT_EQ(estilo(), forms::vbYesNoCancel + forms::vbQuestion);
}

// The calculator button starts the calculator installed on the machine; on a machine without one it says so
// and where to name one.
TEST_F(VentanaRegistroTest, CalculatorButtonStartsTheInstalledCalculatorOrSaysThereIsNone) {
    QTemporaryDir programa;
    sys::setProgramFolder(programa.path());
    const QByteArray ruta = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(programa.path()));

    ventana->control("Calculadora")
        .widget()
        ->metaObject()
        ->invokeMethod(ventana->control("Calculadora").widget(), "click");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(
        mensajes.prompts()[0].startsWith("53  No se encuentra en este equipo la calculadora. Indique "))
        << mensajes.prompts()[0].toStdString();

    const QString abierta = programa.filePath("abierta");
    QFile calculadora(programa.filePath("galculator"));
    ASSERT_TRUE(calculadora.open(QIODevice::WriteOnly));
    calculadora.write("#!/bin/sh\n: > '" + QFile::encodeName(abierta) + "'\n");
    calculadora.close();
    calculadora.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ventana->control("Calculadora")
        .widget()
        ->metaObject()
        ->invokeMethod(ventana->control("Calculadora").widget(), "click");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(abierta); }, 5000));
    EXPECT_EQ(mensajes.prompts().size(), 1);

    qputenv("PATH", ruta);
    sys::setProgramFolder({});
}

// A data folder that is missing is told once and the window loads on, the active company in its title panel;
// with the folder there the paths are read and nothing is said.
TEST_F(VentanaRegistroTest, LoadingTellsAMissingDataFolderAndStillShowsTheActiveCompany) {
    const testkit::TempProgramFolder programa;
    store::Sesion datos;
    records::empresa_activa::Codigo.graba(datos.RegEmpresaActiva, "00012");
    records::empresa_activa::Nombre.graba(datos.RegEmpresaActiva, "TALLERES ALFA, S.L.");
    records::empresa_activa::Anio.graba(datos.RegEmpresaActiva, "02");
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    for (const bool hayCarpeta : {false, true}) {
        if (hayCarpeta) {
            ASSERT_TRUE(QDir().mkdir(programa.dataFolder()));
        }
        forms::ScriptedMessages propios;
        CargaDemo cargada(sesion, tabla, datos);
        cargada.Show();
        const QStringList avisos = propios.prompts();
        if (hayCarpeta) {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
            EXPECT_EQ(datos.RutaDatos, programa.dataFolder());
        } else {
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos[0].startsWith("76  ")) << avisos[0].toStdString();
        }
        EXPECT_EQ(cargada.control("Titulo", 1).prop("Text").toString(), "00012") << hayCarpeta;
        EXPECT_EQ(cargada.control("Titulo", 2).prop("Text").toString(), "TALLERES ALFA, S.L.") << hayCarpeta;
        EXPECT_EQ(cargada.control("Titulo", 3).prop("Text").toString(), "02") << hayCarpeta;
    }
}

} // namespace
