/*
 * Tests the library's entry: which window a name opens, what the module's session holds
 * afterwards, and that a number set through one object is seen by another. The first test makes
 * its calls one after another on a single fixture, so the session checks at its end see what the
 * whole series left.
 */
#include "entorno_tras_nom.h"

#include "migration/modulo_traspaso.h"
#include "store/records/reg_empresa_activa.h"

#include "platform/com/create_object.h"
#include "platform/forms/ventana.h"
#include "testkit/printers.h"

namespace traspaso::prueba {
namespace {

namespace activa = records::empresa_activa;

// Only the exact name opens its window; the currency flag goes back whatever was opened.
TEST(EntradaTraspaso, OpensEachWindowByItsExactNameWithTheSessionValues) {
    EntornoTrasNom e;
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {{"TrasNom", {"TrasNom"}}, {"trasnom", {}}, {"Mtrama01", {"MTraMa01"}}, {"MTraMa01", {}}, {"", {}}};
    for (const auto& c : casos) {
        // Set again for each name and different from the "P" the fixture starts with, so each call
        // is judged on its own flag.
        e.entrada.ObjEstadol->setEUROS("E");
        e.entrada.ObjEstadol->setTipoNomina("04");
        EXPECT_EQ(e.entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre) << c.nombre;
        EXPECT_EQ(e.entrada.ObjEstadol->EUROS(), "E") << c.nombre;
    }
    const store::Sesion& s = moduloTraspaso().sesion;
    EXPECT_EQ(activa::Codigo.lee(s.RegEmpresaActiva), "00001");
    EXPECT_EQ(activa::Anio.lee(s.RegEmpresaActiva), "02");
    EXPECT_EQ(s.AnioTrabajo, "02");
    EXPECT_EQ(s.CodigoPrograma, "04");
    EXPECT_EQ(s.tabla(ranuras::Empresas), e.entrada.MiT[ranuras::Empresas]) << "the caller's tables, shared";
}

TEST(EntradaTraspaso, NumBasIsSharedByEveryInstance) {
    EntornoTrasNom e;
    auto una = com::CreateObject<session::ModuleLibrary>(kClsTraspasoClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsTraspasoClassId);
    // Written through one object and read through the other, so the 7 can only come from state
    // they share.
    una->setNumBas(7);
    EXPECT_EQ(otra->fich2(), 7);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace traspaso::prueba
