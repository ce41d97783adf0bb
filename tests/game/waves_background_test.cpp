// The background chooser: one new layer at depth 100 with one of the seven backdrops at every room
// start, picked afresh each time.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "enemies_fixture.h"

namespace {

// Two rooms that hold a background chooser and nothing else, after the arena.
std::unique_ptr<engine::GameDefinition> twoBackdropRooms() {
    return enemies_test::arenaGame([](engine::GameDefinition& def) {
        for (const char* name : {"one", "two"}) {
            engine::RoomDef room;
            room.name = name;
            room.placements.push_back({def.kinds.require("Background"), 0, 0, {}, name});
            def.rooms.add(room);
        }
    });
}

std::string backdrop(const engine::World& world) {
    const auto& layers = world.layers().all();
    return std::string(world.assets().spriteName(layers.at(0).backgrounds.at(0).sprite));
}

TEST(Background, EveryRoomStartMakesOneLayerAtDepth100WithOneBackdropAndKeepsTheHandles) {
    const auto game = twoBackdropRooms();
    testing_support::TestWorld t(*game, 4);
    t.start("one");
    double lastLayer = 0;
    for (const char* room : {"one", "two", "two", "one"}) {
        SCOPED_TRACE(room);
        t.world.gotoRoom(room);
        t.frames();
        const auto& layers = t.world.layers().all();
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0].depth, 100);
        ASSERT_EQ(layers[0].backgrounds.size(), 1u);
        EXPECT_EQ(backdrop(t.world).rfind("bg_space", 0), 0u);
        EXPECT_EQ(*t.global("back_layer1"), layers[0].id);
        EXPECT_EQ(*t.global("back_background1"), layers[0].backgrounds[0].id);
        EXPECT_NE(*t.global("back_layer1"), lastLayer);  // a new layer, also in the same room again
        lastLayer = *t.global("back_layer1");
    }
    // The backdrop is drawn first, stretched over the room, behind the stars of depth 90.
    t.create("star2", 10, 10);
    t.frames();
    const auto& drawn = t.world.draw().commands();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].sprite, t.world.layers().all()[0].backgrounds[0].sprite);
    EXPECT_EQ(drawn[2].sprite, t.world.assets().sprite("spr_star2"));
}

// 2100 room starts: each of the seven images comes up about 300 times, and a room shows the same
// image as the room before in about one start in seven.
TEST(Background, ThePickIsUniformAndDoesNotFollowThePreviousRoom) {
    const auto game = twoBackdropRooms();
    testing_support::TestWorld t(*game, 9);
    t.start("one");
    std::map<std::string, int> seen;
    int repeats = 0;
    std::string previous = backdrop(t.world);
    constexpr int kStarts = 2100;
    for (int n = 0; n < kStarts; ++n) {
        t.world.gotoRoom(n % 2 ? "one" : "two");
        t.frames();
        const std::string now = backdrop(t.world);
        ++seen[now];
        repeats += now == previous;
        previous = now;
    }
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [image, times] : seen) EXPECT_NEAR(times, kStarts / 7, 60) << image;
    EXPECT_NEAR(static_cast<double>(repeats) / kStarts, 1.0 / 7, 0.03);
}

}  // namespace
