/*
 * Takes the print of stored payslips from the selection to the paper, over databases written to
 * disk for company 00001. The test fills the window's boxes under one interceptor, and a second
 * one, nested in it, answers the print dialog. Payslips are told apart by their net pay: the
 * stored amounts all differ, so the recorded pages show which ones came out, in what order and how
 * many times.
 */
#include "entorno_impresion.h"

#include "payroll/ventanas_impresion/impr_nomina.h"
#include "payroll/ventanas_impresion/nom_impresion.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"
#include "store/schema/table_schema.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "testkit/schema_tables.h"

namespace rendak::prueba {
namespace {

namespace N = campos::Nomina;
namespace V = campos::TrabajadoresVar;

// The month is fixed at 03, so a test has to choose that month in box 17 to find these payslips.
testkit::Row nomina(const char* trabajador, const char* tipo, const char* liquido) {
    return fila({{N::campo0, "03"},
                 {N::campo1, tipo},
                 {N::campo2, trabajador},
                 {N::campo3, "001"},
                 {N::campo155, liquido}});
}

class NomImpresionTest : public EntornoImpresion {
protected:
    NomImpresionTest() {
        // The file name joins the company code and the year: N0000102.MDB is company 00001 in year
        // 02. Worker 00001 has two payslips in the same month, of types N and P, which shows
        // whether a print keeps to the type chosen.
        testkit::buildTables(sesion().RutaDatos, "N0000102.MDB", schema::DatabaseKind::CompanyYear,
                             {{"Nomina",
                               {nomina("00001", "N", "100,01"), nomina("00002", "N", "200,02"),
                                nomina("00003", "N", "300,03"), nomina("00001", "P", "400,04")}},
                              {"Centros", {{"001", "CENTRAL"}, {"002", "ALMACEN"}}}});
        // Worker 00003 belongs to centre 005, which the Centros table does not hold. The window
        // proposes the first and last centres, 001 to 002, so this worker falls outside while
        // still being inside a range of workers 1 to 9.
        testkit::buildTables(sesion().RutaDatos, "NOM00001.MDB", schema::DatabaseKind::Company,
                             {{"TrabajadoresVar",
                               {fila({{V::campo0, "00001"}, {V::campo1, "001"}, {V::campo49, "001"}}),
                                fila({{V::campo0, "00002"}, {V::campo1, "001"}, {V::campo49, "002"}}),
                                fila({{V::campo0, "00003"}, {V::campo1, "001"}, {V::campo49, "005"}})}},
                              {"TrabajadoresFijo", {{"00001", "GARCIA", "LOPEZ", "ANA"}}}});
        // The layout that places the payslips' lines, on blank paper too.
        parametros(DefectoOficial, "PAR00001.DAT", 1600);
    }
    // Opens the window, acts on it, and prints through the dialog with `dialogo` acting there.
    void abre(const std::function<void(NomImpresion&)>& actua) {
        forms::InterceptModal intercepta([&](forms::Ventana& v) { actua(dynamic_cast<NomImpresion&>(v)); });
        // The callback stands where the payslip window would be; each payslip handed to it
        // replaces the one before, so `ultima` ends with the last.
        AbreNomImpresion(impresion, [this](const HojaNomina& hoja) { ultima = hoja.texto(N::campo155); });
    }
    void imprime(NomImpresion& v, const QString& copias) {
        // Set while the window's own interceptor is still active, so that it takes the dialog
        // opened by the press below. It must outlive that press, inside which the whole print
        // runs.
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            testkit::setBox(d, 0, copias);
            testkit::press(d, "Impresora");
            EXPECT_FALSE(d.isLoaded()) << "the print closes the dialog";
        });
        testkit::press(v, "Impresora");
    }
    // The net pays printed, page by page of the one document a print makes.
    QStringList impresas() const {
        QStringList liquidos;
        EXPECT_LE(grabadora->documents().size(), 1);
        // A text counts as a net pay when it has six characters and its end repeats its first
        // digit: "200,02" has ",02" after the third character, which is ",0" plus "2". Names and
        // other figures drop out. A new payslip needs an amount of this form, or its print is not
        // seen here.
        for (const printer::RecordedDocument& d : grabadora->documents())
            for (const printer::RecordedPage& p : d.pages)
                for (const QString& t : p.textList())
                    if (t.size() == 6 && t.mid(3) == QString(",0") + t[0]) liquidos << t;
        return liquidos;
    }

