/*
 * Shows the rows of a RowSource in a read-only table view. RowSourceModel asks the source for cell
 * texts on demand and keeps only captions and alignments itself, while the view holds column
 * widths and hidden columns. A change in the source arrives through the callbacks given to attach
 * and ends in sourceChanged, which resets the model and then picks the current cell. The grid
 * writes the model's caption and alignment lists directly, so it must emit the model's signals
 * itself.
 */
#include "platform/forms/data_grid.h"

#include "platform/forms/data_control.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>

namespace forms {

class RowSourceModel : public QAbstractTableModel {
public:
    void setSource(RowSource* source) {
        beginResetModel();
        source_ = source;
        fields_.clear();
        takeFields();
        endResetModel();
    }
    // The rows again; the columns too when the source now has other fields (another recordset).
    // Returns whether the columns were set up anew.
    bool reload() {
        beginResetModel();
        // Names are compared in order with the source's own, not with the captions, so renaming a
        // column does not look like a new recordset. With the same fields, captions and alignments
        // survive the reload.
        const bool newFields = fieldNames() != fields_;
        if (newFields) takeFields();
        endResetModel();
        return newFields;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !source_ ? 0 : source_->rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!source_ || !index.isValid()) return {};
        if (role == Qt::DisplayRole) return source_->text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) {
            // Alignment 1 is right, 2 centred and anything else left; a column outside the list
            // reads as 0, so left.
            const int a = alignments_.value(index.column());
            return QVariant::fromValue((a == 1   ? Qt::AlignRight
                                        : a == 2 ? Qt::AlignHCenter
                                                 : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return captions_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    QStringList captions_;
    QList<int> alignments_;

private:
    QStringList fieldNames() const {
        QStringList names;
        if (source_)
            for (int f = 0; f < source_->fieldCount(); ++f) names.append(source_->fieldName(f));
        return names;
    }
    void takeFields() {
        fields_ = fieldNames();
        captions_ = fields_;
        alignments_.fill(0, captions_.size());
    }

    RowSource* source_ = nullptr;
    QStringList fields_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), Control(this), model_(new RowSourceModel) {
    // The selection model connected below exists only once a model is set. This model stays for
    // the grid's whole life and only its source changes, so that connection keeps working.
    setModel(model_.get());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // A column takes the width it is given, however narrow.
    horizontalHeader()->setMinimumSectionSize(1);
    // A row is a line of text high, and a text wider than its column is cut, not wrapped onto a second line.
    setWordWrap(false);
    fitRowHeight();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { fire(Evento::RowColChange); }); });
}

DataGrid::~DataGrid() {
    // The source holds callbacks that capture this grid, so they must go before it does. The view
    // then drops the model, because model_ is destroyed before the QTableView base.
    if (source_) source_->detach();
    setModel(nullptr);
}

void DataGrid::fitRowHeight() {
    // Without this, the style's own minimum could keep rows taller than the text. A font 13 pixels
    // high gives rows of 17.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void DataGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitRowHeight();
}

void DataGrid::SetSource(RowSource* source) {
    if (source_) source_->detach();
    source_ = source;
    model_->setSource(source);
    // The first callback follows changes; the second runs when the source goes away and leaves the
    // grid empty, so source_ does not dangle.
    if (source_) source_->attach([this] { sourceChanged(); }, [this] { SetSource(nullptr); });
    sourceChanged();
}

void DataGrid::SetDataSource(Data& data) {
    SetSource(&data.rows());
}

void DataGrid::sourceChanged() {
    // Columns hidden for the old fields say nothing about the new ones, so all are shown again.
    if (model_->reload())
        for (int col = 0; col < ColumnCount(); ++col) setColumnHidden(col, false);
    // The reset has left no current cell, so Col() is -1 and the maximum picks column 0 of the
    // first row. Setting the cell also fires RowColChange.
    if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, std::max(0, Col())));
}

int DataGrid::ColumnCount() const {
    return model_->columnCount();
}

QString DataGrid::ColumnCaption(int col) const {
    return model_->captions_.value(col);
}

void DataGrid::SetColumnCaption(int col, const QString& caption) {
    if (col < 0 || col >= ColumnCount()) rt::raise(9);
    model_->captions_[col] = caption;
    emit model_->headerDataChanged(Qt::Horizontal, col, col);
}

int DataGrid::ColumnWidth(int col) const {
    return isColumnHidden(col) ? 0 : pixelsToTwips(columnWidth(col));
}

void DataGrid::SetColumnWidth(int col, int twips) {
    if (col < 0 || col >= ColumnCount()) rt::raise(9);
    // Width 0 hides the column, as the listing grid does with the fields it does not use.
    setColumnHidden(col, twips <= 0);
    // The view keeps whole pixels, so the twips read back can differ from those set. A positive
    // width also shows a hidden column again.
    if (twips > 0) setColumnWidth(col, twipsToPixels(twips));
}

int DataGrid::ColumnAlignment(int col) const {
    return model_->alignments_.value(col);
}

void DataGrid::SetColumnAlignment(int col, int alignment) {
    if (col < 0 || col >= ColumnCount()) rt::raise(9);
    model_->alignments_[col] = alignment;
    emit model_->dataChanged(model_->index(0, col), model_->index(model_->rowCount() - 1, col));
}

void DataGrid::SetRow(int row) {
    if (row < 0 || row >= RowCount()) rt::raise(381);
    // Col() is -1 while no cell is current; column 0 is used then. SetCol treats the row likewise.
    setCurrentIndex(model_->index(row, std::max(0, Col())));
}

void DataGrid::SetCol(int col) {
    if (col < 0 || col >= ColumnCount()) rt::raise(381);
    setCurrentIndex(model_->index(std::max(0, Row()), col));
}

QString DataGrid::CellText(int row, int col) const {
    // A row or column out of range gives an invalid index, for which the model returns nothing, so
    // the text is empty. Text relies on this when no cell is current.
    return model_->data(model_->index(row, col), Qt::DisplayRole).toString();
}

QString DataGrid::Text() const {
    return CellText(Row(), Col());
}

int DataGrid::RowCount() const {
    return model_->rowCount();
}

} // namespace forms
