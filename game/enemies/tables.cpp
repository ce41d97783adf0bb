/*
 * Loads the enemy data files and rejects bad data while loading, so that later lookups can rely on
 * it. `HostileTable` indexes its rows by kind and remembers which were asked for, which lets
 * `checkEveryRowUsed` find leftovers once all families have registered. `WeightedList` keeps the
 * death drop as runs and finds an entry by counting through them.
 */
#include "game/enemies/tables.h"

#include <stdexcept>

namespace game {

HostileTable::HostileTable(const std::filesystem::path& file)
    : table_(file, {"kind", "hp", "points", "hspeed", "vspeed", "speed"}) {
    // The index holds pointers to the rows inside `table_`, so those rows must stay in place as
    // long as the index is used. A copied `HostileTable` would still point at the rows of the
    // original.
    for (const auto& row : table_.rows())
        if (!rows_.emplace(row.word("kind"), &row).second)
            row.fail("kind", "kind '" + row.word("kind") + "' listed twice");
}

const engine::TableRow& HostileTable::row(std::string_view kind) const {
    const auto found = rows_.find(std::string(kind));
    if (found == rows_.end())
        throw std::runtime_error(table_.file().string() + ": no row for kind '" + std::string(kind) + "'");
    // The lookup itself marks the row as used, which is why `used_` is mutable. Asking for a row
    // without needing it would hide it from the final check.
    used_.insert(found->first);
    return *found->second;
}

void HostileTable::checkEveryRowUsed() const {
    for (const auto& row : table_.rows())
        if (!used_.contains(row.word("kind")))
            row.fail("kind", "no enemy kind '" + row.word("kind") + "' uses this row");
}

WeightedList::WeightedList(std::vector<Run> runs) : runs_(std::move(runs)) {
    // The sum runs over the member, because the parameter has already been moved from.
    for (const auto& run : runs_) size_ += static_cast<std::size_t>(run.entries);
}

const std::string& WeightedList::kindAt(std::size_t entry) const {
    // Each run that is passed takes its length off `entry`. With runs of 3 and 2, entry 3 skips
    // the first run, becomes 0 and falls in the second; entry 5 equals the size and throws.
    for (const auto& run : runs_) {
        if (entry < static_cast<std::size_t>(run.entries)) return run.kind;
        entry -= static_cast<std::size_t>(run.entries);
    }
    throw std::out_of_range("entry beyond the weighted list");
}

WeightedList loadDeathDrop(const std::filesystem::path& file) {
    const engine::Table table(file, {"kind", "entries"});
    std::vector<WeightedList::Run> runs;
    for (const auto& row : table.rows()) {
        const int entries = row.whole("entries", 1'000);
        // An empty run could never be picked. With this and the check for an empty list, a loaded
        // drop has at least one entry, so a pick from 0 to size-1 is possible.
        if (entries == 0) row.fail("entries", "a run holds at least one entry");
        runs.push_back({row.word("kind"), entries, row.where()});
    }
    if (runs.empty()) throw std::runtime_error(file.string() + ": the death drop lists no kinds");
    return WeightedList(std::move(runs));
}

std::filesystem::path deathDropPath(const std::filesystem::path& gameDir) {
    return gameDir / "enemies" / "death_drop.txt";
}

EnemyTables::EnemyTables(const std::filesystem::path& gameDir)
    : hostiles(gameDir / "enemies" / "hostiles.txt"),
      deathDrop(std::make_shared<const WeightedList>(loadDeathDrop(deathDropPath(gameDir)))) {}

}  // namespace game
