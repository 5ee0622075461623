/*
 * Runs the transfer extraction against small company databases and checks the rows left in
 * ListadosNOM, the notices given and the result returned. The fixture builds one set of workers,
 * payment methods and payslips for years 00 and 01; a test picks a selection with mes() or
 * atrasos(), runs it through extrae() and reads the table back with importes() or listado(). The
 * cases of a test share the databases, estado and avisos, so the loops set the currency and clear
 * the notices themselves. A second fixture adds a failing disk, to check that the table is
 * rewritten whole or not at all.
 */
#include "entorno_transferencias.h"

#include "listings/transferencias/condicion_transferencia.h"
#include "listings/transferencias/extrae_transferencias.h"
#include "store/schema/campos.h"
#include "testkit/failing_disk.h"
#include "testkit/printers.h"

#include "platform/runtime/dates.h"

#include <sqlite3.h>

namespace relavo::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

// Workers start with the same address and the complete account 0049-1500-05-1234567890; the
// fixture blanks parts of it afterwards. Campo6 to campo8 come out joined as numeroSS: 28,
// 12345678 and 40 give 281234567840.
testkit::Row trabajador(const char* codigo, const char* apellido1, const char* nombre, const char* formaPago,
                        const char* nif, const char* provinciaSS) {
    return testkit::rowWith({{F::campo0, codigo},
                             {F::campo1, apellido1},
                             {F::campo2, "LOPEZ"},
                             {F::campo3, nombre},
                             {F::campo5, nif},
                             {F::campo6, provinciaSS},
                             {F::campo7, "12345678"},
                             {F::campo8, "40"},
                             {F::campo9, "C/"},
                             {F::campo10, "LARGA"},
                             {F::campo11, "3"},
                             {F::campo15, "PAMPLONA"},
                             {F::campo16, "NAVARRA"},
                             {F::campo17, "31002"},
                             {F::campo85, "0049"},
                             {F::campo86, "1500"},
                             {F::campo87, "05"},
                             {F::campo88, "1234567890"},
                             {F::campo89, formaPago}});
}

// Without a leaving date campo6 gets an empty Variant, which is how an open situation looks.
testkit::Row situacion(const char* codigo, const char* numero, const rt::Variant& baja = {}) {
    return testkit::rowWith({{V::campo0, codigo}, {V::campo1, numero}, {V::campo6, baja}});
}

// The row has a month but no year: the year is that of the database it is put in. The kind is two
// characters wide, so one-digit kinds carry a trailing blank, as in "1 ".
testkit::Row nomina(const char* tipo, const char* mes, const char* codigo, const char* numero,
                    const char* liquido, const char* moneda = "E") {
    return testkit::rowWith({{H::campo0, tipo},
                             {H::campo1, mes},
                             {H::campo2, codigo},
                             {H::campo3, numero},
                             {H::campo24, liquido},
                             {H::campo29, moneda}});
}

