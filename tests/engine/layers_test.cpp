// Background layers made at run time: handles, the room they belong to, drawing and the report.
#include <gtest/gtest.h>

#include "engine/headless/report.h"
#include "probe.h"
#include "support/test_world.h"

namespace {

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe::reset();
        t.start("first");
    }
    engine::GameDefinition game = probe::makeGame();
    testing_support::TestWorld t{game};
    engine::World& w = t.world;
    const engine::SpriteId box = game.assets.sprite("box32");
    const engine::SpriteId bar = game.assets.sprite("bar");
};

TEST_F(LayersTest, HandlesAreNewEveryTimeAndOnesFromAnEarlierRoomFindNothing) {
    const auto a = w.createLayer(100);
    const auto b = w.createLayer(100);
    const auto first = w.addBackground(a, box);
    const auto second = w.addBackground(b, box);
    EXPECT_NE(a, engine::kNoLayer);
    EXPECT_NE(a, b);
    EXPECT_NE(first, engine::kNoBackground);
    EXPECT_NE(first, second);
    EXPECT_EQ(w.addBackground(a, -1), engine::kNoBackground);
    EXPECT_EQ(w.addBackground(a, 99), engine::kNoBackground);
    EXPECT_EQ(w.layers().find(a)->backgrounds.size(), 1u);

    w.gotoRoom("second");
    t.frames();
    EXPECT_TRUE(w.layers().all().empty());
    EXPECT_EQ(w.layers().find(a), nullptr);
    EXPECT_EQ(w.addBackground(a, box), engine::kNoBackground);
    const auto c = w.createLayer(5);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_NE(w.addBackground(c, bar), second);
}

// Layers go behind instances of their depth, in front of deeper ones; each element is stretched
// so that its picture covers the room from its top-left corner.
TEST_F(LayersTest, ElementsAreDrawnByDepthStretchedOverTheRoom) {
    t.create("b", 50, 50);     // depth 10, box32
    t.create("shot", 70, 70);  // depth -5, bar
    w.addBackground(w.createLayer(-5), bar);
    w.addBackground(w.createLayer(10), box);
    t.frames();
    const auto& drawn = w.draw().commands();
    ASSERT_EQ(drawn.size(), 5u);
    struct Want {
        engine::SpriteId sprite;
        double x, y, xscale, yscale;
    };
    // clang-format off
    const Want want[] = {
        {box, 16 * 32, 16 * 24, 1024.0 / 32, 768.0 / 32},  // layer at 10, origin (16, 16)
        {box, 50, 50, 1, 1},                              // instance at 10
        {bar, 0, 4 * 96, 1024.0 / 64, 768.0 / 8},         // layer at -5, origin (0, 4)
        {bar, 70, 70, 1, 1},                              // instance at -5
    };
    // clang-format on
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const auto& c = drawn[n + 1];
        EXPECT_EQ(c.sprite, want[n].sprite);
        EXPECT_EQ(c.at, (engine::Point{want[n].x, want[n].y}));
        EXPECT_EQ(c.xscale, want[n].xscale);
        EXPECT_EQ(c.yscale, want[n].yscale);
    }
}

TEST_F(LayersTest, TheReportListsTheRoomsLayersWithTheirPictures) {
    EXPECT_NE(engine::headless::reportLine(w, {}, false).find(",\"layers\":[],"), std::string::npos);
    const auto back = w.createLayer(100);
    w.addBackground(back, box);
    w.addBackground(back, bar);
    w.createLayer(-2.5);
    const std::string line = engine::headless::reportLine(w, {}, false);
    EXPECT_NE(line.find(R"("layers":[{"depth":100,"backgrounds":["box32","bar"]},{"depth":-2.5,"backgrounds":[]}])"),
              std::string::npos)
        << line;
}

}  // namespace
