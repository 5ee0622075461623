#include "sql_lexer.h"

#include "platform/runtime/error.h"

namespace dao::detail {
namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == '_';
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

} // namespace

std::vector<Token> tokenize(const QString& sql) {
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto fail = [&] { rt::raise(3075, {sql}); };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        if (c == '[') {
            const qsizetype close = sql.indexOf(']', i + 1);
            if (close < 0) fail();
            t.kind = TokenKind::Identifier;
            t.text = sql.mid(i + 1, close - i - 1);
            t.bracketed = true;
            i = close + 1;
        } else if (c == '\'' || c == '"') {
            QString text;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n) fail();
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += sql[j++];
            }
            t.kind = TokenKind::String;
            t.text = text;
            i = j + 1;
        } else if (c == '#') {
            const qsizetype close = sql.indexOf('#', i + 1);
            if (close < 0) fail();
            t.kind = TokenKind::Date;
            t.text = sql.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else if (c.isDigit() || (c == '.' && i + 1 < n && sql[i + 1].isDigit())) {
            qsizetype j = i;
            while (j < n && (sql[j].isDigit() || sql[j] == '.')) ++j;
            if (j < n && (sql[j] == 'e' || sql[j] == 'E') && j + 1 < n &&
                (sql[j + 1].isDigit() ||
                 ((sql[j + 1] == '+' || sql[j + 1] == '-') && j + 2 < n && sql[j + 2].isDigit()))) {
                j += 2;
                while (j < n && sql[j].isDigit()) ++j;
            }
            t.kind = TokenKind::Number;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (isNameStart(c)) {
            qsizetype j = i;
            while (j < n && isNamePart(sql[j])) ++j;
            t.kind = TokenKind::Identifier;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (c == '?') {
            t.kind = TokenKind::Parameter;
            t.text = QStringLiteral("?");
            ++i;
        } else {
            static const char* twoCharacter[] = {"<>", "<=", ">=", "!="};
            t.kind = TokenKind::Symbol;
            t.text = QString(c);
            for (const char* op : twoCharacter) {
                if (i + 1 < n && sql[i] == QLatin1Char(op[0]) && sql[i + 1] == QLatin1Char(op[1]))
                    t.text = QLatin1String(op);
            }
            if (t.text == QLatin1String("!=")) t.text = QStringLiteral("<>");
            if (QStringLiteral("(),.*+-/\\^&=<>;!").indexOf(c) < 0) fail();
            i += t.text.size() == 2 ? 2 : 1;
        }
        tokens.push_back(std::move(t));
    }
    tokens.push_back(Token{});
    return tokens;
}

} // namespace dao::detail