// Four workers of company 00001. Ana and Luis García share their first surname, a situation number and a
// blank register number; Pedro's first situation left on 15/05/2001 and his second is open; Marta's payment
// method has no row. Payment methods 01 and 02 pay from two accounts.
class Extraccion : public EntornoTransferencias {
protected:
    Extraccion() {
        testkit::Row ana = trabajador("00001", "GARCIA", "ANA", "01", "  11111111H", "28");
        testkit::Row luis = trabajador("00002", "GARCIA", "LUIS", "01", "22222222J", "31");
        // Luis loses all four parts of his account, which must then come out empty and not as bare
        // hyphens. Pedro, below, keeps the first two and must come out as "0049-1500--".
        for (int parte : {F::campo85, F::campo86, F::campo87, F::campo88}) luis[parte] = QString();
        testkit::Row pedro = trabajador("00003", "PEREZ", "PEDRO", "02", "33333333P", "31");
        pedro[F::campo87] = QString();
        pedro[F::campo88] = QString();
        fixture.buildCompanyTables(
            schema::DatabaseKind::Company, {},
            {{"TrabajadoresFijo", {ana, luis, pedro, trabajador("00004", "SANZ", "MARTA", "09", "4", "31")}},
             {"TrabajadoresVar",
              {situacion("00001", "001"), situacion("00002", "001"),
               situacion("00003", "001", fecha(2001, 5, 15)), situacion("00003", "002"),
               situacion("00004", "001")}},
             {"FPago",
              {{"01", "CAJA NAVARRA", "2100", "0418", "45", "0200051332"},
               {"02", "BANCO VASCO", "3035", "0222", "61", "2220012345"}}},
             {"ListadosNOM", {}}});
        // October's 100 lies before 11/00, where several arrears cases start, so it may count only
        // when the range begins in an earlier year.
        fixture.buildCompanyTables(
            schema::DatabaseKind::CompanyYear, "00",
            {{"Historico",
              {nomina("30", "10", "00001", "001", "100"), nomina("30", "11", "00001", "001", "7"),
               nomina("30", "12", "00001", "001", "5")}}});
        // The selections below tell the kinds apart: 1 is a month's payslip, 2 an extra pay, 30
        // and 31 arrears of a month, 50 arrears of an extra pay. Ana has both 30 and 31 in
        // January, to show which of them counts.
        fixture.buildCompanyTables(
            schema::DatabaseKind::CompanyYear, "01",
            {{"Historico",
              {nomina("1 ", "03", "00001", "001", "1000"), nomina("1 ", "03", "00002", "001", "200000", "P"),
               nomina("1 ", "03", "00003", "001", "500"), nomina("1 ", "03", "00004", "001", "700"),
               nomina("2 ", "06", "00001", "001", "800"), nomina("30", "01", "00001", "001", "10"),
               nomina("31", "01", "00001", "001", "15"), nomina("30", "02", "00001", "001", "20,5"),
               nomina("30", "02", "00003", "001", "50"), nomina("30", "02", "00003", "002", "60"),
               nomina("50", "06", "00002", "001", "12", "P")}}});
        moneda("E");
    }

