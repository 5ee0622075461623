// The backup of a data folder of 50 companies to the drive folder by the backup program, its test of each
// archive it makes included, beside plain "arj a" and "arj t" of the same files, timed alternately in one
// run. The companies are shaped as the payroll program leaves them: the databases of a company whose workers
// were paid for twelve months (the shipped schema with every index, the run's history, the documents
// database), one set for each company, with the year's reference database. The backup copies the databases at
// one moment of the data folder and gives each copy the engine's full check, beside the archiver's runs,
// before it keeps the archive. That check is timed apart too, one database after another (the backup runs it
// on a few threads at once), beside SQLite's own full integrity check of the same databases and its quick
// check, which does not match the indexes against their tables' rows.

#include "empresa_mes.h"
#include "tamano.h"

#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"

#include "platform/dao/collation.h"
#include "platform/dao/dao.h"
#include "testkit/temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

using bench_nominas::EmpresaMes;

const int Empresas = bench_tamano::Tamano(50, 2);
const int Trabajadores = bench_tamano::Tamano(40, 5);

// Text that packs as a payslip layout does: words of a small vocabulary, codes and amounts.
QByteArray disposicion(quint32 semilla, qint64 tamano) {
    static const char* const palabras[] = {"TALLERES ", "GARCIA ", "S.L. ",     "MADRID ",
                                           "OFICIAL ",  "1a ",     "PEON ",     "EUROS ",
                                           "000125 ",   "28015 ",  "CONVENIO ", "METAL "};
    QByteArray texto;
    texto.reserve(tamano);
    quint32 x = semilla * 2654435761u + 7;
    while (texto.size() < tamano) {
        x = x * 1103515245u + 12345u;
        texto += palabras[(x >> 16) % 12];
        if ((x >> 8) % 5 == 0) texto += QByteArray::number((x >> 4) % 100000).rightJustified(7, '0');
    }
    texto.truncate(tamano);
    return texto;
}

void escribe(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write");
}

void copia(const QString& origen, const QString& destino) {
    if (!QFile::copy(origen, destino)) throw std::runtime_error("cannot copy " + origen.toStdString());
}

double segundos(const std::function<void()>& trabajo) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void arj(const QStringList& argumentos, const QString& en) {
    QProcess p;
    p.setWorkingDirectory(en);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("arj"), argumentos);
    // A hung archiver ends the run instead of holding it for good.
    if (!p.waitForFinished(10 * 60 * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        throw std::runtime_error("arj did not end");
    }
    if (p.exitCode() != 0) throw std::runtime_error("arj failed");
}

// SQLite's own check of a database (`pragma`: "integrity_check" or "quick_check"), with the text order its
// indexes keep, opened with `flags`: for reading and writing, as the engine opens it, it checks the CHECK
// constraints of the rows too; for reading only, as the backup's quick check did, it does not.
void comprobacion(const QString& ruta, const char* pragma, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, flags, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database does not open");
    sqlite3_create_collation(db, dao::detail::TextCollation, SQLITE_UTF8, nullptr, dao::detail::collateText);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + pragma).constData(), -1, &check, nullptr);
    const bool bien = sqlite3_step(check) == SQLITE_ROW &&
                      QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(db);
    if (!bien) throw std::runtime_error("the database is damaged");
}

