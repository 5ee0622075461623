#include "documents/altavo/cls_altavo.h"

#include "entorno_altavo.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"

namespace altavo::prueba {
namespace {

namespace activa = records::empresa_activa;

// "MTA2" opens the TA.2 window, exactly as written: another case or a blank more opens nothing. The session's
// values arrive in the library (the name trimmed and filled to 53) and the
// currency flag goes back every time.
TEST_F(EntornoAltavo, OnlyTheExactNameOpensTheWindow) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {{"MTA2", {"MTA2"}}, {"mta2", {}}, {"MTA2 ", {}}, {"MCON11", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        testkit::LibraryEntry entrada{kClsAltavoClassId};
        entrada.MiT = estado().MiT;
        entrada.ObjEstadol->setCODEMPRE("00001");
        entrada.ObjEstadol->setNOMBREMPRE(QString("  Talleres Zubiri, S.L.  "));
        entrada.ObjEstadol->setANOEMPRE(QString("01"));
        entrada.ObjEstadol->setEUROS("E");
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_EQ(entrada.ObjEstadol->EUROS(), "E");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
}

} // namespace
} // namespace altavo::prueba
