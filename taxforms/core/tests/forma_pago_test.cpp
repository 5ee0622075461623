/*
 * Checks how a return's result is turned into payment boxes. CargaCuentasEmpresa copies the
 * accounts and marks of the current company row into DatosPagoEmpresa, and CargaCuentasModelo
 * copies those of a saved return into DatosPagoModelo. AsignaFormaPago then writes the window from
 * the sign of the amount, the period, what the user typed and those two stores, so they must be
 * loaded before it is called. An IndicesModelo tells it which box plays which part, and parts a
 * window does not declare are left out.
 */
#include "taxforms/core/forma_pago.h"

#include "ventana_prueba.h"

#include "platform/dao/recordset.h"
#include "store/schema/ranuras.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace fiscarn::prueba {
namespace {

// A company with five accounts, account n being bank "B<n>00", branch "S<n>00", check digits "<n><n>" and
// number "000000000<n>", and the marks and account numbers given.
testkit::Row empresa(const QString& codigo, const QString& devolucion, const QString& adeudo,
                     const QString& marcaAdeudo = "X", const QString& efectivo = "", const QString& sinActividad = "") {
    std::map<int, rt::Variant> campos{{0, codigo}, {5, "Empresa " + codigo}};
    for (int n = 0; n < 5; ++n) {
        const QString d = QString::number(n);
        // Account n takes fields 16 + 4n to 19 + 4n, so the five fill 16 to 35 and account 2
        // starts at 24. The marks follow at 36 to 38, then the numbers of the refund and debit
        // accounts at 39 and 40.
        campos[16 + 4 * n] = "B" + d + "00";
        campos[17 + 4 * n] = "S" + d + "00";
        campos[18 + 4 * n] = d + d;
        campos[19 + 4 * n] = "000000000" + d;
    }
    campos[36] = marcaAdeudo;
    campos[37] = efectivo;
    campos[38] = sinActividad;
    campos[39] = devolucion;
    campos[40] = adeudo;
    return testkit::rowWith(41, campos);
}

// The four texts that empresa() stores for account n, to be kept in step with it: cuenta(3) is
// B300, S300, 33, 0000000003.
QStringList cuenta(int n) {
    const QString d = QString::number(n);
    return {"B" + d + "00", "S" + d + "00", d + d, "000000000" + d};
}

// A row of payment data has five places and an account fills the first four; the fifth is left out
// of the comparison.
QStringList fila(const std::array<QString, 5>& f) {
    return {f[0], f[1], f[2], f[3]};
}

class FormaPago : public ::testing::Test {
protected:
    FormaPago() {
        estado.sesion.avisos = &errores;
        // 00001 names no account and pays by debit, 00002 names accounts 2 and 3 and pays in cash,
        // and 00003 names a debit account its record does not have.
        empresas() = testkit::buildTable(carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                         {"Empresas",
                                          {empresa("00001", "", ""), empresa("00002", "2", "3", "", "X", "X"),
                                           empresa("00003", "1", "7")}});
    }

    // Returned by reference so that the constructor can fill the slot through it.
    std::shared_ptr<dao::Recordset>& empresas() { return estado.sesion.MiT[ranuras::EmpresasModelos]; }
    void cargaEmpresa(const QString& codigo) {
        // CargaCuentasEmpresa reads the row the table stands on, so the seek comes first. A failed
        // ASSERT leaves this helper but not the test that called it, which would go on with the
        // data loaded earlier.
        empresas()->Seek("=", codigo);
        ASSERT_FALSE(empresas()->NoMatch());
        CargaCuentasEmpresa(estado);
    }

