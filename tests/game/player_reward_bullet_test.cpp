// The special-bullet button, the launch, the special bullet against enemy211 and the burst.
#include <gtest/gtest.h>

#include <algorithm>

#include "player_fixture.h"
#include "support/real_game.h"

namespace {

using player_test::Arena;

// Fires special bullets by releasing the space key and follows them from the launch to the contact
// with enemy211. A release with the button in play takes one from the `reward` global and makes
// one bullet per active ship kind, which flies up at 9 px per step. On contact with a hazard
// wearing sprite354 it makes seven burst bullets, and one step later the hazard loses 1 and the
// special bullet is gone. Most tests use the fixture hazard and set its sprite and hit points
// themselves; one repeats the path with the real kind and room.
constexpr engine::KeyCode kSpace = 32;

// Both key events are queued before the single frame, so the launch and the bullet's first step up
// happen within this call.
void releaseSpace(Arena& a) {
    a.t.press(kSpace);
    a.t.release(kSpace);
    a.t.frames();
}

TEST(SpecialBullet, LaunchSpendsAChargeAndFliesUpFromTheFlownShip) {
    Arena a;
    auto& button = a.make("rewardedbulletsbutton", 320, 704);
    a.make("spaceshipthree", 200, 400);
    ASSERT_EQ(a.global("reward"), 1);
    releaseSpace(a);
    EXPECT_EQ(a.global("reward"), 0);
    ASSERT_EQ(a.count("rewardedadsreward"), 1u);
    auto& special = *a.all("rewardedadsreward").front();
    EXPECT_EQ(special.x, 200);
    EXPECT_DOUBLE_EQ(special.y, 400 - 9);
    EXPECT_EQ(special.direction(), 90);
    EXPECT_EQ(special.image_angle, 90);

    a.t.frames();
    EXPECT_FALSE(button.active()) << "the score object hides the button without charges";
    // The hidden button no longer answers the key, which keeps the charge at 0 instead of letting
    // it fall to -1.
    releaseSpace(a);
    EXPECT_EQ(a.count("rewardedadsreward"), 1u);
    EXPECT_EQ(a.global("reward"), 0);
}

TEST(SpecialBullet, EachReleaseSpendsOneCharge) {
    Arena a;
    auto& button = a.make("rewardedbulletsbutton", 320, 704);
    a.make("spaceshipfive", 200, 400);
    a.global("reward") = 3;
    releaseSpace(a);
    releaseSpace(a);
    EXPECT_EQ(a.global("reward"), 1);
    EXPECT_EQ(a.count("rewardedadsreward"), 2u);
    EXPECT_TRUE(button.active());
}

TEST(SpecialBullet, WithoutAShipTheChargeIsSpentForNothing) {
    Arena a;
    a.make("rewardedbulletsbutton", 320, 704);
    releaseSpace(a);
    EXPECT_EQ(a.global("reward"), 0);
    EXPECT_EQ(a.count("rewardedadsreward"), 0u);
}

TEST(SpecialBullet, OneBulletAtEachActiveShipKindInTheLaunchOrder) {
    Arena a;
    a.make("rewardedbulletsbutton", 320, 704);
    // Made before ship four on purpose: with creation order deciding, its bullet would come first
    // and the check on specials[0] would fail.
    a.make("playerspaceship", 100, 100);
    a.make("spaceshipfour", 100, 600);
    releaseSpace(a);  // keys come before the steps, so both ships are still active
    const auto specials = a.all("rewardedadsreward");
    ASSERT_EQ(specials.size(), 2u);
    EXPECT_EQ(specials[0]->y, 600 - 9) << "ship four's comes first";
    EXPECT_EQ(specials[1]->y, 100 - 9);
}

TEST(SpecialBullet, BurstsOnceAtEnemy211AndWearsItDownByOne) {
    Arena a(false);
    auto& hazard = a.make("enemy211", 500, 250);
    engine::World::setField(hazard, "hp", 500.0);
    // The burst depends on this sprite; a fixture hostile starts with fixture_block, which gives
    // none.
    hazard.sprite_index = a.t.world.assets().sprite("sprite354");
    a.make("rewardedbulletsbutton", 320, 704);
    a.make("spaceshiptwo", 500, 460);
    releaseSpace(a);
    // The origins are 460 - 250 = 210 px apart, about 23 steps of 9 px, so 40 frames are ample.
    // The limit lets a missing burst fail the assertion below instead of looping forever.
    int frames = 0;
    while (a.count("rewardedadsrewardbullet") == 0 && frames++ < 40) a.t.frames();
    ASSERT_EQ(a.count("rewardedadsrewardbullet"), 7u);
    EXPECT_EQ(a.field(hazard, "hp"), 500) << "the burst comes in the step in which the overlap begins";
    EXPECT_EQ(a.count("rewardedadsreward"), 1u);

    std::vector<double> angles;
    for (auto* b : a.all("rewardedadsrewardbullet")) {
        angles.push_back(b->direction());
        EXPECT_EQ(b->image_angle, b->direction());
        EXPECT_EQ(b->speed(), 7);
        EXPECT_EQ(b->x, hazard.x);
        EXPECT_EQ(b->y, hazard.y);
    }
    // The list is in creation order, not sorted, and the indexes used further down rely on it:
    // burst[2] is 350 and burst[6] is 290.
    EXPECT_EQ(angles, (std::vector<double>{330, 340, 350, 310, 320, 300, 290}));

    // The second step of contact takes the hit point and the special bullet, but must not add
    // another seven.
    a.t.frames();
    EXPECT_EQ(a.field(hazard, "hp"), 499);
    EXPECT_EQ(a.count("rewardedadsreward"), 0u);
    const auto burst = a.all("rewardedadsrewardbullet");
    ASSERT_EQ(burst.size(), 7u) << "only the first contact bursts";
    EXPECT_NEAR(burst[2]->x - hazard.x, 8.86, 0.01);  // angle 350, at 9 px per step
    // Angles between 290 and 350 point right and down, so y grows: 9 * sin 10 = 1.56. The step is
    // 9 px although speed() read 7 at the start.
    EXPECT_NEAR(burst[2]->y - hazard.y, 1.56, 0.01);
    EXPECT_NEAR(burst[6]->x - hazard.x, 3.08, 0.01);  // angle 290
    EXPECT_NEAR(burst[6]->y - hazard.y, 8.46, 0.01);
}

// The test makes no button and sets neither sprite nor hit points, so the launch, the burst and
// the 499 rest on the room and the real kind.
TEST(SpecialBullet, TheRealEnemy211IsTheBurstSource) {
    testing_support::TestWorld t(testing_support::realGame());
    t.start("rmfirstr1");
    auto& hazard = t.create("enemy211", 128, 200);
    t.create("spaceshipthree", 128, 500);
    t.press(kSpace);
    t.release(kSpace);
    t.frames();
    ASSERT_EQ(t.world.count(t.kind("rewardedadsreward")), 1u);
    // The hazard is 300 px above the ship, about 33 steps of 9 px, which the 40 frames cover.
    for (int i = 0; i < 40 && t.world.count(t.kind("rewardedadsreward")) > 0; ++i) t.frames();
    EXPECT_EQ(t.world.count(t.kind("rewardedadsreward")), 0u);
    EXPECT_EQ(std::get<double>(engine::World::getField(hazard, "hp").value()), 499);
    EXPECT_EQ(t.world.count(t.kind("rewardedadsrewardbullet")), 7u);
}

TEST(SpecialBullet, AHazardWithoutTheBurstSpriteIsOnlyWornDown) {
    Arena a(false);
    auto& hazard = a.make("enemy211", 500, 250);
    engine::World::setField(hazard, "hp", 500.0);
    a.make("rewardedbulletsbutton", 320, 704);
    a.make("spaceshiptwo", 500, 460);
    releaseSpace(a);
    a.t.frames(40);
    EXPECT_EQ(a.count("rewardedadsrewardbullet"), 0u);
    EXPECT_EQ(a.field(hazard, "hp"), 499);
    EXPECT_EQ(a.count("rewardedadsreward"), 0u);
}

TEST(SpecialBullet, ButtonShowsItsImageOnlyWhileChargesRemain) {
    for (const double reward : {1.0, 0.0}) {
        // No score object here, as it would hide the button at 0 charges and the button's own
        // drawing would go untested.
        Arena a(false);
        a.make("rewardedbulletsbutton", 320, 704);
        a.global("reward") = reward;
        a.t.frames();
        const auto image = a.t.world.assets().sprite("spr_rewardsbutton");
        const auto& commands = a.t.world.draw().commands();
        const auto drawn = std::find_if(commands.begin(), commands.end(), [&](const engine::DrawCommand& c) {
            return c.type == engine::DrawCommand::Type::Sprite && c.sprite == image && c.at == engine::Point{320, 704};
        });
        EXPECT_EQ(drawn != commands.end(), reward >= 1) << reward;
    }
}

}  // namespace
