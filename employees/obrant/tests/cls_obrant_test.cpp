/*
 * Drives the employees library through its COM entry, as a calling program would. The fixture
 * fills the entry's arguments with tables and company data, llama opens a window by name and lets
 * a callback act as the user, and the tests then look at which windows opened, what the caller's
 * objects hold and which messages were shown. Two tests stand apart: one provokes a database error
 * without the entry, the other creates two instances directly.
 */
#include "employees/obrant/cls_obrant.h"

#include "employees/ventanas/tests/empresa_obrant.h"

#include "employees/ventanas/modulo_obrant.h"
#include "session/cls_estadol.h"
#include "store/schema/apertura_tablas.h"
#include "store/schema/campos.h"

#include "testkit/library_entry.h"

#include "platform/com/create_object.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"

namespace obrant::prueba {
namespace {

class ClsObrantTest : public EmpresaObrant {
protected:
    ClsObrantTest() : EmpresaObrant({"Vistor", "Lookra", "Estadol", "Obrant", "Basteo"}) {
        // Hands the session's own recordsets to the entry, so that a row saved in a window can be
        // looked up through MiT afterwards.
        MiT = sesion().MiT;
        ObjEstadol->setCODEMPRE("00001");
        ObjEstadol->setNOMBREMPRE(QString("Talleres Zubiri, S.L."));
        ObjEstadol->setANOEMPRE(QString("01"));
        ObjEstadol->setFECHAEMPRE(QString("31/12/01"));
        ObjEstadol->setCAMBIOEURO(QString("166,386"));
        ObjEstadol->setEUROS("E");
        ObjEstadol->setTipoNomina("05");
        ObjEstadol->setFecha(rt::DateSerial(2001, 12, 31));
    }
    void llama(const QString& ventana, const std::function<void(forms::Ventana&)>& usuario = {}) {
        abiertas = entrada.call(ventana, usuario);
    }

    // Must stay declared before the two references below, which bind to its members.
    testkit::LibraryEntry entrada{kClsObrantClassId};
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
    QStringList abiertas;
};

// Names are matched by exact case, so the variants in other case, like the empty name, must open
// nothing and raise no message.
TEST_F(ClsObrantTest, OpensItsWindowsByTheirExactNamesAndHandsTheCurrencyBack) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {{"Trabajadores", {"Trabajadores"}},
                 {"trabajadores", {}},
                 {"TRABAJADORES", {}},
                 {"", {}},
                 {"MIncidencias", {"MIncidencias"}},
                 {"MIncidenciasESP", {"MIncidenciasESP"}},
                 {"MIncidenciasVAR", {"MIncidenciasVAR"}},
                 {"MIncidenciasVar", {}}};
    for (const auto& c : casos) {
        // Set again on each round, so that a currency lost in one case does not make the following
        // ones fail too.
        ObjEstadol->setEUROS("E");
        llama(c.nombre);
        EXPECT_EQ(abiertas, c.abre) << c.nombre;
        EXPECT_EQ(ObjEstadol->EUROS(), "E") << c.nombre;
    }
    EXPECT_EQ(sesion().empresa().anio, "01");
    EXPECT_EQ(sesion().tabla(ranuras::TrabajadoresFijo), MiT[ranuras::TrabajadoresFijo])
        << "the caller's tables";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(ClsObrantTest, TheIncidentButtonsShowForACallerWithoutTheMainProgramsCode) {
    // The entry copies TipoNomina into the session's program code, and the buttons are expected to
    // show just when that code is empty.
    for (const char* codigo : {"05", ""}) {
        ObjEstadol->setTipoNomina(codigo);
        bool visibles = false;
        llama("Trabajadores", [&](forms::Ventana& v) {
            visibles = v.control("CmdIncidenciasIT").Visible() && v.control("CmdIncidenciasESP").Visible() &&
                       v.control("CmdIncidenciasVar").Visible();
        });
        EXPECT_EQ(visibles, QString(codigo).isEmpty()) << codigo;
    }
}

TEST_F(ClsObrantTest, AWorkerSavedInTheWindowLandsInTheCallersTable) {
    llama("Trabajadores", [this](forms::Ventana& v) {
        // The number is typed as 12 but stored as 00012, the key sought below.
        altaTrabajador(dynamic_cast<Trabajadores&>(v), "12", "Larralde", "150201");
        testkit::press(v, "Salir");
    });
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    dao::Recordset& fijos = *MiT[ranuras::TrabajadoresFijo];
    fijos.Seek("=", "00012");
    ASSERT_FALSE(fijos.NoMatch());
    EXPECT_EQ(fijos.value(campos::TrabajadoresFijo::campo1).toString(), "Larralde");
}

// A database of the library's routines that does not open is told in the standard error box.
TEST(ModuloObrantTest, TheLibrarysErrorsReachTheErrorBox) {
    // Created before the failing call so that it catches the error box; this test has no fixture
    // to provide one.
    forms::ScriptedMessages mensajes;
    ModuloObrant modulo;
    store::BaseDatos base;
    EXPECT_FALSE(schema::AbreBaseExistente(modulo.sesion, base, "E00001GE.MDB"));
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].contains("E00001GE.MDB")) << mensajes.prompts()[0].toStdString();
}

TEST_F(ClsObrantTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsObrantClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsObrantClassId);
    // Set through one object and read through the other, which shows that the number belongs to
    // the library and not to the instance.
    una->setNumBas(7);
    EXPECT_EQ(otra->fich2(), 7);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace obrant::prueba
