// The runtime's readers of number and date texts under libFuzzer: each input is read by Val, the
// conversions (CDbl, CLng, CCur, CDate ...), the tests IsNumeric and IsDate, DateValue and TimeValue, is
// formatted as a value, and is used as a Format mask over values of every kind, the ends of the double range
// among them.
#include "fuzz/fuzz_support.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::errorsAllowed;
using fuzz::require;

const rt::Variant kValues[] = {
    0,
    -1234.5678,
    1.7976931348623157E308,
    4.9E-324,
    rt::Date{36955.5880671296}, // 5 March 2001, 14:07:09
    rt::Date{-657434.0},
    rt::Currency{-123456789},
    true,
    QStringLiteral("12,5"),
    QStringLiteral("texto"),
    rt::Null,
};

void readsAsNumber(const QString& text) {
    errorsAllowed([&] { rt::Val(text); });
    errorsAllowed([&] { rt::textToNumber(text); });
    const rt::Variant value(text);
    errorsAllowed([&] { rt::CDbl(value); });
    errorsAllowed([&] { rt::CSng(value); });
    errorsAllowed([&] { rt::CLng(value); });
    errorsAllowed([&] { rt::CInt(value); });
    errorsAllowed([&] { rt::CByte(value); });
    errorsAllowed([&] { rt::CCur(value); });
    errorsAllowed([&] { rt::CBool(value); });
    rt::IsNumeric(value); // a test answers; it never raises
    errorsAllowed([&] {
        const std::optional<double> number = rt::textToNumber(text);
        if (!number) return;
        // What CStr writes of a number reads back as a number that CStr writes the same way.
        const QString written = rt::CStr(*number);
        const std::optional<double> again = rt::textToNumber(written);
        require(again && rt::CStr(*again) == written, "the text of a number reads back as that number");
    });
}

void readsAsDate(const QString& text) {
    const rt::Variant value(text);
    rt::IsDate(value);
    errorsAllowed([&] { rt::CDate(value); });
    errorsAllowed([&] { rt::DateValue(text); });
    errorsAllowed([&] { rt::TimeValue(text); });
    const std::optional<rt::Date> date = rt::textToDate(text);
    if (!date) return;
    require(date->serial >= rt::MinDateSerial && date->serial <= rt::MaxDateSerial,
            "a date read from a text lies in the runtime's range");
    // What CStr writes of a date reads back as the same date.
    const QString written = rt::dateText(*date);
    const std::optional<rt::Date> again = rt::textToDate(written);
    require(again && rt::dateText(*again) == written, "the text of a date reads back as that date");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    readsAsNumber(text);
    readsAsDate(text);
    for (const rt::Variant& value : kValues) errorsAllowed([&] { rt::Format(value, text); });
    for (const char* mask : {"#,##0.00;-#,##0.00;\"cero\"", "0.00E+00", "dd/mm/yyyy hh:nn", "@@@@@!"})
        errorsAllowed([&] { rt::Format(rt::Variant(text), QString::fromUtf8(mask)); });
    return 0;
}
