/*
 * Passes calls on a recordset to the cursor that holds its rows, and guards the way there. Members
 * reach it through cursor(), which raises 3420 once release has dropped the cursor and lets the
 * database state refuse a file replaced meanwhile; Close, release and the destructor go round that
 * check. Sort and filter stay in the recordset and count only when OpenRecordset builds another
 * from them.
 */
#include "recordset.h"

#include "connection.h"
#include "cursor.h"
#include "database_state.h"
#include "rowset_cursor.h"
#include "statements.h"

namespace dao {

int RecordsetFields::Count() const {
    return int(owner_->cursor().fields().size());
}

Field RecordsetFields::operator()(int index) const {
    const auto& fields = owner_->cursor().fields();
    // Positions run from 0 to Count() - 1. Negatives are refused before the cast to size_t, which
    // would turn -1 into a huge index.
    if (index < 0 || index >= int(fields.size())) rt::raise(3265);
    return Field(fields[std::size_t(index)], owner_, index);
}

Field RecordsetFields::operator()(const QString& name) const {
    const int index = owner_->fieldIndex(name);
    return Field(owner_->cursor().fields()[std::size_t(index)], owner_, index);
}

Recordset::Recordset(std::shared_ptr<detail::DatabaseState> database, QString name,
                     std::unique_ptr<detail::Cursor> cursor)
    : database_(std::move(database)), name_(std::move(name)), cursor_(std::move(cursor)) {}

// Does not go through cursor(), which may raise, as a destructor must not. cursor_ is declared
// after database_, so it is destroyed while the database state is still held.
Recordset::~Recordset() {
    if (cursor_) cursor_->close();
}

// Every use of an open recordset comes through here: its reads, served from rows it keeps or by statements
// that stay prepared, check the file as a new statement does.
detail::Cursor& Recordset::cursor() const {
    if (!cursor_) rt::raise(3420);
    database_->use().refuseIfReplacedBeforeRead(cursor_->reads());
    return *cursor_;
}

// A recordset of a file replaced meanwhile closes as any other.
void Recordset::Close() {
    // A second Close, or one after the database handle was closed, raises 3420; release does
    // nothing when there is no cursor.
    if (!cursor_ || !database_->open()) rt::raise(3420);
    release();
}

void Recordset::release() {
    if (cursor_) cursor_->close();
    cursor_.reset();
}

int Recordset::Type() const {
    return cursor().type();
}
bool Recordset::Updatable() const {
    return cursor().updatable();
}
QString Recordset::Index() const {
    return cursor().index();
}
void Recordset::setIndex(const QString& index) {
    cursor().setIndex(index);
}

void Recordset::Seek(const QString& comparison, const std::vector<rt::Variant>& key) {
    cursor().seek(comparison, key);
}

bool Recordset::NoMatch() const {
    return cursor().noMatch();
}
void Recordset::MoveFirst() {
    cursor().moveFirst();
}
void Recordset::MoveLast() {
    cursor().moveLast();
}
void Recordset::MoveNext() {
    cursor().moveNext();
}
void Recordset::MovePrevious() {
    cursor().movePrevious();
}

// Goes row by row and asks for no step beyond either end: Move(5) with two rows after the current
// one takes three steps and rests at Eof. At most one of the loops runs, and the file is checked
// once for the whole move.
void Recordset::Move(long rows) {
    auto& c = cursor();
    for (; rows > 0 && !c.eof(); --rows) c.moveNext();
    for (; rows < 0 && !c.bof(); ++rows) c.movePrevious();
}

bool Recordset::Bof() const {
    return cursor().bof();
}
bool Recordset::Eof() const {
    return cursor().eof();
}
long Recordset::RecordCount() {
    return cursor().recordCount();
}
long Recordset::AbsolutePosition() {
    return cursor().absolutePosition();
}

void Recordset::AddNew() {
    cursor().addNew();
}
void Recordset::Edit() {
    cursor().edit();
}
void Recordset::Update() {
    cursor().update();
}
void Recordset::CancelUpdate() {
    auto& c = cursor();
    // With no edit or new row pending, cancelling is an error, not a call without effect.
    if (c.editMode() == dbEditNone) rt::raise(3020);
    c.cancelUpdate();
}
void Recordset::Delete() {
    cursor().remove();
}
int Recordset::EditMode() const {
    return cursor().editMode();
}

RecordsetFields Recordset::Fields() {
    // Called for its checks alone, so that a closed recordset fails here and not at the first
    // field used. The fields then share ownership of the recordset, which must already be held by
    // a shared_ptr.
    cursor();
    return RecordsetFields(shared_from_this());
}

int Recordset::fieldIndex(const QString& name) const {
    const auto& fields = cursor().fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    rt::raise(3265);
}

rt::Variant Recordset::value(int field) {
    return cursor().value(field);
}
rt::Variant Recordset::value(const QString& field) {
    return cursor().value(fieldIndex(field));
}
void Recordset::setValue(int field, const rt::Variant& v) {
    cursor().setValue(field, v);
}
void Recordset::setValue(const QString& field, const rt::Variant& v) {
    cursor().setValue(fieldIndex(field), v);
}

dao::Bookmark Recordset::Bookmark() {
    return cursor().bookmark();
}
void Recordset::setBookmark(const dao::Bookmark& bookmark) {
    cursor().setBookmark(bookmark);
}
dao::Bookmark Recordset::LastModified() {
    return cursor().lastModified();
}

// The copy has a cursor of its own, starts with no sort or filter, and is listed in the same
// database state.
std::shared_ptr<Recordset> Recordset::Clone() {
    auto copy = std::make_shared<Recordset>(database_, name_, cursor().clone());
    database_->recordsets.push_back(copy);
    return copy;
}

std::shared_ptr<Recordset> Recordset::OpenThrough(const Recordset& host) {
    detail::Cursor& own = cursor();
    if (own.type() != dbOpenTable) rt::raise(3251);
    // Called for its checks alone: a closed host raises 3420 before anything is opened through it.
    host.cursor();
    return detail::openThrough(host.database_, database_->connection, name_, own.index());
}

void Recordset::FindFirst(const QString& criteria) {
    cursor().find(criteria, detail::FindDirection::First);
}
void Recordset::FindLast(const QString& criteria) {
    cursor().find(criteria, detail::FindDirection::Last);
}
void Recordset::FindNext(const QString& criteria) {
    cursor().find(criteria, detail::FindDirection::Next);
}
void Recordset::FindPrevious(const QString& criteria) {
    cursor().find(criteria, detail::FindDirection::Previous);
}

std::shared_ptr<Recordset> Recordset::OpenRecordset(int type) {
    auto* rowset = dynamic_cast<detail::RowsetCursor*>(&cursor());
    if (!rowset) rt::raise(3251);
    return detail::adopt(database_, name_, rowset->reopened(filter_, sort_, type));
}

void Recordset::Requery() {
    auto* rowset = dynamic_cast<detail::RowsetCursor*>(&cursor());
    if (!rowset) rt::raise(3251);
    // rowset points to the object cursor_ owns, so the old cursor is closed first but destroyed
    // only by the assignment, once requeried has returned the new one.
    cursor_->close();
    cursor_ = rowset->requeried();
}

} // namespace dao
