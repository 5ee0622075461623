// The accounting client listing by code over 20,000 clients, each with its trade-name row, beside the same
// reads and writes done with plain SQLite statements, timed alternately in one run; the balance relation
// over 100,000 movements; and the income extract of 1,000 clients with 50 entries each.

#include "employees/contables/extractos.h"
#include "employees/contables/listados_clientes.h"
#include "employees/contables/relaciones.h"
#include "employees/listados/comprueba_contables.h"
#include "tamano.h"

#include "platform/dao/collation.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "testkit/schema_tables.h"
#include "testkit/session_fixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Padded with zeros so that codes sort as text in the order of their numbers: "00002" comes before
// "00010", where "10" would come before "2". Five is a minimum width: from 100000 on the code
// would outgrow the TEXT(5) fields.
QString codigo(int i) {
    return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The session of company 00001 of an advisory office, whose data folder is `dir`.
void asesoria(store::Sesion& s, const QTemporaryDir& dir) {
    // The closing slash is needed because file names are joined straight on to this path.
    s.RutaDatos = dir.path() + "/";
    testkit::setCompany(s, {.codigo = "00001",
                            .nombre = "ASESORIA",
                            .anio = "01",
                            .fecha = "31/03/01",
                            .imputacion = {},
                            .cambioEuro = "166,386"});
    s.FechaTrabajo = rt::Date{rt::daySerial(2001, 3, 31)};
}

// Company 00001 of an advisory office: its clients and the listing work table in CONTA.MDB, on their slots,
// and the clients' trade names and bank accounts in its management database.
struct Oficina {
    // The session comes first, since the paths of both databases are built from its data folder.
    // The recordsets are opened last, over tables already filled.
    explicit Oficina(int clientes) {
        asesoria(s, dir);
        const auto conta = dao::DBEngine::CreateDatabase(s.RutaDatos + "CONTA.MDB");
        conta->Execute(
            "CREATE TABLE Clientes (campo0 TEXT(5), campo1 TEXT(35), campo2 TEXT(35), campo3 TEXT(5), "
            "campo4 TEXT(25), campo5 TEXT(12), campo6 TEXT(10), campo7 TEXT(12))");
        conta->Execute("CREATE INDEX ICampo0 ON Clientes (campo0)");
        QStringList campos;
        for (int i = 0; i < 9; ++i) campos << QString("campo%1 TEXT(40)").arg(i);
        conta->Execute("CREATE TABLE Listado (" + campos.join(", ") + ")");
        conta->Execute("CREATE INDEX ICampo0_1 ON Listado (campo0, campo1)");
        const auto gestion = dao::DBEngine::CreateDatabase(s.RutaDatos + "E00001GE.MDB");
        gestion->Execute("CREATE TABLE MAse_clientes (campo0 TEXT(5), campo1 TEXT(10), campo2 TEXT(35), "
                         "campo3 TEXT(4), campo4 TEXT(4), campo5 TEXT(2), campo6 TEXT(10))");
        gestion->Execute("CREATE INDEX ICampo0 ON MAse_clientes (campo0)");
        testkit::Rows filas, comerciales;
        // Client 7 gets code "00007", tax number "B00007000" and, in the other database, a row
        // under the same code with account "0000000007". As each client has its trade-name row,
        // the search by code finds one every time.
        for (int i = 1; i <= clientes; ++i) {
            filas.push_back({codigo(i), "CLIENTE " + codigo(i), "CALLE MAYOR " + QString::number(i), "46001",
                             "VALENCIA", "961000000", rt::Null, "B" + codigo(i) + "000"});
            comerciales.push_back(
                {codigo(i), rt::Null, "COMERCIAL " + codigo(i), "2100", "0001", "11", "00000" + codigo(i)});
        }
        testkit::addRows(*conta, "Clientes", filas);
        testkit::addRows(*gestion, "MAse_clientes", comerciales);
        for (const auto& [ranura, tabla, indice] :
             {std::tuple{obrant::listados::ClientesContables, "Clientes", "ICampo0"},
              std::tuple{obrant::listados::ListadoTrabajo, "Listado", "ICampo0_1"}}) {
            // Opened as a table and given its index, then left on the session's slot, where the
            // listing finds it.
            auto rs = conta->OpenRecordset(tabla, dao::dbOpenTable);
            rs->setIndex(indice);
            s.MiT[ranura] = rs;
        }
    }

    // Declared before the session so that it is destroyed after it: the recordsets the session
    // holds are let go before the folder is removed.
    QTemporaryDir dir;
    store::Sesion s;
};

// Row and done are the normal answers of a step, so they pass along with OK. The message is that
// of the connection's latest call, so the check has to follow the call it judges at once.
void comprueba(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The same work with plain statements: the clients walked in code order, each one's trade-name row sought by
// code, then a work table of the same fields emptied and the rows inserted in one transaction.
class ListadoPlano {
public:
    explicit ListadoPlano(const QString& datos) {
        sqlite3_open((datos + "CONTA.MDB").toUtf8().constData(), &db_);
        // SQLite keeps collations by connection, so this one needs its own registration before a
        // statement sorts or compares a column declared with it.
        dao::detail::registerCollation(db_);
        // Attached before the statements are prepared, as preparing the trade-name query already
        // resolves the name "gestion".
        sqlite3_exec(db_, ("ATTACH '" + datos + "E00001GE.MDB' AS gestion").toUtf8().constData(), nullptr,
                     nullptr, nullptr);
        sqlite3_exec(db_,
                     "CREATE TABLE Plano (campo0 TEXT, campo1 TEXT, campo2 TEXT, campo3 TEXT, campo4 TEXT, "
                     "campo5 TEXT, campo6 TEXT, campo7 TEXT, campo8 TEXT)",
                     nullptr, nullptr, nullptr);
        // The same two fields as the index of the Listado table, so that the plain inserts also
        // pay for keeping an index.
        sqlite3_exec(db_, "CREATE INDEX IPlano ON Plano (campo0, campo1)", nullptr, nullptr, nullptr);
        // The three statements are prepared once here, which leaves their compiling out of the
        // timed runs.
        comprueba(sqlite3_prepare_v2(db_, "SELECT campo0, campo4, campo5 FROM Clientes ORDER BY campo0", -1,
                                     &clientes_, nullptr),
                  db_);
        comprueba(
            sqlite3_prepare_v2(db_,
                               "SELECT campo2, campo3, campo4, campo5, campo6 FROM gestion.MAse_clientes "
                               "WHERE campo0 = ?",
                               -1, &comercial_, nullptr),
            db_);
        comprueba(sqlite3_prepare_v2(db_, "INSERT INTO Plano VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL)", -1,
                                     &inserta_, nullptr),
                  db_);
    }
    // Statements are finalized before the close, because sqlite3_close refuses a connection that
    // still has some open. Finalizing a null one does nothing.
    ~ListadoPlano() {
        for (sqlite3_stmt* s : {clientes_, comercial_, inserta_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // One pass over the clients: each code is bound to the trade-name search, and what both rows
    // hold is bound to the insert. Returns the rows written, which the caller compares with the
    // number of clients. Emptying and filling share one transaction, so there is a single commit
    // to pay for.
    long ejecuta() {
        long filas = 0;
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "DELETE FROM Plano", nullptr, nullptr, nullptr);
        while (sqlite3_step(clientes_) == SQLITE_ROW) {
            sqlite3_bind_value(comercial_, 1, sqlite3_column_value(clientes_, 0));
            const bool hallado = sqlite3_step(comercial_) == SQLITE_ROW;
            sqlite3_bind_value(inserta_, 1, sqlite3_column_value(clientes_, 0));
            sqlite3_bind_value(inserta_, 3, sqlite3_column_value(clientes_, 1));
            sqlite3_bind_value(inserta_, 4, sqlite3_column_value(clientes_, 2));
            // Each pair is a result column, counted from 0, and an insert parameter, counted from
            // 1: column 1, the bank code in campo3, goes to parameter 5, the work table's campo4.
            // Bindings outlive a reset, so without the explicit nulls a client with no trade-name
            // row would be written with the previous client's values.
            for (const auto& [columna, campo] :
                 {std::pair{0, 2}, std::pair{1, 5}, std::pair{2, 6}, std::pair{3, 7}, std::pair{4, 8}})
                if (hallado)
                    sqlite3_bind_value(inserta_, campo, sqlite3_column_value(comercial_, columna));
                else
                    sqlite3_bind_null(inserta_, campo);
            comprueba(sqlite3_step(inserta_), db_);
            // Both statements must be reset before the next turn binds them again, as SQLite
            // refuses to bind a statement that is still part-way through its rows.
            sqlite3_reset(inserta_);
            sqlite3_reset(comercial_);
            ++filas;
        }
        // Puts the walk back at the first client for the next run.
        sqlite3_reset(clientes_);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        return filas;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* clientes_ = nullptr;
    sqlite3_stmt* comercial_ = nullptr;
    sqlite3_stmt* inserta_ = nullptr;
};

// Elapsed time in seconds by the steady clock, which changes to the system's time do not move.
double segundos(const std::function<void()>& trabajo) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The listing of every client, its work table emptied of the run before (the aim: shown within 2 s);
// "veces_SQLite": its time over the plain reads and writes of the same rows.
void BM_ListadoClientesCodigo(benchmark::State& state) {
    const int clientes = static_cast<int>(state.range(0));
    Oficina oficina(clientes);
    obrant::contables::Eleccion eleccion;
    // Boxes 1 and 3 get the first and last codes, so the range takes in every client and the row
    // count can be checked against their number.
    eleccion.cajas[1] = codigo(1);
    eleccion.cajas[3] = codigo(clientes);
    obrant::contables::Cursores cursores;
    const auto lista = [&] {
        const auto informe = obrant::contables::GeneraListadoClientesCodigo(oficina.s, eleccion, cursores);
        if (informe.filas != clientes) throw std::runtime_error("clients left out");
    };
    // Each way runs once untimed, so the costs of a first run stay out of the figures and a short
    // result is caught before the measuring starts.
    lista();
    ListadoPlano plano(oficina.s.RutaDatos);
    if (plano.ejecuta() != clientes) throw std::runtime_error("plain rows left out");
    double listado = 0, sqlite = 0;
    for (auto _ : state) {
        // The two ways take turns within each iteration, so a spell in which the machine is slow
        // weighs on both. The listing's time alone is reported as the iteration's.
        const double t = segundos(lista);
        const double p = segundos([&] { plano.ejecuta(); });
        state.SetIterationTime(t);
        listado += t;
        sqlite += p;
    }
    state.counters["clientes"] = clientes;
    // A ratio of the summed times, not a mean of ratios: 0.6 s of listing against 0.2 s of plain
    // statements gives 3.
    state.counters["veces_SQLite"] = listado / sqlite;
}
// Manual time is what makes the benchmark use the value set in the loop; otherwise the plain pass
// would be counted too.
BENCHMARK(BM_ListadoClientesCodigo)
    ->Arg(bench_tamano::Tamano(20000, 500))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The balance relation of 2,000 balance clients over 100,000 movements, 50 for each client, half of them
// flagged in euros, listed in euros (the aim: within 5 s).
void BM_RelSaldos(benchmark::State& state) {
    // Fixed, while the movements come from the argument: 100,000 give 50 for each client, and the
    // smaller size of 2,000 still gives one.
    const int clientes = 2000;
    const int movimientos = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    store::Sesion s;
    asesoria(s, dir);
    const auto conta = dao::DBEngine::CreateDatabase(s.RutaDatos + "CONTA.MDB");
    QStringList campos;
    // Field 3 holds the movement's date; the rest are text, amounts included.
    for (int i = 0; i < 10; ++i) campos << QString("campo%1 %2").arg(i).arg(i == 3 ? "DATETIME" : "TEXT(40)");
    conta->Execute("CREATE TABLE Movimientos (" + campos.join(", ") + ")");
    conta->Execute("CREATE INDEX ICampo1 ON Movimientos (campo1)");
    conta->Execute("CREATE TABLE Saldos (campo0 TEXT(5), campo1 TEXT(10))");
    conta->Execute("CREATE INDEX ICampo0 ON Saldos (campo0)");
    conta->Execute("CREATE TABLE Clientes (campo0 TEXT(5), campo1 TEXT(35))");
    conta->Execute("CREATE INDEX ICampo0 ON Clientes (campo0)");
    QStringList listado;
    for (int i = 0; i < 9; ++i) listado << QString("campo%1 TEXT(40)").arg(i);
    conta->Execute("CREATE TABLE Listado (" + listado.join(", ") + ")");
    conta->Execute("CREATE INDEX ICampo0_1 ON Listado (campo0, campo1)");
    testkit::Rows mov, saldos, nombres;
    // Movements are dealt round the clients: 0 and 2000 both go to "00001", 1 and 2001 to "00002".
    // As the number of clients is even, all of one client's movements carry the same flag, "P" for
    // "00001" and "E" for "00002".
    for (int i = 0; i < movimientos; ++i)
        mov.push_back({"K1", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), rt::Null,
                       rt::Date{rt::daySerial(2001, 3, 1)}, codigo(i % clientes + 1), rt::Null, rt::Null,
                       "1000,50", "200", i % 2 ? "E" : "P"});
    for (int i = 1; i <= clientes; ++i) {
        // The key "K1" is the one the movements carry and the one the choice below asks for; the
        // three have to agree.
        saldos.push_back({codigo(i), "K1"});
        nombres.push_back({codigo(i), "CLIENTE " + codigo(i)});
    }
    // One transaction for each table: a transaction writes one database file, and each table is one of them.
    for (const auto& [tabla, filas] :
         {std::pair{"Movimientos", &mov}, std::pair{"Saldos", &saldos}, std::pair{"Clientes", &nombres}})
        dao::inTransaction([&] { testkit::addRows(*conta, tabla, *filas); });
    // The movements go on the slot that is passed to the relation in the loop, so a change of slot
    // has to be made in both places.
    for (const auto& [ranura, tabla, indice] :
         {std::tuple{obrant::listados::MovimientosSaldos, "Movimientos", "ICampo1"},
          std::tuple{obrant::listados::ClientesSaldos, "Saldos", "ICampo0"},
          std::tuple{obrant::listados::ClientesContables, "Clientes", "ICampo0"},
          std::tuple{obrant::listados::ListadoTrabajo, "Listado", "ICampo0_1"}}) {
        auto rs = conta->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        s.MiT[ranura] = rs;
    }
    obrant::contables::Eleccion eleccion;
    eleccion.cajas[1] = codigo(1);
    eleccion.cajas[3] = codigo(clientes);
    eleccion.euros = true;
    eleccion.clave = "K1";
    obrant::contables::Cursores cursores;
    for (auto _ : state) {
        // One row is expected for each balance client. The check throws, so a relation that leaves
        // clients out does not pass as a fast one.
        const auto informe =
            obrant::contables::GeneraRelSaldos(s, eleccion, cursores, obrant::listados::MovimientosSaldos);
        if (informe.filas != clientes) throw std::runtime_error("balance clients left out");
    }
    state.counters["clientes"] = clientes;
    state.counters["movimientos"] = movimientos;
}
// A single iteration: building the tables stays outside the measured loop, and the relation runs
// once over them.
BENCHMARK(BM_RelSaldos)
    ->Arg(bench_tamano::Tamano(100000, 2000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The income extract of 1,000 clients with 50 entries each, with the quarters (the aim: within 5 s).
void BM_ExtractoIngresos(benchmark::State& state) {
    // The smaller size cuts the clients here, not the entries, which come from the argument: 1,000
    // clients with 50 entries make 50,000 rows.
    const int clientes = bench_tamano::Tamano(1000, 50);
    const int entradas = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    store::Sesion s;
    asesoria(s, dir);
    const auto conta = dao::DBEngine::CreateDatabase(s.RutaDatos + "CONTA.MDB");
    conta->Execute("CREATE TABLE Clientes (campo0 TEXT(5), campo1 TEXT(35))");
    conta->Execute("CREATE INDEX ICampo0 ON Clientes (campo0)");
    QStringList extracto;
    for (int i = 0; i < 9; ++i) extracto << QString("campo%1 TEXT(40)").arg(i);
    conta->Execute("CREATE TABLE Extracto (" + extracto.join(", ") + ")");
    // The income table is reached through the session's own database, so unlike the clients and
    // the extract it gets no slot below.
    s.MiBD = dao::DBEngine::CreateDatabase(s.RutaDatos + "E00001GE.MDB");
    QStringList campos;
    for (int i = 0; i < 32; ++i) campos << QString("campo%1 %2").arg(i).arg(i == 4 ? "DATETIME" : "TEXT(20)");
    s.MiBD->Execute("CREATE TABLE MIngresos (" + campos.join(", ") + ")");
    s.MiBD->Execute("CREATE INDEX ICampo5 ON MIngresos (campo5)");
    testkit::Rows nombres, ingresos;
    for (int i = 1; i <= clientes; ++i) {
        nombres.push_back({codigo(i), "CLIENTE " + codigo(i)});
        for (int k = 0; k < entradas; ++k) {
            // The row starts as 32 nulls, one for each field of the table, and just the fields set
            // below get a value.
            testkit::Row fila(32, rt::Null);
            // Entry 0 falls on 1 January and entry 13 on 14 February. Fifty entries reach all
            // twelve months, and so the four quarters, and a day never above 28 exists in any
            // month.
            fila[4] = rt::Date{rt::daySerial(2001, 1 + k % 12, 1 + k % 28)};
            fila[5] = codigo(i);
            fila[7] = "IGUALA";
            // The amounts are text with a decimal comma and agree with each other: 100,5 plus
            // 16,08 less 15 is 101,58.
            fila[9] = "100,5";
            fila[11] = "16,08";
            fila[15] = "15";
            fila[31] = "101,58";
            ingresos.push_back(fila);
        }
    }
    // One transaction for each table: a transaction writes one database file.
    dao::inTransaction([&] { testkit::addRows(*conta, "Clientes", nombres); });
    dao::inTransaction([&] { testkit::addRows(*s.MiBD, "MIngresos", ingresos); });
    for (const auto& [ranura, tabla, indice] :
         {std::tuple{obrant::listados::ClientesContables, "Clientes", "ICampo0"},
          std::tuple{obrant::listados::ExtractoTrabajo, "Extracto", ""}}) {
        auto rs = conta->OpenRecordset(tabla, dao::dbOpenTable);
        // The extract's work table is created without an index and has an empty name here; testing
        // the first character skips the call for it.
        if (*indice) rs->setIndex(indice);
        s.MiT[ranura] = rs;
    }
    obrant::contables::Eleccion eleccion;
    eleccion.cajas[1] = codigo(1);
    eleccion.cajas[3] = codigo(clientes);
    eleccion.desglose = true;
    obrant::contables::Cursores cursores;
    for (auto _ : state) {
        // With 50 entries a client takes 58 rows, so 1,000 clients must give 58,000.
        const auto informe = obrant::contables::GeneraRelExtractoIngresos(s, eleccion, cursores);
        // Each client: its entries, a blank row, four quarters, a blank row, its total and a blank row.
        if (informe.filas != clientes * (entradas + 8)) throw std::runtime_error("income rows left out");
    }
    state.counters["clientes"] = clientes;
    state.counters["entradas"] = clientes * entradas;
}
// The entries stay at 50 in both sizes, so the rows expected for each client do not change with
// the size.
BENCHMARK(BM_ExtractoIngresos)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
