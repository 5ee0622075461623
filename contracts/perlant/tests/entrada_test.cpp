#include "contracts/perlant/cls_perlant.h"

#include "entorno_perlant.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"

#include "platform/runtime/dates.h"

#include <QDir>

namespace perlant::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoPerlant {
protected:
    EntradaTest() {
        MiT = estado().MiT;
        ponSesionDeContratos(*ObjEstadol);
    }

    testkit::LibraryEntry entrada{kClsPerlantClassId};
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

// Each model opens by its exact name; another case or a blank more opens nothing, silently, and EUROS is
// written back after every call.
TEST_F(EntradaTest, OpensEachModelByItsExactName) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"MCON01", {"MCON01"}}, {"MCON21", {"MCON21"}}, {"MCON21a", {"MCON21a"}}, {"MCON21b", {"MCON21b"}},
        {"mcon01", {}},         {"MCON21 ", {}},        {"MCON21B", {}},          {"MCON11", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(entrada.call(c.nombre, [](forms::Ventana& v) { v.Unload(); }), c.abre);
        EXPECT_EQ(ObjEstadol->EUROS(), "E");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Codigo.lee(r), "00001");
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
}

// A step of the entry that fails is passed over without a word: a caller's array short of slots leaves the
// library's later slots as they were, and a missing session object leaves the session values, and the window
// still opens.
TEST_F(EntradaTest, AFailingStepIsPassedOverSilently) {
    const store::Tabla contratos01 = estado().tabla(ranuras::CON010200);
    MiT.resize(301);
    EXPECT_EQ(entrada.call("MCON01", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MCON01"});
    EXPECT_EQ(estado().tabla(ranuras::CON010200), contratos01);

    ObjEstadol.reset();
    EXPECT_EQ(entrada.call("MCON21b", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MCON21b"});
    EXPECT_EQ(activa::Codigo.lee(estado().RegEmpresaActiva), "00001");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A window whose load step fails is not shown: the error box says why, and the currency flag still goes back.
// The advertising banner, which the test's program folder does not install, is no failure.
TEST_F(EntradaTest, AWindowThatCannotLoadIsNotShown) {
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    ObjEstadol->setEUROS("P");
    EXPECT_EQ(entrada.call("MCON01"), QStringList());
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("76  ")) << mensajes.prompts()[0].toStdString();
    EXPECT_EQ(ObjEstadol->EUROS(), "P");
}

} // namespace
} // namespace perlant::prueba
