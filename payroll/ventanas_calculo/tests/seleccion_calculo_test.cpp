// The selection of a payroll run: which worker situations, months and companies each kind of run puts into
// Listados, and the run values it leaves for the calculation.
#include "payroll/ventanas_calculo/seleccion_calculo.h"

#include "entorno_calculo.h"

#include "store/schema/database_files.h"

namespace rendak::prueba {
namespace {

namespace Q = consulta_trabajadores;
using Filas = std::vector<QStringList>;

class SeleccionCalculoTest : public EntornoCalculo {
protected:
    explicit SeleccionCalculoTest(const QString& anio = QStringLiteral("01"))
        : EntornoCalculo(anio, anio == QLatin1String("01") ? QStringLiteral("P") : QStringLiteral("E")) {}

    PeticionCalculo normal(const QString& mes) const {
        PeticionCalculo p;
        p.empresaDesde = p.empresaHasta = QStringLiteral("00001");
        p.anio = anio();
        p.mes = mes;
        return p;
    }
    PeticionCalculo atrasos(const QString& desde, const QString& hasta, const QString& convenio) const {
        PeticionCalculo p = normal(desde);
        p.atrasos = true;
        p.mesHasta = hasta;
        p.mesConvenio = convenio;
        return p;
    }

    // The selection made, and the rows of its SeleccionCalculo in their order.
    bool selecciona(const PeticionCalculo& p) {
        SelectorNominas selector(sesion(), apertura, consulta, [this](const QString& t) { avisos << t; });
        const bool hecha = selector.Selecciona(p, estado, abierta);
        filas.clear();
        if (!hecha) return false;
        for (estado.SeleccionCalculo->MoveFirst(); !estado.SeleccionCalculo->Eof();
             estado.SeleccionCalculo->MoveNext()) {
            QStringList fila;
            for (int c = 0; c < 5; ++c) fila << estado.SeleccionCalculo->value(c).toString();
            filas.push_back(fila);
        }
        return true;
    }

    schema::AperturaTablas apertura{sesion()};
    ConsultaGuardada consulta{apertura};
    EstadoCalculo estado;
    QString abierta;
    QStringList avisos;
    Filas filas;
};

// A normal run takes the situations open in the month: begun by its last day, not ended before its first,
// those without an end among them.
TEST_F(SeleccionCalculoTest, ANormalRunTakesTheSituationsOpenInItsMonth) {
    fechas("00002", "001", "01/01/2000", "28/02/2001", "01/01/2000", "");
    situacion("00002", "002", "31/03/2001", "");
    fechas("00003", "001", "01/04/2001", "", "01/04/2001", "");
    ASSERT_TRUE(selecciona(normal("03")));
    EXPECT_EQ(filas, (Filas{{"00001", "001", "01", "03", "00001"}, {"00002", "002", "01", "03", "00001"}}));
    EXPECT_EQ(estado.TipoCalculo.text(), "1");
    EXPECT_EQ(estado.ModoAtrasos.text(), "1");
    EXPECT_EQ(estado.AnioConvenioRef.text(), "  ");
    EXPECT_EQ(abierta, "00001");
    EXPECT_EQ(listados(), filas) << "Listados holds the selection";
    EXPECT_TRUE(avisos.isEmpty());
}

// The month box may hold the receipt date's "mm/yy": the month counts, in the active year.
TEST_F(SeleccionCalculoTest, AMonthWithAYearIsReadByItsMonthInTheActiveYear) {
    ASSERT_TRUE(selecciona(normal("03/05")));
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0], (QStringList{"00001", "001", "01", "03", "00001"}));
}

TEST_F(SeleccionCalculoTest, TheOptionsGiveTheRunKindAndTheArrearsMode) {
    struct Caso {
        bool paga, atrasos, porMes;
        const char* tipo;
        const char* modo;
    };
    for (const Caso& c : {Caso{false, false, true, "1", "1"}, Caso{true, false, true, "2", "1"},
                          Caso{false, true, true, "3", "1"}, Caso{true, true, false, "4", "2"}}) {
        PeticionCalculo p = c.atrasos ? atrasos("03/01", "03/01", "02/01") : normal("03");
        p.paga = c.paga;
        p.porMes = c.porMes;
        ASSERT_TRUE(selecciona(p));
        EXPECT_EQ(estado.TipoCalculo.text(), c.tipo);
        EXPECT_EQ(estado.ModoAtrasos.text(), c.modo);
        EXPECT_EQ(estado.MesConvenioRef.text(), c.atrasos ? "02" : "  ");
        EXPECT_EQ(estado.AnioConvenioRef.text(), c.atrasos ? "01" : "  ");
    }
}

// Arrears take the workers who had joined by the end of the reference agreement's month and not left before
// its start, and give each situation a row for every month of the range in which it was open.
TEST_F(SeleccionCalculoTest, ArrearsGiveEachSituationTheMonthsItWasOpen) {
    fechas("00002", "001", "01/01/2000", "15/04/2001", "01/01/2000", "");
    fechas("00003", "001", "01/01/2000", "", "01/01/2000", "31/01/2001");
    ASSERT_TRUE(selecciona(atrasos("01/01", "06/01", "06/01")));
    Filas esperadas;
    for (const char* mes : {"01", "02", "03", "04", "05", "06"})
        esperadas.push_back({"00001", "001", "01", mes, "00001"});
    for (const char* mes : {"01", "02", "03", "04"})
        esperadas.push_back({"00002", "001", "01", mes, "00001"});
    EXPECT_EQ(filas, esperadas) << "00003 left in January, before the agreement's June";
}

