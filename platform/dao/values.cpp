/*
 * Carries field values between the runtime's variants and SQLite's storage, in both directions. On
 * the way in, convertForField brings a value to its field's type and bindValue hands a variant to
 * a statement, with BoundTexts lending room for strings SQLite can read in place. On the way out,
 * columnValue and sqlValue share typedValue, which goes by the field's type code first and by
 * SQLite's storage class when that code is 0 or unlisted. columnType and dataTypeOf turn the code
 * into a declared column type and back, so their names must stay in step.
 */
#include "values.h"

#include "types.h"

#include <cmath>
#include <sqlite3.h>

namespace dao::detail {
namespace {

// Takes the storage class apart from the field type because SQLite lets a column hold a value of
// another class than its declared one. `read` hides whether `source` is a column number or an
// sqlite3_value.
template <class Source, class Reader>
rt::Variant typedValue(int sqliteType, int dataType, Source source, Reader read) {
    if (sqliteType == SQLITE_NULL) return rt::Null;
    auto number = [&] { return read.real(source); };
    switch (dataType) {
    case dbText:
    case dbMemo:
        return rt::Variant(read.text(source));
    case dbDate:
        // A text written into a date field by SQL reads as the date it spells.
        if (sqliteType == SQLITE_TEXT) {
            // A text that spells no date comes back unchanged, so a date field can yield a string
            // variant.
            const rt::Variant text(read.text(source));
            return text.isDate() ? rt::Variant(text.toDate()) : text;
        }
        return rt::Variant(rt::Date{number()});
    case dbBoolean:
        // Every nonzero number reads as true, 1 as well as the stored -1.
        return rt::Variant(number() != 0);
    case dbByte:
        return rt::Variant(static_cast<std::uint8_t>(read.int64(source)));
    case dbInteger:
        return rt::Variant(static_cast<std::int16_t>(read.int64(source)));
    case dbLong:
        return rt::Variant(static_cast<std::int32_t>(read.int64(source)));
    case dbSingle:
        return rt::Variant(static_cast<float>(number()));
    case dbDouble:
        return rt::Variant(number());
    case dbCurrency:
        // Currency counts ten-thousandths: a stored 12.34 becomes 123400. Rounding keeps a product
        // that lands just under the whole number from losing a unit, as a plain cast would.
        return rt::Variant(rt::Currency{std::llround(number() * 10000.0)});
    default:
        break;
    }
    switch (sqliteType) {
    case SQLITE_INTEGER: {
        const auto v = read.int64(source);
        // Whole numbers stay Long while they fit 32 bits; 2147483648 is one too many and comes
        // back as a double.
        if (v >= INT32_MIN && v <= INT32_MAX) return rt::Variant(static_cast<std::int32_t>(v));
        return rt::Variant(static_cast<double>(v));
    }
    case SQLITE_FLOAT:
        return rt::Variant(number());
    default:
        return rt::Variant(read.text(source));
    }
}

struct StatementReader {
    sqlite3_stmt* stmt;
    double real(int c) const { return sqlite3_column_double(stmt, c); }
    sqlite3_int64 int64(int c) const { return sqlite3_column_int64(stmt, c); }
    QString text(int c) const {
        // The bytes as stored: asked for as text, SQLite would first copy each value to end it with a zero.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
        // The blob call comes first: on a number it converts the column to text, and the byte
        // count then matches that text. SQLite gives a null pointer for a zero-length blob, and ""
        // in its place makes an empty QString, not a null one.
        return QString::fromUtf8(bytes ? bytes : "", sqlite3_column_bytes(stmt, c));
    }
};

struct ValueReader {
    double real(sqlite3_value* v) const { return sqlite3_value_double(v); }
    sqlite3_int64 int64(sqlite3_value* v) const { return sqlite3_value_int64(v); }
    QString text(sqlite3_value* v) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    }
};

} // namespace

QString columnType(int dataType) {
    switch (dataType) {
    case dbBoolean:
        return QStringLiteral("BIT");
    case dbByte:
        return QStringLiteral("TINYINT");
    case dbInteger:
        return QStringLiteral("SMALLINT");
    case dbLong:
        return QStringLiteral("INTEGER");
    case dbCurrency:
        return QStringLiteral("MONEY");
    case dbSingle:
        return QStringLiteral("FLOAT");
    case dbDouble:
        return QStringLiteral("DOUBLE");
    case dbDate:
        return QStringLiteral("DATETIME");
    case dbMemo:
        return QStringLiteral("LONGTEXT");
    default:
        // Takes dbText and every code without a case of its own.
        return QStringLiteral("TEXT");
    }
}

