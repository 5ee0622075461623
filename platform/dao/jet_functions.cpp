/*
 * Lets SQL statements call the runtime's text, number and date functions through one callback.
 * Each row of the table in registerJetFunctions is handed to SQLite as user data; `call` turns the
 * arguments into variants, runs the row's function and gives the result back through setResult. A
 * runtime error leaves as the text "dao:" and its number, which fails the statement. The two
 * aggregates bypass that path: they keep a copied SQLite value in the group's own memory from step
 * to step. Registration belongs to a connection, so it must come before the first statement there
 * that uses a jet_* name.
 */
#include "jet_functions.h"

#include "values.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace dao::detail {
namespace {

using Args = std::vector<rt::Variant>;
using Function = rt::Variant (*)(const Args&);

// SQLite checks the argument count before calling, so a function may index its arguments up to
// `arguments` without a test. A name may have several rows that differ in count, as jet_mid has
// for 2 and 3.
struct Entry {
    const char* name;
    int arguments;
    Function function;
    // Lets SQLite reuse a result for equal arguments, so it must stay false for what reads the
    // clock, as jet_now does.
    bool deterministic;
};

// Dates and Booleans lose their type here, SQLite having none for them: a date goes out as its
// serial, which asDate and `format` turn back into a date when it returns as an argument.
void setResult(sqlite3_context* context, const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null:
    case rt::VarType::Object:
        sqlite3_result_null(context);
        return;
    case rt::VarType::String: {
        const QByteArray text = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which die with `text` at the end of this
        // case.
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::VarType::Boolean:
        // True is -1, not the 1 of SQLite's own comparisons: a condition takes both as true, but
        // the two are not equal to each other.
        sqlite3_result_int(context, v.toBool() ? -1 : 0);
        return;
    case rt::VarType::Byte:
    case rt::VarType::Integer:
    case rt::VarType::Long:
        sqlite3_result_int64(context, v.toLong());
        return;
    case rt::VarType::Date:
        sqlite3_result_double(context, v.toDate().serial);
        return;
    default:
        sqlite3_result_double(context, v.toDouble());
        return;
    }
}

// Error 11 leaves as "dao:11". SQLite copies the message, so the local buffer may go.
void fail(sqlite3_context* context, int number) {
    const QByteArray message = "dao:" + QByteArray::number(number);
    sqlite3_result_error(context, message.constData(), -1);
}

void call(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Args args;
    args.reserve(std::size_t(argc));
    for (int i = 0; i < argc; ++i) args.push_back(sqlValue(argv[i]));
    // A C++ exception must not unwind through SQLite's C frames: what the function or setResult
    // throws ends here as an error of the statement.
    try {
        setResult(context, static_cast<const Entry*>(sqlite3_user_data(context))->function(args));
    } catch (const rt::Error& e) {
        fail(context, e.number());
    } catch (...) {
        // An exception that is no rt::Error carries no runtime number, so it goes out as 3000.
        fail(context, 3000);
    }
}

bool anyNull(const Args& a) {
    for (const auto& v : a)
        if (v.isNull()) return true;
    return false;
}

// A number kept in a date field arrives as a number; date functions read it as the serial.
rt::Date asDate(const rt::Variant& v) {
    if (v.type() == rt::VarType::Double || v.type() == rt::VarType::Long) return rt::Date{v.toDouble()};
    return v.toDate();
}

// Whole results become integers, so that 2.0 + 3.0 reads as 5 and not 5.0 when SQLite makes it
// text; 2.5 stays a double. The bound keeps the cast within 32 bits: 2147483647 and above, and
// infinities, stay doubles, and a NaN fails the first comparison.
rt::Variant number(double d) {
    if (std::floor(d) == d && std::fabs(d) < 2147483647.0) return rt::Variant(static_cast<std::int32_t>(d));
    return rt::Variant(d);
}

rt::Variant like(const Args& a) {
    if (anyNull(a)) return rt::Null;
    return rt::Variant(rt::Like(a[0].toString(), a[1].toString(), rt::CompareMethod::Text));
}

// One Null counts as an empty text, so Null with "a" gives "a"; only two Nulls give Null. `add`
// differs: one Null is enough there.
rt::Variant concat(const Args& a) {
    if (a[0].isNull() && a[1].isNull()) return rt::Null;
    return rt::Variant((a[0].isNull() ? QString() : a[0].toString()) +
                       (a[1].isNull() ? QString() : a[1].toString()));
}

rt::Variant add(const Args& a) {
    if (anyNull(a)) return rt::Null;
    // Texts are joined only when both sides are texts: "1" and "2" give "12", while "1" and 2 are
    // added as numbers.
    if (a[0].type() == rt::VarType::String && a[1].type() == rt::VarType::String)
        return rt::Variant(a[0].toString() + a[1].toString());
    return number(a[0].toDouble() + a[1].toDouble());
}

// A text that does not read as a number gives Null here, not an error; a value that is no text
// passes unchanged.
rt::Variant toNumber(const Args& a) {
    if (a[0].isNull()) return rt::Null;
    if (a[0].type() != rt::VarType::String) return a[0];
    const auto n = rt::textToNumber(a[0].toString());
    return n ? number(*n) : rt::Variant(rt::Null);
}

rt::Variant val(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : number(rt::Val(a[0].toString()));
}
// Does not go through `number`: a whole value stays a double.
rt::Variant cdbl(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(a[0].toDouble());
}
rt::Variant clng(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(a[0].toLong());
}
rt::Variant cstr(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(a[0].toString());
}
rt::Variant cdate(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(asDate(a[0]));
}
rt::Variant str(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::Str(a[0].toDouble()));
}

