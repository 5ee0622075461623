// The DOS migration's agreement steps over large exports: "ConGen.asc" of 20,000 lines (500 agreements of 40
// lines) into the general agreement lines, then "PagasGen.asc" of those 500 agreements, which names every
// line and writes each agreement's extra pays; beside them the same lines inserted with plain prepared
// SQLite statements into a table of the same fields and indexes. The goal: both steps in under 5 s.
// The employee pass over a company of 1,000 workers, each with 12 months of 15 concept lines and of extra
// pays and 3 incidents, with every employee group ticked. The goal: under 60 s.

#include "migration/dos/convenios_dos.h"
#include "migration/dos/pagas_dos.h"
#include "migration/dos/traspasa_trabajadores.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/session/sesion.h"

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
constexpr int Trabajadores = 1000;
constexpr int Meses = 12;
constexpr int ConceptosPorMes = 15;
constexpr int Incidencias = 3;

class Silent : public store::Avisos {
public:
    void MuestraError(const rt::Error&) override {}
};

class VentanaMuda : public traspaso::VentanaTraspaso {
public:
    bool faltaCodigo(int) override { return false; }
    int mensaje(const QString&, int) override { return 6; }
    void muestraError(const rt::Error&) override {}
    void olvidaEmpresaDos() override {}
    void muestraEjecucion(const QString&) override {}
    void DoEvents() override {}
    void reloj(bool) override {}
    void reinicia() override {}
    void progreso(const QString&) override {}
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

protected:
    void escribe(const QString& nombre, const QByteArray& bytes) {
        QFile f(ruta(nombre));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("export");
    }

private:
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

// Carpeta with company 00001 of 2002 open, and the DOS company 001's employee exports. DOS worker codes are
// three characters: the 1,000 workers are told apart by their codes "000" to "999".
class Empresa : public Carpeta {
public:
    Empresa() {
        QByteArray trabajadores, conceptos, pagas, incidencias;
        for (int t = 0; t < Trabajadores; ++t) {
            const QByteArray codigo = cifras(t, 3);
            trabajadores += registro(1002, {{1, codigo},
                                            {4, "28" + cifras(t, 8) + "00"},
                                            {16, "GARCIA LOPEZ JUAN " + codigo},
                                            {245, "010395"},
                                            {303, "250260"},
                                            {729, "0000001"}});
            for (int m = 1; m <= Meses; ++m) {
                for (int c = 1; c <= ConceptosPorMes; ++c)
                    conceptos += registro(98, {{1, cifras(m, 2)},
                                               {3, codigo},
                                               {6, cifras(c, 3)},
                                               {9, "CONCEPTO"},
                                               {20, "A"},
                                               {21, "SNSNSNSNSNS"},
                                               {32, "  95000"}});
                pagas += registro(1041, {{1, cifras(m, 2)}, {3, codigo}, {6, "01PAGA VERANO"}});
            }
            for (int i = 0; i < Incidencias; ++i)
                incidencias += registro(226, {{1, codigo},
                                              {4, i == 0 ? "01" : i == 1 ? "02" : "07"},
                                              {6, "01" + cifras(i + 1, 2) + "2002"},
                                              {22, "001"},
                                              {25, "0001000"},
                                              {32, "0000001"}});
        }
        escribe("C/Druvel/Trab001.Asc", trabajadores);
        escribe("C/Druvel/Con001.asc", conceptos);
        escribe("C/Druvel/Pag001.asc", pagas);
        escribe("C/Druvel/Inc001.asc", incidencias);
        s.CodigoPrograma = "04";
        records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, "00001");
        records::empresa_activa::Anio.graba(s.RegEmpresaActiva, "02");
        schema::ActualizaBaseAnual(s);
        schema::AbreFicherosEmpresa(s);
    }
};

void BM_TraspasaTrabajadores(benchmark::State& state) {
    Empresa e;
    VentanaMuda ventana;
    traspaso::PeticionTraspaso peticion{"001", "00001", "02", {}};
    for (int g = traspaso::Trabajadores; g <= traspaso::Incidencias; ++g) peticion.grupos[g] = true;
    for (auto _ : state) traspaso::TraspasaTrabajadores(e.s, e.carpeta, peticion, ventana);
    state.counters["trabajadores"] = Trabajadores;
}
BENCHMARK(BM_TraspasaTrabajadores)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
