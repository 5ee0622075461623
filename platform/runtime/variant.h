#pragma once

#include "error.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace rt {

// Base of every object a Variant can hold (library classes, session objects, recordsets handed around).
class Object {
public:
    virtual ~Object() = default;
};
using ObjectRef = std::shared_ptr<Object>;

// Date serial: days since 30 December 1899, time of day as the fraction.
struct Date {
    double serial = 0;
    friend bool operator==(Date, Date) = default;
};

// Fixed-point money: the value times 10 000, as the original runtime stored it.
struct Currency {
    std::int64_t scaled = 0;
    friend bool operator==(Currency, Currency) = default;
};

struct NullTag {};
inline constexpr NullTag Null{};

// Type codes as the original runtime numbered them (VarType).
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
};

class Variant {
public:
    Variant() = default;
    Variant(NullTag) : value_(NullTag{}) {}
    Variant(bool v) : value_(v) {}
    Variant(std::uint8_t v) : value_(v) {}
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(Currency v) : value_(v) {}
    Variant(Date v) : value_(v) {}
    Variant(const QString& v) : value_(v) {}
    Variant(const char* v) : value_(QString::fromUtf8(v)) {}
    Variant(ObjectRef v) : value_(std::move(v)) {}

    VarType type() const;
    bool isEmpty() const { return value_.index() == 0; }
    bool isNull() const { return std::holds_alternative<NullTag>(value_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(value_); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    // The text held, without a copy; nothing when the Variant holds no String.
    const QString* stringIf() const { return std::get_if<QString>(&value_); }
    // Boolean, Byte, Integer, Long, Single, Double, Currency or Date: the types compared as numbers.
    bool isNumber() const;
    // IsNumeric: numbers, Empty, and text that reads as a number in the Spanish settings.
    bool isNumeric() const;
    // IsDate: a Date, or text that converts to a date.
    bool isDate() const;

    // Conversions with the original rules (CBool, CByte, CInt, CLng, CSng, CDbl, CCur, CDate, CStr).
    // A Null raises 94, text that is no number or date raises 13, a value out of range raises 6.
    bool toBool() const;
    std::uint8_t toByte() const;
    std::int16_t toInt() const;
    std::int32_t toLong() const;
    float toSingle() const;
    double toDouble() const;
    Currency toCurrency() const;
    Date toDate() const;
    QString toString() const;
    ObjectRef toObject() const;

    // Comparison as the original's "<", "=" and ">" on two Variants (binary or text compare): -1, 0 or 1.
    // A Null on either side has no order and raises 94; callers that allow Null test isNull() first.
    // Variant against Variant: a number is below any text; Empty is 0 against a number and "" against a text.
    static int compare(const Variant& a, const Variant& b, bool textCompare = false);
    // Variant against a typed number: a text is read as a number (13 when it is none); Empty is 0.
    static int compareNumber(const Variant& a, double b);
    // Variant against a typed text: the Variant is compared as CStr writes it; Empty is "".
    static int compareText(const Variant& a, const QString& b, bool textCompare = false);

private:
    std::variant<std::monostate, NullTag, bool, std::uint8_t, std::int16_t, std::int32_t, float, double,
                 Currency, Date, QString, ObjectRef>
        value_;
};

// The conversion functions under their original names.
inline bool CBool(const Variant& v) {
    return v.toBool();
}
inline std::uint8_t CByte(const Variant& v) {
    return v.toByte();
}
inline std::int16_t CInt(const Variant& v) {
    return v.toInt();
}
inline std::int32_t CLng(const Variant& v) {
    return v.toLong();
}
inline float CSng(const Variant& v) {
    return v.toSingle();
}
inline double CDbl(const Variant& v) {
    return v.toDouble();
}
inline Currency CCur(const Variant& v) {
    return v.toCurrency();
}
inline Date CDate(const Variant& v) {
    return v.toDate();
}
inline QString CStr(const Variant& v) {
    return v.toString();
}
inline bool IsNull(const Variant& v) {
    return v.isNull();
}
inline bool IsEmpty(const Variant& v) {
    return v.isEmpty();
}
inline bool IsNumeric(const Variant& v) {
    return v.isNumeric();
}
inline bool IsDate(const Variant& v) {
    return v.isDate();
}

} // namespace rt
