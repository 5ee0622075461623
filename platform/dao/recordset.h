#pragma once

#include "platform/dao/field.h"
#include "platform/dao/types.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
class Cursor;
struct DatabaseState;
} // namespace detail

class Recordset;

// The fields of a recordset, by position and by name (without regard to case).
class RecordsetFields {
public:
    int Count() const;
    Field operator()(int index) const;
    Field operator()(const QString& name) const;

private:
    friend class Recordset;
    explicit RecordsetFields(std::shared_ptr<Recordset> owner) : owner_(std::move(owner)) {}
    std::shared_ptr<Recordset> owner_;
};

// A recordset of one of three types: a table (walks the table through its current index, Seek), a dynaset
// (the rows of a query; its single table's rows can be changed) or a snapshot (a fixed copy). Every method
// fails with 3420 once the recordset or its database handle is closed.
class Recordset : public rt::Object, public std::enable_shared_from_this<Recordset> {
public:
    ~Recordset() override;

    int Type() const;
    const QString& Name() const { return name_; }
    bool Updatable() const;

    // Table type: the current index by name ("" for none: insertion order); 3015 when the table lacks it.
    QString Index() const;
    void setIndex(const QString& index);
    // Seek with "=", "<", "<=", ">", ">=" on the full key or its first fields.
    void Seek(const QString& comparison, const std::vector<rt::Variant>& key);
    template <class... Values> void Seek(const QString& comparison, const Values&... key) {
        Seek(comparison, std::vector<rt::Variant>{rt::Variant(key)...});
    }
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(long rows);
    bool Bof() const;
    bool Eof() const;
    long RecordCount();
    long AbsolutePosition();

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;

    RecordsetFields Fields();
    rt::Variant value(int field);
    rt::Variant value(const QString& field);
    void setValue(int field, const rt::Variant& value);
    void setValue(const QString& field, const rt::Variant& value);
    int fieldIndex(const QString& name) const; // 3265 when missing

    dao::Bookmark Bookmark();
    void setBookmark(const dao::Bookmark& bookmark);
    dao::Bookmark LastModified();
    std::shared_ptr<Recordset> Clone();
    // Table type: this table on the same index, opened through the connection of the file `host` reads,
    // with this table's file attached to it. Inside a transaction, what is written through both commits as
    // one: SQLite commits the files of one connection together (3246 refuses a transaction that writes
    // through two). Opened outside a transaction, where SQLite attaches files (3219 inside one).
    std::shared_ptr<Recordset> OpenThrough(const Recordset& host);

    // Dynaset and snapshot: criteria in the engine's expression language, over the recordset's fields.
    void FindFirst(const QString& criteria);
    void FindLast(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    // Dynaset and snapshot: order and filter taken by the next OpenRecordset on this recordset.
    QString Sort() const { return sort_; }
    void setSort(const QString& sort) { sort_ = sort; }
    QString Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    std::shared_ptr<Recordset> OpenRecordset(int type = 0);
    void Requery();

    void Close();

    // Built by the database and by Clone.
    Recordset(std::shared_ptr<detail::DatabaseState> database, QString name,
              std::unique_ptr<detail::Cursor> cursor);

    // Closed with its database handle.
    void release();

private:
    friend class RecordsetFields;
    detail::Cursor& cursor() const;

    std::shared_ptr<detail::DatabaseState> database_;
    QString name_;
    std::unique_ptr<detail::Cursor> cursor_;
    QString sort_;
    QString filter_;
};

} // namespace dao
