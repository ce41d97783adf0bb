// The real game with its hostile kinds replaced by plain fixtures, so the player's tests do not
// depend on what the enemies and bosses do: a fixture hostile has the hit-point fields `hp` and
// `hp1`, a 16 x 16 square shape, stands still, and runs the ship-hit routine when its kind is a
// carrier.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/player/carrier_table.h"
#include "game/player/damage_table.h"
#include "game/player/ship_hit.h"
#include "game/starlane.h"
#include "support/source_data.h"
#include "support/test_world.h"

namespace player_test {

class Hostile : public engine::Instance {
public:
    explicit Hostile(bool carrier) : carrier_(carrier) {}
    void fields(engine::FieldList& f) override {
        f.add("hp", hp);
        f.add("hp1", hp1);
    }
    void onCreate() override { sprite_index = world().assets().sprite("fixture_block"); }
    void onCollision(engine::Instance& other) override {
        if (carrier_ && game::isShipKind(world(), other.kind())) game::shipHit(*this, other);
    }
    double hp = 100;
    double hp1 = 100;

private:
    bool carrier_;
};

// Kinds the hit pass and the special bullet must pass without effect.
inline const std::vector<std::string> kPassedKinds{"enemy21",    "enemy211",    "enemy4_special", "boss1_bullet1",
                                                   "object3061", "astroid1_21", "astroid2"};

inline std::vector<std::string> hostileKinds() {
    std::vector<std::string> kinds = kPassedKinds;
    for (const auto& e : game::kDamageTable) kinds.emplace_back(e.kind);
    for (const char* carrier : {"enemy3", "enemy4_2", "turret", "boss2_gun1", "boss2_gun1_bullet1",
                                "boss3_gun1_bullet1", "boss1_gun1", "astroid"})
        kinds.emplace_back(carrier);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

inline void addSpriteIfMissing(engine::Assets& assets, const std::string& name, double w, double h) {
    if (assets.findSprite(name) >= 0) return;
    engine::SpriteInfo s;
    s.name = name;
    s.file = "sprites/" + name + ".png";
    s.width = w;
    s.height = h;
    s.originX = w / 2;
    s.originY = h / 2;
    s.mask = {engine::MaskKind::Rectangle, 0, 0, w - 1, h - 1};
    assets.addSprite(s);
}

inline const engine::GameDefinition& fixtureGame() {
    static const engine::GameDefinition game = [] {
        engine::GameDefinition def = game::makeDefinition(testing_support::sourceData(), false);
        addSpriteIfMissing(def.assets, "fixture_block", 16, 16);
        addSpriteIfMissing(def.assets, "fixture_dot", 4, 4);
        // Shared assets the player's kinds use, should the shared manifest not name them yet.
        addSpriteIfMissing(def.assets, "sprite354", 64, 64);
        addSpriteIfMissing(def.assets, "spr_rewardsbutton", 98, 54);
        for (const char* sound : {"snd_spaceship_bullet", "snd_spaceship_explode"})
            if (def.assets.findSound(sound) < 0) def.assets.addSound({sound, {}});
        for (const auto& kind : hostileKinds()) {
            const bool carrier = game::carrierRow(kind).has_value();
            def.kinds.info(def.kinds.require(kind)).make = [carrier] { return std::make_unique<Hostile>(carrier); };
            if (carrier)
                for (const auto ship : game::kShipKinds) def.kinds.collide(kind, ship);
        }
        engine::RoomDef arena;
        arena.name = "player_arena";
        def.rooms.add(arena);
        return def;
    }();
    return game;
}

// A test world in an empty room added to the fixture game, with a score object in range of the
// whole room unless told otherwise.
class Arena {
public:
    explicit Arena(bool withScore = true) : t(fixtureGame()) {
        t.start("player_arena");
        if (withScore) t.create("score", 512, 384);
    }

    engine::Instance& make(const std::string& kind, double x, double y) { return t.create(kind, x, y); }
    std::vector<engine::Instance*> all(const std::string& kind) { return t.world.instancesOf(t.kind(kind)); }
    std::size_t count(const std::string& kind) { return all(kind).size(); }
    double field(engine::Instance& i, const char* name) {
        return std::get<double>(engine::World::getField(i, name).value());
    }
    double& global(const char* name) { return *t.global(name); }
    std::vector<std::string> sounds() { return t.world.takeSoundsPlayed(); }
    // A touch that ends in the next frame: the tap comes with its end.
    void tap(double x, double y) {
        t.touch(x, y);
        t.frames();
        t.lift();
        t.frames();
    }

    testing_support::TestWorld t;
};

}  // namespace player_test