int dataTypeOf(const QString& declaredType) {
    const QString t = declaredType.toUpper();
    // 0 matches no field type, which sends typedValue on to the storage class.
    if (t.isEmpty()) return 0;
    if (t == QLatin1String("BIT")) return dbBoolean;
    if (t == QLatin1String("TINYINT")) return dbByte;
    if (t == QLatin1String("SMALLINT")) return dbInteger;
    if (t == QLatin1String("INTEGER")) return dbLong;
    if (t == QLatin1String("MONEY")) return dbCurrency;
    if (t == QLatin1String("FLOAT")) return dbSingle;
    if (t == QLatin1String("DOUBLE")) return dbDouble;
    if (t == QLatin1String("DATETIME")) return dbDate;
    if (t == QLatin1String("LONGTEXT")) return dbMemo;
    // Names are compared whole, so a declared VARCHAR(20) or INT also ends up here as text.
    return dbText;
}

// Space is checked for the worst case before a byte is written: 682 characters ask for 2047 of the
// 2048 bytes and fit an empty room, while 683 ask for 2050 and are refused even when all are
// ASCII.
const char* BoundTexts::hold(const QString& text, int& length) {
    // At most three bytes for each UTF-16 unit outside the surrogates, and the closing zero.
    if (std::size_t(text.size()) * 3 + 1 > bytes_.size() - used_) return nullptr;
    char* const start = bytes_.data() + used_;
    char* out = start;
    bool zeroInside = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            zeroInside = zeroInside || c == 0;
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (ch.isSurrogate()) {
            // Bytes already written are simply abandoned: `used_` has not moved, so the next text
            // overwrites them.
            return nullptr;
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    *out = '\0';
    // Told to find the end itself, SQLite knows the text is closed by a zero and so reads it in place
    // where a function such as length() needs that zero; otherwise it makes a closed copy of each.
    length = zeroInside ? int(out - start) : -1;
    // Moves past the closing zero too, so texts held earlier keep their bytes and their pointers
    // stay good.
    used_ += std::size_t(out - start) + 1;
    return start;
}

void bindValue(sqlite3_stmt* stmt, int position, const rt::Variant& value, BoundTexts* texts) {
    switch (value.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null:
    case rt::VarType::Object:
        sqlite3_bind_null(stmt, position);
        return;
    case rt::VarType::String: {
        int length = 0;
        if (const char* held = texts ? texts->hold(value.toString(), length) : nullptr) {
            // SQLITE_STATIC makes SQLite keep the bare pointer, so `texts` must stay in place,
            // unmoved, until this parameter is bound again or cleared.
            sqlite3_bind_text(stmt, position, held, length, SQLITE_STATIC);
            return;
        }
        const QByteArray text = value.toString().toUtf8();
        // `text` dies when this function returns, hence SQLITE_TRANSIENT, which has SQLite copy
        // the bytes during the call.
        sqlite3_bind_text(stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::VarType::Boolean:
        // True has to be -1 here, since SQL that compares the column with -1 would miss a 1.
        sqlite3_bind_int(stmt, position, value.toBool() ? -1 : 0);
        return;
    case rt::VarType::Byte:
    case rt::VarType::Integer:
    case rt::VarType::Long:
        sqlite3_bind_int64(stmt, position, value.toLong());
        return;
    case rt::VarType::Date:
        sqlite3_bind_double(stmt, position, value.toDate().serial);
        return;
    default:
        // Singles, doubles and currency arrive here. Currency is stored as the plain amount, which
        // typedValue scales by 10000 again on reading.
        sqlite3_bind_double(stmt, position, value.toDouble());
        return;
    }
}

rt::Variant columnValue(sqlite3_stmt* stmt, int column, int dataType) {
    // The storage class is fetched before any reader runs, because SQLite leaves it undefined once
    // a read has converted the column.
    return typedValue(sqlite3_column_type(stmt, column), dataType, column, StatementReader{stmt});
}

rt::Variant sqlValue(sqlite3_value* value, int dataType) {
    return typedValue(sqlite3_value_type(value), dataType, value, ValueReader{});
}

rt::Variant convertForField(const rt::Variant& value, int dataType) {
    // Empty is caught before the conversions, which could otherwise turn it into a value such as a
    // zero or an empty string.
    if (value.isEmpty() || value.isNull()) return rt::Null;
    try {
        switch (dataType) {
        case dbText:
        case dbMemo:
            return rt::Variant(value.toString());
        case dbDate:
            return rt::Variant(value.toDate());
        case dbBoolean:
            return rt::Variant(value.toBool());
        case dbByte:
            return rt::Variant(value.toByte());
        case dbInteger:
            return rt::Variant(value.toInt());
        case dbLong:
            return rt::Variant(value.toLong());
        case dbSingle:
            return rt::Variant(value.toSingle());
        case dbCurrency:
            return rt::Variant(value.toCurrency());
        default:
            // Serves dbDouble and also any unlisted code, 0 included, so a text bound for such a
            // field must convert to a number.
            return rt::Variant(value.toDouble());
        }
    } catch (const rt::Error&) {
        // The engine's data type conversion error, whatever the runtime's reason.
        rt::raise(3421);
    }
}

} // namespace dao::detail
