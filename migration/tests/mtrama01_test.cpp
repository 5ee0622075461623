// The employee import window reached through the library's entry, over the session company 00001 and the DOS
// employee file of the program folder.
#include "entorno_tras_nom.h"

#include "migration/dos/tests/entorno_dos.h"

#include "platform/forms/ventana.h"
#include "testkit/window_actions.h"

#include <QTimer>

namespace traspaso::prueba {
namespace {

QByteArray trabajador(const char* codigo, const char* ss, const char* nombre, const char* alta) {
    return registroDos(1007, {{6, codigo}, {9, ss}, {21, nombre}, {250, alta}});
}

// A click on PasoW that arrives while the import lets events through starts nothing, and the window is not
// closed under the import: its workers are written once.
TEST(MTraMa01, ASecondClickDuringTheImportIsIgnored) {
    EntornoTrasNom e;
    e.programa.writeFile("Tra00001.Dat", trabajador("004", "311111111111", "GARCIA LOPEZ JUAN", "010390") +
                                             trabajador("009", "322222222222", "RUIZ PEREZ ANA", "010595"));
    bool apagados = false, abierta = false;
    EXPECT_EQ(e.entrada.call("Mtrama01",
                             [&](forms::Ventana& v) {
                                 testkit::setBox(v, 1, "1");
                                 QTimer::singleShot(0, &v, [&] {
                                     apagados =
                                         !v.control("PasoW").Enabled() && !v.control("Salir").Enabled();
                                     testkit::press(v, "PasoW");
                                     testkit::press(v, "Salir");
                                     abierta = v.isLoaded();
                                 });
                                 testkit::press(v, "PasoW");
                                 EXPECT_TRUE(v.control("PasoW").Enabled());
                                 testkit::press(v, "Salir");
                             }),
              QStringList{"MTraMa01"});
    EXPECT_TRUE(apagados) << "PasoW and Salir are off during the import";
    EXPECT_TRUE(abierta);
    EXPECT_EQ(
        e.mensajes.prompts(),
        QStringList(
            {QString::fromUtf8("Importación incompleta. Datos escritos en ") + e.llamador.RutaDatos +
             QString::fromUtf8(":\n- Trabajadores: 2, con 2 situaciones.\n\nFaltan datos:\n- No está el "
                               "fichero Con00001.Dat en ") +
             e.programa.programFolder() +
             QString::fromUtf8(".\n\nLa empresa 00001 no tiene ningún centro de trabajo en el año 02: "
                               "antes de abrir sus trabajadores o su histórico, "
                               "dé de alta un centro en Archivos › Centros.")}));
    EXPECT_EQ(e.filas("NOM00001.MDB", "TrabajadoresVar", 2),
              (std::vector<QStringList>{{"00004", "001"}, {"00009", "001"}}));
}

} // namespace
} // namespace traspaso::prueba