rt::Variant mid(const Args& a) {
    if (a[0].isNull()) return rt::Null;
    if (a.size() < 3) return rt::Variant(rt::Mid(a[0].toString(), a[1].toLong()));
    return rt::Variant(rt::Mid(a[0].toString(), a[1].toLong(), a[2].toLong()));
}
rt::Variant left(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::Left(a[0].toString(), a[1].toLong()));
}
rt::Variant right(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::Right(a[0].toString(), a[1].toLong()));
}
rt::Variant trim(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::Trim(a[0].toString()));
}
rt::Variant ltrim(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::LTrim(a[0].toString()));
}
rt::Variant rtrim(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::RTrim(a[0].toString()));
}
rt::Variant ucase(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::UCase(a[0].toString()));
}
rt::Variant lcase(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(rt::LCase(a[0].toString()));
}
rt::Variant len(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(std::int32_t(rt::Len(a[0].toString())));
}
rt::Variant space(const Args& a) {
    return rt::Variant(rt::Space(a[0].toLong()));
}

// With three arguments the start comes first and both texts move one place along. A Null start
// also gives Null.
rt::Variant instr(const Args& a) {
    if (anyNull(a)) return rt::Null;
    if (a.size() >= 3)
        return rt::Variant(std::int32_t(rt::InStr(a[0].toLong(), a[1].toString(), a[2].toString())));
    return rt::Variant(std::int32_t(rt::InStr(a[0].toString(), a[1].toString())));
}

rt::Variant format(const Args& a) {
    // A missing mask and a Null one both end as an empty text, which the date pattern below does
    // not match, so a number stays a number.
    const QString mask = a.size() > 1 && !a[1].isNull() ? a[1].toString() : QString();
    rt::Variant value = a[0];
    // A date field reaches SQL as its serial: a mask made for dates formats it as a date.
    static const QRegularExpression dateMask(QStringLiteral("^[dmyhnsqwc/:\\- ]+$|date|time"),
                                             QRegularExpression::CaseInsensitiveOption);
    // "dd/mm/yyyy" matches by its letters alone and "Short Date" by the word, so 2.5 is formatted
    // as a date; with "0.00" it stays a number.
    if ((value.type() == rt::VarType::Double || value.type() == rt::VarType::Long) &&
        dateMask.match(mask).hasMatch())
        value = rt::Variant(rt::Date{value.toDouble()});
    return rt::Variant(rt::Format(value, mask));
}

rt::Variant year(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null)
                         : rt::Variant(std::int32_t(rt::dateParts(asDate(a[0])).year));
}
rt::Variant month(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null)
                         : rt::Variant(std::int32_t(rt::dateParts(asDate(a[0])).month));
}
rt::Variant day(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : rt::Variant(std::int32_t(rt::dateParts(asDate(a[0])).day));
}
rt::Variant today(const Args&) {
    return rt::Variant(rt::Today());
}
rt::Variant now(const Args&) {
    return rt::Variant(rt::Now());
}
rt::Variant dateSerial(const Args& a) {
    if (anyNull(a)) return rt::Null;
    return rt::Variant(rt::DateSerial(a[0].toLong(), a[1].toLong(), a[2].toLong()));
}
rt::Variant intPart(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : number(rt::Int(a[0].toDouble()));
}
rt::Variant fixPart(const Args& a) {
    return a[0].isNull() ? rt::Variant(rt::Null) : number(rt::Fix(a[0].toDouble()));
}

