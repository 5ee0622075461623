#include "testkit/filled_company.h"

#include "store/schema/field_code.h"
#include "store/schema/table_builder.h"
#include "store/session/sesion.h"

#include "platform/dao/collation.h"
#include "platform/dao/dao.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace testkit {
namespace {

const char* const kWords[] = {"MUÑOZ ",  "GARCÍA ", "TALLERES ", "PEÑA ",  "OFICIAL 1ª ", "S.L. ",
                              "CAMIÓN ", "ÁVILA ",  "CONVENIO ", "METAL ", "JOSÉ ",       "ÑANDÚ "};

// Digits and capitals: a key of `width` characters for row `n`, unique while n < 36^width.
QString code(int n, int width) {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString text(width, u'0');
    for (int i = width - 1; i >= 0 && n > 0; --i, n /= 36) text[i] = QLatin1Char(kDigits[n % 36]);
    return text;
}

QString words(int seed, int length) {
    QString text;
    for (int i = 0; text.size() < length; ++i) text += QString::fromUtf8(kWords[(seed * 7 + i * 5) % 12]);
    return text.left(length);
}

// The value of field `field` of row `row` of the table `seed` stands for: keys in the first fields, the same
// in every table as the codes of one worker are, then words, dates and memos of the table's own; some Nulls
// and empty texts.
rt::Variant valueOf(const schema::FieldSpec& spec, int seed, int row, int field) {
    if (field >= 5 && (row + field) % 11 == 0) return rt::Variant();
    if (spec.type == schema::kDateType)
        return rt::Variant(rt::Date{36526.0 + row * 3 + field + (field < 5 ? 0 : seed)});
    // Most memos short, one in seven long enough for two further pages.
    if (spec.type == schema::kMemoType)
        return rt::Variant(
            words(seed + row + field, row % 7 == 3 ? 4000 + (row * 997 + field) % 4000 : 20 + row % 200));
    const int width = spec.size > 0 ? spec.size : 50;
    if (field < 5) return rt::Variant(code(row, std::min(width, 6)));
    if ((row + field) % 13 == 0 && spec.allowZeroLength) return rt::Variant(QString());
    return rt::Variant(words(seed + row * 31 + field, 1 + (seed + row + field * 3) % width));
}

// Rows `from` to `to` of the table, the values of row `row + shift` in them.
void fill(dao::Database& db, const schema::TableSchema& table, int from, int to, int shift = 0) {
    const auto rs = db.OpenRecordset(table.name, dao::dbOpenTable);
    const int seed = table.slot % 97;
    for (int row = from; row < to; ++row) {
        rs->AddNew();
        for (int field = 0; field < table.fieldCount(); ++field)
            rs->setValue(field, valueOf(schema::fieldFromCode(table.codes[field]), seed, row + shift, field));
        rs->Update();
    }
}

void run(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("cannot run " + sql.toStdString() + ": " + text);
    }
}

// The tables of a company database, with the work table of a grown one.
std::vector<schema::TableSchema> companyTables(bool grown) {
    std::vector<schema::TableSchema> tables = schema::tablesOf(schema::DatabaseKind::Company);
    if (grown)
        tables.push_back({schema::kNoSlot,
                          QStringLiteral("Anotaciones"),
                          {QStringLiteral("6"), QStringLiteral("M12"), QStringLiteral("M12")},
                          {},
                          schema::DatabaseKind::Company});
    return tables;
}

