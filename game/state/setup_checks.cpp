/*
 * Checks the loaded rooms against the level and unlock tables and throws at the first mismatch,
 * with a message that says where it is. checkStateSetups runs the checks for watchers, warps and
 * the progress holder in turn, then looks up the unlock kinds. The checks only read the definition
 * and change nothing in it.
 */
#include "game/state/setup_checks.h"

#include <stdexcept>
#include <unordered_map>

namespace game {

namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// A field of the right name that holds something other than a real is passed over, so it counts as
// missing.
std::optional<double> valueOf(const engine::PlacementDef& p, std::string_view field) {
    for (const auto& [name, value] : p.values)
        if (name == field && std::holds_alternative<double>(value)) return std::get<double>(value);
    return std::nullopt;
}

engine::RoomId roomNamed(const engine::RoomOrder& rooms, const std::string& name, const std::string& where) {
    const engine::RoomId id = rooms.find(name);
    if (id < 0) fail(where + ": room '" + name + "' is not in the room order");
    return id;
}

void checkWatchers(const engine::GameDefinition& game, const LevelTable& levels) {
    const engine::RoomOrder& rooms = game.rooms;
    // Both maps point at rows of levels.rounds, so comparing the pointers below asks whether
    // watcher and room come from the same row. emplace keeps the first row for a repeated key.
    std::unordered_map<engine::KindId, const RoundRow*> byWatcher;
    std::unordered_map<engine::RoomId, const RoundRow*> byRoom;
    for (const RoundRow& r : levels.rounds) {
        const engine::KindId kind = game.kinds.find(r.watcher);
        if (kind < 0) fail(r.where + ": watcher '" + r.watcher + "' is not a kind of the catalogue");
        byWatcher.emplace(kind, &r);
        byRoom.emplace(roomNamed(rooms, r.room, r.where), &r);
        roomNamed(rooms, r.next, r.where);
    }
    const engine::RoomId endless = roomNamed(rooms, levels.endlessRoom, "the level table's endless set");

    for (const auto& p : rooms.runWide)
        if (byWatcher.count(p.kind)) fail(p.source + ": a round watcher cannot be made for the whole run");
    for (engine::RoomId id = 0; id < rooms.size(); ++id) {
        const engine::RoomDef& room = rooms.get(id);
        const auto own = byRoom.find(id);
        int held = 0;
        for (const auto& p : room.placements) {
            const auto watcher = byWatcher.find(p.kind);
            if (watcher == byWatcher.end()) continue;
            ++held;
            if (own == byRoom.end() || watcher->second != own->second)
                fail(p.source + ": watcher '" + watcher->second->watcher + "' belongs in '" + watcher->second->room +
                     "', not in '" + room.name + "'");
        }
        // The loop above has already refused watchers of other rooms, so held counts only this
        // room's own; 0 and 2 both fail.
        if (own != byRoom.end() && held != 1)
            fail("room '" + room.name + "' must hold its watcher '" + own->second->watcher + "' once (it holds " +
                 std::to_string(held) + ")");
        if (id == endless && held != 0) fail("the endless room '" + room.name + "' holds a watcher");
    }
}

void checkWarps(const engine::GameDefinition& game, const LevelTable& levels) {
    const engine::RoomOrder& rooms = game.rooms;
    const engine::KindId warp = game.kinds.require("warp");
    for (engine::RoomId id = 0; id < rooms.size(); ++id)
        for (const auto& p : rooms.get(id).placements) {
            if (p.kind != warp) continue;
            const auto target = valueOf(p, "target_r");
            // The range tests come before the cast because converting a double too large for int
            // is undefined. The last test rejects fractions: 2.5 differs from 2.
            if (!target || *target < 0 || *target >= rooms.size() || *target != static_cast<int>(*target))
                fail(p.source + ": a warp needs target_r, a room number of the order");
        }
    // Each set up to and including the endless one has five launch rooms, and all five must lead
    // to that set's first room.
    for (int set = 1; set <= levels.endlessSet; ++set) {
        const std::string first = levels.firstRoom(set);
        const engine::RoomId firstId = roomNamed(rooms, first, "set " + std::to_string(set));
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string name = launchRoomName(set, slot);
            const engine::RoomDef& room =
                rooms.get(roomNamed(rooms, name, "launch room of set " + std::to_string(set)));
            int warps = 0;
            for (const auto& p : room.placements) {
                if (p.kind != warp) continue;
                ++warps;
                // Dereferenced without a test because the first loop has already refused a warp
                // without target_r.
                if (*valueOf(p, "target_r") != firstId)
                    fail(p.source + ": the warp of '" + name + "' must lead to room " + std::to_string(firstId) +
                         " ('" + first + "')");
            }
            if (warps != 1)
                fail("launch room '" + name + "' must hold one warp (it holds " + std::to_string(warps) + ")");
        }
    }
}

// findGameState returns the first holder it meets, and each holder loads and saves the same file,
// so a second one would compete for it. The count covers the run block and the loop covers the
// rooms.
void checkProgressHolder(const engine::GameDefinition& game) {
    const engine::KindId holder = game.kinds.require("gamestate");
    int made = 0;
    for (const auto& p : game.rooms.runWide) made += p.kind == holder;
    if (made != 1) fail("the run block must make one gamestate (it makes " + std::to_string(made) + ")");
    for (engine::RoomId id = 0; id < game.rooms.size(); ++id)
        for (const auto& p : game.rooms.get(id).placements)
            if (p.kind == holder) fail(p.source + ": gamestate is made once per run, by the run block only");
}

}  // namespace

// Slots 1 to 5 give the numbers 247 to 251, and each set after the first appends one more 1: set
// 3, slot 2 is "room24811". set must be at least 1, or the repeat count wraps to a huge size.
std::string launchRoomName(int set, int slot) {
    return "room" + std::to_string(246 + slot) + std::string(static_cast<std::size_t>(set - 1), '1');
}

void checkStateSetups(const engine::GameDefinition& game, const LevelTable& levels,
                      const std::vector<UnlockRow>& unlock) {
    checkWatchers(game, levels);
    checkWarps(game, levels);
    checkProgressHolder(game);
    // LevelUnlock::onCreate requires these kinds, so a wrong name is caught here, before a room
    // that uses it is entered.
    for (const UnlockRow& r : unlock)
        for (const std::string& kind : {r.button, r.placeholder})
            if (game.kinds.find(kind) < 0) fail(r.where + ": '" + kind + "' is not a kind of the catalogue");
}

}  // namespace game
