/*
 * Runs TraspaClientes from a DOS client file, written into a temporary program folder, to two
 * tables built for the test, and compares what the tables hold afterwards. The fixture makes the
 * folder, the database and the tables; a test then calls escribe for the file and traspasa for the
 * run, which also gathers the counts reported to the callback. Besides the field-by-field check,
 * the tests make a table insert or a disk write fail and expect both tables to stay in step.
 */
#include "entorno_dos.h"

#include "migration/dos/clientes_dos.h"
#include "platform/dao/tests/fixture.h"
#include "platform/dao/transaction.h"
#include "testkit/failing_disk.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

#include <QDir>

#include <sqlite3.h>

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// Stand-ins for the invoicing program's client and client detail tables: the field numbers written, texts.
class ClientesDosTest : public EntornoDos {
protected:
    ClientesDosTest() {
        // Only the folder is made here, so a test that does not call escribe runs with the file
        // missing.
        QDir().mkpath(entorno.folder.programFolder() + "C/Brindol");
        base = dao::DBEngine::CreateDatabase(entorno.folder.dataFolder() + "FACTURAS.MDB");
        dao_test::buildTable(*base, "Clientes", QStringList(10, "50"));
        QStringList detalle(94, "50");
        // This field receives 240 zeros, which the width of 50 given to the others would not hold.
        detalle[92] = "240";
        dao_test::buildTable(*base, "DetalleClientes", detalle);
        clientes = base->OpenRecordset("Clientes");
        detalles = base->OpenRecordset("DetalleClientes");
    }
    void escribe(const QList<QByteArray>& registros) {
        // The records are joined with nothing between them; their fixed length of 447 is what
        // separates them.
        entorno.folder.writeFile("C/Brindol/CLIEN001.ASC", registros.join());
    }
    void traspasa() {
        TraspaClientes(CarpetaDos(RutaClientesDos), "001", *clientes, *detalles,
                       [&](int escritos) { cuentas << escritos; });
    }

    // Declared before the recordsets opened on it, so it is released after them.
    std::shared_ptr<dao::Database> base;
    std::shared_ptr<dao::Recordset> clientes, detalles;
    QList<int> cuentas;
};

// A client at the positions of the record table; its lines' marks "N", "x", "S", blank, "s".
QByteArray cliente(const QString& codigo) {
    // Each pair is a 1-based position and its text. The NOLEI and NOLEIDO texts fill stretches
    // that must not reach either table, so reading a field too wide or from the wrong place shows
    // up in the comparison.
    std::vector<std::pair<int, QString>> textos = {{1, codigo},           {6, QString::fromUtf8("CONSTRUCCIONES PEÑA")},
                                                   {41, "DESCRIPCION"},    {71, "NOLEI"},
                                                   {76, "C/ MAYOR 1"},     {106, "NOLEI"},
                                                   {111, "A31000001"},     {123, "PAMPLONA"},
                                                   {148, "31001"},         {153, "948123456"},
                                                   {163, "NOLEIDO"},       {173, "948654321"},
                                                   {183, "2100"},          {187, "0001"},
                                                   {191, "12"},            {193, "1234567890"},
                                                   {426, "NOLEIDO"}};
    const char* marcas[] = {"N", "x", "S", " ", "s"};
    for (int k = 0; k < 5; ++k) {
        const int inicio = 206 + 44 * k;
        textos.push_back({inicio, marcas[k]});
        textos.push_back({inicio + 1, "LINEA " + QString::number(k)});
        textos.push_back({inicio + 36, QString::number(k)});
        textos.push_back({inicio + 37, "000000" + QString::number(k)});
    }
    return registroDos(447, textos);
}

