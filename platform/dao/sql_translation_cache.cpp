#include "sql_translation_cache.h"

#include "platform/runtime/error.h"

namespace dao::detail {

std::optional<Translation> TranslationCache::find(Catalog& catalog, const QString& sql,
                                                  const std::vector<rt::Variant>& callerValues) {
    const auto it = entries_.find(sql);
    if (it == entries_.end()) return std::nullopt;
    // Taken before the tables are looked at: a reading in between moves the count past it.
    const std::uint64_t read = catalog.tablesRead();
    if (it->tablesRead != read) {
        for (const auto& [name, schema] : it->tables)
            if (catalog.table(name) != schema) return std::nullopt;
        it->tablesRead = read;
    }
    const std::size_t needed = it->callerPositions.size();
    if (callerValues.size() < needed) rt::raise(3061, {QString::number(callerValues.size() + 1)});
    Translation t = it->translation;
    for (std::size_t i = 0; i < needed; ++i) t.parameters[it->callerPositions[i]] = callerValues[i];
    return t;
}

void TranslationCache::keep(Catalog& catalog, const QString& sql, const Translation& translation,
                            const std::vector<std::size_t>& callerPositions, const QStringList& tables) {
    Entry entry{translation, callerPositions, {}, catalog.tablesRead()};
    QStringList names = tables;
    names.removeDuplicates();
    for (const QString& name : names) {
        auto schema = catalog.table(name);
        if (!schema) return;
        entry.tables.emplace_back(name, std::move(schema));
    }
    for (std::size_t position : callerPositions) entry.translation.parameters[position] = rt::Variant();
    if (entries_.size() >= MaxEntries) entries_.clear();
    entries_.insert(sql, std::move(entry));
}

} // namespace dao::detail
