#pragma once

#include <QString>

namespace testkit {

// A company database as the payroll program keeps one: every table of the company kind built by the shipped
// schema's builder, with its indexes and the engine's catalog, filled with `rows` rows a table (memos long
// enough to go on to further pages, accented texts, Nulls and empty texts among them), then a run of rows
// deleted from one table and more added, so that the file lists free pages that still hold rows no longer
// there. Closed everywhere when it returns.
void buildFilledCompany(const QString& dataFolder, const QString& file, int rows);

// The database at `path` left in WAL mode by a program that stopped after `commits` more commits (rows added,
// changed and deleted): the commits are in its `-wal` file only, as a killed program leaves them.
void leaveCommitsInWal(const QString& path, int commits);

} // namespace testkit
