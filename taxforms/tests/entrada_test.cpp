#include "taxforms/cls_fiscarn.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/ventanas_fiscarn.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "session/module_library.h"
#include "testkit/registry.h"

#include <gtest/gtest.h>

namespace fiscarn {
namespace {

class Entrada : public ::testing::Test {
protected:
    Entrada() {
        sesion->setFecha(rt::DateSerial(2001, 3, 5));
        sesion->setAnioPrograma(QStringLiteral("01"));
    }

    // One call of the entry as the main program makes it; the names of the windows it opened.
    QStringList llama(const QString& nombre, const std::function<void(forms::Ventana&)>& usuario = {}) {
        QStringList abiertas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            abiertas << v.Name();
            if (usuario) usuario(v);
        });
        // A new library object is made for each call, yet the module state is shared, so what one
        // call leaves there is still found by the next.
        auto fiscarn = com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId);
        fiscarn->Carga_Modelo(nombre, MiBD, MiBE, MiT, sesion);
        return abiertas;
    }

    // A stand-in for a window of the table: it opens a window of that name.
    static AbreVentana suplente(const QString& nombre) {
        // The name is captured by value, because the returned function runs after `suplente` has
        // ended.
        return [nombre](ModuloFiscarn&) {
            forms::Ventana v(nombre);
            forms::showModal(v);
        };
    }

    testkit::TempRegistry programa{{"Fiscarn", "Marcoll"}};
    forms::ScriptedMessages mensajes;
    std::shared_ptr<session::ClsMarcoll> sesion =
        com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    std::shared_ptr<dao::Database> MiBD, MiBE;
    session::RecordsetArray MiT = session::RecordsetArray(session::kRecordsetSlots);
};

TEST_F(Entrada, NamesAreComparedWithoutRegardToCase) {
    const SustituyeVentana m190("M190MA01", suplente("M190Ma01"));
    EXPECT_EQ(llama("M190Ma01"), QStringList{"M190Ma01"});
    EXPECT_EQ(llama("m190ma01"), QStringList{"M190Ma01"});
    EXPECT_EQ(llama("M190MA02"), QStringList());
    EXPECT_EQ(llama(""), QStringList());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The mend: a window whose load fails used to open nothing and say nothing.
TEST_F(Entrada, AWindowWhoseLoadFailsIsReported) {
    const SustituyeVentana m110("M110PA01", [](ModuloFiscarn&) { rt::raise(76); });
    // The answer is queued before the call, since the message box appears while `llama` is still
    // running.
    mensajes.answer(forms::vbOK);
    llama("M110Pa01");
    // An ASSERT, because first() on an empty list in the next check would be invalid.
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts().first().startsWith("76  ")) << mensajes.prompts().first().toStdString();
}

// Makes two calls with different values and compares the module state after each. The name
// "ninguna" matches no window, so only the copying of values is tested.
TEST_F(Entrada, HandlesSlotsAndSessionValuesAreTakenAtEveryCall) {
    const auto base = dao::DBEngine::CreateDatabase(programa.dataFolder() + "TRIBEL01.MDB");
    base->Execute("CREATE TABLE Uno (campo0 TEXT(5))");
    base->Execute("CREATE TABLE Dos (campo0 TEXT(5))");
    MiBD = base;
    MiT[5] = base->OpenRecordset("Uno", dao::dbOpenTable);
    MiT[500] = base->OpenRecordset("Uno", dao::dbOpenTable);
    llama("ninguna");
    ModuloFiscarn& modulo = moduloFiscarn();
    EXPECT_EQ(modulo.sesion.MiBD, base) << "an unknown name takes the call's values all the same";
    EXPECT_EQ(modulo.sesion.MiT[5], MiT[5]);
    EXPECT_EQ(modulo.sesion.MiT[500], MiT[500]);
    EXPECT_EQ(modulo.sesion.FechaTrabajo, rt::DateSerial(2001, 3, 5));
    EXPECT_EQ(modulo.sesion.AnioTrabajo, "01");

    // A second year, with an array shorter than 500 slots: those it has are replaced, the others kept.
    const auto uno = MiT[500];
    // Ten slots cover 0 to 9: slot 5 is replaced by the table Dos, while slot 500 lies beyond the
    // array and keeps the recordset of the first call.
    MiT.assign(10, nullptr);
    MiT[5] = base->OpenRecordset("Dos", dao::dbOpenTable);
    // A null database is copied like any other value, so the module must not hold on to the
    // earlier one.
    MiBD.reset();
    sesion->setAnioPrograma(QStringLiteral("02"));
    llama("ninguna");
    EXPECT_EQ(modulo.sesion.MiBD, nullptr);
    EXPECT_EQ(modulo.sesion.MiT[5]->Name(), "Dos");
    EXPECT_EQ(modulo.sesion.MiT[500], uno);
    EXPECT_EQ(modulo.sesion.AnioTrabajo, "02");
    // The module would otherwise keep recordsets open on this test's temporary database after the
    // test ends.
    modulo.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
}

} // namespace
} // namespace fiscarn
