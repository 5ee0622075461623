// The end-of-contract listing: the month's days, the contract line in force, and who is listed.
#include "entorno_listados.h"

#include "listings/listados/condicion_listado.h"
#include "listings/listados/fin_contrato.h"
#include "store/schema/campos.h"

namespace relavo::prueba {
namespace {

namespace V = campos::TrabajadoresVar;

rt::Date dia(int anio, int mes, int d) {
    return rt::Date{rt::daySerial(anio, mes, d)};
}

// The last day follows the calendar: "02/00" is read as February 2000, a leap year, and ends on
// the 29th, while "02/01" ends on the 28th. A month beyond 12 has to raise rt::Error instead of
// rolling over into the next year.
TEST(FinContrato, TheMonthRunsFromItsFirstToItsLastDay) {
    const struct {
        const char* mesAnio;
        rt::Date desde;
        rt::Date hasta;
    } casos[] = {
        {"02/00", dia(2000, 2, 1), dia(2000, 2, 29)},
        {"02/01", dia(2001, 2, 1), dia(2001, 2, 28)},
        {"04/01", dia(2001, 4, 1), dia(2001, 4, 30)},
        {"12/01", dia(2001, 12, 1), dia(2001, 12, 31)},
    };
    for (const auto& c : casos) {
        SeleccionListado s;
        s.mesAnio = c.mesAnio;
        // Each case starts from a fresh state, so a date left by the previous month cannot make it
        // pass.
        EstadoListado estado;
        SeleccionFinContrato(s, estado);
        EXPECT_EQ(estado.FechaDesde.serial, c.desde.serial) << c.mesAnio;
        EXPECT_EQ(estado.FechaHasta.serial, c.hasta.serial) << c.mesAnio;
    }
    SeleccionListado s;
    s.mesAnio = "13/01";
    EstadoListado estado;
    EXPECT_THROW(SeleccionFinContrato(s, estado), rt::Error);
}

TEST(FinContrato, TheContractLineInForceOnTheLastDay) {
    const rt::Date marzo = dia(2001, 3, 31);
    const rt::Variant nada;
    // Three consecutive days around 31 March test the limits: a line that ends on the 31st is
    // still in force, one that ended on the 30th gives way to the next, and one that starts on 1
    // April does not count yet.
    const rt::Variant antes = fecha(2001, 3, 30), ese = fecha(2001, 3, 31), despues = fecha(2001, 4, 1),
                      enero = fecha(2001, 1, 1);
    const struct {
        const char* caso;
        LineasContrato lineas;
        int linea;
    } casos[] = {
        {"line 1 without dates", {"02", "03", nada, nada, enero, despues, enero}, 1},
        {"line 1 without an end", {{}, {}, enero, nada, nada, nada, nada}, 1},
        {"line 1 to the last day", {{}, {}, enero, ese, nada, nada, nada}, 1},
        {"line 2 over the last day", {"02", {}, enero, antes, enero, despues, nada}, 2},
        {"line 2 typed, no start", {"02", {}, enero, antes, nada, antes, nada}, 2},
        {"line 2 without an end, even unused", {{}, {}, enero, antes, nada, nada, nada}, 2},
        {"line 2 starting later", {"02", {}, enero, antes, despues, despues, nada}, 0},
        {"line 3 started", {"02", "03", enero, antes, enero, antes, ese}, 3},
        {"line 3 typed, no start", {"02", "03", enero, antes, enero, antes, nada}, 3},
        {"line 3 starting later", {"02", "03", enero, antes, enero, antes, despues}, 0},
        {"lines 2 and 3 unused, line 2 ended", {{}, {}, enero, antes, nada, antes, nada}, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(LineaContratoVigente(c.lineas, marzo), c.linea) << c.caso;
}

class ListadoFinContrato : public EntornoListados {
protected:
    static testkit::Row situacion(const char* trabajador, const char* numero, const char* seccion,
                                  const rt::Variant& inicio, const rt::Variant& baja,
                                  std::map<int, rt::Variant> lineas = {}) {
        // insert leaves keys that are already present untouched, so a field passed by the test
        // wins over the default given here.
        lineas.insert({{V::campo0, trabajador},
                       {V::campo1, numero},
                       {V::campo3, inicio},
                       {V::campo5, inicio},
                       {V::campo6, baja},
                       {V::campo19, "401"},
                       {V::campo21, "OBRA O SERVICIO"},
                       {V::campo27, "EVENTUAL"},
                       {V::campo49, "001"},
                       {V::campo51, seccion}});
        return testkit::rowWith(lineas);
    }

    // Hides the inherited lista, since this listing has its own filter and build. The build is
    // given estado but not the selection, so SeleccionFinContrato must run before it.
    std::vector<QString> lista(const char* seccionDesde = "001", const char* seccionHasta = "999") {
        SeleccionListado s = todo();
        s.mesAnio = "03/01";
        s.seccionDesde = seccionDesde;
        s.seccionHasta = seccionHasta;
        SeleccionFinContrato(s, estado);
        GeneraListadoFinContrato(sesion(), estado, avisos);
        return tabla();
    }
};

TEST_F(ListadoFinContrato, TheLatestSituationsThatEndInTheMonth) {
    const testkit::Row fijos[] = {
        testkit::rowWith({{0, "00001"}, {1, "GARCIA"}, {2, "LOPEZ"}, {3, "ANA"}}),
        testkit::rowWith({{0, "00002"}, {1, "PEREZ"}, {2, "RUIZ"}, {3, "LUIS"}}),
        testkit::rowWith({{0, "00003"}, {1, "SANZ"}, {2, "MORA"}, {3, "EVA"}}),
        testkit::rowWith({{0, "00004"}, {1, "URIBE"}, {2, "GIL"}, {3, "JON"}}),
    };
    // March 2001 is the month listed, with both ends included: Ana's 1 March counts, Jon's 1 April
    // is one day late. Luis's first situation ends on 15 March, but his latest one starts in April
    // without an end, so he is left out.
    trabajadores({std::begin(fijos), std::end(fijos)},
                 {// Ana's contract ends on the month's first day, under line 1.
                  situacion("00001", "001", "001", fecha(2000, 6, 1), fecha(2001, 3, 1)),
                  // Luis was hired again in April.
                  situacion("00002", "001", "001", fecha(2000, 6, 1), fecha(2001, 3, 15)),
                  situacion("00002", "002", "001", fecha(2001, 4, 1), rt::Variant()),
                  // Eva's line 1 bonus ended in December; line 2 runs over the end of March.
                  situacion("00003", "001", "", rt::Variant(), fecha(2001, 3, 31),
                            {{V::campo24, fecha(2000, 1, 1)},
                             {V::campo25, fecha(2000, 12, 31)},
                             {V::campo26, "02"},
                             {V::campo30, fecha(2001, 1, 1)},
                             {V::campo31, fecha(2001, 12, 31)}}),
                  // Jon leaves in April.
                  situacion("00004", "001", "002", fecha(2000, 6, 1), fecha(2001, 4, 1))});
    EXPECT_EQ(lista(),
              (std::vector<QString>{"00003|MORA SANZ EVA|401|EVENTUAL||31/03/01",
                                    "00001|LOPEZ GARCIA ANA|401|OBRA O SERVICIO|01/06/00|01/03/01"}));
    // A narrower section range leaves out the situations without a section.
    EXPECT_EQ(lista("001", "005"),
              (std::vector<QString>{"00001|LOPEZ GARCIA ANA|401|OBRA O SERVICIO|01/06/00|01/03/01"}));
    EXPECT_TRUE(avisos.avisos.isEmpty()) << avisos.avisos.join(u'|').toStdString();
}

TEST_F(ListadoFinContrato, NoContractInForceSaysSo) {
    trabajadores({testkit::rowWith({{0, "00001"}, {1, "GARCIA"}, {2, "LOPEZ"}, {3, "ANA"}})},
                 {situacion("00001", "001", "001", fecha(2000, 6, 1), fecha(2001, 3, 31),
                            {{V::campo24, fecha(2000, 1, 1)},
                             {V::campo25, fecha(2000, 12, 31)},
                             {V::campo31, fecha(2000, 12, 31)}})});
    EXPECT_EQ(lista(), std::vector<QString>());
    EXPECT_EQ(avisos.avisos, QStringList{SinRegistros});
}

} // namespace
} // namespace relavo::prueba
