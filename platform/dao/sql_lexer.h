#pragma once

#include <QString>
#include <vector>

namespace dao::detail {

enum class TokenKind { Identifier, String, Number, Date, Parameter, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;           // identifier without brackets, string without quotes, date without "#"
    bool bracketed = false; // [name]: never a keyword

    bool is(const char* keyword) const {
        return kind == TokenKind::Identifier && !bracketed &&
               text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const {
        return kind == TokenKind::Symbol && text == QLatin1String(symbol);
    }
};

// The engine's SQL split into tokens: names bare or in brackets, texts in single or double quotes (a doubled
// quote stands for one), numbers, #date# literals, "?" parameters and operators. Ends with an End token.
// Malformed text raises 3075.
std::vector<Token> tokenize(const QString& sql);

} // namespace dao::detail
