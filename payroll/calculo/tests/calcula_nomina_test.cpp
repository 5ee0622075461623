#include "empresa_nominas.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/calcula_nomina.h"
#include "platform/dao/collation.h"
#include "platform/dao/connection.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_disk.h"
#include "testkit/locking_process.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using namespace empresa_nominas;
namespace cc = campos::ConTrabajadorConceptos;
using Historia = rendak::CalculoNominas::Historia;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "",     "12"};

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

// The peseta company of 2001 with two workers paid in March.
class CalculoPrueba : public ::testing::Test {
protected:
    CalculoPrueba() : e("01", "P") {
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kLuis, 2);
        e.lineas("00001", "03", "120000", "500");
        e.lineas("00002", "03", "100000", "500");
    }

    void ejecuta(const QStringList& trabajadores = {"00001", "00002"}) {
        e.ejecuta(e.estado("03"), trabajadores, dialogo);
    }

    // The arrears of March 2001 against the agreement's May, for both workers; the payslips then kept, each
    // as its kind and worker.
    QStringList atrasosDeMarzo() {
        rendak::EstadoCalculo estado = e.estado("03", "3");
        estado.AnioConvenioRef = QStringLiteral("01");
        estado.MesConvenioRef = QStringLiteral("05");
        e.ejecuta(estado, {"00001", "00002"}, dialogo);
        QStringList nominas;
        for (const QStringList& fila : e.filas("Historico")) nominas << fila.at(0) + fila.at(2);
        return nominas;
    }

    // Each history table's rows, whole.
    std::vector<std::vector<QStringList>> historia() const {
        return {e.filas("HistoricoCon"), e.filas("Historico"), e.filas("HistoricoTc")};
    }

    void nuevoSalario(const QString& trabajador, const QString& salario) const {
        e.anioEmpresa("01")->Execute(
            QStringLiteral(
                "UPDATE ConTrabajadorConceptos SET campo19 = ? WHERE campo1 = ? AND campo3 = '001'"),
            {salario, trabajador});
    }

    // The one connection of the company-year database, shared by every handle on it in this process.
    sqlite3* conexionAnio() const {
        const QString fichero = schema::databaseFileName(schema::DatabaseKind::CompanyYear, "00001", "01");
        for (const auto& c : dao::detail::Connection::all())
            if (c->path().endsWith(fichero, Qt::CaseInsensitive)) return c->handle();
        return nullptr;
    }

    QString campoHistorico(const QString& trabajador, int campo) const {
        for (const QStringList& fila : e.filas("Historico"))
            if (fila.at(2) == trabajador) return fila.at(campo);
        return QStringLiteral("(no row)");
    }

    EmpresaNominas e;
    DialogoGrabado dialogo;
};

// A payslip's history goes in one transaction: a write that fails between the payslip's record and its
// contribution lines leaves that payslip's three tables as they were, while the payslips calculated before
// it stay stored with their new figures.
TEST_F(CalculoPrueba, UnErrorEntreElRegistroYSusLineasDejaLaNominaComoEstaba) {
    ejecuta();
    const auto antes = historia();
    nuevoSalario("00001", "150000");
    nuevoSalario("00002", "150000");
    const auto anio = e.anioEmpresa("01");
    ASSERT_EQ(sqlite3_exec(conexionAnio(),
                           "CREATE TEMP TRIGGER parada BEFORE INSERT ON main.HistoricoTc "
                           "WHEN NEW.campo2 = '00002' BEGIN SELECT RAISE(ABORT, 'parada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_THROW(ejecuta(), rt::Error);

    sqlite3_exec(conexionAnio(), "DROP TRIGGER temp.parada", nullptr, nullptr, nullptr);
    EXPECT_EQ(campoHistorico("00001", campos::Historico::campo23), "163000"); // 150000 + 13000, the new run
    EXPECT_EQ(campoHistorico("00002", campos::Historico::campo23), "113000"); // as before
    const auto despues = historia();
    for (int tabla = 0; tabla < 3; ++tabla) {
        std::vector<QStringList> luis;
        std::vector<QStringList> luisAntes;
        for (const QStringList& fila : despues[tabla])
            if (fila.at(2) == "00002") luis.push_back(fila);
        for (const QStringList& fila : antes[tabla])
            if (fila.at(2) == "00002") luisAntes.push_back(fila);
        EXPECT_EQ(luis, luisAntes) << tabla;
    }
}

// A run killed between a payslip's record and its contribution lines leaves every payslip of the database as
// it was before the run.
TEST_F(CalculoPrueba, UnaEjecucionMuertaEntreElRegistroYSusLineasDejaLaHistoriaComoEstaba) {
    ejecuta();
    const auto antes = historia();
    nuevoSalario("00001", "150000");
    nuevoSalario("00002", "150000");
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const auto anio = e.anioEmpresa("01");
            sqlite3_update_hook(
                conexionAnio(),
                [](void*, int operacion, const char*, const char* tabla, sqlite3_int64) {
                    if (operacion == SQLITE_INSERT && QLatin1String(tabla) == QLatin1String("HistoricoTc"))
                        _exit(97);
                },
                nullptr);
            ejecuta();
        },
        ::testing::ExitedWithCode(97), "");
    EXPECT_EQ(historia(), antes);
}

