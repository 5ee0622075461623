#pragma once

#include "platform/forms/control.h"

#include <QTableWidget>

namespace forms {

// Flexible grid: Rows x Cols cells of text addressed from 0, the first FixedRows rows and FixedCols
// columns shown as headings; Row/Col the current cell; column widths in twips.
class FlexGrid : public QTableWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE SetRows)
    Q_PROPERTY(int Cols READ Cols WRITE SetCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int Row READ Row WRITE SetRow)
    Q_PROPERTY(int Col READ Col WRITE SetCol)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int HighLight READ HighLight WRITE SetHighLight)
public:
    explicit FlexGrid(QWidget* parent);

    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);
    int Row() const { return currentRow(); }
    void SetRow(int row);
    int Col() const { return currentColumn(); }
    void SetCol(int col);
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(Row(), Col()); }
    void SetText(const QString& text) { SetTextMatrix(Row(), Col(), text); }
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // 0 left, 1 right, 2 centre.
    void SetColAlignment(int col, int alignment);
    void SetRowHeight(int row, int twips);
    // 0: the current cell never shows highlighted (a window that marks rows by their colours); otherwise it
    // does.
    int HighLight() const;
    void SetHighLight(int mode);
    // The height every row has unless given its own.
    void SetRowHeightMin(int twips);
    // Colours of a cell, &H00BBGGRR, read and set without making it the current cell; a cell keeps them
    // whatever text it is given. A data cell given none shows the grid's own.
    std::uint32_t CellBackColorAt(int row, int col) const;
    void SetCellColorsAt(int row, int col, std::uint32_t back, std::uint32_t fore);
    // Appends a row of cells, the text's tab-separated parts from column 0; and removes a row, the rows
    // below it (texts and colours) moving up.
    void AddItem(const QString& text);
    void RemoveItem(int row);
    void Clear();

private:
    void checkCell(int row, int col) const;
    QTableWidgetItem& cell(int row, int col);
    void paintFixed();
    void paintCell(int row, int col, QTableWidgetItem& item) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
};

} // namespace forms
