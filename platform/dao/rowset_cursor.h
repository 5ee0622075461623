#pragma once

#include "cursor.h"
#include "sql_translator.h"

namespace dao::detail {

class Query;

// A dynaset or snapshot: the rows of one query, read when it opens. A dynaset over a single table writes
// back to that table by rowid and reads a row again when another write happened since; a snapshot is a
// fixed copy that cannot be changed.
class RowsetCursor : public Cursor {
public:
    RowsetCursor(std::shared_ptr<Connection> connection, Translation query, int type);

    int type() const override { return type_; }
    bool updatable() const override { return type_ == dbOpenDynaset && !query_.updatableTable.isEmpty(); }
    const std::vector<FieldSchema>& fields() const override { return *fields_; }
    std::unique_ptr<Cursor> clone() override;
    void find(const QString& criteria, FindDirection direction) override;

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
    QStringView reads() const override { return query_.sql; }

    // The same query narrowed by a filter and ordered by a sort, both over this cursor's fields.
    std::unique_ptr<RowsetCursor> reopened(const QString& filter, const QString& sort, int type) const;
    std::unique_ptr<RowsetCursor> requeried() const;

protected:
    const StoredRow& currentRow() override;
    std::int64_t currentRowid() override;
    std::shared_ptr<const TableSchema> writeTable() const override;
    QString columnOf(int field) const override { return query_.columns[std::size_t(field)].origin; }
    void added(std::int64_t rowid, const std::vector<rt::Variant>& values) override;
    void edited(std::int64_t rowid) override;

private:
    struct Row {
        std::int64_t rowid = 0;
        StoredRow values;
        bool deleted = false;
        std::uint64_t generation = 0;
    };
    void load();
    // The field of the table behind a result column; -1 for none.
    int fieldOf(const TableSchema& table, std::size_t column) const;
    // A result column's field: the table's field it reads straight, else the type its declaration gives or,
    // for an expression, that of its value on the first row (text when there is none), which sets
    // `fromValue`.
    FieldSchema columnField(Query& q, std::size_t column, const TableSchema* table, bool onRow,
                            bool& fromValue) const;
    // The fields of the result, from the statement with a row on or with none.
    std::shared_ptr<const std::vector<FieldSchema>> describeColumns(Query& q, bool onRow) const;
    void refresh(Row& row);
    void land(std::size_t at);
    void moveToEnd(bool first);

    Translation query_;
    int type_;
    std::shared_ptr<const std::vector<FieldSchema>> fields_ = std::make_shared<std::vector<FieldSchema>>();
    std::vector<Row> rows_;
    std::size_t at_ = 0;
    bool onRow_ = false;
    bool bof_ = true;
    bool eof_ = true;
};

} // namespace dao::detail
