// The boss bodies: their hit points, a death counted once, and what it adds in which order.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies_fixture.h"

namespace {

using enemies_test::Arena;

// Records `points` and `roundpoints` at the moment the boss explosion plays.
class WatchingAudio final : public engine::Audio {
public:
    engine::World* world = nullptr;
    engine::SoundId watched = -1;
    std::vector<std::pair<double, double>> seen;
    void play(engine::SoundId sound, int, bool) override {
        if (sound == watched)
            seen.emplace_back(game::global(*world, game::Global::points), game::global(*world, game::Global::roundpoints));
    }
    void stop(engine::SoundId) override {}
    void stopAll() override {}
};

TEST(BossBodies, DeathAddsPointsThenSoundThenRoundPointOnceAtAnyValueBelowOne) {
    struct Case {
        const char* kind;
        const char* field;
        double points;
    };
    const Case cases[] = {{"boss1_4", "hp1", 2500}, {"boss2_cinematic", "hp", 3000}, {"boss3_cinematic", "hp", 3500},
                          {"boss4_cinematic", "hp", 3900}, {"boss5_cinematic", "hp", 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto game = enemies_test::arenaGame({});
        testing_support::TestWorld t(*game);
        WatchingAudio audio;
        engine::World world(*game, engine::Services{audio, t.input, t.renderer, t.ads, t.platform, t.files}, 1);
        audio.world = &world;
        audio.watched = world.assets().sound("snd_boss_explode");
        world.start();
        game::global(world, game::Global::points) = 100;
        auto& body = world.create(c.kind, 860, 384);
        EXPECT_EQ(std::get<double>(*engine::World::getField(body, c.field)), 110);
        engine::World::setField(body, c.field, 1.0);
        world.runFrame();  // the body steps before the bullets made after it
        world.create("bullet_deneme_3", 860, 384);
        world.create("bullet_deneme_6", 860, 384);
        world.runFrame();
        EXPECT_TRUE(body.alive());
        world.runFrame();
        world.runFrame();
        EXPECT_FALSE(body.alive());
        ASSERT_EQ(audio.seen.size(), 1u);
        EXPECT_EQ(audio.seen[0], (std::pair<double, double>{100 + c.points, 0})) << "points before the sound";
        EXPECT_EQ(game::global(world, game::Global::roundpoints), 1);
        EXPECT_EQ(game::global(world, game::Global::points), 100 + c.points);
    }
}

TEST(BossBodies, BulletsNeededToBringDownEachBody) {
    struct Case {
        const char* kind;
        const char* bullet;
        int bullets;
    };
    const Case cases[] = {{"boss2_cinematic", "bullet_deneme_3", 55}, {"boss2_cinematic", "bullet_deneme_6", 28},
                          {"boss3_cinematic", "bullet_deneme_3", 110}, {"boss1_4", "bullet_deneme_6", 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.bullet);
        Arena a;
        auto& body = a.make(c.kind, 860, 384);
        for (int i = 0; i < c.bullets - 1; ++i) a.make(c.bullet, 860, 384);
        a.frames(2);
        EXPECT_TRUE(body.alive()) << "one bullet short";
        a.make(c.bullet, 860, 384);
        a.frames(2);
        EXPECT_FALSE(body.alive());
        EXPECT_EQ(a.global(game::Global::roundpoints), 1);
    }
}

}  // namespace