// A payslip recalculated with a net pay of 0 or less stores nothing, and keeps nothing of what an earlier
// calculation stored; the run's end message names the worker and why.
TEST_F(CalculoPrueba, UnaNominaSinLiquidoNoDejaLaHistoriaAnterior) {
    ejecuta({"00001"});
    ASSERT_EQ(e.filas("Historico").size(), 1u);
    ASSERT_TRUE(dialogo.avisos.isEmpty());
    e.embargo("00001", "03", "900000");
    ejecuta({"00001", "00002"});
    ASSERT_EQ(e.filas("Historico").size(), 1u);
    EXPECT_EQ(e.filas("Historico").front().at(2), "00002");
    for (const QStringList& fila : e.filas("HistoricoCon")) EXPECT_NE(fila.at(2), "00001");
    for (const QStringList& fila : e.filas("HistoricoTc")) EXPECT_NE(fila.at(2), "00001");
    EXPECT_EQ(dialogo.avisos, QStringList{"Estas nóminas se han calculado pero no se guardan:\n00001 GARCIA "
                                          "LOPEZ, ANA (situación 001) líquido no positivo en el mes 03/01: "
                                          "-791342."});
}

// The end message: the rows not calculated under their heading, then those calculated and not stored under
// theirs, each worker and reason once, ten lines at the most and the rest counted.
TEST(AvisoSinCalcular, AgrupaCadaMotivoUnaVezYCuentaLoQueNoCabe) {
    std::vector<rendak::NominaSinCalcular> filas;
    const auto fila = [&filas](const QString& motivo, bool calculada) {
        filas.push_back({"00001", "00001", "001", "01", "03", motivo, calculada});
    };
    fila("A sin conceptos", false);
    fila("B líquido", true);
    fila("A sin conceptos", false);
    EXPECT_EQ(rendak::AvisoSinCalcular(filas), "No se han calculado estas nóminas:\nA sin conceptos\nEstas "
                                               "nóminas se han calculado pero no se guardan:\nB líquido");
    for (int i = 1; i <= 10; ++i) fila(QStringLiteral("L%1").arg(i), true);
    const QStringList lineas = rendak::AvisoSinCalcular(filas).split(u'\n');
    ASSERT_EQ(lineas.size(), 13);
    EXPECT_EQ(lineas.at(11), "L8");
    EXPECT_EQ(lineas.at(12), "Y 2 más.");
}

// The viewer's recalculation of the payslip it shows presents it and stores nothing.
TEST_F(CalculoPrueba, VerUnaNominaNoReescribeSuHistoria) {
    ejecuta({"00001"});
    const auto antes = historia();
    nuevoSalario("00001", "150000");
    rendak::EstadoCalculo estado = e.estado("03");
    estado.TrabajadorCalculo = QStringLiteral("00001");
    estado.SituacionCalculo = QStringLiteral("001");
    DialogoGrabado visor;
    rendak::CalculoNominas(e.sesion, estado, visor).CalculaNomina(Historia::SoloPresenta);
    EXPECT_EQ(visor.visor.cajas[27], "163000");
    EXPECT_EQ(historia(), antes);
}

