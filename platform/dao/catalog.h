#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace dao::detail {

class Connection;

// The tables in which every database of the engine keeps what SQLite cannot: a file without all four is no
// database of ours.
inline const QStringList kCatalogTables{QStringLiteral("dao_fields"), QStringLiteral("dao_indexes"),
                                        QStringLiteral("dao_queries"), QStringLiteral("dao_properties")};

struct FieldSchema {
    QString name;
    int type = 10; // dbText
    int size = 255;
    bool allowZeroLength = true;
    bool required = false;
};

struct IndexSchema {
    QString name;    // as created
    QString sqlName; // the SQLite index behind it
    QStringList fields;
    bool primary = false;
    bool required = false;
    bool unique = false;
    bool ignoreNulls = false;
};

struct TableSchema {
    QString name; // as created
    std::vector<FieldSchema> fields;
    std::vector<IndexSchema> indexes;

    int fieldIndex(const QString& field) const; // -1 when missing
    const IndexSchema* index(const QString& index) const;
    const IndexSchema* primaryIndex() const;
};

// What SQLite cannot hold of the engine's schema, kept in tables of each file: field types, text widths and
// zero-length permission, index names per table with their flags and key order, and stored queries.
class Catalog {
public:
    explicit Catalog(Connection& connection);

    // Makes the tables of the catalog in a new file.
    void createTables();
    // Their definitions, one statement each.
    static QString tablesSql();
    // Whether the file (the main one, or one attached under `schema`) holds the tables of the catalog: a file
    // without them is no database of ours.
    bool present(const QString& schema = QStringLiteral("main"));

    // A table as the engine sees it; null when the file has no table of that name (any case). The same
    // object comes back until the schema changes.
    std::shared_ptr<const TableSchema> table(const QString& name);
    // A count that moves whenever what was read of the tables changes, brought up to date first: while it
    // stands, table() gives back the same object for every name.
    std::uint64_t tablesRead();
    // The tables in the order they were made.
    QStringList tableNames();
    // Drops what was read, after a rollback or a change that failed.
    void forget();
    // After this connection changed one table's definition, inside the change (which keeps other processes'
    // changes out), the schema version before and after it: only that table is read again, provided what
    // was read stood at the version before.
    void changed(const QString& table, std::int64_t before, std::int64_t after);
    std::int64_t schemaVersion();

    std::optional<QString> querySql(const QString& name);
    QStringList queryNames();
    void insertQuery(const QString& name, const QString& sql);
    void updateQuery(const QString& name, const QString& sql);
    void deleteQuery(const QString& name);

    void insertField(const QString& table, const FieldSchema& field);
    void insertIndex(const QString& table, const IndexSchema& index);
    void deleteIndex(const QString& table, const QString& index);
    void deleteTable(const QString& table);

    // Catalog tables are not tables of the database.
    static bool isCatalogTable(const QString& name);

private:
    static QString nameKey(const QString& name);
    // Every table of the file, read again once the schema version has moved.
    const QHash<QString, std::shared_ptr<const TableSchema>>& current();
    // Reads the definitions of every table, or of the one named.
    void read(const QString& only = {});

    Connection& connection_;
    QHash<QString, std::shared_ptr<const TableSchema>> tables_; // by nameKey
    QStringList names_;
    std::uint64_t tablesRead_ = 0;
    std::int64_t cachedVersion_ = -1;
    // The file's count of changes and this connection's count of statements that may define anything when
    // the version was last checked.
    std::uint64_t checkedFile_ = 0;
    std::uint64_t checkedGeneration_ = 0;
};

} // namespace dao::detail