// "veces_arj": the backup's time, its test of each archive included, over plain "arj a" and "arj t" of the
// same files; the engine's check the backup runs on the databases ("s_comprobacion"), one after another,
// beside SQLite's own full check ("s_integridad") of the same databases and the quick check for reading
// only that the backup ran before ("s_rapida").
void BM_CopiaNominas(benchmark::State& state) {
    // One company's files as twelve monthly runs leave them, copied for every company.
    QStringList meses;
    for (int mes = 1; mes <= 12; ++mes) meses << QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    EmpresaMes modelo(Trabajadores, meses);
    modelo.ejecuta();

    // A program folder of its own, with its data folder, as the program runs in one.
    const testkit::TempProgramFolder programa;
    const QString datos = programa.dataFolder(), unidad = programa.path("disquete/"),
                  plana = programa.path("plana/");
    QDir().mkpath(unidad), QDir().mkpath(plana);
    const QString de = modelo.s.RutaDatos;
    const QString yy = bench_nominas::kAnio;
    // The run's files closed, so that what is copied is what it committed.
    modelo.seleccion.reset();
    for (const QString& nombre : QDir(de).entryList({QStringLiteral("*.MDB")}, QDir::Files))
        dao::DBEngine::Workspaces(0).CloseFile(de + nombre);
    copia(de + "TNOMINA" + yy + ".MDB", datos + "TNOMINA" + yy + ".MDB");
    for (int e = 1; e <= Empresas; ++e) {
        const QString codigo = QString::number(e).rightJustified(5, u'0');
        const QString suyo = bench_nominas::kEmpresa;
        copia(de + "NOM" + suyo + ".MDB", datos + "NOM" + codigo + ".MDB");
        copia(de + "N" + suyo + yy + ".MDB", datos + "N" + codigo + yy + ".MDB");
        copia(de + "DOC" + suyo + ".MDB", datos + "DOC" + codigo + ".MDB");
        escribe(datos + "PAR" + codigo + ".DAT", disposicion(quint32(e), 2'000));
    }
    const copiant::Copia nominas = copiant::GruposCopia()[8].copia;
    const QStringList nombres = QDir(datos).entryList(QDir::Files, QDir::Name);
    QStringList bases;
    qint64 bytes = 0;
    for (const QString& nombre : nombres) {
        bytes += QFileInfo(datos + nombre).size();
        if (nombre.endsWith(QLatin1String(".MDB"))) bases << datos + nombre;
    }

    // The drive holds an earlier backup, as it does after the first.
    copiant::Marcha primera;
    copiant::HazCopias(datos, unidad, {nominas}, primera);

    double hecha = 0, plano = 0, prueba = 0, motor = 0, completa = 0, rapida = 0;
    for (auto _ : state) {
        copiant::Marcha marcha;
        const double t = segundos([&] { copiant::HazCopias(datos, unidad, {nominas}, marcha); });
        motor += segundos([&] {
            for (const QString& base : bases) dao::DBEngine::CheckDatabase(base);
        });
        completa += segundos([&] {
            for (const QString& base : bases) comprobacion(base, "integrity_check", SQLITE_OPEN_READWRITE);
        });
        rapida += segundos([&] {
            for (const QString& base : bases) comprobacion(base, "quick_check", SQLITE_OPEN_READONLY);
        });
        QFile::remove(plana + nominas.archivo);
        const double a = segundos([&] { arj(QStringList{"a", plana + nominas.archivo} + nombres, datos); });
        const double p = segundos([&] { arj({"t", plana + nominas.archivo}, datos); });
        state.SetIterationTime(t);
        hecha += t;
        plano += a;
        prueba += p;
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["bases"] = double(bases.size());
    state.counters["s_arj"] = benchmark::Counter(plano, benchmark::Counter::kAvgIterations);
    state.counters["s_prueba"] = benchmark::Counter(prueba, benchmark::Counter::kAvgIterations);
    state.counters["s_comprobacion"] = benchmark::Counter(motor, benchmark::Counter::kAvgIterations);
    state.counters["s_integridad"] = benchmark::Counter(completa, benchmark::Counter::kAvgIterations);
    state.counters["s_rapida"] = benchmark::Counter(rapida, benchmark::Counter::kAvgIterations);
    state.counters["veces_arj"] = hecha / (plano + prueba);
}
BENCHMARK(BM_CopiaNominas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

// The archiver is named in Programas.ini, read from the program folder, which needs the application object.
int main(int argc, char** argv) {
    const QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
