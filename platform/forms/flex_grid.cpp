#include "platform/forms/flex_grid.h"

#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QHeaderView>

namespace forms {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent), Control(this) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this] { guarded([this] { fire(Evento::RowColChange); }); });
    connect(this, &QTableWidget::cellClicked, this, [this] { guarded([this] { fire(Evento::Click); }); });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this] { guarded([this] { fire(Evento::DblClick); }); });
    paintFixed();
}

void FlexGrid::SetRows(int rows) {
    setRowCount(rows);
    paintFixed();
}

void FlexGrid::SetCols(int cols) {
    setColumnCount(cols);
    paintFixed();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = rows;
    paintFixed();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = cols;
    paintFixed();
}

void FlexGrid::SetRow(int row) {
    checkCell(row, std::max(0, Col()));
    setCurrentCell(row, std::max(0, Col()));
}

void FlexGrid::SetCol(int col) {
    checkCell(std::max(0, Row()), col);
    setCurrentCell(std::max(0, Row()), col);
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) rt::raise(381);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
    paintFixed();
}

int FlexGrid::ColWidth(int col) const {
    return pixelsToTwips(columnWidth(col));
}
void FlexGrid::SetColWidth(int col, int twips) {
    setColumnWidth(col, twipsToPixels(twips));
}

void FlexGrid::SetColAlignment(int col, int alignment) {
    const Qt::Alignment a = (alignment == 1   ? Qt::AlignRight
                             : alignment == 2 ? Qt::AlignHCenter
                                              : Qt::AlignLeft) |
                            Qt::AlignVCenter;
    for (int r = 0; r < rowCount(); ++r) {
        if (!item(r, col)) setItem(r, col, new QTableWidgetItem);
        item(r, col)->setTextAlignment(a);
    }
}

void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setText({});
}

void FlexGrid::paintFixed() {
    const QBrush heading = palette().brush(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            if (!it && !fixed) continue;
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            it->setBackground(fixed ? heading : QBrush());
        }
}

} // namespace forms
