/*
 * Calls the library's entry object by window name and checks which window opens, its title, its
 * messages, and what passes between the caller's session object and the module's session. The
 * fixture gives the caller values that mostly differ from those the module starts with, so the
 * final checks can tell copied values from the ones already there.
 */
#include "agreements/cls_pactor.h"

#include "entorno_pactor.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/library_entry.h"

#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

namespace pactor::prueba {
namespace {

namespace activa = records::empresa_activa;

class EntradaTest : public EntornoPactor {
protected:
    EntradaTest() {
        // The caller's tables are the ones the base fixture has already put into the module's
        // slots, so the last check can compare pointers.
        for (ranuras::Ranura r : {ranuras::ConceptosNOM, ranuras::FormulasGen, ranuras::FormulasEmp})
            entrada.MiT[r] = estado().tabla(r);
        ObjEstadol->setCODEMPRE("7");
        ObjEstadol->setNOMBREMPRE(QString("  Talleres Zubiri  "));
        ObjEstadol->setANOEMPRE(QString("01"));
        ObjEstadol->setFECHAEMPRE(QString("31/12/01"));
        ObjEstadol->setIMPUTACION(QString("X"));
        ObjEstadol->setCAMBIOEURO(QString("166,386"));
        ObjEstadol->setFecha(rt::DateSerial(2001, 12, 31));
    }

    testkit::LibraryEntry entrada{kClsPactorClassId};
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

// A window that opens has its caption bar's title.
TEST_F(EntradaTest, OpensTheWindowOfEachExactNameWithTheSessionValues) {
    // Names match by exact case: mformulasemp and MFORMULASGEN open nothing, and neither does an
    // empty or unknown name, all without a message.
    const struct {
        const char* nombre;
        QStringList abre;
        QString titulo;
        QStringList avisos;
    } casos[] = {
        {"MConceptosNom", {"MConceptosNom"}, "Conceptos de Nómina", {}},
        {"MFormulasGEN", {"MFormulasGEN"}, "Formulas Generales", {}},
        {"MFormulasEmp", {"MFormulasEmp"}, "Formulas por Empresa", {}},
        {"mformulasemp", {}, {}, {}},
        {"MFORMULASGEN", {}, {}, {}},
        {"", {}, {}, {}},
        {"Opciones", {}, {}, {}},
        {"MConGeneral", {"MConGeneral"}, "Convenio General", {}},
        {"MConEmpresa", {"MConEmpresa"}, "            Convenio Empresa", {}},
        {"MConTrabajador", {"MConTrabajador"}, "Convenio Trabajadores", {}},
        {"TP", {"TP"}, "Traspaso de Convenio", {}},
    };
    for (const auto& c : casos) {
        ObjEstadol->setEUROS("P");
        // Messages pile up over the loop, so each case looks only at those added after this count.
        const qsizetype antes = mensajes.messages().size();
        QString titulo;
        // The callback runs on a window that opened and not at all when the name opens none;
        // titulo then stays empty, as those cases expect.
        const QStringList abiertas = entrada.call(c.nombre, [&](forms::Ventana& v) {
            titulo = v.windowTitle();
            // A window does not hand the currency flag back: only the agreement transfer does.
            ObjEstadol->setEUROS("E");
        });
        EXPECT_EQ(abiertas, c.abre) << c.nombre;
        EXPECT_EQ(titulo, c.titulo) << c.nombre;
        EXPECT_EQ(mensajes.prompts().mid(antes), c.avisos) << c.nombre;
        // Only the agreement transfer hands the currency flag back.
        const bool devuelve = c.abre.isEmpty() || QString(c.nombre) == "TP";
        // The flag is P before the call and the callback turns it to E. It ends as P when no
        // window opened, since nothing changed it, or after TP, which writes P back; after the
        // other windows the E remains.
        EXPECT_EQ(ObjEstadol->EUROS(), devuelve ? "P" : "E") << c.nombre;
        for (const auto& m : mensajes.messages().mid(antes)) {
            EXPECT_EQ(m.style, forms::vbInformation);
            EXPECT_EQ(m.title, "Pellindo");
        }
    }
    const files::Record& r = estado().RegEmpresaActiva;
    // The record's fields have fixed widths: code 7 is padded with blanks to five characters, and
    // the name loses its outer blanks before being padded to 53.
    EXPECT_EQ(activa::Codigo.lee(r), "7    ");
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
    EXPECT_EQ(activa::Fecha.lee(r), "31/12/01");
    EXPECT_EQ(activa::Imputacion.lee(r), "X");
    EXPECT_EQ(estado().IndicadorEuros, "P");
    EXPECT_EQ(estado().FechaTrabajo, rt::DateSerial(2001, 12, 31));
    EXPECT_EQ(estado().tabla(ranuras::FormulasEmp), entrada.MiT[ranuras::FormulasEmp])
        << "the caller's tables";
}

} // namespace
} // namespace pactor::prueba
