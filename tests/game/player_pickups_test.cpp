// Pickups, the death marker and the ship hider.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "game/player/ship_hit.h"
#include "player_fixture.h"

namespace {

using player_test::Arena;

// Runs pickups, death markers and the ship hider in small arenas and checks what a frame leaves
// behind: instances used up, the playerLevel global, or instances that exist but are out of play.
// Pickups are consumed on contact, whereas markers and hidden ships are deactivated, so those
// tests hold on to pointers and ask active(). The marker tests need a second frame or a
// reactivation, since a marker is drawn in its first frame and goes out of play afterwards.
TEST(Pickup, ATouchUsesItUpAndTheUpgradeRaisesTheWeaponLevelTo8AtMost) {
    // (pickup, weapon level before, after); the ship is in its grace and collects all the same
    for (const auto& [kind, before, after] : {std::tuple{"object310", 1.0, 2.0}, std::tuple{"object310", 7.0, 8.0},
                                              std::tuple{"object310", 8.0, 8.0}, std::tuple{"object352", 3.0, 3.0}}) {
        Arena a(false);
        a.global("playerLevel") = before;
        a.make("spaceshipfive", 300, 300);
        a.make(kind, 330, 300);
        a.t.frames();
        EXPECT_EQ(a.count(kind), 0u) << kind;
        EXPECT_EQ(a.global("playerLevel"), after) << kind << " at " << before;
    }
}

TEST(Pickup, DriftsLeftForeverWhenNoShipTouchesIt) {
    for (const char* kind : {"object310", "object352"}) {
        Arena a(false);
        auto& pickup = a.make(kind, 100, 300);
        a.t.frames(100);
        // The drift is 4.5 px per step, so 100 frames cover 450 px and end at x = -350. The pickup
        // is still alive there: leaving the room does not remove it.
        EXPECT_DOUBLE_EQ(pickup.x, 100 - 450) << kind;
        EXPECT_EQ(pickup.y, 300) << kind;
        EXPECT_TRUE(pickup.alive()) << kind;
    }
}

TEST(Pickup, TheDeathDropNumbersMakeThePickups) {
    Arena a;
    const auto& kinds = a.t.world.kinds();
    EXPECT_EQ(kinds.name(kinds.resolve(159)), "object310");
    for (const engine::KindId n : {160, 161, 162}) EXPECT_EQ(kinds.name(kinds.resolve(n)), "object352") << n;
}

TEST(DeathMarker, ShowsForOneFrameWhereTheShipDied) {
    Arena a(false);
    a.global("life") = 300;
    a.make("enemy", 300, 300);
    auto& ship = a.make("spaceshiptwo", 300, 300);
    ship.sprite_index = a.t.world.assets().sprite("sp_spaceship2");
    a.t.frames();
    const auto markers = a.all("object302");
    ASSERT_EQ(markers.size(), 1u);
    const auto flash = a.t.world.assets().sprite("spr_object302");
    // Fetches the command list anew on each call, so the same check serves the frame with the
    // flash and the one after it.
    auto drawn = [&] {
        const auto& c = a.t.world.draw().commands();
        return std::any_of(c.begin(), c.end(), [&](const engine::DrawCommand& d) { return d.sprite == flash; });
    };
    EXPECT_TRUE(drawn()) << "drawn in the frame it is made";
    a.t.frames();
    EXPECT_FALSE(markers.front()->active());
    EXPECT_FALSE(drawn());
}

TEST(DeathMarker, EachNewMarkerPutsEveryMarkerOutOfPlay) {
    Arena a(false);
    auto& first = a.make("object302", 100, 100);
    a.t.frames();
    EXPECT_FALSE(first.active());
    // Brings the first marker back into play. Without this it would still be inactive from its own
    // frame, and the loop below could not show that the second marker affects it.
    a.t.world.activate(a.t.kind("object302"));
    a.make("object302", 200, 100);
    a.t.frames();
    for (auto* m : a.all("object302")) EXPECT_FALSE(m->active());
}

TEST(ShipHider, KeepsEveryShipOutOfPlay) {
    Arena a;
    a.make("object719", 0, 0);
    std::vector<engine::Instance*> ships;
    for (const auto kind : game::kShipKinds) ships.push_back(&a.make(std::string(kind), 300, 300));
    a.t.frames();
    for (auto* s : ships) EXPECT_FALSE(s->active()) << a.t.world.kinds().name(s->kind());
    // The ships must also have fired nothing during the frame in which they were put out of play.
    for (const char* bullet : {"bullet_deneme_4", "bullet3", "bullet_deneme_3", "bullet_deneme_6", "bullet_deneme_1"})
        EXPECT_EQ(a.count(bullet), 0u) << bullet;
}

}  // namespace
