#pragma once

#include "sql_translator.h"

#include <QHash>
#include <memory>
#include <optional>

namespace dao::detail {

// The translations of one connection by statement text, so that a statement run again (the same text with
// other values bound) is not read again. A translation is kept only when it read nothing but tables of the
// connection's own file, and it is used again only while the catalog holds those tables as it held them
// then: a change of definition, another process's included, or a rollback reads the text afresh.
class TranslationCache {
public:
    // The translation of `sql` with the caller's values in place; nothing when it must be read afresh. 3061
    // when the caller gives fewer values than the text has "?".
    std::optional<Translation> find(Catalog& catalog, const QString& sql,
                                    const std::vector<rt::Variant>& callerValues);
    // Keeps a fresh translation: where the caller's values went among its parameters and the tables it read.
    void keep(Catalog& catalog, const QString& sql, const Translation& translation,
              const std::vector<std::size_t>& callerPositions, const QStringList& tables);

private:
    struct Entry {
        Translation translation; // the caller's values left out
        std::vector<std::size_t> callerPositions;
        std::vector<std::pair<QString, std::shared_ptr<const TableSchema>>> tables;
        // The catalog's count of readings when `tables` was last found to stand: while it has not moved, the
        // tables need no looking up.
        std::uint64_t tablesRead = 0;
    };
    // Statement texts built with values inside are all different: past this many the cache starts over, so
    // it never grows with the data.
    static constexpr int MaxEntries = 256;
    QHash<QString, Entry> entries_;
};

} // namespace dao::detail
