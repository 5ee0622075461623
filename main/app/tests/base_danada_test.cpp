// A database of the active company damaged on disk, met by the next start of the program: it is told damaged,
// naming the file and what to do, and the entries that need the company's tables tell it again rather than
// open windows that blame missing data.
#include "empresa_creada.h"

#include "store/schema/campos.h"
#include "store/schema/table_schema.h"
#include "testkit/damaged_pages.h"
#include "testkit/raised_error.h"
#include "testkit/window_actions.h"
#include "utilities/copiant/m_dir.h"

#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

#include <functional>

namespace app::prueba {
namespace {

// The main window and the database routines' notices of the restarted program, each error with its text.
class PantallaConErrores : public PantallaAnotada, public store::Avisos {
public:
    void muestraError(const rt::Error& error) override {
        avisos << QString::number(error.number()) + "  " + error.description();
    }
    void MuestraError(const rt::Error& error) override { muestraError(error); }
};

class BaseDanada : public ProgramaInstalado {
protected:
    BaseDanada()
        : ProgramaInstalado(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Rendak"}) {
        creaEmpresa();
        eligeEmpresa();
        anade(ranuras::Centros, {{campos::Centros::campo0, "001"}});
        // The program closed: no handle holds its files.
        cierraPrograma(sesion, pantalla.manejador());
        sesion.MiT.assign(session::kRecordsetSlots, nullptr);
        sesion.MiBE.reset();
        sesion.MiBD.reset();
        sesion.BDAuxiliar.reset();
        for (const QString& fichero : QDir(programa.dataFolder()).entryList({"*.MDB"}, QDir::Files))
            dao::DBEngine::Workspaces(0).CloseFile(programa.dataFolder() + fichero);
        sesion.usoDatos.reset();
    }

    QString anio() const { return programa.dataFolder() + "N0000702.MDB"; }
};

// The damage of each shape told at the start, once, and again by the payroll run and the incidents entries,
// which open no window.
TEST_F(BaseDanada, TheStartTellsItAndTheEntriesThatNeedTheCompanyOpenNothing) {
    const QString reparable =
        "3049  La base de datos " + anio() +
        " está dañada: una parte de ella no se puede leer. Ciérrela en todos los programas y repárela con el "
        "programa de copias de seguridad, botón «Reparar Base de Datos»; lo que la reparación no pueda leer "
        "solo lo devuelve su última copia de seguridad.";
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
        otra.avisos = &ventana;
        cargaPrograma(otra, ventana);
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
    otra.avisos = &ventana;
    ASSERT_TRUE(cargaPrograma(otra, ventana));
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

} // namespace
} // namespace app::prueba
