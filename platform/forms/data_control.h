#pragma once

#include "platform/forms/control.h"
#include "platform/forms/recordset_rows.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {

// Data control: a recordset and four buttons around its Caption that move through it (first, previous,
// next, last; moving past either end stays on the last record reached). Refresh opens RecordSource (a
// table, a stored query or an SQL statement) in the database file DatabaseName as RecordsetType says;
// code may instead hand it a recordset. Grids bound to it show the recordset's rows.
class Data : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
    Q_PROPERTY(QString RecordSource READ RecordSource WRITE SetRecordSource)
    Q_PROPERTY(int RecordsetType READ RecordsetType WRITE SetRecordsetType)
public:
    // Recordset types with the control's numbers.
    enum Type : int { vbRSTypeTable = 0, vbRSTypeDynaset = 1, vbRSTypeSnapShot = 2 };

    explicit Data(QWidget* parent);

    QString Caption() const;
    void SetCaption(const QString& caption);
    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& path) { databaseName_ = path; }
    QString RecordSource() const { return recordSource_; }
    void SetRecordSource(const QString& source) { recordSource_ = source; }
    int RecordsetType() const { return recordsetType_; }
    // Raises 380 for a type other than those above.
    void SetRecordsetType(int type);

    // Null until Refresh opened one or code set one.
    const std::shared_ptr<dao::Recordset>& Recordset() const { return rows_.recordset(); }
    // The recordset's rows are shown at once by the bound grids.
    void SetRecordset(std::shared_ptr<dao::Recordset> recordset);
    // With DatabaseName and RecordSource set, opens the recordset anew (the engine's errors pass on:
    // 3024 for a missing file, 3011 for a missing table); otherwise reads the recordset's rows again for
    // the bound grids, as after its index was changed.
    void Refresh();

    // What a grid bound to this control reads.
    RecordsetRows& rows() { return rows_; }

    // The buttons; each does nothing without a recordset or on an empty one.
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

private:
    template <class Step> void move(Step step);

    QLabel* caption_;
    QString databaseName_;
    QString recordSource_;
    int recordsetType_ = vbRSTypeDynaset;
    std::shared_ptr<dao::Database> database_;
    RecordsetRows rows_;
};

} // namespace forms
