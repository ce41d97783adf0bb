#include "game/state/room_saver.h"

#include <string>

namespace game {

void savegame(engine::World& world) {
    if (const auto error = world.files().writeReals(kRoomFile, {static_cast<double>(world.roomIndex())}))
        world.log(std::string(kRoomFile) + " not written: " + error->message);
}

std::optional<double> loadgame(engine::World& world) {
    if (!world.files().exists(kRoomFile)) return std::nullopt;
    const auto read = world.files().readReals(kRoomFile);
    const auto* values = std::get_if<std::vector<double>>(&read);
    if (!values || values->size() != 1) return std::nullopt;
    return values->front();
}

}  // namespace game
