/*
 * Reads reference-table rows from ".csv" and ".rec" files and checks them against the table
 * schemas. readTemplateSources picks the reader by suffix and turns each null field into empty
 * text; problemsWith then looks up the schema by table name and collects misfits as messages.
 * Reading stops at the first bad source with a SourceError, while checking goes on to list further
 * problems in the same table.
 */
#include "store/templates/template_sources.h"

#include "store/schema/field_code.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace templates {

namespace {

[[noreturn]] void fail(const QString& file, int line, const QString& why) {
    throw SourceError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why).toStdString());
}

// Blank lines stay in the list, so index i is line i + 1 of the file in error messages.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SourceError("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll()).split('\n');
}

// Fields are neither trimmed nor unquoted, and a closing ";" adds an empty one: "AV;AVENIDA;"
// gives three fields.
std::vector<QStringList> readCsv(const QString& path) {
    std::vector<QStringList> rows;
    for (const QString& line : readLines(path)) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;
        rows.push_back(line.split(';'));
    }
    return rows;
}

} // namespace

std::vector<QStringList> readRecordSource(const QString& path) {
    std::vector<QStringList> rows;
    const QStringList lines = readLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A "#" cuts the line wherever it stands, so a value here cannot contain one; in a ".csv"
        // it only counts at the start.
        const int comment = line.indexOf('#');
        if (comment >= 0) line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line == "[record]") {
            rows.emplace_back();
            continue;
        }
        const int equals = line.indexOf('=');
        bool number = false;
        const int field = equals > 0 ? line.left(equals).trimmed().toInt(&number) : -1;
        if (!number || field < 0) fail(path, i + 1, "expected <field number> = <value>");
        if (rows.empty()) fail(path, i + 1, "a field before the first [record]");
        // Fields may come in any order: a first "3 = 15" grows the row to four, with 0 to 2 null
        // until given.
        QStringList& row = rows.back();
        while (row.size() <= field) row << QString();
        // Null means not given yet, which is why an empty value is stored below as non-null text:
        // "2 =" followed by "2 = 5" is still refused.
        if (!row[field].isNull()) fail(path, i + 1, QStringLiteral("field %1 given twice").arg(field));
        row[field] = line.mid(equals + 1).trimmed();
        if (row[field].isNull()) row[field] = QLatin1String("");
    }
    return rows;
}

std::vector<TemplateTable> readTemplateSources(const QStringList& folders) {
    std::vector<TemplateTable> tables;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({"*.csv", "*.rec"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            const QString name = file.completeBaseName();
            // The set spans all folders and ignores case and suffix, so Calles.csv and calles.rec
            // clash.
            if (seen.contains(name.toLower())) throw SourceError("table given twice: " + name.toStdString());
            seen.insert(name.toLower());
            TemplateTable table{name, file.suffix().toLower() == "csv" ? readCsv(file.filePath())
                                                                       : readRecordSource(file.filePath())};
            // Gaps left by readRecordSource are still null here; a direct caller of that function
            // sees them so.
            for (QStringList& row : table.rows)
                for (QString& value : row)
                    if (value.isNull()) value = QLatin1String("");
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

// General tables are searched first; null when neither kind has the name.
const schema::TableSchema* schemaOf(const QString& tableName) {
    for (auto kind : {schema::DatabaseKind::General, schema::DatabaseKind::YearReference})
        if (const schema::TableSchema* t = schema::tableNamed(kind, tableName)) return t;
    return nullptr;
}

QStringList problemsWith(const TemplateTable& table) {
    const schema::TableSchema* t = schemaOf(table.name);
    if (!t) return {table.name + ": no reference table of that name"};
    QStringList problems;
    QSet<QStringList> keys;
    const schema::IndexDef* primary = nullptr;
    for (const schema::IndexDef& index : t->indexes)
        if (index.present() && index.primary) primary = &index;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        const QString where = QStringLiteral("%1 row %2").arg(table.name).arg(r + 1);
        if (row.size() > t->fieldCount()) {
            problems << QStringLiteral("%1: %2 fields, the table has %3")
                            .arg(where)
                            .arg(row.size())
                            .arg(t->fieldCount());
            // Going on would index the schema's codes past their end.
            continue;
        }
        for (int f = 0; f < row.size(); ++f) {
            const schema::FieldSpec spec = schema::fieldFromCode(t->codes[f]);
            if (spec.type == schema::kTextType && row[f].size() > spec.size)
                problems << QStringLiteral("%1: campo%2 \"%3\" is longer than %4")
                                .arg(where)
                                .arg(f)
                                .arg(row[f])
                                .arg(spec.size);
        }
        if (!primary) continue;
        QStringList key;
        for (const QString& field : primary->keyFields) {
            // Key fields are named campo<n>, so dropping five characters leaves the position:
            // campo12 gives 12.
            const int position = field.mid(5).toInt();
            key << (position < row.size() ? row[position] : QString());
        }
        // Only a key whose parts are all empty is reported; a partly filled one passes.
        if (key.join(QString()).isEmpty()) problems << where + ": no key";
        // The parts are compared as a list, not joined, so "a","bc" and "ab","c" remain different
        // keys.
        QStringList folded;
        for (const QString& k : key) folded << k.toLower();
        if (keys.contains(folded)) problems << where + ": repeated key " + key.join(',');
        keys.insert(folded);
    }
    return problems;
}

} // namespace templates
