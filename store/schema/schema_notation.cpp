/*
 * Turns the text of a schema into a ParsedSchema in one pass, throwing NotationError at the first
 * line that breaks the notation. parseSchema recognises the form of each line and keeps one table
 * open at a time; field lines add codes to it through expandCodes, and index lines fill its
 * indexes through parseIndex. The next table or slot line, or the end of the text, hands the open
 * table to finish, which checks its counts and index keys before storing it. Order matters: the
 * kind before tables, blocks before their use, fields before indexes.
 */
#include "store/schema/schema_notation.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace schema {

namespace {

[[noreturn]] void fail(int line, const QString& why) {
    throw NotationError(QStringLiteral("line %1: %2").arg(line).arg(why).toStdString());
}

DatabaseKind kindNamed(const QString& name, int line) {
    static const QHash<QString, DatabaseKind> kinds = {
        {"general", DatabaseKind::General},         {"taxforms", DatabaseKind::TaxForms},
        {"yearref", DatabaseKind::YearReference},   {"company", DatabaseKind::Company},
        {"companyyear", DatabaseKind::CompanyYear}, {"documents", DatabaseKind::Documents},
    };
    const auto found = kinds.find(name);
    if (found == kinds.end()) fail(line, "unknown database kind " + name);
    return *found;
}

// Splits on the commas that are not inside parentheses.
QStringList splitTopLevel(const QString& text) {
    QStringList items;
    int depth = 0;
    QString current;
    for (QChar c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // A comma inside a group stays in its item: "2 x (10, 5), 8" gives "2 x (10, 5)" and "8".
        if (c == ',' && depth == 0) {
            items << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // A comma at the very end adds no item, whereas an empty item between two commas is kept, and
    // expandCodes then refuses it as unreadable.
    if (!current.trimmed().isEmpty()) items << current.trimmed();
    return items;
}

bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Gives one code per field, in field order. The body of a repeat is expanded by a call to itself,
// so groups can nest: "2 x (10, 3 x 5)" becomes 10, 5, 5, 5, 10, 5, 5, 5. A quoted code loses its
// quotes.
QStringList expandCodes(const QString& text, const QHash<QString, QStringList>& blocks, int line) {
    static const QRegularExpression repeat(R"(^(\d+)\s*x\s*(.+)$)");
    static const QRegularExpression quoted(R"re(^"([A-Za-z]\d+)"$)re");
    static const QRegularExpression block(R"(^block\s+(\w+)$)");
    QStringList codes;
    for (const QString& item : splitTopLevel(text)) {
        // Most items are bare widths, which no other form can take.
        if (allDigits(item)) {
            codes << item;
        } else if (const auto m = repeat.match(item); m.hasMatch()) {
            QString body = m.captured(2).trimmed();
            if (body.startsWith('(') && body.endsWith(')')) body = body.mid(1, body.size() - 2);
            const QStringList group = expandCodes(body, blocks, line);
            for (int i = 0; i < m.captured(1).toInt(); ++i) codes << group;
        } else if (const auto q = quoted.match(item); q.hasMatch()) {
            codes << q.captured(1);
        } else if (const auto b = block.match(item); b.hasMatch()) {
            // The check is needed because value() would answer an unknown name with an empty list,
            // and the mistake would surface only as a wrong count.
            if (!blocks.contains(b.captured(1))) fail(line, "unknown block " + b.captured(1));
            codes << blocks.value(b.captured(1));
        } else {
            fail(line, "unreadable code " + item);
        }
    }
    return codes;
}

IndexDef parseIndex(const QString& text, int line) {
    // A lone "-" gives an index without name or keys; the caller still counts it, so it holds its
    // place among the three.
    if (text == "-") return {};
    static const QRegularExpression form(R"(^(\w+)\s*\(([^)]*)\)\s*(primary required)?$)");
    const auto m = form.match(text);
    if (!m.hasMatch()) fail(line, "unreadable index " + text);
    IndexDef index;
    index.name = m.captured(1);
    for (const QString& key : m.captured(2).split(',', Qt::SkipEmptyParts)) index.keyFields << key.trimmed();
    if (index.keyFields.isEmpty() || index.keyFields.size() > 6) fail(line, "an index takes one to six keys");
    index.primary = index.required = m.capturedLength(3) > 0;
    return index;
}

struct TableInProgress {
    TableSchema table;
    int declaredFields = 0;
    int indexCount = 0;
    int headingLine = 0;
};

void finish(TableInProgress& t, std::vector<TableSchema>& tables) {
    if (t.table.fieldCount() != t.declaredFields)
        fail(t.headingLine, QStringLiteral("%1 lists %2 fields, its heading says %3")
                                .arg(t.table.name)
                                .arg(t.table.fieldCount())
                                .arg(t.declaredFields));
    // Fields count from 0, so in a table of 12 the last valid key is campo11 and campo12 is
    // refused. Index places left unfilled have no keys and pass.
    for (const IndexDef& index : t.table.indexes)
        for (const QString& key : index.keyFields)
            if (key.mid(5).toInt() >= t.declaredFields || key.left(5).compare("campo", Qt::CaseInsensitive))
                fail(t.headingLine, t.table.name + " has an index on a field it lacks: " + key);
    tables.push_back(t.table);
}

} // namespace

ParsedSchema parseSchema(const QString& text) {
    static const QRegularExpression tableLine(R"(^table\s+(\d+|-)\s+(\w+)\s+(\d+)$)");
    static const QRegularExpression fieldLine(R"(^campo(\d+)(?:-campo(\d+))?:\s*(.+)$)");
    static const QRegularExpression blockLine(R"(^block\s+(\w+):\s*(.+)$)");
    static const QRegularExpression indexLine(R"(^index\s+(.+)$)");
    static const QRegularExpression kindLine(R"(^kind\s+(\w+)$)");
    static const QRegularExpression slotLine(R"(^slot\s+(\d+)\s+(\w+)(?:\s+(\w+))?$)");

    ParsedSchema parsed;
    bool kindSeen = false;
    QHash<QString, QStringList> blocks;
    std::optional<TableInProgress> current;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith('#')) continue;
        // Each form begins with its own word; only the form a line begins with can match it.
        const auto begins = [&l](const char* word) { return l.startsWith(QLatin1String(word)); };
        // An empty match has no hasMatch, so a line with another first word falls through to the
        // next form without running this expression.
        if (const auto m = begins("kind") ? kindLine.match(l) : QRegularExpressionMatch(); m.hasMatch()) {
            parsed.kind = kindNamed(m.captured(1), line);
            kindSeen = true;
        } else if (const auto m = begins("slot") ? slotLine.match(l) : QRegularExpressionMatch();
                   m.hasMatch()) {
            // A slot line ends the open table, so fields or indexes after it are refused until the
            // next table heading.
            if (current) finish(*current, parsed.tables);
            current.reset();
            parsed.namedSlots.push_back({m.captured(1).toInt(), m.captured(2), m.captured(3)});
        } else if (const auto m = begins("block") ? blockLine.match(l) : QRegularExpressionMatch();
                   m.hasMatch()) {
            // Expanded at once, so a block can use only blocks defined above it; a second
            // definition of a name replaces the first for the lines that follow.
            blocks.insert(m.captured(1), expandCodes(m.captured(2), blocks, line));
        } else if (const auto m = begins("table") ? tableLine.match(l) : QRegularExpressionMatch();
                   m.hasMatch()) {
            // The table copies the kind from its heading on, so a kind line that came later could
            // not reach it.
            if (!kindSeen) fail(line, "a table before the kind line");
            if (current) finish(*current, parsed.tables);
            current = TableInProgress{};
            if (m.captured(1) != "-") {
                current->table.slot = m.captured(1).toInt();
                if (!current->table.hasSlot()) fail(line, "slot 0 is no slot; \"-\" gives a table none");
            }
            current->table.name = m.captured(2);
            current->table.kind = parsed.kind;
            current->declaredFields = m.captured(3).toInt();
            current->headingLine = line;
        } else if (const auto m = begins("campo") ? fieldLine.match(l) : QRegularExpressionMatch();
                   m.hasMatch()) {
            if (!current) fail(line, "fields outside a table");
            if (current->indexCount > 0) fail(line, "fields after the indexes");
            const int first = m.captured(1).toInt();
            const int last = m.capturedLength(2) ? m.captured(2).toInt() : first;
            if (first != current->table.fieldCount())
                fail(line, "fields do not follow on from the previous line");
            const QStringList codes = expandCodes(m.captured(3), blocks, line);
            // The range counts both ends: campo4-campo7 needs four codes, 7 - 4 + 1, and a lone
            // campo4 needs one.
            if (codes.size() != last - first + 1)
                fail(line, QStringLiteral("%1 codes for %2 fields").arg(codes.size()).arg(last - first + 1));
            current->table.codes << codes;
        } else if (const auto m = begins("index") ? indexLine.match(l) : QRegularExpressionMatch();
                   m.hasMatch()) {
            if (!current) fail(line, "an index outside a table");
            if (current->indexCount == 3) fail(line, "more than three index definitions");
            current->table.indexes[current->indexCount++] = parseIndex(m.captured(1).trimmed(), line);
        } else {
            fail(line, "unreadable line " + l);
        }
    }
    // The last table has no following heading to close it.
    if (current) finish(*current, parsed.tables);
    return parsed;
}

} // namespace schema
