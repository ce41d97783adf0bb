// The room saver and its file: "save.sav" holds the index of the last room entered that holds a
// `savegame_room`. Nothing in the game uses the number; `loadgame_room` reads it back and drops it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/world.h"

namespace game {

inline constexpr std::string_view kRoomFile = "save.sav";

// The script `savegame`: writes the current room's index to "save.sav", replacing the file
// atomically; a failure goes to the debug log, once per run and cause.
void savegame(engine::World& world);
// The script `loadgame`: the number in "save.sav", when the file exists and holds one real; a file
// that cannot be read or holds anything else goes to the debug log, once per run and cause.
std::optional<double> loadgame(engine::World& world);

class RoomSaver final : public engine::Instance {
public:
    void onRoomStart() override { savegame(world()); }
};

class RoomLoader final : public engine::Instance {
public:
    void onRoomStart() override { loadgame(world()); }
};

}  // namespace game
