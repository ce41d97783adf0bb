/*
 * Writes the current room's index to a one-number file and reads it back, checking that it holds
 * just that; errors the storage returns go to the log.
 */
#include "game/state/room_saver.h"

#include <string>

namespace game {

void savegame(engine::World& world) {
    if (const auto error = world.files().writeReals(kRoomFile, {static_cast<double>(world.roomIndex())}))
        world.logOnce(std::string(kRoomFile) + " not written: " + error->message);
}

std::optional<double> loadgame(engine::World& world) {
    // A file not yet written is a normal case and gives none without a log entry.
    if (!world.files().exists(kRoomFile)) return std::nullopt;
    const auto read = world.files().readReals(kRoomFile);
    if (const auto* error = std::get_if<engine::StorageError>(&read)) {
        world.logOnce(std::string(kRoomFile) + " not read: " + error->message);
        return std::nullopt;
    }
    const auto& values = std::get<std::vector<double>>(read);
    // Also keeps front() below from being called on an empty vector.
    if (values.size() != 1) {
        world.logOnce(std::string(kRoomFile) + " not read: it holds " + std::to_string(values.size()) +
                      " numbers, not one");
        return std::nullopt;
    }
    return values.front();
}

}  // namespace game
