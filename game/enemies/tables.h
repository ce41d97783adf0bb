// The enemies' numbers as data: each kind's hit points, pay and speeds (hostiles.txt) and the death
// drop (death_drop.txt), both read by column name. The structure that uses them (kill orders,
// drift signs, slopes, the state switch) stays in the code of each family.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/text_lines.h"
#include "engine/core/world.h"

namespace game {

// The rows of hostiles.txt by kind; every row must be asked for by some family.
class HostileTable {
public:
    explicit HostileTable(const std::filesystem::path& file);

    // The row of `kind`; throws naming the file when the table lacks it.
    const engine::TableRow& row(std::string_view kind) const;
    // Throws naming the row of a kind that no family asked for (a misspelt or stale kind).
    void checkEveryRowUsed() const;

private:
    engine::Table table_;
    std::unordered_map<std::string, const engine::TableRow*> rows_;
    mutable std::set<std::string, std::less<>> used_;
};

// Kinds that stand for runs of entries, in order; a pick takes one entry uniformly.
class WeightedList {
public:
    struct Run {
        std::string kind;
        int entries = 0;
        std::string where;  // "file:line"
    };

    explicit WeightedList(std::vector<Run> runs);

    std::size_t size() const { return size_; }
    const std::string& kindAt(std::size_t entry) const;  // entry in 0..size-1
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Run> runs_;
    std::size_t size_ = 0;
};

WeightedList loadDeathDrop(const std::filesystem::path& file);

// Every table of the enemies, read from the game's data folder.
struct EnemyTables {
    explicit EnemyTables(const std::filesystem::path& gameDir);

    HostileTable hostiles;
    std::shared_ptr<const WeightedList> deathDrop;
};

std::filesystem::path deathDropPath(const std::filesystem::path& gameDir);

}  // namespace game
