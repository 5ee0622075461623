#pragma once

#include <QString>

namespace files {

// Names that come from input (a company code, a file name typed by the user) are joined to their folder
// only when they stay inside it. A name that would leave the folder or is no valid file name ("../x", an
// absolute path, a drive prefix, a separator where a plain name is expected, "*?<>|:\"" or control
// characters) raises 52, the original's error for a bad file name. Trailing blanks and dots are dropped from
// each name, as the original's file system did.

// `folder` joined with the plain file name `name`.
QString plainNameIn(const QString& folder, const QString& name);
// Whether `name` is a plain file name as it stands: plainNameIn would take it unchanged.
bool isPlainName(const QString& name);

// `folder` joined with a relative path of plain names separated by "\" or "/" ("SUB\X.DAT").
QString relativePathIn(const QString& folder, const QString& relativePath);

} // namespace files
