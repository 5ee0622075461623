/*
 * Tests the library's entry through objects created by class id, as a calling program would. One
 * test goes through window names in exact and wrong case, the other checks that a listing kind set
 * on one object is seen by another.
 */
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
        ObjEstadol->setANOEMPRE(QStringLiteral("01"));
        ObjEstadol->setEUROS("P");
    }

    testkit::LibraryEntry entrada{kClsRelavoClassId};
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

TEST_F(EntradaTest, OpensItsWindowsByTheirExactNames) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"LisTransferencia", {"LisTransferencia"}},
        {"listransferencia", {}},
        {"ListadosNom", {"ListadosNom"}},
        {"LISTADOSNOM", {}},
    };
    // A separate object from the one `entrada` calls, so the title check below also proves that
    // the kind passes between them.
    auto tipo = com::CreateObject<session::ModuleLibrary>(kClsRelavoClassId);
    tipo->setNumBas(2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        forms::ScriptedMessages avisos;
        // Set again for each case, so the check after the call shows that this very call left it
        // unchanged.
        ObjEstadol->setEUROS("P");
        QString titulo;
        EXPECT_EQ(entrada.call(c.nombre,
                               [&](forms::Ventana& v) {
                                   titulo = v.windowTitle();
                                   v.Unload();
                               }),
                  c.abre);
        EXPECT_EQ(avisos.prompts(), QStringList());
        EXPECT_EQ(ObjEstadol->EUROS(), "P");
        if (c.abre == QStringList{"ListadosNom"}) {
            EXPECT_EQ(titulo, "Listado de I.T. mensual") << "the kind last set through NumBas";
        }
    }
    // The kind outlives this object and is no part of the state the fixture clears; left at 2, it
    // would break the next test, which expects 0 at its start.
    tipo->setNumBas(0);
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
