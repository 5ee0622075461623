// The DOS migration's agreement steps over large exports: "ConGen.asc" of 20,000 lines (500 agreements of 40
// lines) into the general agreement lines, then "PagasGen.asc" of those 500 agreements, which names every
// line and writes each agreement's extra pays; beside them the same lines inserted with plain prepared
// SQLite statements into a table of the same fields and indexes. The goal: both steps in under 5 s.

#include "migration/dos/convenios_dos.h"
#include "migration/dos/pagas_dos.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"

#include "platform/files/code_page.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

constexpr int Convenios = 500;
constexpr int LineasPorConvenio = 40;

class Silent : public store::Avisos {
public:
    void MuestraError(const rt::Error&) override {}
};

QByteArray registro(int longitud, const std::vector<std::pair<int, QByteArray>>& textos) {
    QByteArray bytes(longitud, ' ');
    for (const auto& [posicion, texto] : textos) bytes.replace(posicion - 1, texto.size(), texto);
    return bytes;
}

QByteArray cifras(int n, int ancho) {
    return QByteArray::number(n).rightJustified(ancho, '0');
}

// A program folder whose drive C: holds the two exports, and the companies database with its tables.
class Carpeta {
public:
    Carpeta() {
        files::setProgramFolder(dir_.path() + "/");
        QDir().mkpath(dir_.path() + "/DATOS");
        QDir().mkpath(dir_.path() + "/C/Druvel");
        files::setConfiguredDrive(u'C', dir_.path() + "/C");
        QByteArray lineas, pagas;
        for (int c = 1; c <= Convenios; ++c) {
            for (int l = 1; l <= LineasPorConvenio; ++l)
                lineas += registro(98, {{1, cifras(c, 3)},
                                        {4, cifras(l % 5, 2)},
                                        {6, "OFICIAL"},
                                        {22, cifras(l, 3)},
                                        {25, "SAL.BASE"},
                                        {38, "SSNNSNNSNS"},
                                        {48, "  95000"}});
            QByteArray bloque;
            for (int k = 0; k < 8; ++k)
                bloque += cifras(k + 1, 2) + QByteArray("PAGA").leftJustified(20) + "  01A  31C";
            pagas += registro(1041, {{1, cifras(c, 3)}, {4, "CONVENIO " + cifras(c, 3)}, {34, bloque}});
        }
        escribe("C/Druvel/ConGen.asc", lineas);
        escribe("C/Druvel/PagasGen.asc", pagas);
        s.RutaPrograma = dir_.path() + "/";
        s.RutaDatos = dir_.path() + "/DATOS/";
        s.AnioTrabajo = "02";
        s.avisos = &avisos_;
        schema::ActualizaFicherosGenerales(s);
        schema::AbreFicherosGenerales(s);
    }
    ~Carpeta() {
        for (store::Tabla& t : s.MiT) t.reset();
        s.MiBD.reset();
        s.MiBE.reset();
        files::setProgramFolder({});
    }

    void vacia() {
        const auto base = dao::DBEngine::OpenDatabase(s.RutaDatos + schema::kGeneralFile);
        base->Execute("DELETE FROM ConGeneralConceptos");
        base->Execute("DELETE FROM ConGeneralPagas");
    }
    QString ruta(const QString& nombre) const { return dir_.path() + "/" + nombre; }

    store::Sesion s;
    const traspaso::CarpetaDos carpeta{"\\Druvel\\"};

private:
    void escribe(const QString& nombre, const QByteArray& bytes) {
        QFile f(ruta(nombre));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("export");
    }

    QTemporaryDir dir_;
    Silent avisos_;
};

// The same lines inserted with plain prepared statements, in one transaction.
double insercionesPlanas(const QString& ruta, const std::vector<traspaso::RegistroDos>& registros) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.toUtf8().constData(), &db);
    QByteArray columnas, marcas;
    for (int i = 0; i < 21; ++i) {
        columnas += (i ? "," : "") + QByteArray("campo") + QByteArray::number(i) + " TEXT";
        marcas += i ? ",?" : "?";
    }
    sqlite3_exec(db,
                 ("PRAGMA synchronous=NORMAL; DROP TABLE IF EXISTS C; CREATE TABLE C(" + columnas +
                  "); CREATE UNIQUE INDEX I024 ON C(campo0,campo2,campo4); CREATE INDEX I0 ON C(campo0);"
                  "CREATE INDEX I02 ON C(campo0,campo2);")
                     .constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* inserta = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO C VALUES(" + marcas + ")", -1, &inserta, nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const traspaso::RegistroDos& r : registros) {
        std::vector<QByteArray> valores(21);
        valores[0] = "0000" + r.texto({1, 3}).toLatin1();
        valores[1] = "CONVENIO";
        valores[2] = r.texto({4, 5}).toLatin1();
        valores[3] = r.texto({6, 19}).toLatin1();
        valores[4] = r.texto({22, 24}).toLatin1();
        valores[5] = r.texto({25, 32}).toLatin1();
        for (int i = 0; i < 21; ++i)
            sqlite3_bind_text(inserta, i + 1, valores[i].constData(), int(valores[i].size()),
                              SQLITE_TRANSIENT);
        sqlite3_step(inserta);
        sqlite3_reset(inserta);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    sqlite3_finalize(inserta);
    sqlite3_close(db);
    return segundos;
}

void BM_TraspasaConveniosGenerales(benchmark::State& state) {
    Carpeta c;
    const std::vector<traspaso::RegistroDos> registros = c.carpeta.lee(traspaso::ConGen);
    double conceptos = 0, pagas = 0, planas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.vacia();
        state.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        traspaso::TraspasaConGen(c.s, c.carpeta);
        const auto medio = std::chrono::steady_clock::now();
        traspaso::TraspasaPagGen(c.s, c.carpeta);
        const auto fin = std::chrono::steady_clock::now();
        conceptos += std::chrono::duration<double>(medio - inicio).count();
        pagas += std::chrono::duration<double>(fin - medio).count();
        state.PauseTiming();
        planas += insercionesPlanas(c.ruta("PLANO.DB"), registros);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["lineas_s"] = conceptos / n;
    state.counters["pagas_s"] = pagas / n;
    state.counters["SQLite_lineas_s"] = planas / n;
    state.counters["veces_SQLite"] = conceptos / planas;
}
BENCHMARK(BM_TraspasaConveniosGenerales)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
