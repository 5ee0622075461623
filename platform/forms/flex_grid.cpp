#include "platform/forms/flex_grid.h"

#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QHeaderView>

namespace forms {
namespace {

// The colours a cell was given, kept with it so that repainting the headings leaves them alone.
constexpr int kBackRole = Qt::UserRole + 1;
constexpr int kForeRole = Qt::UserRole + 2;

} // namespace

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

QTableWidgetItem& FlexGrid::cell(int row, int col) {
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
        paintCell(row, col, *it);
    }
    return *it;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    cell(row, col).setText(text);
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
    for (int r = 0; r < rowCount(); ++r) cell(r, col).setTextAlignment(a);
}

void FlexGrid::SetRowHeight(int row, int twips) {
    checkCell(row, 0);
    setRowHeight(row, twipsToPixels(twips));
}

int FlexGrid::HighLight() const {
    return selectionMode() == QAbstractItemView::NoSelection ? 0 : 1;
}

void FlexGrid::SetHighLight(int mode) {
    setSelectionMode(mode == 0 ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
}

void FlexGrid::SetRowHeightMin(int twips) {
    verticalHeader()->setMinimumSectionSize(twipsToPixels(twips));
    verticalHeader()->setDefaultSectionSize(twipsToPixels(twips));
}

std::uint32_t FlexGrid::CellBackColorAt(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it && it->data(kBackRole).isValid() ? it->data(kBackRole).toUInt()
                                               : oleFromColor(palette().base().color());
}

void FlexGrid::SetCellColorsAt(int row, int col, std::uint32_t back, std::uint32_t fore) {
    QTableWidgetItem& it = cell(row, col);
    it.setData(kBackRole, back);
    it.setData(kForeRole, fore);
    paintCell(row, col, it);
}

void FlexGrid::AddItem(const QString& text) {
    const int row = rowCount();
    insertRow(row);
    const QStringList parts = text.split(u'\t');
    for (int col = 0; col < columnCount(); ++col) {
        QTableWidgetItem* it = new QTableWidgetItem(col < parts.size() ? parts[col] : QString());
        setItem(row, col, it);
        paintCell(row, col, *it);
    }
}

void FlexGrid::RemoveItem(int row) {
    checkCell(row, 0);
    removeRow(row);
    paintFixed();
}

void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setText({});
}

void FlexGrid::paintFixed() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            if (!it && !fixed) continue;
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            paintCell(r, c, *it);
        }
}

// Headings in the button colour; a data cell in the colours it was given, else the grid's own.
void FlexGrid::paintCell(int row, int col, QTableWidgetItem& it) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    const QVariant back = it.data(kBackRole);
    const QVariant fore = it.data(kForeRole);
    it.setBackground(fixed            ? palette().brush(QPalette::Button)
                     : back.isValid() ? QBrush(colorFromOle(back.toUInt()))
                                      : QBrush());
    it.setForeground(!fixed && fore.isValid() ? QBrush(colorFromOle(fore.toUInt())) : QBrush());
}

} // namespace forms
