// The boss bodies: their hit points, a death counted once, and what it adds in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "enemies_fixture.h"
#include "game/bosses/kind_groups.h"

namespace {

using enemies_test::Arena;

// Records `points` and `roundpoints` at the moment the boss explosion plays.
class WatchingAudio final : public engine::Audio {
public:
    // Filled in after construction, because the world itself needs the audio first. play reads
    // through it when the watched sound comes, so it must be set by then.
    engine::World* world = nullptr;
    engine::SoundId watched = -1;
    // One entry per time the watched sound plays, so the size also tells how often the death ran.
    std::vector<std::pair<double, double>> seen;
    // Reads the globals inside the call, which catches their values between two steps of the
    // death; looking after the frame could not show the order.
    void play(engine::SoundId sound, int, bool) override {
        if (sound == watched)
            seen.emplace_back(game::global(*world, game::Global::points),
                              game::global(*world, game::Global::roundpoints));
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
    const Case cases[] = {{"boss1_4", "hp1", 2500},
                          {"boss2_cinematic", "hp", 3000},
                          {"boss3_cinematic", "hp", 3500},
                          {"boss4_cinematic", "hp", 3900},
                          {"boss5_cinematic", "hp", 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto game = enemies_test::arenaGame({});
        testing_support::TestWorld t(*game);
        WatchingAudio audio;
        // A second world is built so that the watching audio can take the place of the usual one;
        // the other services are borrowed from `t`. The audio is declared before the world and so
        // outlives it.
        engine::World world(*game, engine::Services{audio, t.input, t.renderer, t.ads, t.platform, t.files}, 1);
        audio.world = &world;
        // The sound's id comes from the world's assets, so it can be looked up only now.
        audio.watched = world.assets().sound("snd_boss_explode");
        world.start();
        // A start other than 0 tells adding from assigning: boss1_4 must end at 100 + 2500 = 2600.
        game::global(world, game::Global::points) = 100;
        auto& body = world.create(c.kind, 860, 384);
        const engine::InstanceRef bodyRef = body.ref();  // the body is freed at the end of the frame it dies in
        EXPECT_EQ(std::get<double>(*engine::World::getField(body, c.field)), 110);
        // One hit point left, so either of the two bullets below would be enough to kill, and both
        // land in the same frame.
        engine::World::setField(body, c.field, 1.0);
        world.runFrame();  // the body steps before the bullets made after it
        world.create("bullet_deneme_3", 860, 384);
        world.create("bullet_deneme_6", 860, 384);
        world.runFrame();
        // The body had already stepped when the bullets struck, so it learns of its death only in
        // the next frame.
        EXPECT_TRUE(body.alive());
        world.runFrame();
        // One more frame than the death needs, so that a repeated death would show as a second
        // entry.
        world.runFrame();
        EXPECT_EQ(world.resolve(bodyRef), nullptr);
        ASSERT_EQ(audio.seen.size(), 1u);
        // The second number is still 0, which shows that the round point is added only after the
        // sound.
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
    // With 110 hit points, 55 bullets mean 2 per hit on boss2_cinematic and 28 mean 4: after 27 of
    // those 2 points remain, and the next hit goes below 1. On boss3_cinematic the same bullet
    // takes only 1, so after 109 hits the body lives on with 1.
    const Case cases[] = {{"boss2_cinematic", "bullet_deneme_3", 55},
                          {"boss2_cinematic", "bullet_deneme_6", 28},
                          {"boss3_cinematic", "bullet_deneme_3", 110},
                          {"boss1_4", "bullet_deneme_6", 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.bullet);
        Arena a;
        auto& body = a.make(c.kind, 860, 384);
        const engine::InstanceRef bodyRef = body.ref();
        for (int i = 0; i < c.bullets - 1; ++i) a.make(c.bullet, 860, 384);
        // Two frames: the hits land in the first, and the body judges its hit points in the
        // second.
        a.frames(2);
        EXPECT_TRUE(body.alive()) << "one bullet short";
        a.make(c.bullet, 860, 384);
        a.frames(2);
        EXPECT_EQ(a.world().resolve(bodyRef), nullptr);
        EXPECT_EQ(a.global(game::Global::roundpoints), 1);
    }
}

// The gun and body tables must name every kind of theirs once, and nothing else.
TEST(BossTables, BadRowsAreRefusedNamingTheLine) {
    // `message` is a part of the expected error text, with file and line where the row itself is
    // at fault. One row spells its schedule tl_boss1_gunl, with a letter in place of the last
    // digit, so that a near miss is refused too.
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    const char* guns = "kind hp schedule start\n";
    const char* bodies = "kind hp points\n";
    const std::string allGuns = std::string(guns) +
                                "boss1_gun1 25 tl_boss1_gun1 0\nboss2_gun1 28 tl_boss2_gun1 1\n"
                                "boss2_gun2 29 tl_boss2_gun2 0\nboss3_gun1 27 tl_boss3_gun1 1\n";
    // clang-format off
    const Case cases[] = {
        {"guns.txt", "kind hp schedule\n", "guns.txt:1"},
        {"guns.txt", allGuns, "every boss gun needs a row"},
        {"guns.txt", allGuns + "boss3_gun1 27 tl_boss3_gun1 1\n", "guns.txt:6: kind: boss3_gun1 is no boss gun or comes twice"},
        {"guns.txt", std::string(guns) + "enemy 25 tl_boss1_gun1 0\n", "guns.txt:2: kind: enemy is no boss gun"},
        {"guns.txt", std::string(guns) + "boss1_gun1 many tl_boss1_gun1 0\n", "guns.txt:2: hp"},
        {"guns.txt", std::string(guns) + "boss1_gun1 25 tl_enemy3 0\n", "guns.txt:2: schedule: tl_enemy3 is no boss gun schedule"},
        {"guns.txt", std::string(guns) + "boss1_gun1 25 tl_boss1_gunl 0\n", "guns.txt:2: schedule"},
        {"guns.txt", std::string(guns) + "boss1_gun1 25 tl_boss1_gun1 2\n", "guns.txt:2: start"},
        {"bodies.txt", std::string(bodies) + "boss1_4 110 2500\n", "every boss body needs a row"},
        {"bodies.txt", std::string(bodies) + "boss1_gun1 110 2500\n", "bodies.txt:2: kind: boss1_gun1 is no boss body"},
    };
    // clang-format on
    for (const auto& c : cases) {
        testing_support::TempFolder folder;
        // Opening an output file does not create its folder, so this must come first.
        std::filesystem::create_directories(folder.path() / "bosses");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before it is read.
        std::ofstream(folder.path() / "bosses" / c.file) << c.text;
        game::Behaviours b;
        try {
            if (std::string(c.file) == "guns.txt") game::registerGuns(b, folder.path());
            else game::registerBodies(b, folder.path());
            // Reached only when the table was accepted without an exception.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
