// A company created in the company window, reached from the main program's menu as the user reaches it, can
// then be chosen as the active company: the session and the working year's databases follow it.
#include "company/tests/entorno_firmex.h"

#include "main/app/arranque.h"
#include "main/app/llamada_libreria.h"
#include "main/settings/emfema01.h"
#include "main/settings/sesion_ajustes.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/printers.h"

#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace firmex::prueba {
namespace {

// The main window as the start-up and the menu calls see it: messages and errors are noted.
class Pantalla : public app::VentanaArranque {
public:
    int mensaje(const QString& texto, int) override {
        avisos << texto;
        return 1;
    }
    void muestraError(const rt::Error& error) override { avisos << QString::number(error.number()); }
    void enviaTeclas(const QString&) override {}
    void punteroReloj(bool) override {}
    void habilitaVentana(bool) override {}
    std::uintptr_t manejador() const override { return 1; }
    std::array<std::int32_t, 4>& rectanguloBanner() override { return rectangulo; }
    QPoint posicionBarra() const override { return {}; }
    void muestra() override {}
    void cargaTerminada(const QString&) override {}

    std::array<std::int32_t, 4> rectangulo{};
    QStringList avisos;
};

// The settings windows' view of the main program, over its session and its database opening.
class Ajustes : public settings::SesionAjustes {
public:
    Ajustes(app::SesionPrograma& sesion, Pantalla& pantalla) : sesion_(sesion), pantalla_(pantalla) {}
    store::Sesion& estado() override { return sesion_; }
    void abreBasesEmpresa() override { app::abreDatos(sesion_, pantalla_); }
    QString consultaEmpresas(short) override { return {}; }
    void ventanaAbierta(general::VentanaEstandar&) override {}
    void ventanaCerrada(general::VentanaEstandar&) override {}

private:
    app::SesionPrograma& sesion_;
    Pantalla& pantalla_;
};

// The program folder of an installation in 2002: the class libraries registered and the shipped templates.
class EmpresaActiva : public ::testing::Test {
protected:
    EmpresaActiva() {
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(10, 30)); });
        QDir().mkpath(programa.programFolder() + schema::kTemplateFolder);
        for (const QString& plantilla : {schema::templateFileName("01"), schema::templateFileName("02")})
            EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plantillas/" + plantilla,
                                    programa.programFolder() + schema::kTemplateFolder + "/" + plantilla));
    }
    ~EmpresaActiva() override { rt::setClock({}); }

    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra"}};
};

TEST_F(EmpresaActiva, ACompanyCreatedInTheWindowBecomesTheActiveCompany) {
    forms::ScriptedMessages mensajes;
    app::SesionPrograma sesion;
    Pantalla pantalla;
    ASSERT_TRUE(app::cargaPrograma(sesion, pantalla)) << pantalla.avisos.join(" | ").toStdString();
    const QString anio = sesion.AnioTrabajo;
    ASSERT_EQ(anio, "02");

    app::LlamadaLibreria llamada(sesion, pantalla);
    {
        forms::InterceptModal usuario([](forms::Ventana& v) {
            testkit::setBox(v, 1, "7");
            testkit::setBox(v, 5, "B31000007");
            testkit::setBox(v, 6, "Talleres Zubiri, S.L.");
            v.get<forms::OptionButton>("ptseuros", 2).SetValue(true);
            testkit::press(v, "Grabar");
            testkit::press(v, "Salir");
        });
        ASSERT_TRUE(llamada.ejecuta(*app::buscaEntrada("mnu_archivos_empresas")));
        ASSERT_EQ(usuario.count(), 1);
    }
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();

    Ajustes ajustes(sesion, pantalla);
    {
        settings::EmFema01 eleccion(ajustes);
        eleccion.Show();
        testkit::setBox(eleccion, 1, "7");
        testkit::setBox(eleccion, 2, anio);
        EXPECT_EQ(eleccion.control("Text2").prop("Text").toString(), "Talleres Zubiri, S.L.");
        testkit::press(eleccion, "Grabar");
    }
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    EXPECT_EQ(sesion.empresa().codigo, "00007");
    EXPECT_TRUE(sesion.empresaActiva());
    EXPECT_EQ(sesion.IndicadorEuros, "E");
    for (const char* base : {"NOM00007.MDB", "DOC00007.MDB"})
        EXPECT_TRUE(programa.exists(QString("DATOS/") + base)) << base;
    EXPECT_TRUE(programa.exists("DATOS/N00007" + anio + ".MDB"));
    EXPECT_NE(sesion.tabla(ranuras::Centros), nullptr) << "the company's year tables are open";
    EXPECT_NE(sesion.tabla(ranuras::TrabajadoresFijo), nullptr);
    ASSERT_NE(sesion.tabla(ranuras::Contratos), nullptr);
    EXPECT_GT(sesion.tabla(ranuras::Contratos)->RecordCount(), 0)
        << "the year's tables filled from the templates";

    // Now the active company, it can be neither deleted nor given another code.
    {
        forms::InterceptModal usuario([](forms::Ventana& v) {
            if (v.Name() != "EmpMa01") {
                ADD_FAILURE() << "no other window expected";
                return;
            }
            testkit::setBox(v, 1, "7");
            testkit::press(v, "Borrar");
            testkit::press(v, "SSCommand1");
        });
        llamada.ejecuta(*app::buscaEntrada("mnu_archivos_empresas"));
    }
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{
                  "No se pueder dar de baja la empresa cuando se tiene predeterminada. ",
                  "No se puede cambiar el código de la empresa activa. Elija antes otra empresa activa."}));
    EXPECT_TRUE(programa.exists("DATOS/NOM00007.MDB"));
}

} // namespace
} // namespace firmex::prueba
