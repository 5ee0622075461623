/*
 * Gives a box's text two kinds of storage behind one interface: a slice of a fixed-width record
 * held by reference, and a field of a recordset fetched through a callback on each call. Neither
 * source keeps text of its own, so a read shows the record or row as it stands at that moment.
 */
#include "platform/forms/field_source.h"

#include "platform/dao/recordset.h"
#include "platform/files/record.h"

namespace forms {
namespace {

class RecordField : public FieldSource {
public:
    RecordField(files::Record& record, int offset, int width)
        : record_(record), offset_(offset), width_(width) {}

    int width() const override { return width_; }
    QString read() const override {
        // Only trailing blanks go: a field holding "AB 1" and two blanks reads as "AB 1", leading
        // blanks stay, and an all-blank field reads as empty text.
        QString text = record_.field(offset_, width_);
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == u' ') --end;
        text.truncate(end);
        return text;
    }
    void write(const QString& text) override { record_.setField(offset_, width_, text); }

private:
    files::Record& record_;
    int offset_;
    int width_;
};

class RecordsetField : public FieldSource {
public:
    RecordsetField(std::function<std::shared_ptr<dao::Recordset>()> recordset, int field)
        : recordset_(std::move(recordset)), field_(field) {}

    int width() const override {
        const std::shared_ptr<dao::Recordset> rs = recordset_();
        // With no recordset yet the width is 0, not error 91, so boxes can be set up before the
        // table opens.
        return rs ? rs->Fields()(field_).Size() : 0;
    }
    QString read() const override {
        const rt::Variant value = open().value(field_);
        return value.isNull() ? QString() : value.toString();
    }
    void write(const QString& text) override {
        dao::Recordset& rs = open();
        // Edit is called for the first field written only; later writes join the same pending edit
        // or new row.
        if (rs.EditMode() == dao::dbEditNone) rs.Edit();
        rs.setValue(field_, text);
    }

private:
    // A table that is not open is an object that is not there (91).
    dao::Recordset& open() const {
        const std::shared_ptr<dao::Recordset> rs = recordset_();
        if (!rs) rt::raise(91);
        return *rs;
    }

    std::function<std::shared_ptr<dao::Recordset>()> recordset_;
    int field_;
};

} // namespace

FieldSourcePtr recordField(files::Record& record, int offset, int width) {
    return std::make_shared<RecordField>(record, offset, width);
}

FieldSourcePtr recordsetField(std::function<std::shared_ptr<dao::Recordset>()> recordset, int field) {
    return std::make_shared<RecordsetField>(std::move(recordset), field);
}

} // namespace forms
