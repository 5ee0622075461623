#include "contracts/mudral/cls_mudral.h"

#include "entorno_mudral.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"
#include "testkit/printers.h"

#include "platform/com/create_object.h"
#include "platform/runtime/dates.h"

#include <QDir>

namespace mudral::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoMudral {
protected:
    EntradaTest() {
        MiT = estado().MiT;
        ponSesionDeContratos(*ObjEstadol);
    }

    testkit::LibraryEntry entrada{kClsMudralClassId};
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

TEST_F(EntradaTest, OpensEachModelByItsExactName) {
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {
        {"MCON11", {"MCON11"}},   {"MCON11aa", {"MCON11aa"}},
        {"MCON11b", {"MCON11b"}}, {"MCON11c", {"MCON11c"}},
        {"mcon11", {}},           {"MCON11 ", {}},
        {"MCON11AA", {}},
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
    EXPECT_EQ(estado().FechaTrabajo, rt::DateSerial(2001, 3, 15));
}

// The first failing step ends the call in the error box: no window, and EUROS is not written back (the
// library still holds "E" from the call before, which a write would have put there).
TEST_F(EntradaTest, TheFirstFailureEndsTheCallInTheErrorBox) {
    entrada.call("MCON11", [](forms::Ventana& v) { v.Unload(); });
    ASSERT_EQ(ObjEstadol->EUROS(), "E");
    ObjEstadol->setEUROS("P");

    MiT.resize(500); // no slot 500
    EXPECT_EQ(entrada.call("MCON11"), QStringList());
    EXPECT_EQ(mensajes.prompts(), QStringList{"9  El subíndice está fuera del intervalo"});
    EXPECT_EQ(ObjEstadol->EUROS(), "P");
    EXPECT_EQ(estado().MiT[499], MiT[499]);

    MiT.resize(session::kRecordsetSlots);
    ObjEstadol.reset();
    EXPECT_EQ(entrada.call("MCON11"), QStringList());
    EXPECT_EQ(mensajes.prompts().size(), 2);
    EXPECT_TRUE(mensajes.prompts().value(1).startsWith("91  ")) << mensajes.prompts().value(1).toStdString();
}

// A window whose load step fails is not shown: the error box says why. The advertising banner, which the
// test's program folder does not install, is no failure.
TEST_F(EntradaTest, AWindowThatCannotLoadIsNotShown) {
    EXPECT_EQ(entrada.call("MCON11", [](forms::Ventana& v) { v.Unload(); }), QStringList{"MCON11"});
    EXPECT_EQ(mensajes.prompts(), QStringList());

    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    EXPECT_EQ(entrada.call("MCON11"), QStringList());
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("76  ")) << mensajes.prompts()[0].toStdString();
}

TEST_F(EntradaTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsMudralClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsMudralClassId);
    EXPECT_EQ(otra->fich2(), 0);
    una->setNumBas(7);
    EXPECT_EQ(otra->fich2(), 7);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace mudral::prueba
