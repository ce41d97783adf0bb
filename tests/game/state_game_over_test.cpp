// The game-over display: where it centres the final score, and what it draws.
#include <gtest/gtest.h>

#include <cmath>

#include "state_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

// The text commands of the last frame.
std::vector<engine::DrawCommand> texts(TestWorld& t) {
    std::vector<engine::DrawCommand> out;
    for (const auto& c : t.world.draw().commands())
        if (c.type == engine::DrawCommand::Type::Text) out.push_back(c);
    return out;
}

TEST(GameOver, CentresTheScoreAt73OverItsXOrAtTheDyingShipsX) {
    // drawnAt is 73 / x while x is not 0: 73 / (73 / 300) gives 300, and 512 gives about 0.14.
    // With x at 0 the display uses score_x instead, so 300 stays 300 and 0 stays 0.
    const struct {
        double x;
        double shipX;
        double drawnAt;
    } cases[] = {{73.0 / 300, 0, 300}, {512, 0, 73.0 / 512}, {0, 300, 300}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        TestWorld t(realGame());
        t.start("lvlselect");
        auto& display = t.create("gameover", c.x, 900);
        // Set after creation, so it replaces what creating the display left there, and before the
        // frame whose drawing is checked.
        engine::World::setField(display, "score_x", c.shipX);
        t.frames(1);
        const auto drawn = texts(t);
        ASSERT_EQ(drawn.size(), 1U);
        EXPECT_DOUBLE_EQ(drawn[0].at.x, c.drawnAt);
        // The display was created at y 900, so 384 shows that the height does not follow the
        // object.
        EXPECT_EQ(drawn[0].at.y, 384);
        EXPECT_TRUE(std::isfinite(drawn[0].at.x));
    }
}

TEST(GameOver, DrawsTheCurrentScoreInRedCentredBothWays) {
    TestWorld t(realGame());
    t.start("lvlselect");
    t.create("gameover", 73.0 / 300, 384);
    t.frames(1);
    EXPECT_EQ(texts(t).at(0).text, "0");
    *t.global("points") = 250;  // read at each draw, not at creation
    t.frames(1);
    const auto c = texts(t).at(0);
    EXPECT_EQ(c.text, "250");
    EXPECT_EQ(c.colour, engine::kRed);
    EXPECT_EQ(c.font, t.world.assets().findFont("fnt_Small"));
    EXPECT_EQ(c.halign, engine::HAlign::Centre);
    EXPECT_EQ(c.valign, engine::VAlign::Middle);
}

TEST(GameOver, TheGameOverRoomShowsTheScoreClearOfRestart) {
    TestWorld t(realGame());
    t.start();
    *t.global("points") = 1200;
    state_test::enter(t, "room18");
    t.frames(1);
    // Other texts may be drawn in this room, so the score is looked for by text and place, not by
    // its index in the list. The points were set before the room change and must survive it.
    bool shown = false;
    for (const auto& c : texts(t)) shown |= c.text == "1200" && c.at.x == 256;
    EXPECT_TRUE(shown);
}

}  // namespace