// A payslip calculated again, by the viewer after the run or by another run of the month on the screen or
// to the printer, shows and stores what its first calculation did. Here the sick leave of a worker without
// earlier history takes its daily base from the payslip itself: 547,60 over its 28 days, 19,56 a day for
// the 2 days of the leave; the history its first calculation stored for that very month (586,62 over 30
// days, 19,55 a day) is not a history of its own.
TEST(CalculoRepetido, UnaBajaSinHistoriaNoSeBasaEnSuPropiaNomina) {
    EmpresaNominas e("02", "E");
    e.centro();
    e.anadeTrabajador(kAna, 1);
    e.lineas("00001", "03", "516,00", "3,00");
    e.anade(ranuras::TincidenciasIT, {{campos::TincidenciasIT::campo0, "00001"},
                                      {campos::TincidenciasIT::campo2, "1"},
                                      {campos::TincidenciasIT::campo3, fecha(2002, 3, 11)},
                                      {campos::TincidenciasIT::campo4, fecha(2002, 3, 13)}});
    const auto historia = [&e] {
        return std::vector{e.filas("HistoricoCon"), e.filas("Historico"), e.filas("HistoricoTc")};
    };
    DialogoGrabado primera;
    e.ejecuta(e.estado("03"), {"00001"}, primera);
    const auto guardada = historia();
    ASSERT_EQ(primera.visor.cajas[12], "586,62");

    const struct {
        const char* nombre;
        bool imprimir;
        Historia historia;
    } casos[] = {{"the viewer", false, Historia::SoloPresenta},
                 {"the month run again on the screen", false, Historia::Graba},
                 {"the month run again to the printer", true, Historia::Graba}};
    for (const auto& caso : casos) {
        DialogoGrabado otra;
        otra.imprimir = caso.imprimir;
        rendak::EstadoCalculo estado = e.estado("03");
        estado.TrabajadorCalculo = QStringLiteral("00001");
        estado.SituacionCalculo = QStringLiteral("001");
        rendak::CalculoNominas(e.sesion, estado, otra).CalculaNomina(caso.historia);
        if (caso.imprimir) {
            // The printed bases and contributions: boxes 119 and 121 to 135, the viewer's 9 and 12 to 26.
            EXPECT_EQ(otra.impresion.casillas[119], primera.visor.cajas[9]) << caso.nombre;
            for (int caja = 12; caja <= 26; ++caja)
                EXPECT_EQ(otra.impresion.casillas[caja + 109], primera.visor.cajas[caja])
                    << caso.nombre << caja;
        } else {
            EXPECT_EQ(otra.visor.cajas, primera.visor.cajas) << caso.nombre;
        }
        EXPECT_EQ(historia(), guardada) << caso.nombre;
    }
}

// A strike takes its days off the contribution days once, also in a month with sick leave.
TEST_F(CalculoPrueba, LosDiasDeHuelgaSeDescuentanUnaVez) {
    e.anade(ranuras::TincidenciasESP, {{campos::TincidenciasESP::campo0, "00001"},
                                       {campos::TincidenciasESP::campo2, "2"},
                                       {campos::TincidenciasESP::campo3, fecha(2001, 3, 5)},
                                       {campos::TincidenciasESP::campo4, fecha(2001, 3, 7)}});
    e.anade(ranuras::TincidenciasIT, {{campos::TincidenciasIT::campo0, "00001"},
                                      {campos::TincidenciasIT::campo2, "1"},
                                      {campos::TincidenciasIT::campo3, fecha(2001, 3, 20)},
                                      {campos::TincidenciasIT::campo4, fecha(2001, 3, 24)}});
    rendak::EstadoCalculo estado = e.estado("03");
    estado.TrabajadorCalculo = QStringLiteral("00001");
    estado.SituacionCalculo = QStringLiteral("001");
    rendak::CalculoNominas calculo(e.sesion, estado, dialogo);
    calculo.CalculaNomina(Historia::Graba);
    EXPECT_EQ(calculo.valores().periodo.DiasCotizacion, 27);
    EXPECT_EQ(calculo.valores().periodo.DiasCotizacionTexto, "30");
    ASSERT_FALSE(e.filas("HistoricoTc").empty());
    EXPECT_EQ(e.filas("HistoricoTc").front().at(campos::HistoricoTc::campo9), "27");
}

