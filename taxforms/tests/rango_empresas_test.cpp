// A company range that is backwards, or that holds no company, is refused before a run starts, naming the
// range: on the paper listing window and on the diskette window.
#include "entorno_fiscarn.h"
#include "entorno_resumen.h"
#include "registro_prueba.h"

#include "taxforms/impr_inte.h"
#include "taxforms/mod_disco.h"
#include "taxforms/rango_empresas.h"

#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

#include <QDir>

namespace fiscarn::prueba {
namespace {

const QString AlReves =
    QStringLiteral("El rango de empresas 00003 a 00001 está al revés: De Empresa va después de A Empresa.");

// Tab makes the box lose the focus, and leaving it pads the code: "1" becomes 00001, as the
// expected messages show. Text set without leaving the box stays as written.
void deja(forms::Ventana& v, int caja, const QString& codigo) {
    testkit::setBox(v, caja, codigo);
    testkit::pressKey(v, Qt::Key_Tab);
}

class RangoHojas : public EntornoFiscarn {};

TEST_F(RangoHojas, TheListingRefusesABackwardsOrEmptyRange) {
    // The table has to be built before the next statement opens a recordset on it; it needs no
    // rows, because both runs are refused before printing.
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man190", {}}});
    RegistroPrueba registro(modulo(), "M190MA01", tribel->OpenRecordset("Man190", dao::dbOpenTable),
                            "Icampo0_1_2_3_4_5");
    registro.ocultas = {5, 6};
    registro.abreHojas("00003", [&](ImprInte& v) {
        // The window opens with 00003 in both boxes, so changing only the upper one to 1 turns the
        // range backwards. The focus then has to return to box 1, the start of the range.
        deja(v, 3, "1");
        testkit::press(v, "Impresora");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
    });
    // Another terminal deletes the one company of the range after it was chosen.
    registro.abreHojas("00003", [&](ImprInte& v) {
        // The boxes still hold 00003 after the deletion, so the refusal depends on looking the
        // range up again when Impresora is pressed. Seek comes first because Delete removes the
        // current record.
        dao::Recordset& empresas = modulo().sesion.tablaAbierta(ranuras::EmpresasModelos);
        empresas.Seek("=", QStringLiteral("00003"));
        empresas.Delete();
        testkit::press(v, "Impresora");
    });
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{AlReves, "El rango de empresas 00003 a 00003 no tiene ninguna empresa."}));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbExclamation);
    EXPECT_TRUE(impresora->documents().isEmpty());
}

// Codes compare as the numbers they are, however a box holds them: "1" comes before 00003.
TEST_F(RangoHojas, CodesCompareAsNumbers) {
    RegistroPrueba registro(modulo(), "M190MA01");
    registro.abreHojas("00001", [&](ImprInte& v) {
        const struct {
            const char* de;
            const char* a;
            bool pasa;
        } casos[] = {
            {"1", "00003", true}, {"00001", "3", true}, {"3", "00001", false}, {"00003", "1", false}};
        for (const auto& c : casos) {
            // SetText leaves the codes unpadded, which is the point of the cases. Compared as
            // text, "1" would sort after "00003" and the first range would be refused; as numbers,
            // 1 comes before 3 and it passes.
            v.get<forms::TextBox>("Text1", 1).SetText(c.de);
            v.get<forms::TextBox>("Text1", 3).SetText(c.a);
            EXPECT_EQ(CompruebaRangoEmpresas(modulo(), v, 1, 3), c.pasa) << c.de << " to " << c.a;
        }
    });
    // Only the two refused ranges leave a message, and it quotes each code as the box holds it,
    // without padding.
    EXPECT_EQ(
        mensajes.prompts(),
        (QStringList{"El rango de empresas 3 a 00001 está al revés: De Empresa va después de A Empresa.",
                     "El rango de empresas 00003 a 1 está al revés: De Empresa va después de A Empresa."}));
}

class RangoDisco : public EntornoResumen {};

TEST_F(RangoDisco, TheDisketteRefusesABackwardsRangeAndWritesNothing) {
    abre([&](M190Pa01& hoja) {
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
            deja(v, 1, "2");
            deja(v, 3, "1");
            testkit::typeInto(v, 5, "2001");
            testkit::press(v, "Genera");
            // The refused run leaves the window open, so Salir is needed to close it and let the
            // press on Disco return.
            testkit::press(v, "Salir");
        });
        testkit::press(hoja, "Disco");
    });
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"El rango de empresas 00002 a 00001 está al revés: De Empresa va después de A Empresa."});
    // The year typed in box 5 is part of the output's name, so this is the entry a completed run
    // for 2001 would have left.
    EXPECT_FALSE(QDir(programa.path("disqueteA")).exists("RT2001"));
}

} // namespace
} // namespace fiscarn::prueba