// Four records give two clients: the code "   12" is stored as "00012", while the zero and blank
// codes add no row and are not counted, hence the counts 1 and 2.
TEST_F(ClientesDosTest, EachClientGoesToBothTablesWithItsBlanks) {
    escribe({cliente("   12"), cliente("00000"), cliente("     "), cliente("00007")});
    traspasa();
    EXPECT_EQ(cuentas, QList<int>({1, 2}));
    const Fila fila = {"00012",
                       QString::fromUtf8("CONSTRUCCIONES PEÑA").leftJustified(35),
                       QString("C/ MAYOR 1").leftJustified(30),
                       "31001",
                       QString("PAMPLONA").leftJustified(25) + "31001",
                       QString("948123456").leftJustified(10),
                       QString("948654321").leftJustified(10),
                       QString("A31000001").leftJustified(12),
                       "",
                       "1"};
    std::vector<Fila> esperadas = {fila, fila};
    esperadas[1][0] = "00007";
    EXPECT_EQ(testkit::rowsOf(*clientes, 10), esperadas);

    // Fields not set below are expected empty, so a value written to a wrong field fails too.
    Fila detalle(94, "");
    detalle[0] = "00012";
    detalle[2] = QString("DESCRIPCION").leftJustified(30);
    detalle[3] = "2100";
    detalle[4] = "0001";
    detalle[5] = "12";
    detalle[6] = "1234567890";
    detalle[7] = "N";
    for (int k = 0; k < 5; ++k) {
        detalle[12 + 4 * k] = ("LINEA " + QString::number(k)).leftJustified(35);
        detalle[13 + 4 * k] = QString::number(k);
        detalle[14 + 4 * k] = "000000" + QString::number(k);
    }
    detalle[91] = "00100" + QString(15, '0');
    detalle[92] = QString(240, '0');
    detalle[93] = "P";
    // The local list hides the recordset of the same name, hence this->. The size is asserted
    // first because the next check indexes the list.
    const std::vector<Fila> detalles = testkit::rowsOf(*this->detalles, 94);
    ASSERT_EQ(detalles.size(), 2u);
    EXPECT_EQ(detalles[0], detalle);
}

TEST_F(ClientesDosTest, AClientThatCannotBeWrittenLeavesBothTablesAsTheyWere) {
    escribe({cliente("00012"), cliente("00007")});
    {
        // The failure is set on the second client, when the first has already been written, so the
        // tables end empty only if that earlier work is undone as well.
        testkit::FailingTable falla(entorno.folder.dataFolder() + "FACTURAS.MDB", "DetalleClientes", "INSERT",
                                    "NEW.campo0 = '00007'");
        EXPECT_THROW(traspasa(), rt::Error);
    }
    EXPECT_TRUE(testkit::rowsOf(*clientes, 1).empty());
    EXPECT_TRUE(testkit::rowsOf(*detalles, 1).empty());
}

TEST_F(ClientesDosTest, AMissingFileAddsNoneAndIsNotMade) {
    traspasa();
    EXPECT_TRUE(testkit::rowsOf(*clientes, 1).empty());
    EXPECT_FALSE(QFile::exists(entorno.folder.programFolder() + "C/Brindol/CLIEN001.ASC"));
}

// The disk under the stand-in tables, there before they are opened.
struct ConDisco {
    testkit::FailingDisk disco;
};
// Bases are built in the order listed. With ConDisco second, the fixture would open its database
// before the disk was in place.
class ClientesSobreDisco : public ConDisco, public ClientesDosTest {
protected:
    std::pair<std::vector<Fila>, std::vector<Fila>> estado() {
        return {testkit::rowsOf(*clientes, 10), testkit::rowsOf(*detalles, 94)};
    }
    void vacia() {
        dao::inTransaction([&] {
            base->Execute("delete * from Clientes");
            base->Execute("delete * from DetalleClientes");
        });
    }
};

// Whichever write of the disk fails, the run says so and both tables hold no client or every one.
TEST_F(ClientesSobreDisco, AFailingWriteLeavesBothTablesEmptyOrWhole) {
    escribe({cliente("00012"), cliente("00007"), cliente("00003")});
    // A run without failures gives the contents that a completed run must match.
    traspasa();
    const auto todos = estado();
    ASSERT_EQ(todos.first.size(), 3u);
    vacia();
    int fallidas = 0;
    // Each turn fails one write later than the last, until a run ends without reaching the chosen
    // write. If a run made 12 writes, turns 1 to 12 would fail and turn 13 would complete and
    // leave the loop.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        disco.failWrite(nth, SQLITE_IOERR_WRITE);
        bool fallo = false;
        try {
            traspasa();
        } catch (const rt::Error&) {
            fallo = true;
        }
        // Read before the disk is set back to normal, which has to happen before vacia writes
        // again.
        const bool fallado = disco.failed();
        disco.failWrite(0, SQLITE_OK);
        // An error must come exactly when a write failed: neither a swallowed failure nor an error
        // without one passes.
        EXPECT_EQ(fallo, fallado);
        const auto ahora = estado();
        if (fallo) {
            EXPECT_TRUE(ahora.first.empty() && ahora.second.empty());
            ++fallidas;
        } else {
            EXPECT_EQ(ahora, todos);
        }
        vacia();
        if (!fallado) break;
        ASSERT_LT(nth, 200);
    }
    // Without this, a disk that never failed a write would end the loop on its first turn and
    // prove nothing.
    EXPECT_GT(fallidas, 0);
}

} // namespace
} // namespace traspaso::prueba
