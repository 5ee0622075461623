/*
 * Drives the library through its entry object: windows are opened by name, and a number set on one
 * instance is read from another. The fixture gives the session object its company, currency
 * setting and date before each test, and the window test checks that opening a window leaves the
 * currency setting alone.
 */
#include "masters/cls_man_fijo.h"

#include "entorno_basteo.h"

#include "session/cls_estadol.h"
#include "testkit/library_entry.h"
#include "testkit/printers.h"

#include "platform/com/create_object.h"
#include "platform/runtime/dates.h"

namespace basteo::prueba {
namespace {

class EntradaTest : public EntornoBasteo {
protected:
    EntradaTest() {
        ObjEstadol->setCODEMPRE("1");
        ObjEstadol->setEUROS("P");
        ObjEstadol->setFecha(rt::DateSerial(2001, 12, 31));
    }

    testkit::LibraryEntry entrada{kClsManFijoClassId};
    // A reference to the entry's own pointer, so the constructor's settings reach the object that
    // entrada holds. It must be declared after entrada, because members are initialised in that
    // order.
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

TEST_F(EntradaTest, OpensItsWindowsByTheirExactNames) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"MEntidades", {"MEntidades"}},
        {"MEpigrafes", {"MEpigrafes"}},
        {"MFPago", {"MFPago"}},
        {"MSecciones", {"MSecciones"}},
        {"MCentros", {"MCentros"}},
        {"Clausulas", {"Clausulas"}},
        {"MParamNomina", {"MParamNomina"}},
        {"ParNFactura", {"ParNFactura"}},
        {"mentidades", {}},
        {"MCentros ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh recorder for each name keeps one case's messages out of the next.
        forms::ScriptedMessages avisos;
        ObjEstadol->setEUROS("P");
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_TRUE(avisos.prompts().isEmpty()) << avisos.prompts().join(" | ").toStdString();
        EXPECT_EQ(ObjEstadol->EUROS(), "P");
    }
}

TEST_F(EntradaTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsManFijoClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsManFijoClassId);
    // Both instances exist before the number is set, so the 425 read below cannot be a value
    // copied at creation.
    EXPECT_EQ(otra->fich2(), 0);
    una->setNumBas(425);
    EXPECT_EQ(otra->fich2(), 425);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace basteo::prueba
