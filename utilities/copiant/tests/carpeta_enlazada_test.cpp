// A data folder reached through a link, as a disk mounted elsewhere is: the backup program backs its groups
// up and restores them, reading and writing where the link leads.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(CarpetaDeDatosEnlazada, ItsGroupsAreBackedUpAndRestored) {
    CarpetasCopia carpetas;
    const QString montado = carpetas.programa() + "disco/DATOS/";
    ASSERT_TRUE(QDir().mkpath(montado));
    ASSERT_TRUE(QDir(carpetas.datos()).removeRecursively());
    ASSERT_TRUE(QFile::link(montado.chopped(1), carpetas.datos().chopped(1)));
    files::Record registro(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(registro, "A");
    records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
    carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
    CarpetasCopia::base(carpetas.datos() + "EMPRESAS.MDB", 'e');
    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'n');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "disposición 7"}});
    const QMap<QString, QByteArray> antes = CarpetasCopia::contenido(montado);

    forms::ScriptedMessages mensajes;
    copiant::Backup ventana;
    ventana.Show();
    for (const int grupo : {0, 8}) ventana.get<forms::CheckBox>("Check1", grupo).SetValue(1);
    testkit::press(ventana, "Back");
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() +
                                                   "EMPREBAK.ARJ\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                                               copiant::Backup::EsperaDisquetera}));

    CarpetasCopia::base(carpetas.datos() + "NOM00007.MDB", 'x');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "cambiada"}});
    testkit::press(ventana, "Restore");
    ASSERT_FALSE(mensajes.prompts().isEmpty());
    EXPECT_EQ(mensajes.prompts().last(), copiant::Backup::EsperaDisquetera)
        << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(CarpetasCopia::contenido(montado), antes);
    EXPECT_TRUE(QFileInfo(carpetas.datos().chopped(1)).isSymLink()) << "the link stays a link";
}

} // namespace
