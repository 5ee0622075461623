/*
 * Drives the company windows as a user would, over an installation whose clock stands still. The
 * constructor fixes the date and lays out the templates; creaEmpresa then loads the program before
 * altaEmpresa goes through the menu. eligeEmpresa takes the working year from that loaded session,
 * and anade needs the slot's table already open.
 */
#include "empresa_creada.h"

#include "main/settings/emfema01.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"
#include "testkit/printers.h"
#include "testkit/window_actions.h"

#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace app::prueba {

ProgramaInstalado::ProgramaInstalado(const QStringList& librerias) : programa(librerias) {
    rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(10, 30)); });
    QDir().mkpath(programa.programFolder() + schema::kTemplateFolder);
    // QFile::copy neither creates folders nor overwrites, so the folder is made first and an
    // existing template would fail the check.
    for (const QString& plantilla : {schema::templateFileName("01"), schema::templateFileName("02")})
        EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plantillas/" + plantilla,
                                programa.programFolder() + schema::kTemplateFolder + "/" + plantilla));
}

ProgramaInstalado::~ProgramaInstalado() {
    // The clock outlives the fixture, so the fixed date is taken off here for later tests.
    rt::setClock({});
}

void ProgramaInstalado::creaEmpresa() {
    ASSERT_TRUE(cargaPrograma(sesion, pantalla)) << pantalla.avisos.join(" | ").toStdString();
    ASSERT_EQ(sesion.AnioTrabajo, "02");
    altaEmpresa("7", "Talleres Zubiri, S.L.");
}

void ProgramaInstalado::altaEmpresa(const QString& codigo, const QString& nombre) {
    // Runs inside the menu call below, while the captured references are still alive.
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        testkit::setBox(v, 1, codigo);
        testkit::setBox(v, 5, "B31000003");
        testkit::setBox(v, 6, nombre);
        v.get<forms::OptionButton>("ptseuros", 2).SetValue(true);
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    });
    ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_archivos_empresas")));
    // A menu call that succeeds without opening its window, or opens a second one, fails here.
    ASSERT_EQ(usuario.count(), 1);
}

void ProgramaInstalado::eligeEmpresa(const QString& codigo) {
    AjustesPrograma ajustes(sesion, pantalla);
    settings::EmFema01 eleccion(ajustes);
    eleccion.Show();
    testkit::setBox(eleccion, 1, codigo);
    testkit::setBox(eleccion, 2, sesion.AnioTrabajo);
    // Only code 7 has a name fixed by creaEmpresa; other codes may carry any name.
    if (codigo == QLatin1String("7")) {
        EXPECT_EQ(eleccion.control("Text2").prop("Text").toString(), "Talleres Zubiri, S.L.");
    }
    testkit::press(eleccion, "Grabar");
}

void ProgramaInstalado::anade(ranuras::Ranura ranura, const std::map<int, rt::Variant>& campos) {
    // The slot's table must be open: a null pointer is dereferenced otherwise.
    dao::Recordset& tabla = *sesion.tabla(ranura);
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

QString ProgramaInstalado::grabada(const QString& forma) const {
    // The 02 in the file name is literal and matches the year of the fixed clock, not the
    // session's.
    return "Se ha grabado " + forma + ", en " +
           QDir::toNativeSeparators(programa.dataFolder() + "TRIBEL02.MDB") +
           ", y los datos de la empresa en " +
           QDir::toNativeSeparators(programa.dataFolder() + "EMPRESAS.MDB") + ".";
}

} // namespace app::prueba
