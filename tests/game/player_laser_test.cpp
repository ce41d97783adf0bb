// Ship four's laser beams: where the probe stops, what it passes, when the beams are drawn and
// in which strokes.
#include <gtest/gtest.h>

#include <vector>

#include "player_fixture.h"

namespace {

using player_test::Arena;
using Type = engine::DrawCommand::Type;

// Captures one drawn frame of ship four and checks the beams through their line commands, since
// the beams leave no instance to look up and take no hit points. drawShipFour runs the frame and
// fills this struct: `lines` gives end points, widths, colours and alphas, and `order` shows which
// strokes lie under or over the ship. The probe advances in steps of 48 px from the ship's x, so a
// ship at 100 tests 148, 196 and so on, and a beam's end tells which point stopped it. Each test
// must set the sprites before the frame, because they decide both the shapes and whether there are
// beams.
struct Frame {
    std::vector<engine::DrawCommand> lines;
    std::vector<Type> order;  // lines and the ship's sprite, in drawing order
};

// Tells the ship from other sprites by its current sprite_index. The commands are copied, so the
// result does not depend on the world's own list after the call.
Frame drawShipFour(Arena& a, engine::Instance& ship) {
    a.t.frames();
    Frame f;
    for (const auto& c : a.t.world.draw().commands()) {
        if (c.type == Type::Line) {
            f.lines.push_back(c);
            f.order.push_back(c.type);
        } else if (c.type == Type::Sprite && c.sprite == ship.sprite_index) {
            f.order.push_back(c.type);
        }
    }
    return f;
}

TEST(Laser, FourBeamsFromTheNoseToJustPastTheRoomEdge) {
    for (const char* sprite : {"spr_spaceshipfour", "sp_spaceship4"}) {
        Arena a(false);
        auto& ship = a.make("spaceshipfour", 100, 384);
        ship.sprite_index = a.t.world.assets().sprite(sprite);
        const Frame f = drawShipFour(a, ship);
        // Five strokes come before the sprite and one after it, so the sixth lies on top of the
        // ship.
        EXPECT_EQ(f.order, (std::vector<Type>{Type::Line, Type::Line, Type::Line, Type::Line, Type::Line, Type::Sprite,
                                              Type::Line}))
            << sprite;
        ASSERT_EQ(f.lines.size(), 6u);
        const std::vector<double> widths{8, 8, 2, 2, 2, 2};
        const std::vector<engine::Colour> colours{engine::kRed,    engine::kYellow, engine::kRed,
                                                  engine::kYellow, engine::kRed,    engine::kYellow};
        const std::vector<double> alphas{1, 0.5, 1, 0.5, 1, 1};
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const auto& l = f.lines[i];
            // The nose is 85 px right of the ship's origin. The two wide strokes start 11 px below
            // that origin, the four thin ones 10 px below.
            EXPECT_EQ(l.at, (engine::Point{185, i < 2 ? 395.0 : 394.0})) << i;
            // The 20th probe point, 100 + 20 * 48 along a direction within 2 degrees of 0.
            EXPECT_GT(l.to.x, 1059) << i;
            // Turned by the full 2 degrees, the 960 px reach x = 100 + 960 * cos 2 = 1059.4, hence
            // the range from 1059 to 1060.
            EXPECT_LE(l.to.x, 1060) << i;
            EXPECT_EQ(l.width, widths[i]) << i;
            EXPECT_EQ(l.colour, colours[i]) << i;
            EXPECT_EQ(l.alpha, alphas[i]) << i;
        }
        EXPECT_EQ(a.t.world.draw().alpha(), 1);
        EXPECT_EQ(a.t.world.draw().colour(), engine::kYellow);
    }
}

