// A world for the enemies' tests: the real game definition, with its rooms replaced by one empty
// 1024 x 768 room `arena` in which the test places what it needs. A test may adjust the
// definition first (for instance, to put probes in place of kinds whose creation it watches).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "game/common/globals.h"
#include "support/real_game.h"
#include "support/test_world.h"

namespace enemies_test {

inline std::unique_ptr<engine::GameDefinition> arenaGame(const std::function<void(engine::GameDefinition&)>& adjust) {
    auto def = std::make_unique<engine::GameDefinition>(testing_support::realGame());
    def->rooms = {};
    engine::RoomDef arena;
    arena.name = "arena";
    def->rooms.add(arena);
    if (adjust) adjust(*def);
    return def;
}

// The definition and a started world in its arena.
struct Arena {
    explicit Arena(const std::function<void(engine::GameDefinition&)>& adjust = {}, std::uint64_t seed = 1)
        : game(arenaGame(adjust)), test(std::make_unique<testing_support::TestWorld>(*game, seed)) {
        test->start();
    }

    engine::World& world() { return test->world; }
    engine::Instance& make(std::string_view kind, double x, double y) { return test->create(kind, x, y); }
    void frames(int n = 1) { test->frames(n); }
    std::size_t count(std::string_view kind) { return world().count(test->kind(kind)); }
    double& global(game::Global g) { return game::global(world(), g); }
    double field(engine::Instance& i, std::string_view name) {
        return std::get<double>(*engine::World::getField(i, name));
    }
    std::string text(engine::Instance& i, std::string_view name) {
        return std::get<std::string>(*engine::World::getField(i, name));
    }
    void set(engine::Instance& i, std::string_view name, double v) { engine::World::setField(i, name, v); }
    // Death drops standing in the room: duds and the two pickups.
    std::size_t drops() { return count("object3061") + count("object310") + count("object352"); }
    // Sounds played since the last call, by name.
    std::vector<std::string> sounds() { return world().takeSoundsPlayed(); }

    std::unique_ptr<engine::GameDefinition> game;
    std::unique_ptr<testing_support::TestWorld> test;
};

}  // namespace enemies_test
