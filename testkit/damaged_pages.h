#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace testkit {

// Pages of a database file spoilt as a failing disk spoils them: their kind byte overwritten, so that the
// engine cannot read them (its check reports "btreeInitPage() returns error code 11"). The file must be
// closed everywhere.

// Every page of the indexes of `table`, whatever the file names them: its rows stay readable.
void spoilIndexesOf(const QString& file, const QString& table);
// One page of the table's rows, in the middle of the table; the number of rows it held.
int spoilRowsOf(const QString& file, const QString& table);
// The same page written over with zeros, as a disk that lost it gives it back.
int zeroRowsOf(const QString& file, const QString& table);
// The definition of `table` as the file keeps it, made text that is no definition, and the catalog's
// description of its fields gone: the engine cannot read the file's definitions, and a repair cannot make that
// table again.
void spoilDefinitionOf(const QString& file, const QString& table);

// The pages of the tree of `name` (a table, an index, or "sqlite_schema" for the definitions) of the kind
// given ("leaf" or "internal"), in their order in the tree, with the rows or entries each holds.
struct TreePage {
    int number;
    int cells;
};
std::vector<TreePage> pagesOfTree(const QString& file, const QString& name, const QString& kind);
// The pages of the definitions that hold any of `texts` (definitions or names), written over with zeros;
// what they held.
QByteArray zeroDefinitionPagesHolding(const QString& file, const QStringList& texts);
// Spoils one page as the functions above spoil theirs.
void spoilPage(const QString& file, int page);
// Writes zeros over one page, as a disk that lost it gives it back.
void zeroPage(const QString& file, int page);
// The leaves and interior pages of every table's and index's tree but the definitions': the pages of a
// database's rows and indexes, in page order.
std::vector<int> rowAndIndexPages(const QString& file);

} // namespace testkit
