// A database of the active company damaged on disk, met by the next start of the program: it is told damaged,
// naming the file and what to do, and the entries that need the company's tables tell it again rather than
// open windows that blame missing data. Another company's damaged database, met by the windows that open its
// tables, is told alike and ends the step.
#include "empresa_creada.h"

#include "store/schema/campos.h"
#include "store/schema/table_schema.h"
#include "testkit/damaged_pages.h"
#include "testkit/raised_error.h"
#include "testkit/window_actions.h"
#include "utilities/copiant/m_dir.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace app::prueba {
namespace {

// The message of a database with a page that cannot be read, which a repair can mend.
QString danoReparable(const QString& base) {
    return "3049  La base de datos " + base +
           " está dañada: una parte de ella no se puede leer. Ciérrela en todos los programas y repárela con "
           "el programa de copias de seguridad, botón «Reparar Base de Datos»; lo que la reparación no pueda "
           "leer solo lo devuelve su última copia de seguridad.";
}

// The main window and the database routines' notices of the restarted program, each error with its text.
class PantallaConErrores : public PantallaAnotada, public store::Avisos {
public:
    void muestraError(const rt::Error& error) override {
        avisos << QString::number(error.number()) + "  " + error.description();
    }
    void MuestraError(const rt::Error& error) override { muestraError(error); }
};

// The installed program, to be closed so that its files can be damaged and started again.
class ProgramaQueSeCierra : public ProgramaInstalado {
protected:
    using ProgramaInstalado::ProgramaInstalado;

    // The program of `abierto` closed: no handle holds its files.
    void cierra(SesionPrograma& abierto) {
        cierraPrograma(abierto, pantalla.manejador());
        abierto.MiT.assign(session::kRecordsetSlots, nullptr);
        abierto.MiBE.reset();
        abierto.MiBD.reset();
        abierto.BDAuxiliar.reset();
        for (const QString& fichero : QDir(programa.dataFolder()).entryList({"*.MDB"}, QDir::Files))
            dao::DBEngine::Workspaces(0).CloseFile(programa.dataFolder() + fichero);
        abierto.usoDatos.reset();
    }
    // The program started again as `otra`, its notices to `ventana`.
    static bool arranca(SesionPrograma& otra, PantallaConErrores& ventana) {
        otra.avisos = &ventana;
        return cargaPrograma(otra, ventana);
    }
};

class BaseDanada : public ProgramaQueSeCierra {
protected:
    BaseDanada()
        : ProgramaQueSeCierra(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Rendak"}) {
        creaEmpresa();
        eligeEmpresa();
        anade(ranuras::Centros, {{campos::Centros::campo0, "001"}});
        cierra(sesion);
    }

