/*
 * Shows a caption between four buttons that step through a recordset, and opens that recordset
 * from a database file and a source text. Every recordset, opened here or handed in, goes through
 * SetRecordset into rows_, which is also what bound grids read, so buttons and grids work on the
 * same one. The button clicks and the public Move methods share the same code.
 */
#include "platform/forms/data_control.h"

#include "platform/dao/engine.h"
#include "platform/forms/ventana.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace forms {
namespace {

// Unlisted numbers become a dynaset, though SetRecordsetType already refuses anything outside 0 to
// 2.
int daoType(int type) {
    switch (type) {
    case Data::vbRSTypeTable:
        return dao::dbOpenTable;
    case Data::vbRSTypeSnapShot:
        return dao::dbOpenSnapshot;
    default:
        return dao::dbOpenDynaset;
    }
}

} // namespace

Data::Data(QWidget* parent) : QWidget(parent), Control(this), caption_(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The member pointer lets one lambda serve all four buttons. They take no focus, so a click
    // leaves it on the control the user was in, and guarded wraps the step because it runs
    // straight from a Qt signal.
    const auto button = [this, layout](const char* text, void (Data::*step)()) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromLatin1(text));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, step] { guarded([this, step] { (this->*step)(); }); });
        layout->addWidget(b);
    };
    // The order of these calls is the order on screen; the caption's stretch of 1 gives it the
    // spare width.
    button("|<", &Data::MoveFirst);
    button("<", &Data::MovePrevious);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(caption_, 1);
    button(">", &Data::MoveNext);
    button(">|", &Data::MoveLast);
}

QString Data::Caption() const {
    return caption_->text();
}

void Data::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

void Data::SetRecordsetType(int type) {
    if (type < vbRSTypeTable || type > vbRSTypeSnapShot) rt::raise(380);
    recordsetType_ = type;
}

void Data::SetRecordset(std::shared_ptr<dao::Recordset> recordset) {
    rows_.setRecordset(std::move(recordset));
}

void Data::Refresh() {
    if (databaseName_.isEmpty() || recordSource_.isEmpty()) {
        rows_.Refresh();
        return;
    }
    // Both opens go into locals first: if either raises, database_ and the recordset on show stay
    // as they were.
    std::shared_ptr<dao::Database> database = dao::DBEngine::OpenDatabase(databaseName_);
    std::shared_ptr<dao::Recordset> recordset =
        database->OpenRecordset(recordSource_, daoType(recordsetType_));
    database_ = std::move(database);
    // An empty recordset has no first record to move to.
    if (recordset->RecordCount() > 0) recordset->MoveFirst();
    SetRecordset(std::move(recordset));
}

template <class Step> void Data::move(Step step) {
    const std::shared_ptr<dao::Recordset>& rs = Recordset();
    if (!rs || rs->RecordCount() == 0) return;
    step(*rs);
}

void Data::MoveFirst() {
    move([](dao::Recordset& rs) { rs.MoveFirst(); });
}

void Data::MovePrevious() {
    move([](dao::Recordset& rs) {
        rs.MovePrevious();
        // From the first record, MovePrevious lands before the start (Bof), and MoveFirst brings
        // it back onto that record. MoveNext does the same at the other end.
        if (rs.Bof()) rs.MoveFirst();
    });
}

void Data::MoveNext() {
    move([](dao::Recordset& rs) {
        rs.MoveNext();
        if (rs.Eof()) rs.MoveLast();
    });
}

void Data::MoveLast() {
    move([](dao::Recordset& rs) { rs.MoveLast(); });
}

} // namespace forms
