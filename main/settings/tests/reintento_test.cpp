/*
 * Checks that reintentaSiFaltaTabla repeats a step that raises 3376, up to three runs in all, and
 * lets 3011 through at once.
 */
#include "main/settings/reintento.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

TEST(Reintento, ATableNotFoundIsTriedAgainAFewTimesAndNoOtherError) {
    const struct {
        int error;
        int fallos; // failures before the step succeeds
        int intentos;
        bool lanza;
    } cases[] = {
        {3376, 0, 1, false},
        {3376, 2, 3, false},
        {3376, 100, 3, true},
        {3011, 1, 1, true},
    };
    for (const auto& c : cases) {
        int intentos = 0;
        const auto paso = [&] {
            // The run is counted before it can fail: with two failures, runs 1 and 2 raise and run
            // 3 returns 3.
            if (++intentos <= c.fallos) rt::raise(c.error);
            return intentos;
        };
        if (c.lanza) {
            EXPECT_THROW(reintentaSiFaltaTabla(paso), rt::Error) << c.error << " " << c.fallos;
        } else {
            EXPECT_EQ(reintentaSiFaltaTabla(paso), c.intentos) << c.error << " " << c.fallos;
        }
        EXPECT_EQ(intentos, c.intentos) << c.error << " " << c.fallos;
    }
}

} // namespace
} // namespace settings
