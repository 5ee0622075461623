#include "entorno_altavo.h"

#include "documents/red/panel_red.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <optional>

namespace altavo::prueba {
namespace {

namespace M = campos::Mta2;

using testkit::press;

// Worker 00012 with a baja of 01/03/01 kept and marked; worker 00005 with an alta kept and marked, its
// one-letter cause kept with a blank after it, and a variation kept and not marked.
class PanelRedTest : public EntornoAltavo {
protected:
    PanelRedTest() {
        tabla(ranuras::Mta2,
              {fila("00012", "010", rt::DateSerial(2001, 3, 1), "MB", "54", "x", "JUAN", "PEREZ"),
               fila("00005", "001", rt::DateSerial(2001, 2, 1), "MA", "1 ", "x", "ANA", "RUIZ"),
               fila("00005", "001", rt::DateSerial(2001, 2, 9), "MC", "00", "", "ANA", "RUIZ")});
    }

    static testkit::Row fila(const char* trabajador, const char* situacion, rt::Date fecha,
                             const char* codigo, const char* causa, const char* marca, const char* nombre,
                             const char* apellido) {
        return testkit::rowWith(78, {{M::campo0, trabajador},
                                     {M::campo1, situacion},
                                     {M::campo2, fecha},
                                     {M::campo3, codigo},
                                     {M::campo4, causa},
                                     {M::campo6, nombre},
                                     {M::campo7, apellido},
                                     {M::campo77, marca}});
    }

    // The window on worker 00012's movement of 01/03/01 of the row `opcion` with cause `causa`.
    std::unique_ptr<VentanaTa2> enMovimiento(int opcion, const char* causa) {
        auto v = abre();
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 3, "010301");
        marca(*v, "option1", opcion);
        tecleaYDeja(*v, opcion == 1 ? 5 : 7, causa);
        return v;
    }

