#include "listings/cls_relavo.h"

#include "entorno_relavo.h"

#include "session/cls_estadol.h"
#include "testkit/library_entry.h"
#include "testkit/printers.h"

#include "platform/com/create_object.h"

namespace relavo::prueba {
namespace {

class EntradaTest : public EntornoRelavo {
protected:
    EntradaTest() {
        ObjEstadol->setCODEMPRE("00001");
        ObjEstadol->setEUROS("P");
    }

    testkit::LibraryEntry entrada{kClsRelavoClassId};
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

TEST_F(EntradaTest, OpensItsWindowsByTheirExactNamesAndSaysWhichIsNotThereYet) {
    const struct {
        const char* nombre;
        QStringList abre;
        const char* aviso;
    } casos[] = {
        {"LisTransferencia", {"LisTransferencia"}, ""},
        {"listransferencia", {}, ""},
        {"ListadosNom",
         {},
         "Los listados de nómina todavía no están disponibles en esta versión del programa."},
        {"LISTADOSNOM", {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        forms::ScriptedMessages avisos;
        ObjEstadol->setEUROS("P");
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_EQ(avisos.prompts(), QString(c.aviso).isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(ObjEstadol->EUROS(), "P");
    }
}

TEST_F(EntradaTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsRelavoClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsRelavoClassId);
    EXPECT_EQ(otra->fich2(), 0);
    una->setNumBas(3);
    EXPECT_EQ(otra->fich2(), 3);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace relavo::prueba
