// Helpers shared by the game-state tests: the progress holder of a test world and the progress
// file as the engine reads it back.
#pragma once

#include <optional>
#include <string>

#include "game/state/progress.h"
#include "support/real_game.h"
#include "support/test_world.h"

namespace state_test {

inline game::GameState& holder(engine::World& world) {
    game::GameState* h = game::findGameState(world);
    if (!h) throw std::logic_error("no gamestate in this run");
    return *h;
}

// "lvlpoints" as the file holds it; none when the file is missing or bad.
inline std::optional<double> savedLvlpoints(const engine::Files& files) {
    auto loaded = files.loadMap(game::kProgressFile);
    if (const auto* map = std::get_if<engine::ValueMap>(&loaded)) return map->findReal(game::kProgressKey);
    return std::nullopt;
}

// Asks for a room change and runs the frame that applies it.
inline void enter(testing_support::TestWorld& t, const std::string& room) {
    t.world.gotoRoom(room);
    t.frames(1);
}

}  // namespace state_test
