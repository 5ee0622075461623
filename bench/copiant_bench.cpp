// The backup of a data folder of 50 companies (about 200 MB of databases, made here) to the drive folder by
// the backup program, beside plain "arj a" of the same files, timed alternately in one run. The backup copies
// each database as it stands between two commits and checks the copy's integrity before it archives it, and
// tests each archive it makes; that test is timed apart, so the ratio compares the same work and the copies
// with their checks. The integrity checks' own share is timed apart too, on the same databases.

#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"

#include "platform/dao/dao.h"
#include "tamano.h"
#include "testkit/temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace {

const int Empresas = bench_tamano::Tamano(50, 2);

// Text that packs as a database's rows do: words of a small vocabulary, codes and amounts.
QByteArray filas(quint32 semilla, qint64 tamano) {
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

// A database of the engine holding about `tamano` bytes of such rows, in rows of 4 KB.
void base(const QString& ruta, quint32 semilla, qint64 tamano) {
    constexpr qint64 Fila = 4096;
    const auto creada = dao::DBEngine::CreateDatabase(ruta);
    const auto tabla = creada->CreateTableDef(QStringLiteral("T"));
    tabla->Fields().Append(tabla->CreateField(QStringLiteral("campo0"), dao::dbMemo));
    creada->TableDefs().Append(tabla);
    const auto filasT = creada->OpenRecordset(QStringLiteral("T"));
    dao::DBEngine::Workspaces(0).BeginTrans();
    for (qint64 hecho = 0; hecho < tamano; hecho += Fila) {
        filasT->AddNew();
        filasT->setValue(0, rt::Variant(QString::fromLatin1(filas(semilla++, Fila))));
        filasT->Update();
    }
    dao::DBEngine::Workspaces(0).CommitTrans();
    creada->Close();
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

// "veces_arj": the backup's time, its test of the archive left out, over plain arj's; the test's own time
// beside, and that of the databases' integrity checks ("s_comprobacion"), which the backup's time includes.
void BM_CopiaNominas(benchmark::State& state) {
    // A program folder of its own, with its data folder, as the program runs in one.
    const testkit::TempProgramFolder programa;
    const QString datos = programa.dataFolder(), unidad = programa.path("disquete/"),
                  plana = programa.path("plana/");
    QDir().mkpath(unidad), QDir().mkpath(plana);
    qint64 bytes = 0;
    for (int e = 1; e <= Empresas; ++e) {
        const QString codigo = QString::number(e).rightJustified(5, u'0');
        const struct {
            QString nombre;
            qint64 tamano;
        } ficheros[] = {{"NOM" + codigo + ".MDB", 700'000},
                        {"N" + codigo + "02.MDB", 3'000'000},
                        {"DOC" + codigo + ".MDB", 300'000},
                        {"PAR" + codigo + ".DAT", 2'000}};
        for (const auto& f : ficheros) {
            const quint32 semilla = quint32(e * 16 + f.nombre.size());
            if (f.nombre.endsWith(QLatin1String(".MDB")))
                base(datos + f.nombre, semilla, f.tamano);
            else
                escribe(datos + f.nombre, filas(semilla, f.tamano));
            bytes += QFileInfo(datos + f.nombre).size();
        }
    }
    const copiant::Copia nominas = copiant::GruposCopia()[8].copia;
    const QStringList nombres = QDir(datos).entryList(QDir::Files, QDir::Name);

    double copia = 0, prueba = 0, plano = 0, comprobacion = 0;
    for (auto _ : state) {
        copiant::Marcha marcha;
        const double t = segundos([&] { copiant::HazCopias(datos, unidad, {nominas}, marcha); });
        const double p = segundos([&] { arj({"t", unidad + nominas.archivo}, datos); });
        comprobacion += segundos([&] {
            for (const QString& nombre : nombres)
                if (nombre.endsWith(QLatin1String(".MDB"))) dao::DBEngine::CheckDatabase(datos + nombre);
        });
        QFile::remove(plana + nominas.archivo);
        const double a = segundos([&] { arj(QStringList{"a", plana + nominas.archivo} + nombres, datos); });
        state.SetIterationTime(t - p);
        copia += t - p;
        prueba += p;
        plano += a;
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["s_prueba"] = benchmark::Counter(prueba, benchmark::Counter::kAvgIterations);
    state.counters["s_arj"] = benchmark::Counter(plano, benchmark::Counter::kAvgIterations);
    state.counters["s_comprobacion"] = benchmark::Counter(comprobacion, benchmark::Counter::kAvgIterations);
    state.counters["veces_arj"] = copia / plano;
}
BENCHMARK(BM_CopiaNominas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace

// The archiver is named in Programas.ini, read from the program folder, which needs the application object.
int main(int argc, char** argv) {
    const QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
