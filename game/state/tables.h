// The two tables of this subsystem, read from plain-text files at start-up: the level table
// (every round of every level: its room, watcher, kill threshold and next room) and the unlock
// table of the level-select screen. Errors name the file and line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct RoundRow {
    int level = 0;
    int round = 0;
    std::string room;     // the round room that holds the watcher
    std::string watcher;  // the watcher kind
    double threshold = 0;
    std::string next;   // the room the watcher goes to
    bool last = false;  // the level's last round: it finishes the level
    std::string where;  // "file:line"
};

struct LevelTable {
    std::vector<RoundRow> rounds;  // level by level, round by round
    int levels = 0;
    int endlessSet = 0;       // the extra set's number (levels + 1)
    std::string endlessRoom;  // its one room, which has no watcher

    // The room of a set's first round: round 1 of a level, or the endless room.
    std::string firstRoom(int set) const;
};

struct UnlockRow {
    int power = 0;            // the level power + 2 opens at "lvlpoints" >= 10^power
    std::string button;       // its level-select button
    std::string placeholder;  // the locked picture in the button's place
    double x = 0;             // where the button shows
    double y = 0;
    std::string where;
};

// Throw std::runtime_error naming the file and line.
LevelTable loadLevelTable(const std::filesystem::path& file);
std::vector<UnlockRow> loadUnlockTable(const std::filesystem::path& file);

// Where the tables live, below the game's data folder.
std::filesystem::path levelTablePath(const std::filesystem::path& gameDir);
std::filesystem::path unlockTablePath(const std::filesystem::path& gameDir);

}  // namespace game
