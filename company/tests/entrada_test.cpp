/*
 * Tests the library as a caller reaches it, by class id and window name. The fixture fills the
 * entry object's table array and session object, a call opens the named window and can run a
 * script on it, and the tests check which windows opened and what passed each way: session values
 * into the module state, the company's currency back out. The tables are shared by both sides, so
 * rows saved in the window can be read through the base fixture.
 */
#include "company/cls_firmex.h"

#include "entorno_firmex.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"
#include "testkit/printers.h"

#include "platform/com/create_object.h"
#include "platform/forms/buttons.h"
#include "platform/runtime/dates.h"

namespace firmex::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoFirmex {
protected:
    EntradaTest() {
        // The caller's array receives the very tables the base fixture put into the slots, not new
        // ones; the first test compares the pointers after the calls.
        for (ranuras::Ranura r : {ranuras::Empresas, ranuras::EmpresasNom, ranuras::NIFS})
            MiT[r] = estado().tabla(r);
        // The short code and the blanks round the name show how the record is filled: 7 is padded
        // to five characters, and the name is trimmed and then padded to 53.
        ObjEstadol->setCODEMPRE("7");
        ObjEstadol->setNOMBREMPRE(QString("  Talleres Zubiri  "));
        ObjEstadol->setANOEMPRE(QString("01"));
        ObjEstadol->setFECHAEMPRE(QString("31/12/01"));
        ObjEstadol->setIMPUTACION(QString("X"));
        ObjEstadol->setCAMBIOEURO(QString("166,386"));
        ObjEstadol->setEUROS("P");
        ObjEstadol->setFecha(rt::DateSerial(2001, 12, 31));
    }
    void llama(const QString& ventana, const std::function<void(forms::Ventana&)>& usuario = {}) {
        abiertas = entrada.call(ventana, usuario);
    }

    testkit::LibraryEntry entrada{kClsFirmexClassId};
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
    QStringList abiertas;
};

TEST_F(EntradaTest, OpensTheCompanyWindowByItsExactNameWithTheSessionValues) {
    // Only the exact spelling opens a window. Another case, an empty name or an unknown one opens
    // nothing and raises no message.
    const struct {
        const char* nombre;
        QStringList abre;
    } casos[] = {{"EmpMa01", {"EmpMa01"}}, {"empma01", {}}, {"EMPMA01", {}}, {"", {}}, {"Cambio", {}}};
    for (const auto& c : casos) {
        // Set again on each turn because a call can write the currency back, and a value changed
        // by one case would otherwise carry over into the next.
        ObjEstadol->setEUROS("P");
        llama(c.nombre);
        EXPECT_EQ(abiertas, c.abre) << c.nombre;
        EXPECT_EQ(ObjEstadol->EUROS(), "P") << c.nombre;
    }
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Codigo.lee(r), "7    ");
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
    EXPECT_EQ(activa::Fecha.lee(r), "31/12/01");
    EXPECT_EQ(estado().IndicadorEuros, "P");
    EXPECT_EQ(estado().FechaTrabajo, rt::DateSerial(2001, 12, 31));
    EXPECT_EQ(estado().tabla(ranuras::Empresas), MiT[ranuras::Empresas]) << "the caller's tables, shared";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(EntradaTest, AEuroCompanySavedInTheWindowHandsItsCurrencyBack) {
    llama("EmpMa01", [](forms::Ventana& v) {
        for (const auto& [caja, texto] :
             std::vector<std::pair<int, QString>>{{1, "8"}, {5, "B8"}, {6, "Ocho"}}) {
            // Taking the focus for each box leaves the one before it, as a user's typing would.
            // The code typed as 8 is stored as 00008.
            v.control("Text1", caja).SetFocus();
            v.control("Text1", caja).setProp("Text", texto);
        }
        // The session starts with P, so the E read back after the call comes from this choice and
        // not from the set-up.
        v.get<forms::OptionButton>("ptseuros", 2).SetValue(true);
        v.control("Grabar").SetFocus();
        v.control("Grabar").fire(forms::Evento::Click);
        v.control("Salir").fire(forms::Evento::Click);
    });
    EXPECT_EQ(ObjEstadol->EUROS(), "E");
    EXPECT_EQ(filas(ranuras::Empresas, 1), (std::vector<QStringList>{{"00008"}}));
}

TEST_F(EntradaTest, OpensThePayrollHistoryWindowOnTheActiveCompany) {
    QString empresa;
    llama("MHistorico", [&](forms::Ventana& v) {
        // The boxes are read inside the script, before Salir is clicked. The code shows its
        // padding, which gives the blanks in "7    |01".
        empresa = v.control("Titulo", 1).prop("Text").toString() + "|" +
                  v.control("Titulo", 3).prop("Text").toString();
        v.control("Salir").fire(forms::Evento::Click);
    });
    EXPECT_EQ(abiertas, QStringList{"MHistorico"});
    EXPECT_EQ(empresa, "7    |01");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(ObjEstadol->EUROS(), "P");
}

TEST_F(EntradaTest, NumBasIsSharedByEveryInstance) {
    auto una = com::CreateObject<session::ModuleLibrary>(kClsFirmexClassId);
    auto otra = com::CreateObject<session::ModuleLibrary>(kClsFirmexClassId);
    // Written through one object and read through the other, where fich2() gives 425, so the
    // number does not belong to a single instance.
    una->setNumBas(425);
    EXPECT_EQ(otra->fich2(), 425);
    EXPECT_EQ(otra->Fch(), "");
}

} // namespace
} // namespace firmex::prueba
