#pragma once

#include "platform/forms/control.h"
#include "platform/forms/row_source.h"

#include <QTableView>
#include <memory>

namespace forms {

class Data;
class RowSourceModel;

// Data-bound grid: one column per field of its row source, with caption, width (twips) and alignment
// per column; read-only. It follows its source when the source's order changes, back on the first row;
// when the source's fields change (a data control given another recordset) the columns start afresh.
class DataGrid : public QTableView, public Control {
    Q_OBJECT
    Q_PROPERTY(int Row READ Row WRITE SetRow)
    Q_PROPERTY(int Col READ Col WRITE SetCol)
    Q_PROPERTY(QString Text READ Text)
public:
    explicit DataGrid(QWidget* parent);
    ~DataGrid() override;

    // The grid does not own the source; it lets go of it when given another, or when the source goes.
    void SetSource(RowSource* source);
    RowSource* Source() const { return source_; }
    // Bound to a data control: shows the rows of its recordset, whichever recordset it is given.
    void SetDataSource(Data& data);

    int ColumnCount() const;
    QString ColumnCaption(int col) const;
    void SetColumnCaption(int col, const QString& caption);
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int twips);
    int ColumnAlignment(int col) const;
    void SetColumnAlignment(int col, int alignment);

    int Row() const { return currentIndex().row(); }
    void SetRow(int row);
    int Col() const { return currentIndex().column(); }
    void SetCol(int col);
    QString Text() const;
    QString CellText(int row, int col) const;
    int RowCount() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void sourceChanged();
    void fitRowHeight();

    std::unique_ptr<RowSourceModel> model_;
    RowSource* source_ = nullptr;
};

} // namespace forms