    static forms::ListBox& lista(VentanaTa2& v) { return v.get<forms::ListBox>("List1"); }
    static QStringList lineas(VentanaTa2& v) {
        QStringList l;
        for (int i = 0; i < lista(v).ListCount(); ++i) l << lista(v).List(i).left(24);
        return l;
    }
    // The marks kept, movement by movement in key order: worker, code and mark.
    QStringList marcas() {
        QStringList m;
        for (const QStringList& f : movimientos()) m << f[0] + ' ' + f[3] + ' ' + f[77];
        return m;
    }
    // The send date typed and left.
    static void fechaEnvio(VentanaTa2& v, const char* fecha) {
        forms::Control& caja = v.control("Text3", 1);
        caja.widget()->setFocus();
        QApplication::processEvents();
        caja.setProp("Text", QString::fromLatin1(fecha));
        testkit::leaveBox(v);
    }
    static bool visible(VentanaTa2& v, const char* nombre, int indice = -1) {
        return v.control(nombre, indice).Visible();
    }
};

// The RED button saves a new movement marked and lists every marked movement of the company, the screen's
// own chosen; pressed again it lists them once more, not twice.
TEST_F(PanelRedTest, TheRedButtonMarksTheMovementOnScreenAndListsEveryMarkedOne) {
    auto v = enMovimiento(1, "1");
    EXPECT_FALSE(visible(*v, "Frame3"));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        press(*v, "SistemaRed");
        EXPECT_TRUE(visible(*v, "Frame3"));
        EXPECT_TRUE(visible(*v, "Label3"));
        EXPECT_FALSE(visible(*v, "Text3", 1));
        EXPECT_EQ(marcas(), (QStringList{"00005 MA x", "00005 MC ", "00012 MA x", "00012 MB x"}));
        EXPECT_EQ(lineas(*v), (QStringList{"00012 010 01/03/01 MB 54", "00005 001 01/02/01 MA 1 ",
                                           "00012 010 01/03/01 MA 1 "}));
        EXPECT_EQ(lista(*v).ListIndex(), 2);
    }
    EXPECT_EQ(lista(*v).List(2), red::LineaPanel({{"00012", "010", "01/03/01", "MA", "1"}, "PEREZ", "JUAN"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());

    press(*v, "SalirMensaje");
    EXPECT_FALSE(visible(*v, "Frame3"));
    EXPECT_EQ(lista(*v).ListCount(), 0);
    EXPECT_TRUE(visible(*v, "Label3"));
}

// A new movement the save refuses is not in the message: the error box, no mark shown; the panel still lists
// the marked ones.
TEST_F(PanelRedTest, ANewMovementTheSaveRefusesShowsNoMark) {
    auto v = enMovimiento(1, "1");
    {
        const testkit::FailingTable falla(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
                                          "Mta2", "INSERT");
        press(*v, "SistemaRed");
    }
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_FALSE(visible(*v, "Label3"));
    EXPECT_TRUE(visible(*v, "Frame3"));
    EXPECT_EQ(lineas(*v), (QStringList{"00012 010 01/03/01 MB 54", "00005 001 01/02/01 MA 1 "}));
    EXPECT_EQ(marcas(), (QStringList{"00005 MA x", "00005 MC ", "00012 MB x"}));
}

// Without the whole key the panel does not open: the key check's message, its box in focus, nothing marked.
TEST_F(PanelRedTest, TheRedButtonWantsTheWholeKey) {
    const struct {
        const char* trabajador;
        const char* aviso;
        const char* foco;
        int indice;
    } casos[] = {
        {"", "Es preciso introducir el Trabajador", "Text1", 1},
        {"12", "Falta por rellenar Alta-Baja-Variación-Otros", "Text1", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        forms::ScriptedMessages vistos;
        auto v = abre();
        // A day without movements kept: one alone would come back with its whole key.
        if (*c.trabajador) {
            tecleaYDeja(*v, 1, c.trabajador);
            tecleaYDeja(*v, 3, "020301");
        }
        press(*v, "SistemaRed");
        EXPECT_EQ(vistos.prompts(), QStringList{c.aviso});
        EXPECT_TRUE(enfocada(*v, c.foco, c.indice));
        EXPECT_FALSE(visible(*v, "Frame3"));
        EXPECT_FALSE(visible(*v, "Label3"));
        EXPECT_EQ(marcas(), (QStringList{"00005 MA x", "00005 MC ", "00012 MB x"}));
    }
}

// Quitar takes the chosen movement out of the message and its line out of the list; with no line chosen it
// says so. Todos asks first: No leaves every mark, Sí clears every listed one, or none when a write fails.
TEST_F(PanelRedTest, MovementsAreTakenOutOneByOneOrAllTogether) {
    auto v = enMovimiento(2, "54");
    press(*v, "SistemaRed");
    ASSERT_EQ(lista(*v).ListIndex(), 0);
    press(*v, "Eliminar");
    EXPECT_EQ(marcas(), (QStringList{"00005 MA x", "00005 MC ", "00012 MB "}));
    EXPECT_EQ(lineas(*v), QStringList{"00005 001 01/02/01 MA 1 "});
    EXPECT_FALSE(visible(*v, "Label3"));

    lista(*v).SetListIndex(-1);
    press(*v, "Eliminar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
    EXPECT_EQ(lista(*v).ListCount(), 1);

    const QString aviso = "¡ATENCION!, Se van a eliminar todos los mensajes del Sistema Red";
    const QStringList marcadas{"00005 MA x", "00005 MC ", "00012 MB "};
    const struct {
        const char* caso;
        int respuesta;
        bool fallaEscritura;
        int avisos;
        QStringList marcas;
        int lineas;
    } casos[] = {
        {"answered no", forms::vbNo, false, 1, marcadas, 1},
        {"a write fails", forms::vbYes, true, 2, marcadas, 1},
        {"answered yes", forms::vbYes, false, 1, {"00005 MA ", "00005 MC ", "00012 MB "}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        forms::ScriptedMessages vistos;
        vistos.answer(c.respuesta);
        std::optional<testkit::FailingTable> falla;
        if (c.fallaEscritura)
            falla.emplace(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), "Mta2",
                          "UPDATE");
        press(*v, "BorrarTodo");
        falla.reset();
        ASSERT_EQ(vistos.prompts().size(), c.avisos);
        EXPECT_EQ(vistos.prompts()[0], aviso);
        EXPECT_EQ(marcas(), c.marcas);
        EXPECT_EQ(lista(*v).ListCount(), c.lineas);
    }
    EXPECT_TRUE(enfocada(*v, "SalirMensaje", -1));
}

// The A.F.I. button shows the send date and the kind; leaving the date writes the message of every marked
// movement into the data folder, a test message when "Normal" is not chosen, says so with the file's full
// path, and the marks stay.
TEST_F(PanelRedTest, TheSendDateWritesTheMessage) {
    QByteArray claves(256, ' ');
    claves.replace(8, 8, "12345678")
        .replace(16, 8, "87654321")
        .replace(24, 6, "000041")
        .replace(30, 8, "11223344");
    programa.writeFile("DATOS/NOM00997.DAT", claves);
    tabla(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"}, {1, "1"}})});
    tabla(ranuras::Mta2, {});
    auto v = enMovimiento(1, "1");
    press(*v, "SistemaRed");
    press(*v, "Mensaje");
    for (const auto& [nombre, indice] :
         {std::pair{"Text3", 1}, std::pair{"Frame5", -1}, std::pair{"Label6", -1}})
        EXPECT_TRUE(visible(*v, nombre, indice)) << nombre;

    // F2 in the send date opens no list.
    v->control("Text3", 1).widget()->setFocus();
    QApplication::processEvents();
    const testkit::LookupList lista = testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "");
    EXPECT_FALSE(lista.opened);
    fechaEnvio(*v, "");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Debe rellenar Fecha Envío"});
    EXPECT_FALSE(QFile::exists(programa.dataFolder() + "IN000042.AFI"));

    fechaEnvio(*v, "010203");
    EXPECT_EQ(v->control("Text3", 1).prop("Text").toString(), "01/02/03");
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Debe rellenar Fecha Envío",
                           "Se ha grabado el mensaje del Sistema Red en el fichero:\n" +
                               QDir::toNativeSeparators(programa.dataFolder() + "IN000042.AFI")}));
    QFile mensaje(programa.dataFolder() + "IN000042.AFI");
    ASSERT_TRUE(mensaje.open(QIODevice::ReadOnly));
    const QList<QByteArray> registros = mensaje.readAll().split('\n');
    ASSERT_EQ(registros.size(), 9);
    EXPECT_EQ(registros[0].mid(29, 8), "20030201");
    EXPECT_EQ(registros[0].mid(53, 1), "P");
    EXPECT_EQ(registros[4].left(15), "TRA031123456776");
    EXPECT_EQ(registros[6].left(8), "FABMA 01");
    EXPECT_EQ(marcas(), QStringList{"00012 MA x"});
}

// The panel open with its send controls: nothing clipped, nothing outside its frame; its buttons' tooltips.
TEST_F(PanelRedTest, ThePanelShowsWhole) {
    auto v = enMovimiento(2, "54");
    press(*v, "SistemaRed");
    press(*v, "Mensaje");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    const std::pair<const char*, const char*> ayudas[] = {
        {"SistemaRed", "Sistema Red"},
        {"Eliminar", " Elimina los datos del Sistema Red "},
        {"BorrarTodo", " Elimina todos datos del Sistema Red "},
        {"Mensaje", " General fichero A.F.I. "},
        {"SalirMensaje", "SALIR"}};
    for (const auto& [boton, ayuda] : ayudas) {
        v->control(boton).fire(forms::Evento::MouseMove);
        EXPECT_EQ(v->control(boton).ToolTipText(), QString::fromUtf8(ayuda)) << boton;
    }
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    if (!carpeta.isEmpty()) v->grab().save(carpeta + "/mta2_red.png");
}

} // namespace
} // namespace altavo::prueba
