#include "payroll/calculo/bases_cotizacion.h"
#include "payroll/calculo/bases_periodos_it.h"
#include "payroll/calculo/historico_nomina.h"

#include <gtest/gtest.h>

namespace {

rendak::EstadoCalculo enPesetas() {
    rendak::EstadoCalculo estado;
    estado.fijaMoneda(QStringLiteral("P"));
    estado.TipoCalculo = QStringLiteral("1");
    return estado;
}

rendak::DevengosNomina conTopes(const QString& minimo, const QString& maximo) {
    rendak::DevengosNomina devengos;
    devengos.Topes = {minimo, maximo, minimo, maximo, true};
    return devengos;
}

// The common base of part-time workers and of daily tariff groups is the lines marked "CC" (with the
// prorated pays) rounded to a multiple of 3000, as the professional base is: never the lines marked "DE".
TEST(BasesCotizacion, ElTotalDeLasLineasDeCotizacionDaLaBaseComun) {
    struct Caso {
        const char* grupo;
        bool parcial;
        const char* comunes;
    };
    const Caso casos[] = {
        {"05", true, "99000"},  // 100000 / 3000 = 33,33: 33 x 3000
        {"09", false, "99000"}, // a daily group, the same
        {"05", false, "99200"}, // full-time monthly: 100000 / 31 = 3226 -> 3200 a day x 31
    };
    for (const Caso& caso : casos) {
        rendak::EstadoCalculo estado = enPesetas();
        estado.TiempoParcialCalculo = caso.parcial;
        estado.TotalesNomina(1) = QStringLiteral("100000"); // "CC"
        estado.TotalesNomina(12) = QStringLiteral("100000");
        rendak::DatosNomina datos;
        datos.GrupoTarifa = caso.grupo;
        rendak::PeriodoNomina periodo;
        periodo.DiasCotizacion = 31;
        rendak::BasesNomina bases;
        rendak::CalculaBasesCotizacion(estado, datos, periodo, conTopes("1000", "500000"), {}, bases);
        EXPECT_EQ(bases.BaseComunes, caso.comunes) << caso.grupo << caso.parcial;
        EXPECT_EQ(bases.BaseProfesionales, caso.comunes) << caso.grupo << caso.parcial;
    }
}

// The professional bases of a month's sick-leave periods stay within the upper limit together: a period
// gets what the earlier ones left of it, never less than 0, while the running sum keeps the uncut bases.
TEST(BasesPeriodosIT, LosPeriodosDelMesNoPasanDelTopeNiBajanDeCero) {
    struct Caso {
        const char* tope;
        const char* primera;
        const char* segunda;
    };
    const Caso casos[] = {
        {"70000", "50000", "20000"}, // b1 within the limit: b1 and M - b1
        {"40000", "40000", ""},      // b1 above it alone: the limit, and nothing for the next
        {"200000", "50000", "50000"},
    };
    for (const Caso& caso : casos) {
        rendak::EstadoCalculo estado = enPesetas();
        for (int fila : {1, 2}) {
            estado.MatrizIncidencias(fila, 1) = QStringLiteral("1");
            estado.MatrizIncidencias(fila, 3) = 10.0;
            estado.MatrizIncidencias(fila, 9) = QStringLiteral("5000");
            estado.MatrizIncidencias(fila, 10) = QStringLiteral("5000");
        }
        rendak::DatosNomina datos;
        datos.GrupoTarifa = QStringLiteral("09");
        rendak::DevengosNomina devengos = conTopes("1000", caso.tope);
        devengos.HayIT = true;
        devengos.UltimaFilaIT = 2;
        rendak::BasesITNomina bases;
        rendak::CalculaBasesPeriodosIT(estado, datos, {}, devengos, bases);
        EXPECT_EQ(estado.MatrizIncidencias(1, 11).toString(), caso.primera) << caso.tope;
        EXPECT_EQ(estado.MatrizIncidencias(2, 11).toString(), caso.segunda) << caso.tope;
        EXPECT_EQ(bases.BaseITProfesionalesAcum, "100000");
        EXPECT_EQ(bases.BaseITComunes, "100000");
    }
}

// The contribution rebate goes on the main line; each training rebate on the next line, with no base but
// the multiple-employment key and contract number of the main line; without a contribution rebate the
// first training rebate goes on the main line itself.
TEST(LineasTC, LasBonificacionesOcupanLineasSeguidas) {
    rendak::EstadoCalculo estado = enPesetas();
    rendak::ValoresNomina v;
    v.datos.Epigrafe = QStringLiteral("127");
    v.datos.NumeroContrato = QStringLiteral("420");
    v.datos.ClavePluriempleo = QStringLiteral("2");
    v.datos.FechaIBonificacion = QStringLiteral("01/02/01");
    v.periodo.DiasCotizacion = 30;
    v.periodo.DiasEfectivos = 30;
    v.bases.BaseComunes = QStringLiteral("100000");
    v.bases.BaseProfesionalesSinIT = QStringLiteral("100000");

    rendak::ResultadoCoste coste;
    coste.Bonificaciones = QStringLiteral("5000");
    coste.Reduce = true;
    coste.BonificacionFP = QStringLiteral("300");
    coste.BonificacionFD = QStringLiteral("200");
    auto lineas = rendak::LineasTC(estado, v, coste);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ((QStringList{lineas[0].Clave, lineas[0].Importe, lineas[0].ClaveCompensacion,
                           lineas[0].ImporteCompensacion, lineas[0].Contrato}),
              (QStringList{"00", "100000", "06", "5000", "420"}));
    EXPECT_EQ((QStringList{lineas[1].Clave, lineas[1].Importe, lineas[1].ClaveCompensacion,
                           lineas[1].ImporteCompensacion, lineas[1].Contrato, lineas[1].SituacionEspecial}),
              (QStringList{"", "", "10", "300", "420", "2"}));
    EXPECT_EQ((QStringList{lineas[2].ClaveCompensacion, lineas[2].ImporteCompensacion}),
              (QStringList{"11", "200"}));
    EXPECT_EQ(lineas[2].Fecha.toDate(), lineas[0].Fecha.toDate());

    coste.Bonificaciones = QString();
    lineas = rendak::LineasTC(estado, v, coste);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ((QStringList{lineas[0].Clave, lineas[0].ClaveCompensacion}), (QStringList{"00", "10"}));
    EXPECT_EQ((QStringList{lineas[1].Clave, lineas[1].ClaveCompensacion}), (QStringList{"", "11"}));

    v.datos.Autonomo = true;
    EXPECT_TRUE(rendak::LineasTC(estado, v, coste).empty());
}

// The month's maternity reduction is the worker's contributions on every maternity base of the month
// together: the first maternity period carries it, a second one no more, so it is deducted once.
TEST(LineasTC, LaReduccionPorMaternidadSeDeduceUnaVez) {
    rendak::HistoriaNomina historia;
    historia.periodosIT = {{"02", 10, "30000", 10, {}, "01/03/02"},
                           {"01", 5, "15000", 5, "4000", "11/03/02"},
                           {"02", 8, "24000", 8, {}, "20/03/02"}};
    rendak::ValoresNomina v;
    rendak::ResultadoCoste coste;
    coste.ReducMaternidad = QStringLiteral("2500");
    const auto lineas = rendak::LineasTC(historia, v, coste);
    ASSERT_EQ(lineas.size(), 3u);
    QStringList compensaciones;
    for (const auto& l : lineas)
        compensaciones << l.Epigrafe + " " + l.ClaveCompensacion + " " + l.ImporteCompensacion;
    EXPECT_EQ(compensaciones, (QStringList{"126 02 2500", "126 01 4000", "126 02 "}));
}

} // namespace
