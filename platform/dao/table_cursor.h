#pragma once

#include "cursor.h"

#include <deque>
#include <optional>

namespace dao::detail {

class Query;

// A table-type cursor: walks the table in the order of its current index (rowid, that is insertion order,
// without one) by keyset queries from the current key, a few rows at a time, so it never loads the table
// and always sees what other cursors wrote. The position is the current record's key and rowid, so it
// survives inserts and deletes around it and the deletion of the record itself.
class TableCursor : public Cursor {
public:
    // A table of another file than the connection's own: the schema the file is attached under, and the
    // file's own connection, whose catalog describes the table and which learns of the writes to it.
    struct Attached {
        QString schema;
        std::shared_ptr<Connection> file;
    };
    TableCursor(std::shared_ptr<Connection> connection, std::shared_ptr<const TableSchema> schema,
                Attached attached = {});
    ~TableCursor() override;

    int type() const override { return dbOpenTable; }
    bool updatable() const override { return true; }
    const std::vector<FieldSchema>& fields() const override { return schema_->fields; }
    std::unique_ptr<Cursor> clone() override;
    // A recordset opens on its first record.
    void start();

    QString index() const override;
    void setIndex(const QString& index) override;
    void seek(const QString& comparison, const std::vector<rt::Variant>& key) override;

    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool bof() const override { return bof_; }
    bool eof() const override { return eof_; }
    long recordCount() override;
    long absolutePosition() override;

    Bookmark bookmark() override;
    void setBookmark(const Bookmark& bookmark) override;
    void remove() override;
    void close() override;
    QStringView reads() const override { return table_; }

protected:
    const StoredRow& currentRow() override;
    rt::Variant currentValue(int field) override;
    std::int64_t currentRowid() override;
    std::shared_ptr<const TableSchema> writeTable() const override { return schema_; }
    QString writeTarget() const override { return table_; }
    QString columnOf(int field) const override { return schema_->fields[std::size_t(field)].name; }
    void added(std::int64_t rowid, const std::vector<rt::Variant>& values) override;
    void edited(std::int64_t rowid) override;

private:
    // Shared by the placings, the rows read ahead and the current record.
    struct Row {
        std::int64_t rowid = 0;
        std::shared_ptr<const StoredRow> values;
    };
    // A condition on the key columns and the values bound to it.
    struct Condition {
        QString sql;
        std::vector<rt::Variant> values;
    };

    bool onIndex(const IndexSchema* index) const;
    void chooseIndex(const IndexSchema* index);
    const QString& selectSql(const QString& where, bool forward, int limit);
    QString selectFor(const QString& where, bool forward, int limit);
    // The condition of an equal seek on the first `fields` key fields, those in `nulls` being Null.
    const QString& equalKey(std::size_t fields, std::uint32_t nulls);
    std::vector<Row> fetch(const Condition& where, bool forward, int limit);
    std::optional<Row> fetchRowid(std::int64_t rowid);
    Row readRow(const Query& q, const std::vector<char>* selected) const;
    // The current record as last read, once checked against this connection's writes since.
    const Row& freshRow();
    // The select list from the fields selected, and the selects made from it forgotten.
    void selectColumns();
    // From reading every field to reading those read so far and the key's; one more field read.
    void narrow();
    void widen(std::size_t field);
    Condition afterCurrent(bool forward) const;
    Condition compareKey(const std::vector<rt::Variant>& key, bool forward, bool strict,
                         bool withRowid) const;
    void land(const Row& row);
    void placeBySeek(const std::vector<Row>& rows);
    void moveToEnd(bool first);
    void moveBy(bool forward);
    void leaveRecord();
    std::vector<rt::Variant> keyOf(const Row& row) const;
    // The file's count of commits.
    std::int64_t dataVersion() const;
    // The count of writes whose rows this cursor may hold cached: this connection's, and those of the file's
    // own connection for a table of an attached file.
    std::uint64_t generation() const;
    // The connection of the table's file.
    Connection& file() const { return attached_.file ? *attached_.file : *connection_; }
    // The rows a placing read gave last time, when nothing was written to the file since; null otherwise.
    const std::vector<Row>* placed(const QString& read, const std::vector<rt::Variant>& key);
    void remember(const QString& read, std::vector<rt::Variant> key, std::vector<Row> rows);

    std::shared_ptr<const TableSchema> schema_;
    Attached attached_;
    QString table_;            // as statements name it, with its schema
    QByteArray schemaName_;    // "main", or the attachment's
    std::optional<IndexSchema> index_;
    std::vector<int> keyFields_;
    bool keyHasNulls_ = true; // the index may hold Nulls (neither primary nor required)
    QString columns_;         // the select list: rowid and the fields selected
    // A cursor reads every field of its records at first, then, once it has read a few times, only the
    // fields read through it so far and its index's: most callers read a few fields of wide records, the
    // same ones record after record. A field read later is read with its whole record, and selected from
    // then on. No fields selected stands for all of them.
    static constexpr int ReadsBeforeNarrowing = 4;
    std::vector<char> selected_;
    std::vector<char> asked_; // the fields read through value()
    int reads_ = 0;
    std::vector<int> types_; // of the fields
    QString byRowid_;        // the select of one record by its rowid
    QString countAll_;       // the count of the table's records
    QStringList keyColumns_; // the index's fields, quoted
    QString orderUp_, orderDown_, visible_;
    // The selects made for this index, by condition, direction and batch: a cursor asks the same few again
    // and again.
    QHash<QString, QString> selects_;
    struct Select {
        QString where;
        bool forward = true;
        int limit = 0;
        QString sql;
    };
    Select lastSelect_;
    QHash<std::uint64_t, QString> equalKeys_;
    // The last reads that placed the cursor (on its first or last records, or by a seek: "start", "first",
    // "last" or the seek's comparison) with their keys and the rows they gave: the same read gives the same
    // rows while nothing is written to the file. Keys of texts and Nulls only.
    struct Placing {
        QString read;
        std::vector<rt::Variant> key;
        std::vector<Row> rows;

        bool by(const QString& kind, const std::vector<rt::Variant>& values) const;
    };
    static constexpr std::size_t MaxPlacings = 8;
    std::vector<Placing> placings_;
    // The writes they all saw: this connection's and the file's.
    std::uint64_t placingsGeneration_ = 0;
    std::int64_t placingsDataVersion_ = 0;
    // The last count of the table, with the writes it saw: this connection's and the file's.
    long count_ = -1;
    std::uint64_t countGeneration_ = 0;
    std::int64_t countDataVersion_ = 0;

    bool onRow_ = false;
    bool deleted_ = false;
    bool bof_ = true;
    bool eof_ = true;
    Row current_;
    std::uint64_t currentGeneration_ = 0;

    std::deque<Row> ahead_;
    bool aheadForward_ = true;
    std::uint64_t aheadGeneration_ = 0;
    int batch_ = 8;
    bool registered_ = false;
};

} // namespace dao::detail
