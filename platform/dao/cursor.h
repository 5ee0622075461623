#pragma once

#include "catalog.h"
#include "stored_row.h"
#include "types.h"

#include "platform/runtime/variant.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dao::detail {

class Connection;

enum class FindDirection { First, Last, Next, Previous };

// The moving part of a recordset. The base keeps the edit buffer (AddNew/Edit/Update) so both kinds of
// cursor write through one path; subclasses say where the current record is and how to move.
class Cursor {
public:
    explicit Cursor(std::shared_ptr<Connection> connection);
    virtual ~Cursor();

    virtual int type() const = 0;
    virtual bool updatable() const = 0;
    virtual const std::vector<FieldSchema>& fields() const = 0;
    virtual std::unique_ptr<Cursor> clone() = 0;

    virtual QString index() const;
    virtual void setIndex(const QString& index);
    virtual void seek(const QString& comparison, const std::vector<rt::Variant>& key);
    bool noMatch() const { return noMatch_; }
    virtual void find(const QString& criteria, FindDirection direction);

    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual bool bof() const = 0;
    virtual bool eof() const = 0;
    virtual long recordCount() = 0;
    virtual long absolutePosition() = 0;

    virtual Bookmark bookmark() = 0;
    virtual void setBookmark(const Bookmark& bookmark) = 0;
    Bookmark lastModified() const;

    rt::Variant value(int field);
    void setValue(int field, const rt::Variant& value);
    void addNew();
    void edit();
    void update();
    void cancelUpdate() { mode_ = dbEditNone; }
    virtual void remove() = 0;
    int editMode() const { return mode_; }

    // Releases what the cursor holds; the recordset fails with 3420 afterwards.
    virtual void close() {}

    Connection& connection() const { return *connection_; }
    // What it reads as statements name it (a table, or the text of its query), in which the schemas of the
    // attached files it reads appear.
    virtual QStringView reads() const { return {}; }

protected:
    // The values of the current record, read again when another write happened since; 3021 without one,
    // 3167 when it was deleted.
    virtual const StoredRow& currentRow() = 0;
    // A field of the current record, as value() gives it outside an edit.
    virtual rt::Variant currentValue(int field) { return currentRow()[std::size_t(field)]; }
    virtual std::int64_t currentRowid() = 0;
    // The table that writes go to, and the table column behind each field ("" for none).
    virtual std::shared_ptr<const TableSchema> writeTable() const = 0;
    // That table as statements name it.
    virtual QString writeTarget() const;
    virtual QString columnOf(int field) const = 0;
    virtual void added(std::int64_t rowid, const std::vector<rt::Variant>& values) = 0;
    virtual void edited(std::int64_t rowid) = 0;

    std::shared_ptr<Connection> connection_;
    bool noMatch_ = false;
    std::uint64_t family_;
    std::int64_t lastModified_ = 0;

private:
    int mode_ = dbEditNone;
    std::vector<rt::Variant> buffer_;
    std::vector<bool> dirty_;
    std::int64_t editedRowid_ = 0;
    std::unordered_map<std::vector<bool>, QString> insertSql_;
};

std::uint64_t newBookmarkFamily();

} // namespace dao::detail
