// A world for the enemies' tests: the real kinds, assets and timelines, in one empty 1024 x 768
// room `arena`; the test places what it needs. A test may adjust the definition first (for
// instance, to put probes in place of kinds whose creation it watches).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/manifest.h"
#include "engine/core/world.h"
#include "game/common/catalogue.h"
#include "game/common/globals.h"
#include "game/common/subsystems.h"
#include "game/starlane.h"
#include "support/test_world.h"

namespace enemies_test {

inline std::unique_ptr<engine::GameDefinition> arenaGame(const std::function<void(engine::GameDefinition&)>& adjust) {
    const auto paths = game::defaultPaths();
    auto def = std::make_unique<engine::GameDefinition>();
    def->assets = engine::loadManifest(paths.assets / "manifest", paths.assets, false);
    for (const char* sound : {"snd_enemy_explode", "snd_enemy_bullet", "snd_spaceship_explode"})
        if (def->assets.findSound(sound) < 0) def->assets.addSound({sound, {}});
    if (def->assets.findSprite("sprite354") < 0)
        def->assets.addSprite({"sprite354", {}, 1, 64, 64, 32, 32, 1, {engine::MaskKind::Rectangle, 0, 0, 63, 63}});
    game::Behaviours b;
    game::registerState(b);
    game::registerPlayer(b);
    game::registerEnemies(b);
    game::registerWaves(b);
    game::registerBosses(b);
    game::registerScreens(b);
    game::registerAds(b);
    std::vector<std::filesystem::path> catalogue;
    for (const char* sub : {"state", "player", "enemies", "waves", "bosses", "screens", "ads"})
        catalogue.push_back(paths.game / sub / "kinds.txt");
    def->kinds = game::loadCatalogue(catalogue, def->assets, b);
    // Shots and ships need a collision shape to touch anything.
    def->assets.addSprite({"test_shape", {}, 1, 24, 24, 12, 12, 1, {engine::MaskKind::Rectangle, 0, 0, 23, 23}});
    for (const auto id : def->kinds.all()) {
        auto& info = def->kinds.info(id);
        if (info.sprite.empty() && (info.name.starts_with("bullet") || info.name.starts_with("rewardedads")))
            info.sprite = "test_shape";
    }
    game::addEnemyTimelines(def->timelines, paths.game);
    game::addBossTimelines(def->timelines, paths.game);
    game::addStateTimelines(def->timelines, paths.game);
    engine::RoomDef arena;
    arena.name = "arena";
    def->rooms.add(arena);
    def->globals = game::globalDefinitions();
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
    // Sounds played since the last call, by name.
    std::vector<std::string> sounds() { return world().takeSoundsPlayed(); }

    std::unique_ptr<engine::GameDefinition> game;
    std::unique_ptr<testing_support::TestWorld> test;
};

}  // namespace enemies_test