class SeleccionFinDeAnioTest : public SeleccionCalculoTest {
protected:
    SeleccionFinDeAnioTest() : SeleccionCalculoTest(QStringLiteral("02")) {}
};

// Arrears from November to February run across the year's end; the months of the year before go to that
// year's database, and when the company has none the user is told and those months are left out.
TEST_F(SeleccionFinDeAnioTest, ArrearsRunAcrossTheEndOfTheYear) {
    ASSERT_TRUE(selecciona(atrasos("11/01", "02/02", "02/02")));
    EXPECT_EQ(avisos,
              QStringList{"La empresa 00001 no tiene datos del año 2001: sus atrasos de ese año no se "
                          "calculan."});
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_EQ(filas[0], (QStringList{"00001", "001", "02", "01", "00001"}));
    EXPECT_EQ(filas[1], (QStringList{"00001", "001", "02", "02", "00001"}));

    avisos.clear();
    otroAnio(QStringLiteral("01"));
    ASSERT_TRUE(selecciona(atrasos("11/01", "02/02", "02/02")));
    EXPECT_TRUE(avisos.isEmpty());
    ASSERT_EQ(filas.size(), 12u);
    QStringList meses;
    for (int i = 0; i < 4; ++i) meses << filas[i][2] + "/" + filas[i][3];
    EXPECT_EQ(meses, (QStringList{"01/11", "01/12", "02/01", "02/02"}));
}

TEST_F(SeleccionFinDeAnioTest, ARangeOfMonthsBackwardsIsToldAndStartsNoRun) {
    ASSERT_TRUE(selecciona(normal("03")));
    const Filas antes = listados();
    EXPECT_FALSE(selecciona(atrasos("05/02", "02/02", "02/02")));
    EXPECT_EQ(avisos, QStringList{"El primer mes de los atrasos es posterior al último: no hay nóminas que "
                                  "calcular."});
    EXPECT_EQ(listados(), antes) << "Listados keeps the selection before";
}

// A selection in which no situation is open in the month is told and starts no run; Listados keeps the
// selection before.
TEST_F(SeleccionCalculoTest, ASelectionWithoutAnySituationIsToldAndStartsNoRun) {
    ASSERT_TRUE(selecciona(normal("03")));
    const Filas antes = listados();
    for (const char* trabajador : {"00001", "00002", "00003"})
        fechas(trabajador, "001", "01/01/2000", "28/02/2001", "01/01/2000", "");
    EXPECT_FALSE(selecciona(normal("03")));
    EXPECT_EQ(avisos, QStringList{"Ningún trabajador de la selección está de alta en el periodo: no hay "
                                  "nóminas que calcular."});
    EXPECT_EQ(listados(), antes);
}

// A range of companies takes those with data for the year and passes over the others.
TEST_F(SeleccionCalculoTest, ACompanyRangeTakesTheCompaniesWithDataForTheYear) {
    otraEmpresa(QStringLiteral("00002"), QStringLiteral("SIN DATOS"), false);
    otraEmpresa(QStringLiteral("00003"), QStringLiteral("TERCERA"), true,
                {{"00009", "GIL", "GIL", "PEPE", "99999999R", "PEON", "100", "", "", "2"}});
    PeticionCalculo p = normal("03");
    p.empresaHasta = QStringLiteral("00003");
    ASSERT_TRUE(selecciona(p));
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(filas[3], (QStringList{"00009", "001", "01", "03", "00003"}));
    EXPECT_EQ(abierta, "00003");
}

// The company's saved query narrows the run; the codes it compares are bound, never written into its SQL.
// A saved query without rows is reset to every worker.
TEST_F(SeleccionCalculoTest, TheSavedQueryNarrowsTheRunWithItsCodesBound) {
    apertura.AbreTablasEmpresa(1, QStringLiteral("00001"), anio());
    ASSERT_TRUE(consulta.Fija(
        QStringLiteral("00001"),
        Q::TrabajadoresCentro(QStringLiteral("001"), QStringLiteral("00002"), QStringLiteral("00003"))));
    ASSERT_TRUE(selecciona(normal("03")));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0], "00002");
    const QString sql =
        dao::DBEngine::OpenDatabase(schema::databasePath(sesion(), schema::DatabaseKind::Company, "00001"))
            ->QueryDefs()(QStringLiteral("Consulta"))
            ->SQL();
    EXPECT_FALSE(sql.contains("00002")) << sql.toStdString();
    EXPECT_TRUE(sql.contains('?'));

    ASSERT_FALSE(consulta.Fija(
        QStringLiteral("00001"),
        Q::TrabajadoresCentro(QStringLiteral("001"), QStringLiteral("00003"), QStringLiteral("00002"))));
    ASSERT_TRUE(selecciona(normal("03")));
    EXPECT_EQ(filas.size(), 3u);
}

} // namespace
} // namespace rendak::prueba