rt::Variant modulo(const Args& a) {
    if (anyNull(a)) return rt::Null;
    const std::int32_t d = a[1].toLong();
    // Tested after the conversion, since the converted value is what divides. Integer division by
    // zero throws nothing that `call` could catch.
    if (d == 0) rt::raise(11);
    // The remainder takes the sign of the dividend: -7 and 3 give -1.
    return rt::Variant(std::int32_t(a[0].toLong() % d));
}
rt::Variant intDiv(const Args& a) {
    if (anyNull(a)) return rt::Null;
    const std::int32_t d = a[1].toLong();
    if (d == 0) rt::raise(11);
    // The quotient is cut toward zero: -7 and 2 give -3.
    return rt::Variant(std::int32_t(a[0].toLong() / d));
}
rt::Variant power(const Args& a) {
    if (anyNull(a)) return rt::Null;
    return rt::Variant(std::pow(a[0].toDouble(), a[1].toDouble()));
}

// First and Last: the value of the first and of the last row of the group.
struct Kept {
    // SQLite hands out this memory zeroed and no constructor or destructor runs on it: the empty
    // state must stay all zero bytes, and members must need no destructor.
    bool has = false;
    sqlite3_value* value = nullptr;
};

// The first call of a group allocates its Kept, and later calls get the same one. Rows count in
// the order SQLite steps through them.
void keepStep(sqlite3_context* context, int, sqlite3_value** argv, bool last) {
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, sizeof(Kept)));
    if (!kept) return;
    // `has` tells a kept NULL from no row yet: a group whose first value is NULL has NULL as its
    // First.
    if (kept->has && !last) return;
    // Drops the copy of the row before; on the first row the pointer is null and freeing it does
    // nothing.
    sqlite3_value_free(kept->value);
    // The argument is valid only during this step, so a copy is kept, owned by Kept until the next
    // replacement or keepFinal.
    kept->value = sqlite3_value_dup(argv[0]);
    kept->has = true;
}
void firstStep(sqlite3_context* c, int n, sqlite3_value** v) {
    keepStep(c, n, v, false);
}
void lastStep(sqlite3_context* c, int n, sqlite3_value** v) {
    keepStep(c, n, v, true);
}
void keepFinal(sqlite3_context* context) {
    // Size 0 asks for the memory without allocating it: null means no step ran, and an empty group
    // gives NULL.
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, 0));
    if (!kept || !kept->has) {
        sqlite3_result_null(context);
        return;
    }
    // SQLite copies the value into the result, so the free must come after this call.
    sqlite3_result_value(context, kept->value);
    sqlite3_value_free(kept->value);
}

} // namespace

void registerJetFunctions(sqlite3* db) {
    // Static because SQLite keeps a pointer to each row while the function is registered; rows of
    // a local array would be gone by the first call.
    static const Entry entries[] = {
        {"jet_like", 2, like, true},     {"jet_concat", 2, concat, true},
        {"jet_add", 2, add, true},       {"jet_num", 1, toNumber, true},
        {"jet_val", 1, val, true},       {"jet_cdbl", 1, cdbl, true},
        {"jet_clng", 1, clng, true},     {"jet_cstr", 1, cstr, true},
        {"jet_cdate", 1, cdate, true},   {"jet_str", 1, str, true},
        {"jet_mid", 2, mid, true},       {"jet_mid", 3, mid, true},
        {"jet_left", 2, left, true},     {"jet_right", 2, right, true},
        {"jet_trim", 1, trim, true},     {"jet_ltrim", 1, ltrim, true},
        {"jet_rtrim", 1, rtrim, true},   {"jet_ucase", 1, ucase, true},
        {"jet_lcase", 1, lcase, true},   {"jet_len", 1, len, true},
        {"jet_space", 1, space, true},   {"jet_instr", 2, instr, true},
        {"jet_instr", 3, instr, true},   {"jet_format", 1, format, true},
        {"jet_format", 2, format, true}, {"jet_year", 1, year, true},
        {"jet_month", 1, month, true},   {"jet_day", 1, day, true},
        {"jet_date", 0, today, false},   {"jet_now", 0, now, false},
        {"jet_int", 1, intPart, true},   {"jet_fix", 1, fixPart, true},
        {"jet_mod", 2, modulo, true},    {"jet_intdiv", 2, intDiv, true},
        {"jet_pow", 2, power, true},     {"jet_dateserial", 3, dateSerial, true},
    };
    for (const auto& e : entries) {
        sqlite3_create_function_v2(db, e.name, e.arguments,
                                   SQLITE_UTF8 | (e.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   const_cast<Entry*>(&e), call, nullptr, nullptr, nullptr);
    }
    // A step and a final in place of a plain function make this an aggregate. No user data is
    // needed: the step callback itself says which row is kept, and both share keepFinal.
    sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, firstStep, keepFinal,
                               nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, lastStep, keepFinal,
                               nullptr);
}

} // namespace dao::detail
