/*
 * Sets up a data folder and a drive shared through one group, and runs the backup window on them
 * as one user or another. SetUp prepares the folders and the mask, como picks who acts, ventana
 * then runs one window from opening to button press, and TearDown undoes the user before the mask.
 */
#include "utilities/copiant/tests/dos_cuentas.h"

#include "utilities/copiant/backup.h"

#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/window_actions.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

void DosCuentas::SetUp() {
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
    ASSERT_EQ(::chmod(QFile::encodeName(carpetas.programa()).constData(), 0755), 0);
    for (const QString& carpeta : {carpetas.datos(), carpetas.unidad()}) {
        ASSERT_EQ(::chown(QFile::encodeName(carpeta).constData(), 0, kOficina), 0);
        // The leading 2 is the set-group-ID bit: what is created inside takes the folder's group,
        // not its creator's.
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 02770), 0);
    }
    carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
    // Set last, so the program file above is still written under the earlier mask.
    mascara = ::umask(077);
}

void DosCuentas::TearDown() {
    usuario.reset();
    archivador.reset();
    // Empty when SetUp skipped or failed early, since TearDown runs even then.
    if (mascara) ::umask(*mascara);
}

void DosCuentas::como(uid_t uid) {
    usuario.reset();
    // Both are released before either is made, so the new archivador is never built while the
    // previous usuario is held.
    archivador.reset();
    archivador.emplace(uid, kOficina);
    usuario.emplace(uid, kOficina);
}

QStringList DosCuentas::ventana(const char* boton, const std::vector<int>& respuestas) {
    forms::ScriptedMessages mensajes;
    // Queued before the window exists, so questions asked on opening can take them too.
    for (int respuesta : respuestas) mensajes.answer(respuesta);
    copiant::Backup backup;
    backup.Show();
    for (int i : backup.indexes("Check1"))
        if (backup.control("Check1", i).Enabled()) backup.get<forms::CheckBox>("Check1", i).SetValue(1);
    testkit::press(backup, boton);
    return mensajes.prompts();
}

void DosCuentas::unidadA() {
    files::Record ajustes(records::datos_generales::Fichero.longitud);
    records::datos_generales::UnidadDisquete.graba(ajustes, "A");
    records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, ajustes);
}