void build(const QString& dataFolder, const QString& file, int rows, bool grown) {
    const QString path = dataFolder + file;
    store::AvisosQueLanzan errors;
    store::Sesion session;
    session.RutaDatos = dataFolder;
    session.avisos = &errors;
    const std::vector<schema::TableSchema> tables = companyTables(grown);
    {
        const auto db = dao::DBEngine::CreateDatabase(path);
        dao::DBEngine::Workspaces(0).BeginTrans();
        for (const schema::TableSchema& table : tables) schema::ConstruyeTabla(session, file, table);
        dao::DBEngine::Workspaces(0).CommitTrans();
        dao::DBEngine::Workspaces(0).BeginTrans();
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const int count = tables[t].fieldCount() > 60 ? rows / 2 : rows;
            // A table of the shape of an earlier one holds rows of its own, so that whose a row is shows.
            const auto twins = std::count_if(
                tables.begin(), tables.begin() + qsizetype(t),
                [&](const schema::TableSchema& earlier) { return earlier.codes == tables[t].codes; });
            fill(*db, tables[t], 0, count, grown ? int(twins) * count : 0);
        }
        dao::DBEngine::Workspaces(0).CommitTrans();
        // A run of rows deleted leaves whole pages free, their rows still on them; more rows after it take
        // some of those pages again.
        db->Execute(QStringLiteral("DELETE * FROM ListadosNOM WHERE campo0 >= '%1' AND campo0 < '%2'")
                        .arg(code(rows / 4, 6), code(rows / 2, 6)));
        const schema::TableSchema* listados =
            schema::tableNamed(schema::DatabaseKind::Company, QStringLiteral("ListadosNOM"));
        fill(*db, *listados, rows, rows + rows / 8);
        db->Close();
    }
    session.MiBD.reset();
    dao::DBEngine::Workspaces(0).CloseFile(path);
}

} // namespace

void buildYearReference(const QString& dataFolder, const QString& file) {
    const QString path = dataFolder + file;
    store::AvisosQueLanzan errors;
    store::Sesion session;
    session.RutaDatos = dataFolder;
    session.avisos = &errors;
    const std::vector<schema::TableSchema>& tables = schema::tablesOf(schema::DatabaseKind::YearReference);
    {
        const auto db = dao::DBEngine::CreateDatabase(path);
        for (const schema::TableSchema& table : tables) schema::ConstruyeTabla(session, file, table);
        for (const schema::TableSchema& table : tables) {
            const bool euros = table.name.endsWith(u'E') || table.name.endsWith(QLatin1String("Euros"));
            const auto rs = db->OpenRecordset(table.name, dao::dbOpenTable);
            rs->AddNew();
            for (int field = 0; field < table.fieldCount(); ++field) {
                const schema::FieldSpec spec = schema::fieldFromCode(table.codes[field]);
                if (spec.type != schema::kTextType) continue;
                const QString amount = euros ? QStringLiteral("725,00") : QStringLiteral("120630");
                rs->setValue(field,
                             rt::Variant((field == 0 ? QString(spec.size, u'0') : amount).left(spec.size)));
            }
            rs->Update();
        }
        db->Close();
    }
    session.MiBD.reset();
    dao::DBEngine::Workspaces(0).CloseFile(path);
}

void buildFilledCompany(const QString& dataFolder, const QString& file, int rows) {
    build(dataFolder, file, rows, false);
}

void buildGrownCompany(const QString& dataFolder, const QString& file) {
    build(dataFolder, file, 945, true);
}

void leaveCommitsInWal(const QString& path, const QStringList& commits) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database does not open");
    dao::detail::registerCollation(db);
    run(db, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0"));
    for (const QString& commit : commits) run(db, commit);
    // Stopped before it closed, which would put the commits in the file: the file and its -wal as they are.
    const QString copy = path + QStringLiteral(".copia");
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral("-wal"));
    if (!QFile::copy(path, copy) ||
        !QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal")))
        throw std::runtime_error("cannot copy the database");
    sqlite3_close(db);
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::rename(copy, path) ||
        !QFile::rename(copy + QStringLiteral("-wal"), path + QStringLiteral("-wal")))
        throw std::runtime_error("cannot put the database back");
}

void leaveCommitsInWal(const QString& path, int commits) {
    QStringList statements;
    for (int i = 0; i < commits; ++i) {
        const QString key = code(100000 + i, 6);
        switch (i % 3) {
        case 0:
            statements << QStringLiteral(
                              "INSERT INTO Secciones (campo0, campo1) VALUES ('%1', 'DE LA WAL %2')")
                              .arg(key.right(3), QString::number(i));
            break;
        case 1:
            statements << QStringLiteral("UPDATE ListadosNOM SET campo3 = 'CAMBIADA %1' WHERE rowid = %2")
                              .arg(i)
                              .arg(1 + i);
            break;
        default:
            statements << QStringLiteral("DELETE FROM FPago WHERE rowid = %1").arg(2 + i);
        }
    }
    leaveCommitsInWal(path, statements);
}

} // namespace testkit