    QString anio() const { return programa.dataFolder() + "N0000702.MDB"; }
};

// The damage of each shape told at the start, once, and again by the payroll run and the incidents entries,
// which open no window.
TEST_F(BaseDanada, TheStartTellsItAndTheEntriesThatNeedTheCompanyOpenNothing) {
    const QString reparable = danoReparable(anio());
    const auto sinDatos = [&](const QString& que) {
        return "3049  La base de datos " + anio() + " está dañada: " + que +
               ". No queda nada de ella que reparar: restaure su última copia de seguridad.";
    };
    const QByteArray entera = programa.readFile("DATOS/N0000702.MDB");
    const struct {
        const char* que;
        std::function<void()> dana;
        QString dicho;
    } casos[] = {
        {"a page of the centres' index spoilt", [&] { testkit::spoilIndexesOf(anio(), "Centros"); },
         reparable},
        {"cut short", [&] { programa.writeFile("DATOS/N0000702.MDB", entera.left(entera.size() / 2)); },
         reparable},
        {"emptied", [&] { programa.writeFile("DATOS/N0000702.MDB", {}); },
         sinDatos("el fichero está vacío (0 bytes)")},
        {"zeroed", [&] { programa.writeFile("DATOS/N0000702.MDB", QByteArray(entera.size(), '\0')); },
         sinDatos(QStringLiteral("sus %1 bytes son todos ceros").arg(entera.size()))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        programa.writeFile("DATOS/N0000702.MDB", entera);
        c.dana();
        PantallaConErrores ventana;
        SesionPrograma otra;
        arranca(otra, ventana);
        EXPECT_EQ(ventana.avisos, QStringList{c.dicho});

        ventana.avisos.clear();
        QStringList vistas;
        forms::InterceptModal usuario([&](forms::Ventana& v) { vistas << v.Name(); });
        LlamadaLibreria menu(otra, ventana);
        for (const char* entrada : {"mnucalculonomina", "mnuincidenciasit"})
            EXPECT_FALSE(menu.ejecuta(*buscaEntrada(entrada))) << entrada;
        EXPECT_EQ(vistas, QStringList());
        EXPECT_EQ(ventana.avisos, QStringList(2, c.dicho));
        EXPECT_EQ(mensajes.prompts(), QStringList());

        otra.MiT.assign(session::kRecordsetSlots, nullptr);
        otra.MiBE.reset();
        otra.MiBD.reset();
        otra.BDAuxiliar.reset();
        dao::DBEngine::Workspaces(0).CloseFile(anio());
    }
}

// A repair that could not read the definition of the centres table makes the file again without it; the next
// start makes the table again whole, with every index the schema gives it, and has nothing to tell.
TEST_F(BaseDanada, ATableARepairLostIsMadeAgainWithItsIndexes) {
    testkit::spoilDefinitionOf(anio(), "Centros");
    copiant::MDir selector(programa.dataFolder());
    selector.Show();
    selector.control("Text1").setProp("Text", anio());
    testkit::press(selector, "ProcesarReparar");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    ASSERT_TRUE(mensajes.prompts()[0].startsWith("Reparación finalizada."))
        << mensajes.prompts()[0].toStdString();
    ASSERT_TRUE(mensajes.prompts()[0].contains("Centros")) << mensajes.prompts()[0].toStdString();
    selector.Unload();

    PantallaConErrores ventana;
    SesionPrograma otra;
    ASSERT_TRUE(arranca(otra, ventana));
    EXPECT_EQ(ventana.avisos, QStringList());
    QStringList hechos, esperados;
    const auto centros = dao::DBEngine::OpenDatabase(anio())->TableDefs()("Centros");
    for (int i = 0; i < centros->Indexes().Count(); ++i) hechos << centros->Indexes()(i)->Name();
    for (const schema::IndexDef& indice : schema::tableForSlot(ranuras::Centros)->indexes)
        if (indice.present()) esperados << indice.name;
    EXPECT_EQ(hechos, esperados);
    // Its primary key holds: a second centre of one code is refused.
    dao::Recordset& tabla = *otra.tabla(ranuras::Centros);
    EXPECT_EQ(tabla.RecordCount(), 0);
    for (int vez = 0; vez < 2; ++vez) {
        tabla.AddNew();
        tabla.setValue(campos::Centros::campo0, "001");
        EXPECT_EQ(testkit::raisedError([&] { tabla.Update(); }), vez == 0 ? 0 : 3022) << vez;
    }
}

// Company 7, active, with centre 001, and company 2, both made in the company window; the program then
// closed, company 2's database of the year damaged, and the program started again: the start, which opens
// company 7, has nothing to tell.
class OtraEmpresaDanada : public ProgramaQueSeCierra {
protected:
    OtraEmpresaDanada()
        : ProgramaQueSeCierra({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant",
                               "Rendak", "Pactor", "Retenz"}) {
        creaEmpresa();
        altaEmpresa("2", "Otra Empresa, S.L.");
        eligeEmpresa("2");
        eligeEmpresa();
        anade(ranuras::Centros, {{campos::Centros::campo0, "001"}});
        cierra(sesion);
        EXPECT_TRUE(QFileInfo::exists(anio())) << "company 2 has its year";
    }

    QString anio() const { return programa.dataFolder() + "N0000202.MDB"; }
};

// Company 2 typed into the company box of each window that opens another company's tables: the window tells
// the damage, naming the file and its repair, and nothing else: no word of missing centres, workers or data,
// and the company is not taken (its box is emptied) for a run to go on with.
TEST_F(OtraEmpresaDanada, EachWindowThatOpensTheCompanyTellsTheDamageAndTakesNoStepOnIt) {
    const QString dano = danoReparable(anio());
    const QByteArray entero = programa.readFile("DATOS/N0000202.MDB");
    const struct {
        const char* que;
        std::function<void()> dana;
    } danos[] = {
        {"a page of the centres' index spoilt", [&] { testkit::spoilIndexesOf(anio(), "Centros"); }},
        {"cut short", [&] { programa.writeFile("DATOS/N0000202.MDB", entero.left(entero.size() / 2)); }},
    };
    const struct {
        const char* entrada;
        const char* ventana;
        int caja; // the company's code box left, its name beside it
        std::function<void(forms::Ventana&)> usuario;
    } ventanas[] = {
        {"mnucalculonomina", "MCalculoNomina", 3,
         [](forms::Ventana& v) {
             testkit::typeInto(v, 1, "2");
             testkit::typeInto(v, 3, "2");
             testkit::enterBox(v, 13);
         }},
        {"mnutraspasoconvenio", "TP", 1,
         [](forms::Ventana& v) {
             testkit::typeInto(v, 1, "2");
             testkit::enterBox(v, 3);
         }},
        {"mnu_tdm", "Traspaso190", 1,
         [](forms::Ventana& v) {
             testkit::typeInto(v, 1, "2");
             testkit::enterBox(v, 3);
         }},
    };
    for (const auto& d : danos) {
        for (const auto& w : ventanas) {
            SCOPED_TRACE(std::string(d.que) + ", " + w.ventana);
            programa.writeFile("DATOS/N0000202.MDB", entero);
            d.dana();
            PantallaConErrores ventana;
            SesionPrograma otra;
            ASSERT_TRUE(arranca(otra, ventana));
            EXPECT_EQ(ventana.avisos, QStringList());

            const qsizetype antes = mensajes.prompts().size();
            QStringList vistas, empresa;
            forms::InterceptModal usuario([&](forms::Ventana& v) {
                vistas << v.Name();
                w.usuario(v);
                empresa << testkit::boxText(v, w.caja) << testkit::boxText(v, w.caja + 1);
                testkit::press(v, "Salir");
            });
            LlamadaLibreria menu(otra, ventana);
            EXPECT_TRUE(menu.ejecuta(*buscaEntrada(w.entrada)));
            EXPECT_EQ(vistas, QStringList{w.ventana});
            EXPECT_EQ(mensajes.prompts().mid(antes) + ventana.avisos, QStringList{dano});
            EXPECT_EQ(empresa, QStringList({"", ""}));
            cierra(otra);
        }
    }
}

} // namespace
} // namespace app::prueba
