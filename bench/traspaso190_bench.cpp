// The transfer of a year's payroll history to the form-190 payees, for a company of 1,000 workers paid in
// every month of 2002 with arrears kept in the two years before, beside the same reads and writes done with
// plain SQLite statements, timed alternately in one run.

#include "empresa_mes.h"
#include "tamano.h"

#include "taxforms/retenz/traspaso/perceptores_empresa.h"
#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include "platform/dao/collation.h"
#include "testkit/schema_tables.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <stdexcept>

namespace {

using namespace bench_nominas;

const QStringList kMeses = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};

// Takes the results of both kinds of call: SQLITE_OK from preparing or executing, SQLITE_ROW and
// SQLITE_DONE from stepping. Anything else throws with the connection's last message, so it must
// be called before another call on that connection replaces it.
void comprueba(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Each worker's March payslip again, as arrears of 2002 kept in the history of 2000 and of 2001.
void anadeAtrasos(const EmpresaMes& empresa) {
    const auto marzo = dao::DBEngine::OpenDatabase(empresa.anioEmpresa())
                           ->OpenRecordset(QStringLiteral("SELECT * FROM Historico WHERE campo1 = '03'"),
                                           dao::dbOpenSnapshot);
    testkit::Rows atrasos;
    for (; !marzo->Eof(); marzo->MoveNext()) {
        testkit::Row fila;
        for (int campo = 0; campo < 30; ++campo) fila.push_back(marzo->value(campo));
        // Code 31 makes the copy fall under the '3%' that the plain read asks of the two earlier
        // years. The other 29 fields stay as they were, among them campo13, which that read
        // compares with 2002.
        fila[0] = QStringLiteral("31");
        atrasos.push_back(std::move(fila));
    }
    // The names follow the pattern the plain side attaches: "00" gives N, the company code, then
    // 00.MDB, known there as h00.
    for (const char* anio : {"00", "01"})
        testkit::buildTables(empresa.s.RutaDatos, "N" + kEmpresa + anio + ".MDB",
                             schema::DatabaseKind::CompanyYear, {{QStringLiteral("Historico"), atrasos}});
}

// The same work with plain statements: the three files' payslips joined with their situations and read, each
// worker's employee record read, then the payee rows the transfer wrote deleted and inserted again in one
// transaction, into a payee table of the stored schema in a file of its own.
class TraspasoPlano {
public:
    // Needs a transfer already done: the payee rows it wrote are loaded into memory here, so that
    // ejecuta writes them without reading them again. With none to load it throws.
    TraspasoPlano(const EmpresaMes& empresa, int trabajadores, const QString& plano)
        : trabajadores_(trabajadores) {
        const QString datos = empresa.s.RutaDatos;
        // The company's own file is the main database and the others are attached to the same
        // connection, which lets one statement join the payslips of a year's file with the
        // situations kept here.
        sqlite3_open((datos + "NOM" + kEmpresa + ".MDB").toUtf8().constData(), &db_);
        // A collation belongs to one connection and SQLite cannot prepare a statement that needs
        // an unknown one, so it is registered before any statement is prepared.
        dao::detail::registerCollation(db_);
        for (const char* anio : {"00", "01", "02"})
            sqlite3_exec(
                db_,
                QStringLiteral("ATTACH '%1N%2%3.MDB' AS h%3").arg(datos, kEmpresa, anio).toUtf8().constData(),
                nullptr, nullptr, nullptr);
        sqlite3_exec(db_, ("ATTACH '" + plano + "' AS plano").toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        QByteArray tabla = "CREATE TABLE plano.Man190(";
        // The text already holds the first placeholder, so the loop below adds 100 more for the
        // 101 fields, campo0 to campo100.
        QByteArray insercion = "INSERT INTO plano.Man190 VALUES (?";
        for (int i = 0; i < 101; ++i) tabla += (i ? ",campo" : "campo") + QByteArray::number(i) + " TEXT";
        for (int i = 1; i < 101; ++i) insercion += ",?";
        comprueba(sqlite3_exec(db_, tabla + ", PRIMARY KEY(campo0,campo1,campo2,campo3,campo4,campo5))",
                               nullptr, nullptr, nullptr),
                  db_);
        // Prepared after the table is made, since SQLite resolves table names when it prepares.
        sqlite3_prepare_v2(db_, insercion + ")", -1, &inserta_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM plano.Man190 WHERE campo0 = ?", -1, &borra_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT * FROM TrabajadoresFijo WHERE campo0 = ?", -1, &ficha_, nullptr);
        // The rows the transfer writes.
        sqlite3_stmt* lee = nullptr;
        sqlite3_exec(db_, ("ATTACH '" + datos + "TRIBEL02.MDB' AS tributos").toUtf8().constData(), nullptr,
                     nullptr, nullptr);
        sqlite3_prepare_v2(db_, "SELECT * FROM tributos.Man190", -1, &lee, nullptr);
        while (sqlite3_step(lee) == SQLITE_ROW) {
            std::vector<QByteArray> fila;
            for (int i = 0; i < 101; ++i) {
                const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(lee, i));
                // A NULL column becomes a null array and an empty text an empty one that is not
                // null; ejecuta relies on the difference to bind NULL again only where it was.
                fila.push_back(texto ? QByteArray(texto) : QByteArray());
            }
            filas_.push_back(std::move(fila));
        }
        // Finalized before the DETACH, which SQLite refuses while a statement is still reading
        // that database.
        sqlite3_finalize(lee);
        sqlite3_exec(db_, "DETACH tributos", nullptr, nullptr, nullptr);
        if (filas_.empty()) throw std::runtime_error("the transfer wrote no rows");
    }
    // The statements go first: sqlite3_close leaves the connection open while any of them remains.
    ~TraspasoPlano() {
        sqlite3_finalize(inserta_);
        sqlite3_finalize(borra_);
        sqlite3_finalize(ficha_);
        sqlite3_close(db_);
    }

    // Can be repeated: each call deletes the rows of the one before and leaves the same table
    // behind.
    void ejecuta() {
        QByteArray columnas;
        // Each name is followed by a comma, the last one too, because the two columns of V always
        // come after them.
        for (const schema::Campo& campo : retenz::CamposNomina)
            columnas += "H." + QByteArray(campo.nombre) + ", ";
        for (const char* anio : {"00", "01", "02"}) {
            // The year's own file gives everything but codes starting with 4; the earlier ones
            // only codes starting with 3 or 5. An arrears row with code 31 is thus read from h00
            // and h01.
            const QByteArray tipos = QByteArray(anio) == "02" ? "H.campo0 NOT LIKE '4%'"
                                                              : "(H.campo0 LIKE '5%' OR H.campo0 LIKE '3%')";
            sqlite3_stmt* lee = nullptr;
            // The LEFT JOIN keeps a payslip whose worker has no matching situation; its two V
            // columns then come as NULL and add no bytes.
            comprueba(sqlite3_prepare_v2(db_,
                                         "SELECT " + columnas + "V.campo0, V.campo6 FROM h" +
                                             QByteArray(anio) +
                                             ".Historico AS H LEFT JOIN TrabajadoresVar AS V ON H.campo2 = "
                                             "V.campo0 AND H.campo3 = V.campo1 WHERE " +
                                             tipos +
                                             " AND H.campo13 = '2002' ORDER BY H.campo2, H.campo4, H.campo5, "
                                             "H.campo6, H.campo1, H.campo0",
                                         -1, &lee, nullptr),
                      db_);
            const int leidas = sqlite3_column_count(lee);
            // Asking for the size of every column makes SQLite fetch each value, not just move
            // from row to row.
            while (sqlite3_step(lee) == SQLITE_ROW)
                for (int i = 0; i < leidas; ++i) leidos_ += sqlite3_column_bytes(lee, i);
            sqlite3_finalize(lee);
        }
        // Each worker's employee record, once.
        for (int t = 1; t <= trabajadores_; ++t) {
            const QByteArray trabajador = codigo(t).toUtf8();
            // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the array
            // has to live through the steps below.
            sqlite3_bind_text(ficha_, 1, trabajador.constData(), -1, SQLITE_STATIC);
            while (sqlite3_step(ficha_) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(ficha_); ++i)
                    leidos_ += sqlite3_column_bytes(ficha_, i);
            sqlite3_reset(ficha_);
        }
        // One transaction covers the delete and all the inserts, so they are committed once and
        // not row by row.
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(borra_, 1, "00001", -1, SQLITE_STATIC);
        // Has to come before the inserts, whose six-field primary key would clash with the rows
        // left by the previous call. When there is nothing to delete it still ends in SQLITE_DONE.
        comprueba(sqlite3_step(borra_), db_);
        sqlite3_reset(borra_);
        for (const auto& fila : filas_) {
            // Resetting a statement keeps its old bindings, so all 101 are set for every row, the
            // nulls included. The bound pointers stay good because filas_ does not change after
            // the constructor.
            for (int i = 0; i < 101; ++i) {
                if (fila[i].isNull())
                    sqlite3_bind_null(inserta_, i + 1);
                else
                    sqlite3_bind_text(inserta_, i + 1, fila[i].constData(), int(fila[i].size()),
                                      SQLITE_STATIC);
            }
            comprueba(sqlite3_step(inserta_), db_);
            sqlite3_reset(inserta_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

    std::size_t filas() const { return filas_.size(); }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* inserta_ = nullptr;
    sqlite3_stmt* borra_ = nullptr;
    sqlite3_stmt* ficha_ = nullptr;
    int trabajadores_;
    std::vector<std::vector<QByteArray>> filas_;
    std::size_t leidos_ = 0;
};

double segundos(const std::function<void()>& trabajo) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// "veces_SQLite": the transfer's time over the plain reads and writes of the same rows.
void BM_Traspaso190(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    EmpresaMes empresa(trabajadores, kMeses);
    empresa.ejecuta();
    // A payee of each worker: the company's workers share one NIF.
    dao::DBEngine::OpenDatabase(empresa.anioEmpresa())
        ->Execute(QStringLiteral("UPDATE Historico SET campo5 = campo2 & 'Z'"));
    // Comes after the update of campo5, so that the copied payslips carry the same payee as their
    // worker's others.
    anadeAtrasos(empresa);
    const retenz::DatosTraspaso datos{empresa.s.RutaDatos, kAnio};
    const auto traspasa = [&] {
        const retenz::ResultadoTraspaso r = retenz::TraspasaEmpresas(datos, 1, 1);
        // An error or a payslip left out stops the benchmark, since a transfer that did less work
        // would give a false time.
        if (r.error) throw *r.error;
        if (!r.omitidos.isEmpty()) throw std::runtime_error("payslips left out");
    };
    // Untimed: it writes the payee rows that TraspasoPlano loads, and the timed transfers then
    // find them already there.
    traspasa();
    QTemporaryDir dir;
    TraspasoPlano plano(empresa, trabajadores, dir.filePath("PLANO.MDB"));
    // Fills the plain table once, so that every timed call has rows to delete, as the first would
    // not.
    plano.ejecuta();
    double traspaso = 0, sqlite = 0;
    for (auto _ : state) {
        const double t = segundos(traspasa);
        const double p = segundos([&] { plano.ejecuta(); });
        // Only the transfer counts as the iteration's time; the plain work is added up apart for
        // the ratio, where 3 s against 2 s would give 1.5.
        state.SetIterationTime(t);
        traspaso += t;
        sqlite += p;
    }
    state.counters["perceptores"] = double(plano.filas());
    state.counters["veces_SQLite"] = traspaso / sqlite;
}
BENCHMARK(BM_Traspaso190)
    ->Arg(bench_tamano::Tamano(1000, 20))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
