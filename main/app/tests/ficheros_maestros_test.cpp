// The master files reached from the main program's menu in a company made by the company window: an entity,
// an accident-rate heading, a payment method, a section, a work centre and a contract clause created, found,
// changed, looked up, listed (the clauses have no listing) and deleted, the payment method's account checked,
// and the centre's holidays marked and copied; once the company has a centre, the employee window opens from
// the menu, and the special-situation incident window, which needs the master-files library, opens too. The
// company's two payslip layouts are made from the shipped defaults.
#include "empresa_creada.h"

#include "general/core/cuenta_bancaria.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"
#include "testkit/read_only_folder.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/forms/month_view.h"
#include "platform/forms/ventana.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace app::prueba {
namespace {

namespace C = campos::Centros;

class FicherosMaestros : public ProgramaInstalado {
protected:
    FicherosMaestros()
        : ProgramaInstalado({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant"}) {
        creaEmpresa();
        eligeEmpresa();
    }

    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos = 2) {
        dao::Recordset& t = *sesion.tabla(ranura);
        t.setIndex("ICampo0");
        return testkit::rowsOf(t, campos);
    }
    // A row's first fields, by its code; empty when there is none.
    QStringList fila(ranuras::Ranura ranura, const QString& codigo, int campos = 2) {
        for (const QStringList& f : filas(ranura, campos))
            if (f[0] == codigo) return f;
        return {};
    }
};

TEST_F(FicherosMaestros, EveryMasterTableIsKeptFromTheMenu) {
    EXPECT_FALSE(llamada.ejecuta(*buscaEntrada("Trabajadores")));
    EXPECT_EQ(pantalla.avisos, QStringList{"Debe de dar de alta un Centro."});
    pantalla.avisos.clear();

    const struct {
        const char* entrada;
        const char* ventana;
        ranuras::Ranura ranura;
        const char* tecleado; // the record kept, as typed and as its key shows it
        const char* clave;
        const char* otro; // a second one, deleted in the end
        const char* otraClave;
    } casos[] = {
        {"mnu_entidades", "MEntidades", ranuras::EntidadesACC, "9", "0009", "8", "0008"},
        {"mnu_epigrafe", "MEpigrafes", ranuras::Epigrafes, "990", "990", "991", "991"},
        {"mnu_fpago", "MFPago", ranuras::FPago, "7", "07", "8", "08"},
        {"mnu_secciones", "MSecciones", ranuras::Secciones, "7", "007", "8", "008"},
        {"mnu_centros", "MCentros", ranuras::Centros, "1", "001", "2", "002"},
        {"Mnu_clausulas", "Clausulas", ranuras::Clausulas, "7", "007", "8", "008"},
    };
    // Holidays in date order, the rest empty.
    const QStringList festivos = QStringList{"0101", "2512"} + QStringList(23, QString());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        const bool centros = c.ranura == ranuras::Centros;
        const bool pagos = c.ranura == ranuras::FPago;
        // The clauses have no listing, and their lookup lists the code first.
        const bool clausulas = c.ranura == ranuras::Clausulas;
        QStringList listados;
        QStringList titulos; // of the listing's columns that show
        forms::InterceptModal usuario([&](forms::Ventana& v) {
            ASSERT_EQ(v.Name(), c.ventana);
            const auto graba = [&](const QString& numero, const QString& descripcion) {
                testkit::typeInto(v, 1, numero);
                testkit::setBox(v, 2, descripcion);
                testkit::press(v, "Grabar");
            };
            if (centros) {
                auto& calendario = v.get<forms::MonthView>("MonthView1");
                testkit::typeInto(v, 1, c.tecleado);
                emit calendario.clicked(QDate(2002, 12, 25));
                emit calendario.clicked(QDate(2002, 1, 1));
            }
            graba(c.tecleado, "Uno");
            graba(c.otro, "Dos");
            if (pagos) {
                const auto cuenta = [&](const QStringList& partes) {
                    testkit::typeInto(v, 1, c.tecleado);
                    testkit::enterBox(v, 2);
                    for (int i = 0; i < 4; ++i) testkit::typeInto(v, 3 + i, partes[i]);
                    testkit::enterBox(v, 2);
                };
                forms::ScriptedMessages avisos;
                cuenta({"2100", "418", "44", "200051332"});
                EXPECT_EQ(avisos.prompts(), QStringList{general::MensajeCuentaIncorrecta});
                EXPECT_EQ(testkit::boxText(v, 3), "") << "a wrong account is emptied";
                cuenta({"49", "1500", "0", "0"});
                testkit::press(v, "Grabar");
                EXPECT_EQ(avisos.prompts().size(), 1) << "an account of zeros is right";
            }
            if (centros) {
                testkit::typeInto(v, 1, c.otro);
                testkit::enterBox(v, 2);
                testkit::pickFromLookup([&] { testkit::press(v, "TrasladarDatos"); }, "Uno");
                EXPECT_EQ(fila(c.ranura, c.otraClave, C::campo43 + 1).mid(C::campo19), festivos)
                    << "the copy saves the holidays of the centre chosen";
            }
            testkit::typeInto(v, 1, c.tecleado);
            testkit::enterBox(v, 2);
            EXPECT_EQ(testkit::boxText(v, 2), "Uno") << "found by its number";
            testkit::setBox(v, 2, "Uno cambiado");
            testkit::press(v, "Grabar");
            testkit::pickFromLookup(
                [&] { QTest::mouseClick(v.control("Image1", 1).widget(), Qt::LeftButton); },
                clausulas ? c.clave + QStringLiteral("  Uno cambiado") : QStringLiteral("Uno cambiado"));
            EXPECT_EQ(testkit::boxText(v, 1), c.clave) << "found by the lookup";
            if (!clausulas) {
                forms::InterceptModal rejilla([&](forms::Ventana& listado) {
                    auto& grid = listado.get<forms::DataGrid>("DBGrid1");
                    for (int r = 0; r < grid.RowCount(); ++r)
                        listados << grid.CellText(r, 0) + " " + grid.CellText(r, 1);
                    for (int k = 0; k < grid.ColumnCount(); ++k)
                        if (!grid.ColumnCaption(k).isEmpty()) titulos << grid.ColumnCaption(k);
                });
                testkit::press(v, "Pendientes");
            }
            testkit::typeInto(v, 1, c.otro);
            testkit::press(v, "Borrar");
            testkit::press(v, "Salir");
        });
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(c.entrada)));
        ASSERT_EQ(usuario.count(), 1);
        EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
        EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
        EXPECT_EQ(fila(c.ranura, c.clave), (QStringList{c.clave, "Uno cambiado"}));
        EXPECT_TRUE(fila(c.ranura, c.otraClave).isEmpty()) << "deleted";
        EXPECT_TRUE(clausulas || listados.contains(QStringLiteral("Uno cambiado ") + c.clave))
            << listados.join(" | ").toStdString();
        if (centros) {
            EXPECT_EQ(titulos, (QStringList{"Descripción", "Nº de Centro", "Domicilio del Centro",
                                            "Población", "Código Postal", "Provincia", "Teléfono"}))
                << "the general account's province is listed in no column";
        }
    }

    EXPECT_EQ(fila(ranuras::Centros, "001", C::campo43 + 1).mid(C::campo19), festivos);
    EXPECT_EQ(fila(ranuras::FPago, "07", 6),
              (QStringList{"07", "Uno cambiado", "0049", "1500", "00", "0000000000"}));

    QStringList abiertas;
    forms::InterceptModal usuario([&](forms::Ventana& v) { abiertas << v.Name(); });
    EXPECT_TRUE(llamada.ejecuta(*buscaEntrada("Trabajadores")));
    llamada.llamaLibreria({.control = {},
                           .caption = {},
                           .accion = Accion::Libreria,
                           .comprobacion = Comprobacion::EmpresaCentro,
                           .libreria = Libreria::Obrant,
                           .ventana = QStringLiteral("MIncidenciasESP")});
    EXPECT_EQ(abiertas, (QStringList{"Trabajadores", "MIncidenciasESP"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

// A company's database that its user may read and not write, or the data folder that holds it, found so at a
// start of the program: the program opens the database, and a save that it refuses says which file or folder
// the user has to be let write.
TEST_F(FicherosMaestros, ASaveRefusedByAReadOnlyDatabaseNamesItsFileOrFolder) {
    const QString anual = programa.dataFolder() + "N0000702.MDB";
    const struct {
        const char* soloLectura;
        bool ficheroEscribible;
        QString dicho;
    } casos[] = {
        {"DATOS/N0000702.MDB", false, "El fichero " + anual + " es de sólo lectura."},
        {"DATOS", true,
         "No se puede grabar en la carpeta " + programa.dataFolder().chopped(1) +
             ", que tiene el fichero N0000702.MDB."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.soloLectura);
        // The program ends; its files are let go.
        sesion = SesionPrograma();
        dao::DBEngine::Workspaces(0).CloseFile(anual);
        const testkit::ReadOnlyFolder soloLectura(programa, c.soloLectura);
        if (c.ficheroEscribible) {
            ASSERT_TRUE(QFile::setPermissions(anual, QFile::permissions(anual) | QFileDevice::WriteOwner));
        }
        ASSERT_TRUE(cargaPrograma(sesion, pantalla)) << pantalla.avisos.join(" | ").toStdString();
        const qsizetype antes = mensajes.prompts().size();
        forms::InterceptModal usuario([&](forms::Ventana& v) {
            testkit::typeInto(v, 1, "1");
            testkit::setBox(v, 2, "Uno");
            testkit::press(v, "Grabar");
            testkit::press(v, "Salir");
        });
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada("mnu_centros")));
        ASSERT_EQ(usuario.count(), 1);
        const QStringList dichos = mensajes.prompts().mid(antes);
        ASSERT_EQ(dichos.size(), 1) << dichos.join(" | ").toStdString();
        EXPECT_TRUE(dichos[0].contains("3027") && dichos[0].contains(c.dicho)) << dichos[0].toStdString();
        EXPECT_TRUE(filas(ranuras::Centros).empty());
    }
}

TEST_F(FicherosMaestros, ThePayslipLayoutsAreMadeFromTheShippedDefaults) {
    const struct {
        const char* entrada;
        const char* ventana;
        const char* defecto; // the line chosen; none: the one default loads without a question
        const char* fichero;
    } casos[] = {
        {"Mnu_parametrizar", "MParamNomina", "Modelo Oficial", "Parametrizacion.DAT"},
        {"Mnu_parametrizar", "MParamNomina", "Modelo Oficial antiguo", "ParAnt.DAT"},
        {"mnu_tipofac", "ParNFactura", "", "NominaFac.DAT"},
    };
    const auto bytes = [](const QString& ruta) {
        QFile fichero(ruta);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        const QByteArray defecto = bytes(QCoreApplication::applicationDirPath() + "/plantillas/" + c.fichero);
        ASSERT_FALSE(defecto.isEmpty());
        ASSERT_TRUE(QFile(QCoreApplication::applicationDirPath() + "/plantillas/" + c.fichero)
                        .copy(sesion.RutaDatos + c.fichero));
        // The default loaded and the company's name moved.
        const auto edita = [&](forms::Ventana& v) {
            ASSERT_EQ(v.Name(), c.ventana);
            if (*c.defecto)
                testkit::pickFromLookup([&] { testkit::press(v, "Defecto"); }, c.defecto);
            else
                testkit::press(v, "Defecto");
            testkit::typeInto(v, 0, "020,010");
        };
        forms::InterceptModal usuario([&](forms::Ventana& v) {
            edita(v);
            testkit::press(v, "Salir");
        });
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(c.entrada)));
        ASSERT_EQ(usuario.count(), 1);
        const QString empresa =
            sesion.RutaDatos + (c.ventana == QLatin1String("MParamNomina") ? "PAR" : "FAC") + "00007.DAT";
        EXPECT_FALSE(QFile::exists(empresa)) << "leaving without a save writes nothing";

        forms::InterceptModal graba([&](forms::Ventana& v) {
            edita(v);
            testkit::pressKey(v, Qt::Key_Escape);
            EXPECT_FALSE(v.isLoaded()) << "saved and closed";
        });
        ASSERT_TRUE(llamada.ejecuta(*buscaEntrada(c.entrada)));
        // The default's record with the company name's place, the text's first seven characters, moved.
        EXPECT_EQ(bytes(empresa), defecto.left(2) + "020,010" + defecto.mid(9));
        QFile::remove(empresa);
        QFile::remove(sesion.RutaDatos + c.fichero);
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

} // namespace
} // namespace app::prueba