// The run calculates nothing when its selection is empty, or when the dialog asks for workers with a
// situation in the period and there are none; otherwise every row.
TEST_F(CalculoPrueba, LaEjecucionSoloCalculaConSeleccionYTrabajadores) {
    const auto base = dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + "EMPRESAS.MDB");
    const auto vacia =
        base->OpenRecordset(QStringLiteral("SELECT * FROM Listados WHERE campo0 = 'x'"), dao::dbOpenDynaset);
    struct Caso {
        bool rango;
        bool conTrabajadores;
        std::size_t nominas;
    };
    for (const Caso& caso : {Caso{true, false, 0}, Caso{false, false, 2}, Caso{true, true, 2}}) {
        base->Execute(QStringLiteral("DELETE FROM Listados"));
        e.anioEmpresa("01")->Execute(QStringLiteral("DELETE FROM Historico"));
        for (const char* t : {"00001", "00002"})
            e.anade(ranuras::Listados, {{0, t}, {1, "001"}, {2, "01"}, {3, "03"}, {4, "00001"}});
        const auto todos = base->OpenRecordset(QStringLiteral("SELECT * FROM Listados"), dao::dbOpenDynaset);
        rendak::EstadoCalculo estado = e.estado("03");
        estado.SeleccionCalculo = todos;
        dialogo.rango = caso.rango;
        rendak::CalculoNominas(e.sesion, estado, dialogo)
            .CalculaSeleccion(caso.conTrabajadores ? todos.get() : vacia.get());
        EXPECT_EQ(e.filas("Historico").size(), caso.nominas) << caso.rango << caso.conTrabajadores;
    }
}

// Arrears against a year without a company-year database: one message, and the run ends after that row.
TEST_F(CalculoPrueba, AtrasosSinElAnioDelConvenioAvisanYTerminan) {
    rendak::EstadoCalculo estado = e.estado("03", "4");
    estado.AnioConvenioRef = QStringLiteral("99");
    estado.MesConvenioRef = QStringLiteral("05");
    e.ejecuta(estado, {"00001", "00002"}, dialogo);
    EXPECT_EQ(dialogo.avisos, QStringList{"No existen conceptos para ese año de convenio"});
    EXPECT_TRUE(e.filas("Historico").empty());
}

// Arrears: a worker without lines in the reference month gets none of his rows calculated; the next
// worker's rows are. A normal run passes over a worker without lines in any month. Each run says whom it
// passed over and why.
TEST_F(CalculoPrueba, UnTrabajadorSinLineasNoTieneNomina) {
    e.lineas("00002", "05", "110000", "500");
    e.ejecuta(e.estado("03"), {"00001", "00002"}, dialogo);
    EXPECT_EQ(atrasosDeMarzo(), (QStringList{"1 00001", "1 00002", "3000002"}));

    e.anioEmpresa("01")->Execute(QStringLiteral("DELETE FROM ConTrabajadorConceptos WHERE campo1 = '00001'"));
    e.anioEmpresa("01")->Execute(QStringLiteral("DELETE FROM Historico"));
    e.ejecuta(e.estado("03"), {"00001", "00002"}, dialogo);
    ASSERT_EQ(e.filas("Historico").size(), 1u);
    EXPECT_EQ(e.filas("Historico").front().at(2), "00002");
    const QString ana =
        QStringLiteral("No se han calculado estas nóminas:\n00001 GARCIA LOPEZ, ANA (situación 001) ");
    EXPECT_EQ(dialogo.avisos,
              (QStringList{ana + "no tiene conceptos en el mes 05/01 del convenio de referencia: Convenio › "
                                 "Traspaso de Convenio.",
                           ana + "no tiene conceptos en el mes 03/01 ni en el 02/01, de donde se traspasan: "
                                 "Convenio › Traspaso de Convenio."}));
}

