#pragma once

#include <QString>
#include <functional>

namespace forms {

// What the data-bound grid shows: rows of text fields in the source's current order. A recordset
// adapter implements it; when its order changes (another index chosen) or its rows change, it calls
// changed() and the grid reads it again.
class RowSource {
public:
    virtual ~RowSource() {
        if (gone_) gone_();
    }

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int field) const = 0;
    virtual int rowCount() const = 0;
    // The field of the row at this position of the current order, as text (a Null as empty text).
    virtual QString text(int row, int field) const = 0;

    // The grid showing the source: told of changes, and when the source goes.
    void attach(std::function<void()> changed, std::function<void()> gone) {
        listener_ = std::move(changed);
        gone_ = std::move(gone);
    }
    void detach() { attach({}, {}); }

protected:
    void changed() {
        if (listener_) listener_();
    }

private:
    std::function<void()> listener_;
    std::function<void()> gone_;
};

} // namespace forms
