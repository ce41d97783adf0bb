// A pause in a real round takes the spawners and the stars out of play with everything else: no
// wave is laid while the room stands paused without enemies, and no second starfield comes back
// with "Resume".
#include <gtest/gtest.h>

#include "screens_support.h"

namespace {

using screens_test::tapAt;
using testing_support::realGame;
using testing_support::TestWorld;

constexpr const char* kWatched[] = {"enemy", "enemy3", "enemy3_2", "enemy4_2", "enemy2", "turret2", "turret"};
constexpr const char* kStars[] = {"star1", "star2", "star3", "star4"};

std::size_t live(TestWorld& t, const char* kind) { return t.world.instancesOf(t.kind(kind)).size(); }

TEST(WavesPause, APauseLaysNoWaveAndMakesNoSecondStarfield) {
    TestWorld t(realGame());
    t.start("room247");  // launches ship one into level 1's first round
    t.frames(3);
    ASSERT_EQ(t.roomName(), "rmfirstr1");
    tapAt(t, -50, -50);  // the first tap in the room only registers the pause control's keys
    const std::size_t stars[] = {315, 324, 336, 342};
    for (std::size_t k = 0; k < 4; ++k) ASSERT_EQ(live(t, kStars[k]), stars[k]) << kStars[k];

    tapAt(t, 950, 50);  // the pause control
    ASSERT_FALSE(t.world.exists(t.kind("spawner")));
    for (const char* kind : kWatched) t.world.destroyAll(t.kind(kind));
    *t.global("roundpoints") = 0;  // these kills must not end the round
    const std::size_t duds = live(t, "object306");
    t.frames(60);
    for (const char* kind : kWatched) EXPECT_EQ(live(t, kind), 0u) << kind;
    EXPECT_EQ(live(t, "object306"), duds);

    t.touch(600, 300);  // "Resume"
    t.frames(1);
    t.lift();
    t.frames(2);
    ASSERT_EQ(t.roomName(), "rmfirstr1");
    ASSERT_TRUE(t.world.exists(t.kind("spawner")));
    for (const char* kind : kWatched) EXPECT_GE(t.world.count(t.kind(kind)), 1u) << kind;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(live(t, kStars[k]), stars[k]) << kStars[k];
}

}  // namespace