// The company pays its share of the overtime contributions: two workers paid alike but for 10000 pesetas of
// overtime, structural or other, differ in the company's cost by its overtime rate of the year (12 % and
// 23,60 %) and in their own contributions by theirs (2 % and 4,70 %), besides what the overtime adds to the
// professional base, alike in both cases (960 for the company, 198 for the worker).
TEST_F(CalculoPrueba, ElCosteDeLaEmpresaLlevaSuCuotaDeLasHorasExtra) {
    namespace h = campos::Historico;
    const struct {
        const char* concepto;
        int marca; // of the overtime base the line counts in
        double empresa;
        double trabajador;
    } casos[] = {{"012", cc::campo8, 1200, 200}, {"011", cc::campo9, 2360, 470}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.concepto);
        e.anioEmpresa("01")->Execute(
            QStringLiteral("DELETE FROM ConTrabajadorConceptos WHERE campo3 = '011' OR "
                           "campo3 = '012'"));
        nuevoSalario("00002", "120000");
        e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "03"},
                                                  {cc::campo1, "00002"},
                                                  {cc::campo2, "001"},
                                                  {cc::campo3, c.concepto},
                                                  {cc::campo4, "H.EXTRAS"},
                                                  {cc::campo5, "TM"},
                                                  {cc::campo6, "A"},
                                                  {c.marca, "X"},
                                                  {cc::campo19, "10000"}});
        ejecuta();
        const auto diferencia = [&](int campo) {
            return general::ConvierteNumero(campoHistorico("00002", campo)) -
                   general::ConvierteNumero(campoHistorico("00001", campo));
        };
        EXPECT_EQ(diferencia(h::campo23), 10000) << "the overtime is all that tells them apart";
        EXPECT_EQ(diferencia(h::campo19), c.empresa + 960) << "Total Aportación Empresa";
        EXPECT_EQ(diferencia(h::campo18), c.trabajador + 198) << "Total Aportaciones";
    }
}

// A worker's bad data stop no run: the March run leaves out the worker whose daily hours are no figure, or
// whose days make the calculation overflow, naming him and why, and stores the next worker's payslip.
TEST(CalculoConDatosMalos, UnTrabajadorConDatosMalosNoDetieneLaEjecucion) {
    const QString ana =
        QStringLiteral("No se han calculado estas nóminas:\n00001 GARCIA LOPEZ, ANA (situación 001) ");
    const struct {
        const char* dias;
        const char* horas;
        QString aviso;
    } casos[] = {
        {"", "-4",
         ana + "tiene «-4» en «Horas Díarias a tiempo parcial», que no es una cifra de esa casilla: "
               "Trabajadores › "
               "Situación."},
        {"1E400", "", ana + "no se ha podido calcular: 6 Desbordamiento."},
    };
    for (const auto& c : casos) {
        EmpresaNominas e("01", "P");
        DialogoGrabado dialogo;
        e.centro();
        Trabajador ana = kAna;
        ana.diasParcial = c.dias;
        ana.horasParcial = c.horas;
        e.anadeTrabajador(ana, 1);
        e.anadeTrabajador(kLuis, 2);
        e.lineas("00001", "03", "120000", "500");
        e.lineas("00002", "03", "100000", "500");
        e.ejecuta(e.estado("03"), {"00001", "00002"}, dialogo);
        ASSERT_EQ(e.filas("Historico").size(), 1u) << c.horas << c.dias;
        EXPECT_EQ(e.filas("Historico").front().at(2), "00002");
        EXPECT_EQ(dialogo.avisos, QStringList{c.aviso});
    }
}

