#pragma once

#include "store/templates/template_sources.h"

#include <QString>

namespace templates {

// Builds a template database at the path from the tables read from the sources: each table made with its
// schema's fields and indexes, then filled with its rows, every field the source does not give holding the
// empty text. It is built in a work folder beside the path and moved there once whole, replacing any file
// there: the build leaves nothing else in the path's folder, no data-folder lock file either. Throws
// SourceError when a table does not fit its schema, rt::Error when the engine fails.
void buildTemplateDatabase(const std::vector<TemplateTable>& tables, const QString& path);

} // namespace templates
