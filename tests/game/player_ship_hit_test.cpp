// The ship-hit routine: grace, damage, respawn point, game over at exactly 0 and never through it,
// the game-over point, the death marker, and the carriers' declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/player/ship_hit.h"
#include "player_fixture.h"
#include "support/real_game.h"

namespace {

using player_test::Arena;

// The last return has no test of its own, so every name that is not one of the first four kinds
// gets sp_spaceship5. Pass only the five ship kinds, or a wrong name goes unnoticed.
const char* normalSprite(const std::string& ship) {
    if (ship == "playerspaceship") return "sp_spaceship";
    if (ship == "spaceshiptwo") return "sp_spaceship2";
    if (ship == "spaceshipthree") return "sp_spaceship3";
    if (ship == "spaceshipfour") return "sp_spaceship4";
    return "sp_spaceship5";
}

// A ship past its grace.
engine::Instance& vulnerableShip(Arena& a, const std::string& kind, double x, double y) {
    // A new ship starts in its grace sprite. Putting on the normal sprite by hand takes the place
    // of the 160 steps a grace lasts, so a test can call shipHit straight after creation and still
    // see life taken.
    auto& ship = a.make(kind, x, y);
    ship.sprite_index = a.t.world.assets().sprite(normalSprite(kind));
    return ship;
}

// Ship and carrier overlap from the start, so the collision is there in every step and only the
// grace decides whether it counts. The run stops at step 159, one short of the end, and then takes
// the single step in which the hit lands.
TEST(ShipHit, ActsOnlyOnceTheGraceIsOverAndLeavesTheCarrierAlone) {
    Arena a(false);
    a.global("life") = 300;
    auto& ship = a.make("spaceshiptwo", 300, 300);
    auto& carrier = a.make("enemy", 300, 300);
    a.t.frames(159);
    EXPECT_EQ(a.global("life"), 300);
    EXPECT_TRUE(ship.alive());
    const auto grace = a.sounds();
    EXPECT_EQ(std::count(grace.begin(), grace.end(), "snd_spaceship_explode"), 0);

    a.t.frames();  // the grace ends in this step's alarms, and the collision follows
    EXPECT_EQ(a.global("life"), 200);
    const auto hit = a.sounds();
    EXPECT_EQ(std::count(hit.begin(), hit.end(), "snd_spaceship_explode"), 1);
    // The hit ship is replaced, not moved: one ship of the kind is left and it is a different
    // instance. The old reference serves here only for its address.
    const auto ships = a.all("spaceshiptwo");
    ASSERT_EQ(ships.size(), 1u);
    EXPECT_NE(ships.front(), &ship);
    EXPECT_EQ(ships.front()->x, 300);
    EXPECT_EQ(ships.front()->y, 300);
    ASSERT_EQ(a.count("object302"), 1u);
    EXPECT_EQ(a.all("object302").front()->depth, 0);
    EXPECT_TRUE(carrier.alive());
    EXPECT_EQ(carrier.x, 300);
    EXPECT_EQ(a.field(carrier, "hp"), 100);

    // The new ship still lies on the carrier at (300, 300), so without a fresh grace these 20
    // steps would take life again.
    a.t.frames(20);
    EXPECT_EQ(a.global("life"), 200) << "the new ship starts a grace of its own";
}

// One row of the hit table. `respawn` is where the replacement ship must stand, and an empty
// `gameOver` means that no game-over display may appear.
struct HitCase {
    std::string carrier;
    std::string ship;
    double lifeBefore;
    double lifeAfter;
    engine::Point respawn;
    std::optional<engine::Point> gameOver;
};

// Each row calls the routine directly, without running a frame, so the result depends on the pair
// of kinds and the life alone and not on whether their sprites touch.
TEST(ShipHit, DamageRespawnPointAndGameOverPointByCarrierAndShip) {
    const engine::Point ship{300, 200};
    // A third of 1024 by 768, about (341.33, 256). It differs from the ship's own (300, 200), so a
    // row can tell a respawn on the spot from one at this fixed point.
    const engine::Point third{1024.0 / 3, 256};
    // The damage belongs to the pair, not to the carrier: enemy211 takes 100 from playerspaceship
    // (300 to 200) but 5 from spaceshiptwo (300 to 295). In the game-over points, 73.0 / 300 has
    // the ship's x as its divisor, so it changes if the ship's position above does.
    const std::vector<HitCase> cases{
        {"enemy", "playerspaceship", 300, 200, ship, {}},
        {"enemy211", "playerspaceship", 300, 200, ship, {}},
        {"enemy211", "spaceshiptwo", 300, 295, ship, {}},
        {"enemy211", "spaceshipthree", 300, 295, ship, {}},
        {"enemy211", "spaceshipfour", 300, 200, ship, {}},
        {"enemy21", "spaceshipfive", 300, 295, ship, {}},
        {"enemy3", "playerspaceship", 300, 200, ship, {}},
        {"enemy3", "spaceshiptwo", 300, 200, third, {}},
        {"boss2_gun1", "spaceshipthree", 50, 49, third, {}},
        {"boss1_gun1", "playerspaceship", 300, 200, third, {}},
        {"boss1_gun1", "spaceshiptwo", 300, 299, third, {}},
        {"enemy", "spaceshipfive", 100, 0, ship, engine::Point{73.0 / 300, 384}},
        {"boss1_bullet1", "playerspaceship", 100, 0, ship, engine::Point{512, 384}},
        {"boss3_gun1_bullet1", "spaceshipthree", 100, 0, ship, engine::Point{512, 384}},
        {"turret", "spaceshiptwo", 100, 0, ship, engine::Point{0, 0}},
        {"boss2_gun1_bullet1", "spaceshipfour", 100, 0, third, engine::Point{0, 0}},
        {"boss2_gun2_bullet1", "spaceshipfive", 100, 0, ship, engine::Point{512, 384}},
        {"boss3_gun1_bullet1", "playerspaceship", 100, 0, third, engine::Point{0, 0}},
        {"boss1_bullet1", "spaceshipfour", 100, 0, ship, engine::Point{0, 0}},
        {"boss1_bullet1", "spaceshipfive", 100, 0, ship, engine::Point{73.0 / 300, 384}},
        {"turret21", "spaceshipfive", 100, 0, ship, engine::Point{73.0 / 300, 384}},
        {"enemy4_21", "spaceshipthree", 100, 0, third, engine::Point{0, 0}},
        {"boss1_4", "playerspaceship", 300, 200, third, {}},
        {"boss3_gun2", "spaceshipfive", 100, 0, third, engine::Point{0, 0}},
        {"boss2_gun2", "spaceshipfour", 300, 299, third, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier + " on " + c.ship);
        // A fresh arena for each row keeps the counts of ships, markers and displays below from
        // adding up across rows.
        Arena a(false);
        a.global("life") = c.lifeBefore;
        auto& carrier = a.make(c.carrier, ship.x, ship.y);
        auto& hit = vulnerableShip(a, c.ship, ship.x, ship.y);
        game::shipHit(carrier, hit);

        EXPECT_EQ(a.global("life"), c.lifeAfter);
        EXPECT_FALSE(hit.alive());
        // The list leaves out the destroyed ship but still holds a deactivated one, so exactly one
        // entry, the replacement, is expected with and without a game over.
        const auto ships = a.all(c.ship);
        ASSERT_EQ(ships.size(), 1u);
        EXPECT_NEAR(ships.front()->x, c.respawn.x, 1e-9);
        EXPECT_NEAR(ships.front()->y, c.respawn.y, 1e-9);
        EXPECT_EQ(ships.front()->active(), !c.gameOver) << "a game over deactivates the new ship too";
        ASSERT_EQ(a.count("object302"), 1u);
        // The death marker stays where the ship was hit, even in the rows whose new ship appears
        // at the other point.
        EXPECT_EQ(a.all("object302").front()->x, ship.x);
        const auto displays = a.all("gameover");
        ASSERT_EQ(displays.size(), c.gameOver ? 1u : 0u);
        if (c.gameOver) {
            EXPECT_NEAR(displays.front()->x, c.gameOver->x, 1e-12);
            EXPECT_EQ(displays.front()->y, c.gameOver->y);
            // The display also keeps the hit ship's x, undivided, whatever its own position is.
            EXPECT_EQ(a.field(*displays.front(), "score_x"), ship.x);
        }
    }
}

// With the ship at x 0 the divisor of the 73 / x point would be zero. The display must then stand
// at 0 and not at an infinite place. Life is not set here because the arena starts with 100, which
// one hit of 100 uses up.
TEST(ShipHit, GameOverAtShipXZeroKeepsTheDisplayFinite) {
    Arena a(false);
    auto& carrier = a.make("enemy", 0, 300);
    auto& ship = vulnerableShip(a, "spaceshipthree", 0, 300);
    game::shipHit(carrier, ship);
    ASSERT_EQ(a.count("gameover"), 1u);
    auto& display = *a.all("gameover").front();
    EXPECT_EQ(display.x, 0);
    EXPECT_EQ(a.field(display, "score_x"), 0);
}

// Here the engine finds the collision itself, and one step must be enough for the hit, the game
// over and the change to room18.
TEST(ShipHit, TheHitThatLeavesExactlyZeroAsksForTheGameOverRoom) {
    Arena a(false);
    a.make("enemy", 300, 300);
    vulnerableShip(a, "spaceshiptwo", 300, 300);
    a.t.frames();
    EXPECT_EQ(a.global("life"), 0);
    EXPECT_EQ(a.t.roomName(), "room18");
}

// The arena's 100 life divided by 5 a hit gives exactly 20 hits, so the display must be missing
// after the 19th, at life 5, and present after the 20th.
TEST(ShipHit, TwentyHitsOfFiveEndTheGameOnTheTwentieth) {
    Arena a(false);
    auto& carrier = a.make("enemy21", 300, 300);
    vulnerableShip(a, "spaceshipfour", 300, 300);
    for (int hit = 1; hit <= 20; ++hit) {
        // Each hit destroys the ship and makes another, so the current one is fetched again and
        // taken out of its grace every time. Keeping the first reference would hit a dead ship.
        auto& ship = *a.all("spaceshipfour").back();
        ship.sprite_index = a.t.world.assets().sprite("sp_spaceship4");
        game::shipHit(carrier, ship);
        EXPECT_EQ(a.count("gameover"), hit == 20 ? 1u : 0u) << hit;
    }
    EXPECT_EQ(a.global("life"), 0);
}

// Life goes from 100 to 99 by the gun, then to -1 by the shot, which takes 100. It never equals 0
// on the way, so shipHit makes no game-over display, and the gun's second hit leaves -1 as it is.
TEST(ShipHit, LifeBelowZeroNeverEndsTheGameForShipsTwoToFive) {
    for (const char* kind : {"spaceshiptwo", "playerspaceship"}) {
        SCOPED_TRACE(kind);
        Arena a(false);
        auto& gun = a.make("boss2_gun1", 300, 300);
        auto& shot = a.make("boss2_gun1_bullet1", 300, 300);
        game::shipHit(gun, vulnerableShip(a, kind, 300, 300));
        EXPECT_EQ(a.global("life"), 99);
        for (engine::Instance* carrier : {&shot, &gun}) {
            auto& ship = *a.all(kind).back();
            ship.sprite_index = a.t.world.assets().sprite(normalSprite(kind));
            game::shipHit(*carrier, ship);
            EXPECT_EQ(a.global("life"), -1) << "nothing is taken at 0 or below";
        }
        EXPECT_EQ(a.count("gameover"), 0u);
        EXPECT_EQ(a.count(kind), 1u);
        // A room change asked for at creation is looked for only after a step has run.
        a.t.frames();
        // Ship one's own creation test sends it to the game-over room at or below 0.
        EXPECT_EQ(a.t.roomName() == "room18", std::string(kind) == "playerspaceship");
    }
}

TEST(ShipHit, TheRealHazardHitsEachShipByItsColumn) {
    // (ship kind, damage of enemy211) on the real hazards of the enemies
    for (const auto& [ship, damage] : {std::pair{"spaceshipthree", 5.0}, std::pair{"spaceshipfour", 100.0}}) {
        SCOPED_TRACE(ship);
        testing_support::TestWorld t(testing_support::realGame());
        t.start("rmfirstr1");
        *t.global("life") = 800;
        // The hazard and the ship share one spot in a real room, so the step's own collision
        // handling makes the hit. A life of 800 outlasts both damages, leaving 795 or 700.
        auto& hazard = t.create("enemy211", 128, 600);
        auto& flown = t.create(ship, 128, 600);
        flown.sprite_index = t.world.assets().sprite(normalSprite(ship));
        // The ship is destroyed during the step, so a reference object is taken beforehand.
        // Resolving it gives null once the instance is gone, with no need to touch the old ship.
        const engine::InstanceRef hit = flown.ref();
        t.frames();
        EXPECT_EQ(*t.global("life"), 800 - damage);
        EXPECT_EQ(t.world.resolve(hit), nullptr);
        EXPECT_EQ(t.world.count(t.kind(ship)), 1u);
        EXPECT_EQ(std::get<double>(engine::World::getField(hazard, "hp").value()), 500);
    }
}

// The lists are compared as vectors, so the order of kShipKinds counts as well as its members. A
// kind that is not a known carrier must throw instead of being declared silently.
TEST(ShipHit, CarriersDeclareTheirCollisionsWithTheFiveShips) {
    game::Behaviours b;
    game::carryShipHit(b, "enemy4_special");
    std::vector<std::string> ships;
    for (const auto& [self, other] : b.collisions()) {
        EXPECT_EQ(self, "enemy4_special");
        ships.push_back(other);
    }
    EXPECT_EQ(ships, std::vector<std::string>(game::kShipKinds.begin(), game::kShipKinds.end()));
    EXPECT_THROW(game::carryShipHit(b, "object3061"), std::invalid_argument);
}

// The refused names include playerspaceship1, which differs from a real ship kind by one
// character, so a match on the beginning of the name would fail here.
TEST(ShipHit, KnowsTheShipKinds) {
    Arena a;
    for (const auto ship : game::kShipKinds) EXPECT_TRUE(game::isShipKind(a.t.world, a.t.kind(ship)));
    for (const char* other : {"playerspaceship1", "enemy", "switchmarker1", "score"})
        EXPECT_FALSE(game::isShipKind(a.t.world, a.t.kind(other)));
}

}  // namespace
