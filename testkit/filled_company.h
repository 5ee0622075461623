#pragma once

#include <QString>
#include <QStringList>

namespace testkit {

// A company database as the payroll program keeps one: every table of the company kind built by the shipped
// schema's builder, with its indexes and the engine's catalog, filled with `rows` rows a table (memos long
// enough to go on to further pages, accented texts, Nulls and empty texts among them), then a run of rows
// deleted from one table and more added, so that the file lists free pages that still hold rows no longer
// there. Closed everywhere when it returns.
void buildFilledCompany(const QString& dataFolder, const QString& file, int rows);

// The company database of buildFilledCompany at the size a company of some years reaches (some 11,700 rows),
// with a work table its users made without an index, whose memos go on to further pages, and each table of
// the shape of an earlier one holding rows of its own, not that one's.
void buildGrownCompany(const QString& dataFolder, const QString& file);

// A year's reference database as a year's data ships it: every table of that kind, one row each, its key all
// zeros; the tables of amounts in euros, of the shape of those in pesetas beside them, hold "725,00" where
// those hold "120630".
void buildYearReference(const QString& dataFolder, const QString& file);

// The database at `path` left in WAL mode by a program that stopped after `commits` more commits (rows added,
// changed and deleted): the commits are in its `-wal` file only, as a killed program leaves them.
void leaveCommitsInWal(const QString& path, int commits);
// The same with the commits given, one statement each.
void leaveCommitsInWal(const QString& path, const QStringList& commits);

} // namespace testkit