TEST(Laser, StopsAtAHostileOnTheFirstProbePointAndCrossesGunsAndHazards) {
    // (kind standing 48 px ahead of the ship, whether it stops the beams): the 42 stop kinds, then
    // kinds the beams cross.
    std::vector<std::pair<std::string, bool>> cases;
    for (const char* kind :
         {"enemy",       "enemy1",       "enemy3",          "enemy31",         "enemy3_2",        "enemy3_21",
          "enemy4_2",    "enemy4_21",    "turret",          "turret1",         "turret2",         "turret21",
          "enemy6",      "enemy6stable", "enemy7_left",     "enemy7_leftslow", "enemy7_right",    "enemy7_rightslow",
          "enemy2",      "boss1_4",      "boss2_cinematic", "boss3_cinematic", "boss4_cinematic", "boss5_cinematic",
          "astroid",     "astroid1",     "astroid1_2",      "astroid1_21",     "astroid1_211",    "astroid1_3",
          "astroid1_31", "astroid1_32",  "astroid2",        "astroid2_2",      "astroid2_21",     "astroid2_22",
          "astroid2_3",  "astroid2_31",  "astroid2_32",     "astroid21",       "astroid22",       "astroid5"})
        cases.emplace_back(kind, true);
    // This list differs from the bullets' one: a bullet hurts the boss guns that the beams cross,
    // and passes astroid1_21 and astroid2, which stop the beams.
    for (const char* kind : {"boss1_gun1", "boss2_gun1", "boss2_gun2", "boss3_gun1", "boss3_gun2", "enemy21",
                             "enemy211", "enemy4_special", "boss1_bullet1", "bullet_deneme_3"})
        cases.emplace_back(kind, false);
    for (const auto& [kind, stops] : cases) {
        Arena a(false);
        auto& ship = a.make("spaceshipfour", 100, 384);
        auto& hostile = a.make(kind, 148, 384);
        // Kinds without a fixture, such as bullet_deneme_3, would otherwise keep their own sprite.
        // With the block each one covers x 140 to 155 around the first probe point.
        hostile.sprite_index = a.t.world.assets().sprite("fixture_block");
        const engine::InstanceRef ref = hostile.ref();
        const Frame f = drawShipFour(a, ship);
        // Goes through the ref because `hostile` may be used further down only if the instance has
        // survived the frame.
        ASSERT_NE(a.t.world.resolve(ref), nullptr) << kind;
        ASSERT_EQ(f.lines.size(), 6u) << kind;
        for (const auto& l : f.lines) {
            if (stops) {
                EXPECT_NEAR(l.to.x, 148, 0.1) << kind << ": drawn backward from the nose";
            } else {
                // The 19th point lies near 1012 and the 20th near 1060, so an end beyond 1034
                // means that no earlier point stopped the beam.
                EXPECT_GT(l.to.x, 1034) << kind;
            }
        }
        // Some kinds in the two lists may have no hp field; for them there is nothing to compare.
        if (const auto hp = engine::World::getField(hostile, "hp")) {
            EXPECT_EQ(std::get<double>(*hp), 100) << kind << ": the beams take nothing";
        }
    }
}

TEST(Laser, PassesAHostileNarrowerThanTheProbeStepBetweenTwoPoints) {
    Arena a(false);
    auto& ship = a.make("spaceshipfour", 100, 384);
    auto& thin = a.make("enemy", 172, 384);  // between the probe points at 148 and 196
    // The dot spans x 170 to 173, more than 20 px away from either probe point; the 16 px block
    // would be missed here too.
    thin.sprite_index = a.t.world.assets().sprite("fixture_dot");
    for (const auto& l : drawShipFour(a, ship).lines) EXPECT_GT(l.to.x, 1034);
}

TEST(Laser, OtherSpritesShowOnlyTheShip) {
    Arena a(false);
    auto& ship = a.make("spaceshipfour", 100, 384);
    ship.sprite_index = a.t.world.assets().sprite("sp_spaceship");
    const Frame f = drawShipFour(a, ship);
    EXPECT_TRUE(f.lines.empty());
    EXPECT_EQ(f.order, std::vector<Type>{Type::Sprite});
}

}  // namespace
