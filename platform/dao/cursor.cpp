/*
 * Holds the unsaved values of one record and writes them as a single insert or update. addNew or
 * edit fills the buffer and sets the mode, setValue converts values into it and marks their
 * fields, and update writes the marked fields, then tells the subclass through added or edited.
 * The index, seek and find operations raise 3251 unless a subclass overrides them.
 */
#include "cursor.h"

#include "connection.h"
#include "field_errors.h"
#include "schema_changes.h"
#include "table_writer.h"
#include "values.h"

#include <atomic>

namespace dao::detail {

// The counter is atomic, so cursors created on different threads at once still get different
// numbers.
std::uint64_t newBookmarkFamily() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Cursor::Cursor(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)), family_(newBookmarkFamily()) {}

Cursor::~Cursor() = default;

QString Cursor::index() const {
    rt::raise(3251);
}
void Cursor::setIndex(const QString&) {
    rt::raise(3251);
}
void Cursor::seek(const QString&, const std::vector<rt::Variant>&) {
    rt::raise(3251);
}
void Cursor::find(const QString&, FindDirection) {
    rt::raise(3251);
}

QString Cursor::writeTarget() const {
    return quoted(writeTable()->name);
}

Bookmark Cursor::lastModified() const {
    // Zero stands for no record written yet.
    if (lastModified_ == 0) rt::raise(3021);
    return {lastModified_, family_};
}

rt::Variant Cursor::value(int field) {
    if (field < 0 || field >= int(fields().size())) rt::raise(3265);
    // During an edit the buffer answers, so callers read back their own unsaved values; after
    // addNew, a field not yet set reads as Null.
    if (mode_ != dbEditNone) return buffer_[std::size_t(field)];
    return currentValue(field);
}

void Cursor::setValue(int field, const rt::Variant& value) {
    if (field < 0 || field >= int(fields().size())) rt::raise(3265);
    if (mode_ == dbEditNone) rt::raise(3020);
    const FieldSchema& f = fields()[std::size_t(field)];
    if (columnOf(field).isEmpty()) rt::raise(3164);
    // Conversion and length check work on a local value: if either throws, the buffer keeps the
    // earlier value and its mark.
    rt::Variant converted = convertForField(value, f.type);
    // Text longer than the field is refused when it is assigned, as the engine does.
    if (f.type == dbText && !converted.isNull() && converted.toString().size() > f.size)
        throw fieldTooSmallError(f.name);
    buffer_[std::size_t(field)] = std::move(converted);
    dirty_[std::size_t(field)] = true;
}

void Cursor::addNew() {
    if (!updatable()) rt::raise(3027);
    buffer_.assign(fields().size(), rt::Variant(rt::Null));
    dirty_.assign(fields().size(), false);
    mode_ = dbEditAdd;
}

void Cursor::edit() {
    if (!updatable()) rt::raise(3027);
    // Having no current record raises here, before the mode changes. The rowid is remembered
    // because update writes to that row, whichever is current by then.
    buffer_ = currentRow().all();
    editedRowid_ = currentRowid();
    dirty_.assign(fields().size(), false);
    mode_ = dbEditInProgress;
}

void Cursor::update() {
    if (mode_ == dbEditNone) rt::raise(3020);
    // The names of the fields set, which only a statement still to be made needs.
    const auto columns = [this] {
        QStringList names;
        for (std::size_t i = 0; i < dirty_.size(); ++i)
            if (dirty_[i]) names << columnOf(int(i));
        return names;
    };
    if (mode_ == dbEditAdd) {
        // The statement text depends only on which fields were set: made once per set.
        auto it = insertSql_.find(dirty_);
        // With three fields, setting the first and third gives the key {true, false, true} and a
        // statement naming two columns. The kept text includes the table, so writeTarget must not
        // change during the cursor's life.
        if (it == insertSql_.end())
            it = insertSql_.emplace(dirty_, insertSql(writeTarget(), columns())).first;
        const std::int64_t rowid = insertRow(*connection_, it->second, buffer_, dirty_);
        // Reached only if the insert succeeded; after a failure the mode and buffer remain, so
        // update can be tried again.
        mode_ = dbEditNone;
        lastModified_ = rowid;
        added(rowid, buffer_);
    } else {
        updateRow(*connection_, writeTarget(), editedRowid_, columns(), buffer_, dirty_);
        mode_ = dbEditNone;
        lastModified_ = editedRowid_;
        edited(editedRowid_);
    }
}

} // namespace dao::detail
