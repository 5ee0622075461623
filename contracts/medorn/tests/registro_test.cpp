/*
 * Each case opens a fresh window of each of three models, types an incomplete key, presses the
 * save button and checks four results: the message, the focused box, the untouched box 13 and the
 * empty table.
 */
#include "contracts/medorn/mcon03.h"
#include "contracts/medorn/mcon04.h"
#include "contracts/medorn/mconanexo.h"

#include "entorno_medorn.h"

#include "testkit/window_actions.h"

namespace medorn::prueba {
namespace {

using RegistroTest = EntornoMedorn;

// Nothing is kept under a key that lacks a part, in any model: the message names the part and its box takes
// the focus; the boxes keep what they hold.
TEST_F(RegistroTest, ASaveWithoutTheWholeKeyIsRefused) {
    // The first row lacks both worker and situation yet expects only the worker's message, so the
    // parts are checked in key order and one message is shown. "0123" is not blank, but with four
    // characters it is refused as if no worker had been given.
    const struct {
        const char* trabajador;
        const char* situacion;
        const char* fecha;
        const char* aviso;
        int foco;
    } casos[] = {
        {"", "", "01/02/03", "Es preciso introducir el Trabajador", 1},
        {" ", "001", "01/02/03", "Es preciso introducir el Trabajador", 1},
        {"0123", "001", "01/02/03", "Es preciso introducir el Trabajador", 1},
        {"00123", " ", "01/02/03", "Es preciso introducir la situación", 2},
        {"00123", "001", "  ", "Es preciso introducir la fecha de inicio", 3},
    };
    for (const mudral::ModelSpec* modelo : {&MCON03(), &MCON04(), &MCONANEXO()}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(modelo->nombre) + " " + c.aviso);
            forms::ScriptedMessages vistos;
            auto v = abre(*modelo);
            // The focus starts outside the key, so finding it in box 1, 2 or 3 afterwards shows
            // that the refused save moved it.
            testkit::enterBox(*v, 13);
            for (const auto& [caja, texto] : {std::pair{1, c.trabajador}, std::pair{2, c.situacion},
                                              std::pair{3, c.fecha}, std::pair{13, "X"}})
                v->control("Text1", caja).setProp("Text", QString::fromUtf8(texto));
            testkit::press(*v, "Grabar");
            EXPECT_EQ(vistos.prompts(), QStringList{c.aviso});
            EXPECT_TRUE(enfocada(*v, c.foco));
            EXPECT_EQ(testkit::boxText(*v, 13), "X");
            EXPECT_TRUE(guardados(*modelo).empty());
        }
    }
}

} // namespace
} // namespace medorn::prueba
