/*
 * Turns the two text tables into checked rows, so that callers can rely on their order. Level
 * lines go one at a time through addRound, which compares each with the row before it; once the
 * whole file is read, loadLevelTable makes the checks that need every row and marks the rounds
 * that end a level. The unlock table needs no second pass, since its powers simply count up from
 * 0. The first disagreement throws, so a caller gets a complete table or none.
 */
#include "game/state/tables.h"

#include <set>
#include <stdexcept>

#include "engine/core/text_lines.h"
#include "game/state/powers.h"

namespace game {

namespace {

// Appends one round, judged against the last row and the level count so far, so lines must come in
// file order. After "1 1" and "1 2" the next line may start "1 3" or "2 1"; "1 4", "2 2" and "3 1"
// are refused.
void addRound(LevelTable& table, const engine::DataLine& line) {
    const auto& w = line.text.words;
    if (w.size() != 6) line.fail("expected 'LEVEL ROUND ROOM WATCHER THRESHOLD NEXT'");
    RoundRow row;
    row.level = line.whole(0, "level");
    row.round = line.whole(1, "round");
    row.room = w[2];
    row.watcher = w[3];
    row.threshold = line.real(4, "threshold");
    row.next = w[5];
    row.where = line.where();
    if (row.threshold < 1) line.fail("a threshold must be at least 1");

    // Points into table.rounds, so it must not be used after the push_back below, which may move
    // the rows.
    const RoundRow* before = table.rounds.empty() ? nullptr : &table.rounds.back();
    const bool newLevel = !before || before->level != row.level;
    if (newLevel) {
        if (row.level != table.levels + 1)
            line.fail("level " + std::to_string(row.level) + " out of order (expected level " +
                      std::to_string(table.levels + 1) + ")");
        if (row.level > static_cast<int>(kPowersOfTen.size()))
            line.fail("at most " + std::to_string(kPowersOfTen.size()) + " levels");
        if (row.round != 1) line.fail("a level starts with round 1");
        table.levels = row.level;
    } else if (row.round != before->round + 1) {
        line.fail("round " + std::to_string(row.round) + " out of order (expected round " +
                  std::to_string(before->round + 1) + ")");
    }
    // Only neighbours within one level are chained: the next room of a level's last round is not
    // compared with the following row.
    if (!newLevel && before->next != row.room)
        throw std::runtime_error(before->where + ": round " + std::to_string(before->round) + " leads to '" +
                                 before->next + "', but round " + std::to_string(row.round) + " stands in '" +
                                 row.room + "'");
    table.rounds.push_back(std::move(row));
}

}  // namespace

// Gives an empty string for a set that is neither a level nor the endless set.
std::string LevelTable::firstRoom(int set) const {
    if (set == endlessSet) return endlessRoom;
    for (const auto& r : rounds)
        if (r.level == set && r.round == 1) return r.room;
    return {};
}

LevelTable loadLevelTable(const std::filesystem::path& file) {
    LevelTable table;
    bool endless = false;
    const auto lines = engine::readTextLines(file);
    for (const auto& text : lines) {
        const engine::DataLine line{file, text};
        if (text.words[0] == "endless") {
            if (text.words.size() != 3) line.fail("expected 'endless SET ROOM'");
            if (endless) line.fail("the endless set is given twice");
            table.endlessSet = line.whole(1, "set");
            table.endlessRoom = text.words[2];
            endless = true;
            continue;
        }
        // The endless line closes the table: a round after it is refused, so table.levels is final
        // by then.
        if (endless) line.fail("rounds come before the endless set");
        addRound(table, line);
    }
    if (table.rounds.empty()) throw std::runtime_error(file.string() + ": no rounds listed");
    if (!endless) throw std::runtime_error(file.string() + ": the endless set is missing");
    // The endless set takes the number after the last level, 4 after three levels, so firstRoom
    // can never confuse it with a level.
    if (table.endlessSet != table.levels + 1)
        throw std::runtime_error(file.string() + ": the endless set must be set " + std::to_string(table.levels + 1));

    // Starting with the endless room makes a round that stands there fail as a duplicate.
    std::set<std::string> rooms{table.endlessRoom};
    std::set<std::string> watchers;
    for (std::size_t i = 0; i < table.rounds.size(); ++i) {
        RoundRow& r = table.rounds[i];
        // A round is last when no row follows or the next row has another level: rows 1/1, 1/2,
        // 2/1 give false, true, true.
        r.last = i + 1 == table.rounds.size() || table.rounds[i + 1].level != r.level;
        if (!rooms.insert(r.room).second)
            throw std::runtime_error(r.where + ": room '" + r.room + "' holds two rounds");
        if (!watchers.insert(r.watcher).second)
            throw std::runtime_error(r.where + ": watcher '" + r.watcher + "' watches two rounds");
    }
    return table;
}

// Each row's index equals its power; a file without rows gives an empty vector, not an error.
std::vector<UnlockRow> loadUnlockTable(const std::filesystem::path& file) {
    std::vector<UnlockRow> rows;
    for (const auto& text : engine::readTextLines(file)) {
        const engine::DataLine line{file, text};
        if (text.words.size() != 5) line.fail("expected 'POWER BUTTON PLACEHOLDER X Y'");
        UnlockRow row;
        row.power = line.whole(0, "power");
        row.button = text.words[1];
        row.placeholder = text.words[2];
        row.x = line.real(3, "x");
        row.y = line.real(4, "y");
        row.where = line.where();
        // rows.size() is still the count before this row, so the first line must say 0 and the
        // next 1.
        if (row.power != static_cast<int>(rows.size()))
            line.fail("power " + text.words[0] + " out of order (expected " + std::to_string(rows.size()) + ")");
        if (row.power >= static_cast<int>(kPowersOfTen.size())) line.fail("power beyond 10^24");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::filesystem::path levelTablePath(const std::filesystem::path& gameDir) { return gameDir / "state" / "levels.txt"; }
std::filesystem::path unlockTablePath(const std::filesystem::path& gameDir) { return gameDir / "state" / "unlock.txt"; }

}  // namespace game
