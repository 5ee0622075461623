// A monthly payroll run of a company through the real tables and the real run loop, beside the same history
// rows written with plain SQLite statements, committed in the same groups on both sides; and the memory the
// run takes, for companies of different sizes.

#include "payroll/calculo/calcula_nomina.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/templates/template_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

namespace {

namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;
namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

const QString kEmpresa = QStringLiteral("00001");
const QString kAnio = QStringLiteral("02");
const QString kMes = QStringLiteral("03");
// Payslips committed together, as the run commits them; each in a savepoint of its own.
constexpr int NominasPorGrupo = 64;

class Avisos : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override {
        throw std::runtime_error(error.description().toStdString());
    }
};

// A run that shows every payslip on a viewer that keeps nothing.
class DialogoMudo : public rendak::DialogoCalculo,
                    rendak::VisorNomina,
                    rendak::RejillaNomina,
                    rendak::ImpresionNomina {
public:
    bool Imprimir() const override { return false; }
    bool RangoTrabajadores() const override { return false; }
    QString FechaRecibo() const override { return QStringLiteral("31/03/02"); }
    void Aviso(const QString&) override {}
    rendak::VisorNomina& Visor() override { return *this; }
    rendak::ImpresionNomina& Impresion() override { return *this; }
    void PonTexto(int, const QString&) override {}
    void LimpiaRejilla() override {}
    rendak::RejillaNomina& Rejilla() override { return *this; }
    void SetRowHeight(int, int) override {}
    void SetRow(int) override {}
    void SetCol(int) override {}
    void SetColWidth(int, int) override {}
    void SetColAlignment(int, int) override {}
    void SetText(const QString&) override {}
    void SetRows(int) override {}
    void Refresh() override {}
    void PonCasilla(int, const QString&) override {}
    QString NumeroCopias() const override { return {}; }
    bool PapelEnBlanco() const override { return true; }
    void AsignarMatriz() override {}
    void Blanco() override {}
    void ImpParametros() override {}
};

QString codigo(int trabajador) {
    return QStringLiteral("%1").arg(trabajador, 5, 10, QLatin1Char('0'));
}