// Arrears whose reference month pays what the month paid have no difference to pay: the run says so of that
// worker and stores nothing for him; a worker with a difference gets his arrears payslip.
TEST_F(CalculoPrueba, AtrasosSinDiferenciaLoDicen) {
    e.lineas("00001", "05", "120000", "500");
    e.lineas("00002", "05", "110000", "500");
    ejecuta();
    EXPECT_EQ(atrasosDeMarzo(), (QStringList{"1 00001", "1 00002", "3000002"}));
    EXPECT_EQ(dialogo.avisos,
              QStringList{"Estas nóminas se han calculado pero no se guardan:\n00001 GARCIA "
                          "LOPEZ, ANA (situación 001) no tiene diferencia que pagar en el mes "
                          "03/01."});
}

// A print run writes each payslip into the payslip window and prints it once per copy, in the layout
// chosen; a payslip without net pay is not printed.
TEST_F(CalculoPrueba, LaImpresionLlenaLaNominaYLaImprimePorCopia) {
    dialogo.imprimir = true;
    dialogo.fechaRecibo = QStringLiteral("05/04/01");
    dialogo.impresion.copias = QStringLiteral("3");
    ejecuta({"00001"});
    const QStringList copia{"Asignar_Matriz", "Blanco"};
    EXPECT_EQ(dialogo.impresion.pasos, copia + copia + copia);
    auto& casillas = dialogo.impresion.casillas;
    EXPECT_EQ(casillas[8], "GARCIA LOPEZ, ANA");
    EXPECT_EQ(casillas[16], "03"); // the period's month as a number
    EXPECT_EQ(casillas[21], "30");
    EXPECT_EQ(casillas[118], "133000");
    EXPECT_EQ(casillas[155], "108658");
    EXPECT_EQ((QStringList{casillas[176], casillas[177], casillas[178]}), (QStringList{"05", "04", "2001"}));
    EXPECT_TRUE(dialogo.visor.cajas.empty());

    dialogo.impresion = ImpresionGrabada();
    dialogo.impresion.blanco = false;
    ejecuta({"00001"});
    EXPECT_EQ(dialogo.impresion.pasos, (QStringList{"Asignar_Matriz", "Imp_Parametros"}));

    dialogo.impresion = ImpresionGrabada();
    e.anade(ranuras::ConTrabajadorConceptos, {{cc::campo0, "03"},
                                              {cc::campo1, "00001"},
                                              {cc::campo2, "001"},
                                              {cc::campo3, "152"},
                                              {cc::campo5, "FI"},
                                              {cc::campo6, "D"},
                                              {cc::campo19, "900000"}});
    ejecuta({"00001"});
    EXPECT_TRUE(dialogo.impresion.pasos.isEmpty());
    EXPECT_TRUE(dialogo.impresion.casillas.empty());
}

// The disk under the company's files, there before they are opened.
struct ConDiscoQueFalla {
    testkit::FailingDisk disco;
};

class CalculoConFallo : public ConDiscoQueFalla, public CalculoPrueba {
protected:
    // Worker 00001's base salary in March as another process reads it from the file: what was committed.
    QString salarioEnDisco() const {
        const QString fichero =
            e.sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::CompanyYear, "00001", "01");
        sqlite3* otro = nullptr;
        sqlite3_stmt* lee = nullptr;
        QString salario;
        sqlite3_open_v2(fichero.toUtf8().constData(), &otro, SQLITE_OPEN_READONLY, nullptr);
        dao::detail::registerCollation(otro);
        sqlite3_prepare_v2(otro,
                           "SELECT campo19 FROM ConTrabajadorConceptos "
                           "WHERE campo0 = '03' AND campo1 = '00001' AND campo3 = '001'",
                           -1, &lee, nullptr);
        if (sqlite3_step(lee) == SQLITE_ROW)
            salario = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lee, 0)));
        sqlite3_finalize(lee);
        sqlite3_close(otro);
        return salario;
    }
};

