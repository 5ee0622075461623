#include "payroll/cls_rendak.h"
#include "payroll/rendak/modulo_rendak.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"
#include "testkit/registry.h"

#include <gtest/gtest.h>

namespace {

namespace activa = records::empresa_activa;

// A class registry naming the payroll and session libraries, a session object filled as the main program
// fills it, and the caller's arguments of one call.
class EntradaRendak : public ::testing::Test {
protected:
    EntradaRendak() : registro({"Rendak", "Estadol"}) {
        estadol->setCODEMPRE("00007");
        estadol->setNOMBREMPRE("  Talleres Prueba ");
        estadol->setANOEMPRE("01");
        estadol->setCAMBIOEURO("166,386");
        estadol->setFECHAEMPRE("15/03/01");
        estadol->setIMPUTACION("S");
        estadol->setEUROS("E");
        estadol->setFecha(rt::Variant(rt::DateSerial(2001, 3, 20)));
        base = dao::DBEngine::CreateDatabase(registro.dataFolder() + "PRUEBA.MDB");
        auto tabla = base->CreateTableDef("T");
        auto campo = tabla->CreateField("campo0", dao::dbText, 5);
        tabla->Fields().Append(campo);
        base->TableDefs().Append(tabla);
        tablas[425] = base->OpenRecordset("T", dao::dbOpenTable);
    }

    // The company the window opened shows in its title.
    static QString empresaDe(forms::Ventana& ventana) {
        return ventana.control("Titulo", 1).prop("Text").toString();
    }

    testkit::TempRegistry registro;
    testkit::LibraryEntry entrada{rendak::kClsRendakClassId};
    std::shared_ptr<session::ClsEstadol>& estadol = entrada.ObjEstadol;
    std::shared_ptr<dao::Database>& base = entrada.MiBD;
    session::RecordsetArray& tablas = entrada.MiT;
    forms::ScriptedMessages mensajes;
};

// "MCalculoNomina" opens the payroll run dialog modally over the library's session, under the company the
// call names.
TEST_F(EntradaRendak, MCalculoNominaAbreElCalculoDeNominas) {
    QString empresa;
    EXPECT_EQ(entrada.call("MCalculoNomina", [&](forms::Ventana& v) { empresa = empresaDe(v); }),
              QStringList{"MCalculoNomina"});
    EXPECT_EQ(empresa, "00007");
}

// "Nomina" opens the payslip screen modally over the library's session, under the company the call names.
TEST_F(EntradaRendak, NominaAbreLaPantallaDeNominas) {
    QString empresa;
    EXPECT_EQ(entrada.call("Nomina", [&](forms::Ventana& v) { empresa = empresaDe(v); }),
              QStringList{"Nomina"});
    EXPECT_EQ(empresa, "00007");
}

// "TraspNomina" opens the copy of payslips between months over the library's session.
TEST_F(EntradaRendak, TraspNominaAbreElTraspasoDeNominas) {
    EXPECT_EQ(entrada.call("TraspNomina"), QStringList{"TraspNomina"});
}

TEST_F(EntradaRendak, UnNombreQueNoConoceNoAbreNada) {
    for (const QString ventana : {"nomina", "NOMINA", "", "MHistorico"})
        EXPECT_TRUE(entrada.call(ventana).isEmpty()) << ventana.toStdString();
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// The session reaches the library's module state field by field, and the currency flag goes back.
TEST_F(EntradaRendak, TomaLaSesionYDevuelveLaMoneda) {
    entrada.call("Otra");
    const store::Sesion& s = rendak::moduloRendak().sesion;
    EXPECT_EQ(activa::Codigo.lee(s.RegEmpresaActiva), "00007");
    EXPECT_EQ(activa::Nombre.lee(s.RegEmpresaActiva), QString("Talleres Prueba").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(s.RegEmpresaActiva), "01");
    EXPECT_EQ(activa::Fecha.lee(s.RegEmpresaActiva), "15/03/01");
    EXPECT_EQ(activa::Imputacion.lee(s.RegEmpresaActiva), "S");
    EXPECT_EQ(activa::CambioEuro.lee(s.RegEmpresaActiva), "166,386");
    EXPECT_EQ(s.IndicadorEuros, "E");
    EXPECT_EQ(s.FechaTrabajo, rt::DateSerial(2001, 3, 20));
    EXPECT_EQ(s.MiBD, base);
    EXPECT_EQ(s.MiT[425], tablas[425]);
    EXPECT_EQ(estadol->EUROS(), "E");
}

// Without a session object the steps that read it are passed over: the window still opens.
TEST_F(EntradaRendak, SinObjetoDeSesionLaVentanaSigue) {
    estadol.reset();
    EXPECT_EQ(entrada.call("MCalculoNomina"), QStringList{"MCalculoNomina"});
}

TEST_F(EntradaRendak, NumBasLoCompartenTodosLosObjetos) {
    const auto una = com::CreateObject<rendak::ClsRendak>(rendak::kClsRendakClassId);
    const auto otraInstancia = com::CreateObject<rendak::ClsRendak>(rendak::kClsRendakProgId);
    una->setNumBas(42);
    EXPECT_EQ(otraInstancia->fich2(), 42);
    EXPECT_EQ(otraInstancia->Fch(), QString());
}

} // namespace