void anade(dao::Recordset& tabla, const std::map<int, rt::Variant>& campos) {
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

// A euro company of year 2002 with `trabajadores` full-time office workers, each with a base salary, a
// transport allowance per working day and two extra pays prorated into the bases, and the run's selection
// of all of them for March.
class Empresa {
public:
    explicit Empresa(int trabajadores) {
        s.RutaDatos = dir.path() + "/";
        s.avisos = &avisos;
        records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, kEmpresa);
        records::empresa_activa::CambioEuro.graba(s.RegEmpresaActiva, "166,386");
        s.ponAnioEmpresa(kAnio);
        s.AnioTrabajo = kAnio;
        const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
        // The year 2002 ships no rate tables: the year's database takes those of 2001's template.
        templates::buildTemplateDatabase(
            templates::readTemplateSources({fuentes + "/common", fuentes + "/2001"}),
            s.RutaDatos + "TNOMINA02.MDB");
        schema::ActualizaFicherosGenerales(s);
        schema::AbreFicherosGenerales(s);
        schema::ActualizaBaseAnual(s);
        schema::AbreFicherosEmpresa(s);

        dao::inTransaction([&] {
            anade(*s.tabla(ranuras::Empresas), {{0, kEmpresa}, {4, "B00000001"}, {5, "BANCO DE PRUEBAS"}});
            anade(*s.tabla(ranuras::EmpresasNom), {{0, kEmpresa}, {14, "E"}});
            anade(*s.tabla(ranuras::Centros), {{0, "01"}, {7, "28"}, {8, "1234567"}, {9, "89"}});
            for (int t = 1; t <= trabajadores; ++t) anadeTrabajador(codigo(t));
        });
        seleccion =
            dao::DBEngine::OpenDatabase(s.RutaDatos + "EMPRESAS.MDB")
                ->OpenRecordset(QStringLiteral("SELECT * FROM Listados ORDER BY campo0"), dao::dbOpenDynaset);
    }

    void anadeTrabajador(const QString& t) {
        anade(*s.tabla(ranuras::TrabajadoresFijo), {{tf::campo0, t},
                                                    {tf::campo1, "APELLIDO"},
                                                    {tf::campo2, "SEGUNDO"},
                                                    {tf::campo3, "NOMBRE"},
                                                    {tf::campo5, "12345678Z"},
                                                    {tf::campo6, "28"},
                                                    {tf::campo7, "12345678"},
                                                    {tf::campo8, "90"}});
        anade(*s.tabla(ranuras::TrabajadoresVar), {{tv::campo0, t},
                                                   {tv::campo1, "001"},
                                                   {tv::campo3, rt::Variant(rt::DateSerial(2000, 1, 1))},
                                                   {tv::campo15, "127"},
                                                   {tv::campo17, "05"},
                                                   {tv::campo19, "100"},
                                                   {tv::campo20, "00"},
                                                   {tv::campo44, "12"},
                                                   {tv::campo49, "01"}});
        dao::Recordset& conceptos = *s.tabla(ranuras::ConTrabajadorConceptos);
        anade(conceptos, {{cc::campo0, kMes},
                          {cc::campo1, t},
                          {cc::campo2, "001"},
                          {cc::campo3, "001"},
                          {cc::campo4, "SAL.BASE"},
                          {cc::campo5, "TM"},
                          {cc::campo6, "A"},
                          {cc::campo7, "X"},
                          {cc::campo10, "X"},
                          {cc::campo13, "X"},
                          {cc::campo16, "X"},
                          {cc::campo17, "X"},
                          {cc::campo19, "900,00"}});
        anade(conceptos, {{cc::campo0, kMes},
                          {cc::campo1, t},
                          {cc::campo2, "001"},
                          {cc::campo3, "004"},
                          {cc::campo4, "PL.TRANS"},
                          {cc::campo5, "L"},
                          {cc::campo6, "A"},
                          {cc::campo19, "3,00"}});
        anade(*s.tabla(ranuras::ConTrabajadorPagas), {{cp::campo0, kMes},
                                                      {cp::campo1, t},
                                                      {cp::campo2, "001"},
                                                      {cp::campo3, "06"},
                                                      {cp::campo5, "0101"},
                                                      {cp::campo7, "3006"},
                                                      {cp::campo9, "12"},
                                                      {cp::campo11, "0107"},
                                                      {cp::campo13, "3112"}});
        anade(*s.tabla(ranuras::Listados), {{0, t}, {1, "001"}, {2, kAnio}, {3, kMes}, {4, kEmpresa}});
    }

    void ejecuta() {
        rendak::EstadoCalculo estado;
        estado.TipoCalculo = QStringLiteral("1");
        estado.ModoAtrasos = QStringLiteral("1");
        estado.AnioConvenioRef = QString();
        estado.MesConvenioRef = QString();
        estado.SeleccionCalculo = seleccion;
        rendak::CalculoNominas calculo(s, estado, dialogo);
        calculo.CalculaSeleccion(nullptr);
    }

    QString anioEmpresa() const { return s.RutaDatos + "N" + kEmpresa + kAnio + ".MDB"; }

    QTemporaryDir dir;
    Avisos avisos;
    store::Sesion s;
    DialogoMudo dialogo;
    std::shared_ptr<dao::Recordset> seleccion;
};

// Resident memory of the process, in kilobytes.
double residente() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

void BM_NominaMensual(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    Empresa empresa(trabajadores);
    empresa.ejecuta(); // the history exists, as in every later run of the month
    const double antes = residente();
    for (auto _ : state) empresa.ejecuta();
    state.counters["nominas_por_segundo"] =
        benchmark::Counter(trabajadores, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["memoria_crecida_kB"] = residente() - antes;
}
BENCHMARK(BM_NominaMensual)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The history rows of one run, as the run wrote them: per payslip, its key and the rows of each table.
struct FilasNomina {
    QStringList clave;
    std::vector<std::vector<QByteArray>> conceptos;
    std::vector<QByteArray> registro;
    std::vector<std::vector<QByteArray>> lineas;
};

std::vector<std::vector<QByteArray>> filas(dao::Database& base, const QString& tabla,
                                           const QString& trabajador) {
    const auto t = base.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE campo2 = ?").arg(tabla),
                                      dao::dbOpenSnapshot, {trabajador});
    std::vector<std::vector<QByteArray>> resultado;
    for (; !t->Eof(); t->MoveNext()) {
        std::vector<QByteArray> fila;
        for (int campo = 0; campo < t->Fields().Count(); ++campo)
            fila.push_back(t->value(campo).isNull() ? QByteArray() : t->value(campo).toString().toUtf8());
        resultado.push_back(std::move(fila));
    }
    return resultado;
}

