#include "migration/dos/fin_traspaso.h"

#include "testkit/registry.h"

#include <gtest/gtest.h>

namespace traspaso::prueba {
namespace {

// A write the data folder refused names the folder; a refusal of another file, or another error, stays as
// it is.
TEST(ConCarpetaDeDatos, AWriteTheDataFolderRefusedNamesIt) {
    testkit::TempRegistry programa{QStringList{}};
    const QString escribible = programa.dataFolder();
    const QString sinEscritura = programa.programFolder() + "NO/";
    const QString nombrada =
        QString::fromUtf8(" No se pueden escribir los datos en %1: la carpeta o sus ficheros "
                          "son de sólo lectura.");
    const struct {
        int numero;
        const char* descripcion;
        const QString& carpeta;
        QString queda;
    } casos[] = {
        {3027, "No se puede actualizar. Base de datos u objeto de sólo lectura.", escribible,
         QString::fromUtf8("No se puede actualizar. Base de datos u objeto de sólo lectura.") +
             nombrada.arg(escribible)},
        {70, "Permiso denegado", sinEscritura, "Permiso denegado." + nombrada.arg(sinEscritura)},
        {70, "Permiso denegado: no se puede leer el fichero /x/Tra00001.Dat", escribible,
         "Permiso denegado: no se puede leer el fichero /x/Tra00001.Dat"},
        {3022, "Clave duplicada", sinEscritura, "Clave duplicada"},
    };
    for (const auto& c : casos) {
        const rt::Error error =
            ConCarpetaDeDatos(rt::Error(c.numero, QString::fromUtf8(c.descripcion)), c.carpeta);
        EXPECT_EQ(error.number(), c.numero);
        EXPECT_EQ(error.description(), c.queda) << c.descripcion;
    }
}

} // namespace
} // namespace traspaso::prueba