    testkit::TempProgramFolder carpeta;
    ErroresVistos errores;
    EstadoFiscarn estado;
};

TEST_F(FormaPago, TheCompanysAccountsByTheirNumbers) {
    cargaEmpresa("00001");
    EXPECT_EQ(fila(estado.DatosPagoEmpresa[FilaDevolucion]), cuenta(0)) << "empty numbers: the first account";
    EXPECT_EQ(fila(estado.DatosPagoEmpresa[FilaAdeudo]), cuenta(0));
    EXPECT_EQ(estado.DatosPagoEmpresa[FilaMarcas][MarcaAdeudo], "X");

    cargaEmpresa("00002");
    EXPECT_EQ(fila(estado.DatosPagoEmpresa[FilaDevolucion]), cuenta(2));
    EXPECT_EQ(fila(estado.DatosPagoEmpresa[FilaAdeudo]), cuenta(3));
    const auto& marcas = estado.DatosPagoEmpresa[FilaMarcas];
    EXPECT_EQ((QStringList{marcas[MarcaAdeudo], marcas[MarcaEfectivo], marcas[MarcaSinActividad]}),
              (QStringList{"", "X", "X"}));
    EXPECT_TRUE(errores.numeros.isEmpty());
}

TEST_F(FormaPago, AnAccountNumberOutsideTheRecordLeavesNothingOfThePreviousCompany) {
    cargaEmpresa("00002");
    // Debit account 7 would start at field 44 and the row ends at 40, hence the 3265. Refund
    // account 1 does exist, yet the whole store must come out blank: half of it, or what 00002
    // left, could otherwise end up in a return.
    cargaEmpresa("00003");
    EXPECT_EQ(errores.numeros, QList<int>{3265});
    EXPECT_EQ(estado.DatosPagoEmpresa, DatosPago{});
}

// Return window 110: box k shows field k - 15.
const IndicesModelo kIndices110{.Negativa = 44, .Efectivo = 45, .Adeudo = 46, .ImporteI = 47, .CuentaAdeudo = 48,
                                .CampoFecha = 53};

VentanaPrueba ventana110(QStringList cuentaTecleada = {"", "", "", ""}, QString efectivo = "",
                         QString adeudo = "") {
    std::map<int, VentanaPrueba::Caja> cajas{
        {44, {"", 1}}, {45, {efectivo, 1}}, {46, {adeudo, 1}}, {47, {"", 12}}};
    for (int i = 0; i < 4; ++i) cajas[48 + i] = {cuentaTecleada[i], 10};
    return VentanaPrueba(cajas, kIndices110);
}

TEST_F(FormaPago, TheReturnsOwnDataForTheBoxesTheWindowDeclares) {
    // By the k - 15 rule, fields 30 and 31 are the cash and debit marks of boxes 45 and 46, and
    // fields 33 to 36 the account of boxes 48 to 51.
    auto m110 = testkit::buildTable(carpeta.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                    {"M110", {testkit::rowWith(42, {{1, "00001"}, {3, "1T"}, {30, "X"}, {31, ""},
                                                                   {33, "2085"}, {34, "0101"}, {35, "12"},
                                                                   {36, "5555555555"}})}});
    m110->MoveFirst();
    // kIndices110 declares no CuentaDevolver, so this row must survive the load; the filler text
    // would show it being overwritten.
    estado.DatosPagoModelo[FilaDevolucion] = {"keep", "keep", "keep", "keep"};
    CargaCuentasModelo(estado, ventana110(), *m110);
    EXPECT_EQ(fila(estado.DatosPagoModelo[FilaAdeudo]), (QStringList{"2085", "0101", "12", "5555555555"}));
    EXPECT_EQ(estado.DatosPagoModelo[FilaMarcas][MarcaEfectivo], "X");
    EXPECT_EQ(estado.DatosPagoModelo[FilaMarcas][MarcaAdeudo], "");
    EXPECT_EQ(estado.DatosPagoModelo[FilaDevolucion][0], "keep") << "no refund box in this window";
}

TEST_F(FormaPago, APositiveResultCompletesThePaymentUnlessTheUserTypedIt) {
    const QStringList tecleada{"9999", "8888", "77", "6666666666"};
    const QStringList delModelo{"2085", "0101", "12", "5555555555"};
    const QStringList vacia{"", "", "", ""};
    // The sources are tried in order: the account typed in the window, then the return's own, then
    // the company's. The first case offers all three and the second two, so a change of order
    // shows. 00002 has a debit account, number 3, but no debit mark, so its account boxes stay
    // empty.
    const struct {
        const char* caso;
        const char* empresa; // 00001 pays by debit from account 0, 00002 in cash
        QStringList tecleada;
        bool conDatosDelModelo;
        QStringList cuenta;
        QString adeudo;
        QString efectivo;
    } casos[] = {
        {"typed account kept", "00001", tecleada, true, tecleada, "X", ""},
        {"the return's own account and marks", "00001", vacia, true, delModelo, "X", ""},
        {"the company's account and marks", "00001", vacia, false, cuenta(0), "X", ""},
        {"paid in cash: no account", "00002", vacia, false, vacia, "", "X"},
    };
    for (const auto& c : casos) {
        cargaEmpresa(c.empresa);
        // estado outlives the pass, so the return's data of the case before has to be wiped.
        estado.DatosPagoModelo = {};
        if (c.conDatosDelModelo) {
            estado.DatosPagoModelo[FilaAdeudo] = {delModelo[0], delModelo[1], delModelo[2], delModelo[3]};
            estado.DatosPagoModelo[FilaMarcas][MarcaAdeudo] = "X";
        }
        VentanaPrueba v = ventana110(c.tecleada);
        // The nil-return mark is set beforehand, as after an earlier zero result, to see that a
        // positive amount removes it.
        v.cajas[44].texto = "X";
        AsignaFormaPago(estado, v, "1234", "2T");
        EXPECT_EQ(v.Text1(47), "1234") << c.caso;
        EXPECT_EQ(v.Text1(44), "") << c.caso << ": no nil-return mark";
        EXPECT_EQ(v.Text1(46), c.adeudo) << c.caso;
        EXPECT_EQ(v.Text1(45), c.efectivo) << c.caso;
        EXPECT_EQ(v.textos(48, 51), c.cuenta) << c.caso;
    }
}

TEST_F(FormaPago, AZeroResultIsANilReturnWithoutPayment) {
    cargaEmpresa("00001");
    // Everything a positive result would keep or fill is already there: a typed account, the debit
    // mark and an amount. An empty amount counts as zero and clears them all, the typed account
    // included, leaving just the X in box 44.
    VentanaPrueba v = ventana110({"2100", "0001", "23", "0123456789"}, "", "X");
    v.cajas[47].texto = "500";
    AsignaFormaPago(estado, v, "", "3T");
    EXPECT_EQ(v.textos(44, 51), (QStringList{"X", "", "", "", "", "", "", ""}));
}

// A window with compensation and refund boxes and a refund account.
TEST_F(FormaPago, ANegativeResultIsCompensatedUntilTheLastPeriodAndThenRefunded) {
    cargaEmpresa("00002"); // refund account 2
    const IndicesModelo indices{.Negativa = 1, .ImporteC = 2, .ImporteD = 3, .CuentaDevolver = 4};
    // The amount is written without its sign, -250 as "250", in one of two boxes. Before the last
    // period it goes to compensation; in "4T" or "12" it goes to refund, together with the
    // company's account 2. Text already in either box overrides the period: "1" under refund in
    // "2T" gives a refund, and "1" under compensation in "4T" gives compensation. The typed "1"
    // merely selects the box and is replaced by the amount.
    const struct {
        const char* periodo;
        QString compensar; // typed before
        QString devolver;
        QStringList cajas; // boxes 1 to 7
    } casos[] = {
        {"2T", "", "", QStringList{"X", "250", ""} + QStringList{"", "", "", ""}},
        {"4T", "", "", QStringList{"X", "", "250"} + cuenta(2)},
        {"12", "", "", QStringList{"X", "", "250"} + cuenta(2)},
        {"2T", "", "1", QStringList{"X", "", "250"} + cuenta(2)},
        {"4T", "1", "", QStringList{"X", "250", ""} + QStringList{"", "", "", ""}},
    };
    for (const auto& c : casos) {
        // A new window for each case, since the amounts written by one would count as the user's
        // choice in the next.
        std::map<int, VentanaPrueba::Caja> cajas{{1, {"", 1}}, {2, {c.compensar, 12}}, {3, {c.devolver, 12}}};
        for (int i = 4; i <= 7; ++i) cajas[i] = {"", 10};
        VentanaPrueba v(cajas, indices);
        AsignaFormaPago(estado, v, "-250", c.periodo);
        EXPECT_EQ(v.textos(1, 7), c.cajas) << c.periodo << " " << c.compensar.toStdString()
                                           << c.devolver.toStdString();
    }
}

} // namespace
} // namespace fiscarn::prueba
