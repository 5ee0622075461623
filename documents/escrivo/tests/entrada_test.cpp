/*
 * Tests the library's entry as a calling program uses it. The fixture hands the entry the tables
 * and company data a caller would supply, and each call names a document and returns the names of
 * the windows that opened. The tests then check the messages shown and the company record left in
 * the module state.
 */
#include "documents/escrivo/cls_escrivo.h"

#include "entorno_escrivo.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"

#include "platform/runtime/dates.h"

namespace escrivo::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoEscrivo {
protected:
    EntradaTest() {
        // The entry receives the tables the base fixture has already put in the module state.
        MiT = estado().MiT;
        ObjEstadol->setCODEMPRE("00001");
        ObjEstadol->setNOMBREMPRE(QString("  Talleres Zubiri, S.L."));
        ObjEstadol->setANOEMPRE(QString("01"));
        ObjEstadol->setFECHAEMPRE(QString("20/03/01"));
        ObjEstadol->setCAMBIOEURO(QString("166,386"));
        ObjEstadol->setEUROS("E");
        ObjEstadol->setFecha(rt::DateSerial(2001, 3, 20));
    }

    // Must stay declared before the two references below, which bind to its members.
    testkit::LibraryEntry entrada{kClsEscrivoClassId};
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

// The documents open by their exact names, without a word; any other name opens nothing.
TEST_F(EntradaTest, OpensTheDocumentsByTheirExactNames) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"MNOTIFIN", {"MNOTIFIN"}},
        {"MFINIQUITO", {"MFINIQUITO"}},
        {"mnotifin", {}},
        {"MFINIQUITO ", {}},
        {"MPRORRO", {"MPRORRO"}},
        {"MINCENTI", {"MINCENTI"}},
        {"Mprorro", {}},
        {"MINCENT", {}},
        {"MCERTEMP", {"MCERTEMP"}},
        {"MCERTEMP2", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        forms::ScriptedMessages avisos;
        // The window is unloaded as soon as it opens; a name that is not matched gives an empty
        // list.
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_EQ(avisos.prompts(), QStringList());
        EXPECT_EQ(ObjEstadol->EUROS(), "E");
    }
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Codigo.lee(r), "00001");
    // The name was handed over with two leading blanks: they are dropped, and the 21 characters
    // left are padded with 32 blanks to 53.
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
}

// A step of the entry that fails is passed over: the window opens all the same.
TEST_F(EntradaTest, AFailingStepIsPassedOver) {
    MiT.resize(500); // no slot 500
    // Both names are references into entrada, so the entry itself now meets a short table array
    // and a null object.
    ObjEstadol.reset();
    EXPECT_EQ(entrada.call("MFINIQUITO", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MFINIQUITO"});
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

} // namespace
} // namespace escrivo::prueba
