/*
 * Checks how the signing date reaches a window's boxes and how a period box treats typed and
 * pasted text. AsignaFechaFirma takes the session's work date and a mode letter that picks
 * separate boxes, one short date or one long date. FiltraTeclaPeriodo may rewrite the box's text
 * and cancels a key by setting it to 0, while PeriodoAdmitido judges a whole text. Those two have
 * to agree, so random typing through the filter is handed to the judge.
 */
#include "taxforms/core/firma_periodo.h"

#include "ventana_prueba.h"

#include "platform/runtime/dates.h"

#include <gtest/gtest.h>
#include <random>

namespace fiscarn::prueba {
namespace {

class FechaFirma : public ::testing::Test {
protected:
    FechaFirma() { estado.sesion.FechaTrabajo = rt::DateSerial(2001, 3, 5); }
    EstadoFiscarn estado;
};

TEST_F(FechaFirma, SeparateBoxesTheDateAndTheLongFormOfFifthMarch2001) {
    estado.DatosPagoEmpresa[FilaMarcas][MarcaSinActividad] = "X";
    // With the date at box 53, mode "S" fills four boxes from 52: the place, copied from box 16
    // and cut to 15 characters with its last blank kept, then day, month and year. Box 60 takes
    // the company's mark because the window declares it as SinActividad.
    VentanaPrueba v({{16, {"SANT CUGAT DEL VALLES"}}, {52, {"", 15}}, {53, {""}}, {54, {""}}, {55, {""}}, {60, {""}}},
                    {.SinActividad = 60, .CampoFecha = 53});
    AsignaFechaFirma(estado, v, 53, "S", 4);
    EXPECT_EQ(v.textos(52, 55), (QStringList{"SANT CUGAT DEL ", "05", "Marzo", "2001"}));
    EXPECT_EQ(v.Text1(60), "X") << "the no-activity mark";
    // The last argument is the number of year digits: 4 gave "2001", 2 gives "01".
    AsignaFechaFirma(estado, v, 53, "S", 2);
    EXPECT_EQ(v.Text1(55), "01");

    AsignaFechaFirma(estado, v, 53, "F", 4);
    EXPECT_EQ(v.Text1(53), "05/03/2001");

    VentanaPrueba larga({{7, {"", 30}}});
    AsignaFechaFirma(estado, larga, 7, "J", 4);
    EXPECT_EQ(larga.Text1(7), "05 De Marzo de 2001");
    // Day, year and the words between them take 14 characters (2 + 4 + 4 + 4). A limit of 17
    // leaves 3 for the month, "Mar"; the limit of 30 above left 16, enough for "Marzo".
    VentanaPrueba corta({{7, {"", 17}}});
    AsignaFechaFirma(estado, corta, 7, "J", 4);
    EXPECT_EQ(corta.Text1(7), "05 De Mar de 2001") << "the month cut to the box's limit less 14";
}

TEST_F(FechaFirma, NoDateBoxOrAnotherModeWritesNoDate) {
    VentanaPrueba v({{5, {"x"}}});
    AsignaFechaFirma(estado, v, 0, "F", 4);
    AsignaFechaFirma(estado, v, 5, "Q", 4);
    EXPECT_EQ(v.Text1(5), "x");
}

// One key press: the box's text before, the key, the text the filter leaves, and whether the key
// survives for the box to handle itself.
struct Tecla {
    const char* caja;
    char tecla;
    const char* queda;
    bool pasa;
};

TEST(FiltraTeclaPeriodo, EachPeriodicityTakesItsPeriods) {
    // A quarter is completed by the filter, so "3" turns into "3T" and the key is cancelled; a
    // month's digits pass through and the box inserts them. Where both are allowed a lone "2" may
    // still become "2T", but "7" may not, there being four quarters.
    const struct {
        const char* periodicidad;
        std::vector<Tecla> teclas;
    } casos[] = {
        {"Trimestral",
         {{"", '3', "3T", false}, {"2T", '1', "1T", false}, {"", '5', "", false}, {"3T", 8, "3T", false},
          {"", 'T', "", false}, {"", '0', "", false}}},
        {"Mensual",
         {{"1", '2', "1", true}, {"1", '3', "1", false}, {"", '9', "", true}, {"12", 8, "12", true},
          {"1", 'T', "1", false}, {"", 'a', "", false}}},
        {"TrimestralMensual",
         {{"2", 'T', "2T", false}, {"7", 't', "7", false}, {"", 'T', "", false}, {"1", '0', "1", true}}},
        {"TrimestralAnual", {{"", '4', "4T", false}, {"3T", '0', "0A", false}, {"", 8, "", false}}},
        {"TrimestralMensualAnual",
         {{"", '0', "0A", false}, {" ", '0', "0A", false}, {"", '7', "", true}, {"1", '1', "1", true},
          {"2", 'T', "2T", false}, {"7", 'T', "7", false}, {"1", '5', "1", false}, {"", 8, "", true},
          {"", 'x', "", false}}},
        {"Anual", {{"", 'x', "", true}, {"", '5', "", true}, {"", 8, "", true}}},
    };
    for (const auto& c : casos) {
        for (const Tecla& t : c.teclas) {
            // Both go by reference and are changed by the filter, so they are set afresh for each
            // key.
            QString caja = t.caja;
            int tecla = t.tecla;
            FiltraTeclaPeriodo(caja, tecla, c.periodicidad);
            const std::string que = std::string(c.periodicidad) + " \"" + t.caja + "\" + " + t.tecla;
            EXPECT_EQ(caja, t.queda) << que;
            EXPECT_EQ(tecla, t.pasa ? t.tecla : 0) << que;
        }
    }
}

// Whatever keys are typed into a period box of two characters, every text its filter leaves is one its rule
// admits, so that the box never refuses what its own keys made; and texts that no key makes, pasted, are not
// admitted.
TEST(PeriodoAdmitido, AdmitsWhatTheFilterMakesAndNothingElse) {
    const QString teclas = QStringLiteral("0123456789TtAa x,-") + QChar(8);
    // A fixed seed repeats the same typing on each run, so a failure can be reproduced.
    std::mt19937 azar(190);
    for (const char* periodicidad :
         {"Trimestral", "TrimestralAnual", "Mensual", "TrimestralMensual", "TrimestralMensualAnual"})
        for (int vez = 0; vez < 300; ++vez) {
            QString caja;
            QString tecleado;
            for (int n = 0; n < 4; ++n) {
                int tecla = teclas.at(qsizetype(azar() % teclas.size())).unicode();
                tecleado += QChar(tecla);
                FiltraTeclaPeriodo(caja, tecla, periodicidad);
                // From here the loop plays the box: it holds two characters, key 8 deletes the
                // last one, and a key that was not cancelled is added if there is room.
                caja = caja.left(2);
                if (tecla == 8)
                    caja.chop(1);
                else if (tecla != 0 && caja.size() < 2)
                    caja += QChar(tecla);
                // Tested after each key and not just after the fourth, so half-typed texts and the
                // empty box must be admitted too.
                EXPECT_TRUE(PeriodoAdmitido(periodicidad, caja))
                    << periodicidad << " \"" << tecleado.toStdString() << "\" -> " << caja.toStdString();
            }
        }
    // "3" is refused for Trimestral because the filter goes straight to "3T", whereas "02T" is
    // admitted despite its three characters. Anual puts no rule on the text.
    const struct {
        const char* periodicidad;
        const char* texto;
        bool admitido;
    } pegados[] = {
        {"Trimestral", "3T", true},   {"Trimestral", "5T", false},    {"Trimestral", "3", false},
        {"Trimestral", "0A", false},  {"TrimestralAnual", "0A", true}, {"Mensual", "12", true},
        {"Mensual", "13", false},     {"Mensual", "1T", false},       {"Mensual", "-1", false},
        {"TrimestralMensual", "2T", true}, {"TrimestralMensual", "02T", true}, {"TrimestralMensual", "7T", false},
        {"TrimestralMensualAnual", "0A", true}, {"TrimestralMensualAnual", "1,", false},
        {"Anual", "cualquiera", true},
    };
    for (const auto& p : pegados)
        EXPECT_EQ(PeriodoAdmitido(p.periodicidad, p.texto), p.admitido) << p.periodicidad << " " << p.texto;
}

} // namespace
} // namespace fiscarn::prueba