    // Column 14 holds the currency flag, E for euros or P for pesetas. The failure test also calls
    // this to undo the "X" it puts there.
    void moneda(const char* flag) {
        fixture.putTable(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"}, {14, flag}})});
    }

    // The return type is qualified because inside this class the plain name Extraccion means the
    // fixture. The condition is built first, with the same estado that the extraction is then
    // given.
    relavo::Extraccion extrae(const SeleccionTransferencia& seleccion) {
        ConstruyeCondicion(seleccion, estado);
        return seleccion.atrasos ? ExtraeTransferenciasAtrasos(sesion(), seleccion, estado, avisos)
                                 : ExtraeTransferencias(sesion(), seleccion, estado, avisos);
    }

    // Each transfer row as worker, situation and amount, in the order written.
    QStringList importes() {
        // Reads the table itself with no sort asked for, unlike listado(), so that the order of
        // the rows is checked too. The amount is compared as text, decimal comma included.
        const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
        const auto t = base->OpenRecordset(QStringLiteral("ListadosNOM"), dao::dbOpenTable);
        QStringList filas;
        for (; !t->Eof(); t->MoveNext())
            filas << t->value(0).toString() + u' ' + t->value(1).toString() + u' ' + t->value(4).toString();
        return filas;
    }

    // The default range takes in both payment methods that have a row and leaves out Marta's 09.
    static SeleccionTransferencia mes(const char* m, const char* desde = "01", const char* hasta = "02") {
        SeleccionTransferencia s;
        s.empresa = "00001";
        s.formaPagoDesde = desde;
        s.formaPagoHasta = hasta;
        s.mes = m;
        return s;
    }
    // Months are written MM/YY, so a range can cross years. The single month stays blank, and the
    // payment methods run up to 99 so that they do not narrow the arrears cases.
    static SeleccionTransferencia atrasos(const char* desde, const char* hasta, const char* pago) {
        SeleccionTransferencia s = mes("", "01", "99");
        s.mesDesde = desde;
        s.mesHasta = hasta;
        s.mesPago = pago;
        s.atrasos = true;
        return s;
    }

    EstadoTransferencia estado;
    AvisosGrabados avisos;
};

TEST_F(Extraccion, NetPayOfTheSelectionPerWorkerAndSituation) {
    // With paga set, month 06 finds Ana's extra pay of 800 and not a monthly payslip. In the
    // arrears selection it finds Luis's 12 pesetas, which at 166,386 are 0,07 euros.
    SeleccionTransferencia paga = mes("06");
    paga.paga = true;
    SeleccionTransferencia pagaAtrasos = atrasos("06/01", "06/01", "06/01");
    pagaAtrasos.paga = true;
    // At 166,386 pesetas to the euro, 200000 pesetas are 1202,02 euros and 500 euros are 83193
    // pesetas. Ana's arrears from 11/00 to 02/01 are 7 + 5 + 15 + 20,5 = 47,5, since January's 15
    // of kind 31 replaces the 10 of kind 30. From 11/99 the whole of 2000 counts, October's 100
    // included, which gives 147,5. Pedro's first situation ended on 15/05/2001, so his 50 is paid
    // in 04/01 but not in 05/01.
    const struct {
        const char* caso;
        const char* moneda;
        SeleccionTransferencia seleccion;
        QStringList filas;
        relavo::Extraccion resultado;
    } casos[] = {
        {"euros: a peseta payslip converted; two Garcías without register numbers both paid",
         "E",
         mes("03"),
         {"00001 001 1000", "00002 001 1202,02", "00003 001 500"},
         relavo::Extraccion::Filas},
        {"pesetas: euro payslips converted and rounded",
         "P",
         mes("03"),
         {"00001 001 166386", "00002 001 200000", "00003 001 83193"},
         relavo::Extraccion::Filas},
        {"one payment method", "E", mes("03", "02", "02"), {"00003 001 500"}, relavo::Extraccion::Filas},
        {"an extra pay", "E", paga, {"00001 001 800"}, relavo::Extraccion::Filas},
        {"a month without payslips", "E", mes("04"), {}, relavo::Extraccion::Ninguna},
        {"arrears across 2000 and 2001: a month's last kind counts; a situation that left before the end of "
         "the payment month is out",
         "E",
         atrasos("11/00", "02/01", "05/01"),
         {"00001 001 47,5", "00003 002 60"},
         relavo::Extraccion::Filas},
        {"a situation that leaves after the end of the payment month is paid",
         "E",
         atrasos("11/00", "02/01", "04/01"),
         {"00001 001 47,5", "00003 001 50", "00003 002 60"},
         relavo::Extraccion::Filas},
        {"a year without its database adds nothing; a year between the first and the last is read whole",
         "E",
         atrasos("11/99", "02/01", "05/01"),
         {"00001 001 147,5", "00003 002 60"},
         relavo::Extraccion::Filas},
        {"months bounded within one year",
         "E",
         atrasos("02/01", "02/01", "05/01"),
         {"00001 001 20,5", "00003 002 60"},
         relavo::Extraccion::Filas},
        {"arrears of an extra pay", "E", pagaAtrasos, {"00002 001 0,07"}, relavo::Extraccion::Filas},
        {"no arrears in the range", "E", atrasos("03/01", "05/01", "05/01"), {}, relavo::Extraccion::Ninguna},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        moneda(c.moneda);
        avisos.avisos.clear();
        EXPECT_EQ(extrae(c.seleccion), c.resultado);
        EXPECT_EQ(importes(), c.filas);
        // An empty month is told to the user by the extraction itself. An empty arrears range
        // gives no notice, so the result Ninguna is the only sign of it.
        const bool avisaVacio = c.resultado == relavo::Extraccion::Ninguna && !c.seleccion.atrasos;
        EXPECT_EQ(avisos.avisos, avisaVacio ? QStringList{SinRegistros} : QStringList());
        // The peseta case sits between euro ones, so a currency left in estado by the case before
        // would show here.
        EXPECT_EQ(estado.MonedaEmpresa, c.moneda);
        EXPECT_EQ(estado.BaseEmpresa, "Nom00001.MDB");
    }
}

TEST_F(Extraccion, TheRowCarriesTheWorkerTheAccountsAndTheAddress) {
    ASSERT_EQ(extrae(mes("03")), relavo::Extraccion::Filas);
    // Read by worker and situation, so the indexes below are Ana, Luis and Pedro in that order.
    const std::vector<FilaTransferencia> filas = listado();
    ASSERT_EQ(filas.size(), 3u);
    const FilaTransferencia& ana = filas[0];
    // Ana's tax number is stored with two leading blanks and must come out without them. Surnames
    // and name, street and number, and postcode and town are each joined into one text, and the
    // register number she lacks stays blank.
    EXPECT_EQ(QStringList({ana.codigo, ana.situacion, ana.nombre, ana.cuenta, ana.importe, ana.formaPago,
                           ana.descripcionPago, ana.cuentaCargo, ana.numeroSS, ana.domicilio, ana.plaza,
                           ana.provincia, ana.nif, ana.matricula}),
              QStringList({"00001", "001", "GARCIA LOPEZ ANA", "0049-1500-05-1234567890", "1000", "01",
                           "CAJA NAVARRA", "2100-0418-45-0200051332", "281234567840", "C/ LARGA 3",
                           "31002 PAMPLONA", "NAVARRA", "11111111H", ""}));
    EXPECT_EQ(filas[1].cuenta, "") << "no account at all";
    EXPECT_EQ(filas[2].cuenta, "0049-1500--") << "an account with parts missing, joined as it is";
    EXPECT_EQ(filas[2].cuentaCargo, "3035-0222-61-2220012345");
}

TEST_F(Extraccion, AFailedExtractionWritesNothingAndSaysSo) {
    // A row from an earlier listing goes in first, so an extraction that emptied the table before
    // failing would be noticed.
    listado({ibanez()});
    const QStringList previas = importes();
    // The three failures differ in kind: a blank payment month is a type mismatch, error 13; year
    // 02 has no database file, error 3024; and a currency flag that is neither E nor P gets a
    // message of its own in place of an error number.
    const struct {
        const char* caso;
        SeleccionTransferencia seleccion;
        std::function<void()> prepara;
        QString aviso;
    } casos[] = {
        {"no payment month for the arrears", atrasos("11/00", "02/01", ""), [] {}, "error 13"},
        {"no company-year database", mes("03"), [this] { sesion().ponAnioEmpresa("02"); }, "error 3024"},
        {"a company without its currency", mes("03"),
         [this] {
             fixture.putTable(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"}, {14, "X"}})});
         },
         "La empresa 00001 no tiene indicada su moneda (pesetas o euros) en sus datos de nómina: no se puede "
         "calcular el importe de las transferencias."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        avisos.avisos.clear();
        c.prepara();
        EXPECT_EQ(extrae(c.seleccion), relavo::Extraccion::Fallo);
        EXPECT_EQ(avisos.avisos, QStringList{c.aviso});
        EXPECT_EQ(importes(), previas);
        // Year and currency are both put back whichever case ran, so that the next one fails for
        // its own reason alone.
        sesion().ponAnioEmpresa("01");
        moneda("E");
    }
    // No saved history query is left behind.
    const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
    EXPECT_EQ(base->QueryDefs().Count(), 0);
}

// The disk fails each write of an arrears extraction in turn: the work table holds its old rows or the new
// ones, never part of them, and a failure is told.
struct ConDiscoQueFalla {
    testkit::FailingDisk disco;
};
// The order of the bases matters: the disk is constructed before the fixture builds its databases
// and destroyed after the fixture is gone.
class ExtraccionConFallo : public ConDiscoQueFalla, public Extraccion {};

TEST_F(ExtraccionConFallo, AWriteFailingAnywhereLeavesTheOldRowsOrTheNewOnes) {
    const QStringList nuevas{"00001 001 47,5", "00003 002 60"};
    int fallidas = 0;
    // The failure moves one write further each round, until a run finishes without reaching it.
    // That run must succeed, and it ends the loop.
    for (int escritura = 1;; ++escritura) {
        SCOPED_TRACE(escritura);
        // The old row is put back in each round, as the one before may have left the new rows.
        // This comes before the failure is armed, so that the failure falls on the extraction and
        // not on this setup.
        listado({ibanez()});
        const QStringList previas = importes();
        avisos.avisos.clear();
        disco.failWrite(escritura, SQLITE_IOERR_WRITE);
        const relavo::Extraccion r = extrae(atrasos("11/00", "02/01", "05/01"));
        if (!disco.failed()) {
            EXPECT_EQ(r, relavo::Extraccion::Filas);
            EXPECT_EQ(importes(), nuevas);
            break;
        }
        // Disarmed before the table is read back, so that the checks and the next round's setup
        // run on a working disk.
        disco.failWrite(0, 0);
        // A failed write need not fail the extraction. When it still reports Filas, the new rows
        // must all be there.
        if (r == relavo::Extraccion::Filas) {
            EXPECT_EQ(importes(), nuevas);
        } else {
            EXPECT_EQ(r, relavo::Extraccion::Fallo);
            EXPECT_EQ(importes(), previas);
            EXPECT_EQ(avisos.avisos.size(), 1);
            ++fallidas;
        }
        // Ends the test if the extraction never gets through without meeting the failure, where
        // the loop would otherwise not stop.
        ASSERT_LT(escritura, 200);
    }
    // At least one run must really have failed, or nothing was shown about the old rows being
    // kept.
    EXPECT_GT(fallidas, 0);
}

} // namespace
} // namespace relavo::prueba
