// Start-up checks that the room set-ups agree with this subsystem's tables: every round room holds
// exactly its own watcher and every watcher stands in its own room, every launch room's warp
// leads to its set's first round room, and the progress holder is made once per run.
#pragma once

#include "engine/core/world.h"
#include "game/state/tables.h"

namespace game {

// Throws std::runtime_error naming the set-up line (or room) that disagrees.
void checkStateSetups(const engine::GameDefinition& game, const LevelTable& levels,
                      const std::vector<UnlockRow>& unlock);

// The launch room of ship slot 1..5 of a set: "room", 246 + slot, then set - 1 ones.
std::string launchRoomName(int set, int slot);

}  // namespace game
