/*
 * Tests the window that copies a month's payslips to another month, against databases built on
 * disk. The working date is set before the window opens, because the months it proposes are worked
 * out from that date on loading. What was copied is read back from the database, apart from what
 * the messages say.
 */
#include "entorno_impresion.h"

#include "payroll/ventanas_impresion/trasp_nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"
#include "store/schema/table_schema.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "testkit/schema_tables.h"

#include <QTest>

namespace rendak::prueba {
namespace {

namespace N = campos::Nomina;

class TraspNominaTest : public EntornoImpresion {
protected:
    TraspNominaTest() {
        // Three payslips of month 02, two of them of worker 00002 and differing in type alone: a
        // copy that told payslips apart just by worker would lose one. The workers' table is built
        // without rows.
        testkit::buildTables(
            sesion().RutaDatos, "N0000102.MDB", schema::DatabaseKind::CompanyYear,
            {{"Nomina",
              {fila({{N::campo0, "02"}, {N::campo1, "N"}, {N::campo2, "00001"}, {N::campo3, "001"}}),
               fila({{N::campo0, "02"}, {N::campo1, "N"}, {N::campo2, "00002"}, {N::campo3, "001"}}),
               fila({{N::campo0, "02"}, {N::campo1, "P"}, {N::campo2, "00002"}, {N::campo3, "001"}})}}});
        testkit::buildTables(sesion().RutaDatos, "NOM00001.MDB", schema::DatabaseKind::Company,
                             {{"TrabajadoresVar", {}}});
    }
    void abre(const std::function<void(forms::Ventana&)>& actua) {
        forms::InterceptModal intercepta(actua);
        AbreTraspNomina(impresion);
        EXPECT_EQ(intercepta.count(), 1);
    }
    // Opens the database again and counts the month's rows, whatever the worker or type, so the
    // figure is what the copy left on disk.
    long nominasDe(const QString& mes) {
        auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "N0000102.MDB");
        auto rs =
            base->OpenRecordset("SELECT COUNT(*) FROM Nomina WHERE Campo0 = ?", dao::dbOpenSnapshot, {mes});
        return rs->value(0).toLong();
    }
};

TEST_F(TraspNominaTest, ProposesTheMonthBeforeTheWorkingDateAndCopiesItsPayslips) {
    sesion().FechaTrabajo = rt::DateSerial(2002, 3, 15);
    abre([&](forms::Ventana& v) {
        EXPECT_EQ(QStringList({testkit::boxText(v, 0), testkit::boxText(v, 1), testkit::boxText(v, 2),
                               testkit::boxText(v, 3), testkit::boxText(v, 4), testkit::boxText(v, 5)}),
                  QStringList({"00001", "Alfa, S.L.", "02", "02", "03", "02"}));
        captura(v, "trasp_nomina");
        abiertaComoSeVe(v);
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        testkit::press(v, "cmdTraspasar");
        // The caption keeps its last value, 3 of 3, after the frame that shows the progress has
        // been hidden.
        EXPECT_EQ(v.control("lbPorc").prop("Caption").toString(), "100%");
        EXPECT_FALSE(v.control("FrameP").Visible());
        EXPECT_TRUE(v.control("cmdTraspasar").Enabled()) << "the buttons come back after the copy";
        // The window is still open with the same boxes. All three payslips are now in month 03, so
        // this copy finds 3 existing and adds 0.
        testkit::press(v, "cmdTraspasar");
    });
    EXPECT_EQ(nominasDe("03"), 3);
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"Se han copiado 3 nóminas.",
                           "3 nóminas ya estaban en el mes de destino y se han dejado como estaban; se han "
                           "copiado 0."}))
        << "each copy tells what it did; a second copy adds none";
}

TEST_F(TraspNominaTest, InJanuaryTheOriginIsDecemberOfTheYearBefore) {
    // Month 1 goes back to 12 and the year from 2001 to 2000, which the box shows as 00.
    sesion().FechaTrabajo = rt::DateSerial(2001, 1, 10);
    abre([&](forms::Ventana& v) {
        EXPECT_EQ(QStringList({testkit::boxText(v, 2), testkit::boxText(v, 3), testkit::boxText(v, 4),
                               testkit::boxText(v, 5)}),
                  QStringList({"12", "00", "01", "01"}));
    });
}

TEST_F(TraspNominaTest, BoxesAreCheckedAsTheyAreLeftAndBeforeACopy) {
    sesion().FechaTrabajo = rt::DateSerial(2002, 3, 15);
    abre([&](forms::Ventana& v) {
        // Both month boxes are changed before the focus goes to box 5: 3 is accepted and padded,
        // 13 is refused and emptied. The origin month then stays empty for the first press of the
        // copy below.
        testkit::setBox(v, 4, "3");
        testkit::setBox(v, 2, "13");
        v.control("Text1", 5).SetFocus();
        EXPECT_EQ(testkit::boxText(v, 4), "03");
        EXPECT_EQ(testkit::boxText(v, 2), "") << "a month outside 1 to 12 is emptied";
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"El valor introducido para el mes no es correcto, debe estar entre 1 y 12"});
        testkit::setBox(v, 0, "2");
        v.control("Text1", 5).SetFocus();
        EXPECT_EQ(testkit::boxText(v, 0), "00002");
        EXPECT_EQ(testkit::boxText(v, 1), "Beta, S.A.");
        testkit::press(v, "cmdTraspasar");
        EXPECT_EQ(mensajes.prompts().last(), "Debe introducir el mes de origen");
        // With the origin at 03 of 02, equal to the destination, no box is empty. The window's own
        // check passes and the refusal comes from the copy itself, through its notice callback.
        testkit::setBox(v, 0, "1");
        testkit::setBox(v, 2, "03");
        testkit::press(v, "cmdTraspasar");
        EXPECT_EQ(mensajes.prompts().last(), "Las fechas de origen y destino no pueden coincidir");
    });
    EXPECT_EQ(nominasDe("03"), 0);
}

} // namespace
} // namespace rendak::prueba
