#include "advertising/core/convierte_segundos.h"

#include <gtest/gtest.h>

namespace publicidad {
namespace {

TEST(ConvierteSegundos, GivesTheWaitAsHoursMinutesAndSeconds) {
    const struct {
        std::int32_t segundos;
        const char* texto;
    } casos[] = {
        {300, "00:05:00"},   {59, "00:00:59"},     {60, "00:01:00"},     {3600, "01:00:00"},
        {90000, "25:00:00"}, {215999, "59:59:59"}, {0, "13:00:00"},      {-5, "13:00:00"},
        {46800, "13:00:00"}, {216000, "59:59:59"}, {360000, "59:59:59"}, {2147483647, "59:59:59"},
    };
    for (const auto& c : casos) EXPECT_EQ(ConvierteSegundos(c.segundos), c.texto) << c.segundos;
}

} // namespace
} // namespace publicidad