// A run that meets a failed write (a full disk, a failing device), wherever in the run, shows that fault and
// nothing else; a save after it in the same session is stored, and another process finds it in the file.
TEST_F(CalculoConFallo, UnaEscrituraFallidaNoPierdeLoQueSeGuardaDespues) {
    disco.failWrite(0, SQLITE_OK);
    ejecuta();
    const int escrituras = disco.writes();
    struct Fallo {
        int codigo;
        int error;
    };
    for (const Fallo fallo : {Fallo{SQLITE_FULL, 61}, Fallo{SQLITE_IOERR_WRITE, 3043}}) {
        for (int n = 1; n <= escrituras; n += std::max(1, escrituras / 8)) {
            SCOPED_TRACE(testing::Message() << "error " << fallo.error << ", escritura " << n);
            disco.failWrite(n, fallo.codigo);
            QStringList mostrados;
            try {
                ejecuta();
            } catch (const rt::Error& error) {
                mostrados << error.description();
            }
            mostrados << e.avisos.errores;
            e.avisos.errores.clear();
            EXPECT_EQ(mostrados, disco.failed() ? QStringList{rt::errorText(fallo.error)} : QStringList{});
            disco.failWrite(0, SQLITE_OK);

            const QString salario = QString::number(200000 + n);
            nuevoSalario("00001", salario);
            EXPECT_EQ(salarioEnDisco(), salario);
        }
    }
}

// The first run on a company, whose files hold no stored query yet: its opening makes them, and its group
// writes the payslips' history, each whole. With a write failing anywhere (a commit of any of the files
// included), the history is stored whole when no error is shown, and none of it when one is.
TEST_F(CalculoConFallo, UnPrimerCalculoGuardaSuHistoriaEnteraONada) {
    const auto deNuevo = [&] {
        for (const auto tipo : {schema::DatabaseKind::Company, schema::DatabaseKind::YearReference}) {
            const auto base = dao::DBEngine::OpenDatabase(e.sesion.RutaDatos +
                                                          schema::databaseFileName(tipo, "00001", "01"));
            for (int i = base->QueryDefs().Count() - 1; i >= 0; --i)
                if (base->QueryDefs()(i)->Name() == QLatin1String("Consulta"))
                    base->QueryDefs().Delete("Consulta");
        }
        for (const char* tabla : {"Historico", "HistoricoTc", "HistoricoCon"})
            e.anioEmpresa("01")->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    };
    deNuevo();
    disco.failWrite(0, SQLITE_OK);
    ejecuta();
    const auto entera = historia();
    ASSERT_FALSE(entera[1].empty());
    const int escrituras = disco.writes();
    for (int n = 1; n <= escrituras; ++n) {
        SCOPED_TRACE(testing::Message() << "escritura " << n << " de " << escrituras);
        deNuevo();
        disco.failWrite(n, SQLITE_IOERR_WRITE);
        bool error = false;
        try {
            ejecuta();
        } catch (const rt::Error&) {
            error = true;
        }
        error = error || !e.avisos.errores.isEmpty();
        e.avisos.errores.clear();
        disco.failWrite(0, SQLITE_OK);
        EXPECT_EQ(historia(), error ? decltype(entera)(3) : entera);
    }
}

// A run of a company that another process holds (another run of it, another user's save) shows once that the
// company is busy and who holds it, and ends there, with no error after it about the tables it could not
// read.
TEST_F(CalculoPrueba, UnaEmpresaOcupadaDiceQuienLaTieneYNadaMas) {
    const QString fichero =
        e.sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::CompanyYear, "00001", "01");
    const QString quien = rt::errorText(
        3260, {QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), QSysInfo::machineHostName()});
    dao::DBEngine::SetLockTimeout(100);
    QStringList mostrados;
    {
        testkit::LockingProcess otro(fichero, "BEGIN EXCLUSIVE");
        try {
            ejecuta();
        } catch (const rt::Error& error) {
            mostrados << error.description();
        }
    }
    dao::DBEngine::SetLockTimeout(5000);
    mostrados << e.avisos.errores;
    EXPECT_EQ(mostrados, QStringList{quien + " (" + fichero + ")"});
}

} // namespace