    QString ultima;
};

TEST_F(NomImpresionTest, TheSameCompanyAtBothEndsChoosesOneCompanyWithItsCentresAndWorkers) {
    abre([&](NomImpresion& v) {
        abiertaComoSeVe(v);
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        EXPECT_FALSE(v.control("Text1", 9).Visible());
        testkit::setBox(v, 5, "1");
        testkit::setBox(v, 7, "1");
        // Moving the focus makes the window take the boxes as left: the code is padded and, both
        // ends being equal, the window passes to one company.
        v.control("Text1", 17).SetFocus();
        EXPECT_EQ(testkit::boxText(v, 5), "00001");
        EXPECT_TRUE(v.UnaEmpresa());
        EXPECT_FALSE(v.control("Text1", 7).Visible());
        EXPECT_TRUE(v.control("Text1", 9).Visible());
        EXPECT_EQ(QStringList({testkit::boxText(v, 9), testkit::boxText(v, 10), testkit::boxText(v, 11),
                               testkit::boxText(v, 12)}),
                  QStringList({"001", "CENTRAL", "002", "ALMACEN"}))
            << "the centre boxes take the company's first and last centres";
        testkit::setBox(v, 13, "1");
        // No worker 00009 exists; the upper end is just a limit and brings no message.
        testkit::setBox(v, 15, "9");
        testkit::setBox(v, 17, "3");
        v.control("Text1", 13).SetFocus();
        captura(v, "nom_impresion");
        EXPECT_EQ(testkit::boxText(v, 14), "GARCIA LOPEZ ANA");
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        imprime(v, "2");
    });
    EXPECT_EQ(impresas(), QStringList({"100,01", "100,01", "200,02", "200,02"}))
        << "worker 3's centre is out of the range; two copies of each";
    EXPECT_EQ(ultima, "200,02") << "the payslip window shows the last one printed";
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(NomImpresionTest, ARangeOfCompaniesPrintsTheTypeChosen) {
    // Company 3 gets a year database and company 2 none, so the range 1 to 3 has a gap in the
    // middle. Each of the two companies with data holds one payslip of type P, 400,04 and 600,06,
    // and the N ones must stay out.
    testkit::buildTables(sesion().RutaDatos, "N0000302.MDB", schema::DatabaseKind::CompanyYear,
                         {{"Nomina", {nomina("00001", "P", "600,06"), nomina("00001", "N", "700,07")}}});
    abre([&](NomImpresion& v) {
        testkit::setBox(v, 5, "1");
        testkit::setBox(v, 7, "3");
        testkit::setBox(v, 17, "3");
        v.get<forms::OptionButton>("Option1", 1).SetValue(true); // Paga
        imprime(v, "1");
    });
    EXPECT_EQ(impresas(), QStringList({"400,04", "600,06"}));
    EXPECT_EQ(mensajes.prompts(), QStringList()) << "company 2 has no data of the year: passed over";
}

TEST_F(NomImpresionTest, AnIncompleteSelectionIsToldAndOpensNoDialog) {
    abre([&](NomImpresion& v) {
        testkit::setBox(v, 5, "1");
        // Company 9 has no database of the year, so leaving the box tells it and empties it. The
        // later press then finds the final company missing and stops before the dialog.
        testkit::setBox(v, 7, "9");
        v.control("Text1", 17).SetFocus();
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"No existen datos para la empresa indicada en el año activo"});
        EXPECT_EQ(testkit::boxText(v, 7), "");
        forms::InterceptModal dialogo([](forms::Ventana&) { ADD_FAILURE() << "the dialog opened"; });
        testkit::press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts().last(), "Debe introducir el código de empresa final");
    });
}

} // namespace
} // namespace rendak::prueba
