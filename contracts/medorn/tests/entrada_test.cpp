#include "contracts/medorn/cls_medorn.h"
#include "contracts/mudral/cls_mudral.h"
#include "contracts/mudral/modulo_mudral.h"

#include "entorno_medorn.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"

#include "platform/com/create_object.h"

namespace medorn::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoMedorn {
protected:
    // A caller of the library's entry for company `empresa`, its tables those of the module state.
    static void prepara(testkit::LibraryEntry& entrada, const char* empresa, store::Sesion& tablas) {
        entrada.MiT = tablas.MiT;
        entrada.ObjEstadol->setCODEMPRE(empresa);
        entrada.ObjEstadol->setNOMBREMPRE(QString("  Talleres Zubiri, S.L."));
        entrada.ObjEstadol->setANOEMPRE(QString("01"));
        entrada.ObjEstadol->setEUROS("E");
    }
};

// The three names open their windows, exactly as written; another case, a blank more or a model of
// another library opens nothing. The currency flag goes back every time.
TEST_F(EntradaTest, EachNameOpensItsWindowAndNoOtherNameOpensAny) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"MCON03", {"MCON03"}}, {"MCON04", {"MCON04"}}, {"MCONANEXO", {"MCONANEXO"}},
        {"McOnAnexo", {}},      {"MCONANEXO ", {}},     {"MCON01", {}},
        {"MCON11", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        testkit::LibraryEntry entrada{kClsMedornClassId};
        prepara(entrada, "00001", estado());
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_EQ(entrada.ObjEstadol->EUROS(), "E");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
}

// A step of the entry that fails is passed over without a word: an array without its last slots, or no
// session object, still opens the window.
TEST_F(EntradaTest, AStepThatFailsIsPassedOverSilently) {
    testkit::LibraryEntry entrada{kClsMedornClassId};
    prepara(entrada, "00001", estado());
    entrada.MiT.resize(300);
    EXPECT_EQ(entrada.call("MCON03", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MCON03"});
    entrada.ObjEstadol.reset();
    EXPECT_EQ(entrada.call("MCON04", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MCON04"});
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Each library keeps its own module state: a call of one leaves the other's company as it was.
TEST_F(EntradaTest, EachLibraryKeepsItsOwnState) {
    mudral::moduloMudral() = {};
    testkit::LibraryEntry medorn{kClsMedornClassId};
    prepara(medorn, "00001", estado());
    medorn.call("MCON01");
    testkit::LibraryEntry mudral{mudral::kClsMudralClassId};
    prepara(mudral, "00002", estado());
    mudral.call("MCON03");
    EXPECT_EQ(activa::Codigo.lee(estado().RegEmpresaActiva), "00001");
    EXPECT_EQ(activa::Codigo.lee(mudral::moduloMudral().sesion.RegEmpresaActiva), "00002");
    medorn.call("MCON01");
    EXPECT_EQ(activa::Codigo.lee(mudral::moduloMudral().sesion.RegEmpresaActiva), "00002");
    mudral::moduloMudral() = {};
}

TEST_F(EntradaTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsMedornClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsMedornClassId);
    EXPECT_EQ(otra->fich2(), 0);
    una->setNumBas(7);
    EXPECT_EQ(otra->fich2(), 7);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace medorn::prueba