class Sentencia {
public:
    Sentencia(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Sentencia() { sqlite3_finalize(stmt_); }
    void ejecuta(const std::vector<QByteArray>& valores) {
        for (std::size_t i = 0; i < valores.size(); ++i)
            sqlite3_bind_text(stmt_, int(i + 1), valores[i].constData(), int(valores[i].size()),
                              SQLITE_STATIC);
        if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error("sqlite");
        sqlite3_reset(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

QByteArray insercion(const char* tabla, int campos) {
    QByteArray sql = QByteArray("INSERT INTO ") + tabla + " VALUES (?";
    for (int i = 1; i < campos; ++i) sql += ",?";
    return sql + ")";
}

QByteArray creacion(const char* tabla, int campos, const char* clave) {
    QByteArray sql = QByteArray("CREATE TABLE ") + tabla + "(";
    for (int i = 0; i < campos; ++i) sql += (i ? ",campo" : "campo") + QByteArray::number(i) + " TEXT";
    return sql + ", PRIMARY KEY(" + clave + "));";
}

void BM_NominaMensualSQLite(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    std::vector<FilasNomina> nominas;
    QTemporaryDir dir;
    {
        Empresa empresa(trabajadores);
        empresa.ejecuta();
        const auto base = dao::DBEngine::OpenDatabase(empresa.anioEmpresa());
        for (int t = 1; t <= trabajadores; ++t) {
            FilasNomina n;
            n.clave = {"1 ", kMes, codigo(t), "001"};
            n.conceptos = filas(*base, "HistoricoCon", codigo(t));
            n.registro = filas(*base, "Historico", codigo(t)).front();
            n.lineas = filas(*base, "HistoricoTc", codigo(t));
            nominas.push_back(std::move(n));
        }
    }
    sqlite3* db = nullptr;
    sqlite3_open(dir.filePath("PLANO.DB").toUtf8().constData(), &db);
    const QByteArray esquema = "PRAGMA synchronous=NORMAL;" +
                               creacion("HistoricoCon", 9, "campo0,campo1,campo2,campo3,campo4") +
                               creacion("Historico", 30, "campo0,campo1,campo2,campo3") +
                               creacion("HistoricoTc", 20, "campo0,campo1,campo2,campo3,campo7");
    sqlite3_exec(db, esquema.constData(), nullptr, nullptr, nullptr);
    {
        const char* borra = " WHERE campo0 = ? AND campo1 = ? AND campo2 = ? AND campo3 = ?";
        Sentencia borraConceptos(db, QByteArray("DELETE FROM HistoricoCon").append(borra).constData());
        Sentencia borraRegistro(db, QByteArray("DELETE FROM Historico").append(borra).constData());
        Sentencia borraLineas(db, QByteArray("DELETE FROM HistoricoTc").append(borra).constData());
        Sentencia conceptos(db, insercion("HistoricoCon", 9).constData());
        Sentencia registro(db, insercion("Historico", 30).constData());
        Sentencia lineas(db, insercion("HistoricoTc", 20).constData());
        for (auto _ : state) {
            int enGrupo = 0;
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (const FilasNomina& n : nominas) {
                std::vector<QByteArray> clave;
                for (const QString& parte : n.clave) clave.push_back(parte.toUtf8());
                sqlite3_exec(db, "SAVEPOINT nomina", nullptr, nullptr, nullptr);
                borraConceptos.ejecuta(clave);
                for (const auto& fila : n.conceptos) conceptos.ejecuta(fila);
                borraRegistro.ejecuta(clave);
                registro.ejecuta(n.registro);
                borraLineas.ejecuta(clave);
                for (const auto& fila : n.lineas) lineas.ejecuta(fila);
                sqlite3_exec(db, "RELEASE nomina", nullptr, nullptr, nullptr);
                if (++enGrupo % NominasPorGrupo == 0)
                    sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    state.counters["nominas_por_segundo"] =
        benchmark::Counter(trabajadores, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NominaMensualSQLite)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
