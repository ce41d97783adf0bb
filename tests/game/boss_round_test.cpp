// Each of the nine boss rounds won from the headless runner: the guns fire and die without
// paying, the body's death ends the level, its finish is saved and the game goes to level select.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/headless/runner.h"
#include "game/state/powers.h"
#include "state_support.h"
#include "support/real_game.h"
#include "support/test_world.h"

namespace {

// Plays each boss room through the headless runner from a script file, then judges the run by its
// report text and by what it saved. The script sets the hp of the guns to 0 at frame 200, asks for
// a report at 201 and empties the body's hp field at 300. The first report line therefore shows
// the round between the two deaths, and the second shows the game after both.
TEST(BossRound, EveryBossRoundIsWonByItsBodysDeath) {
    struct Case {
        const char* room;
        int level;
        const char* body;
        const char* field;
        std::vector<const char*> guns;
        const char* bullet;  // a shot that the guns have fired by frame 200
    };
    const Case cases[] = {
        {"rmfifthr9", 5, "boss1_4", "hp1", {"boss1_gun1"}, "boss1_bullet1"},
        {"rmtenthr9", 10, "boss2_cinematic", "hp", {"boss2_gun1", "boss2_gun2"}, "boss2_gun2_bullet1"},
        {"rmfifteenthr9", 15, "boss3_cinematic", "hp", {"boss3_gun1", "boss3_gun2"}, "boss3_gun1_bullet1"},
        {"rmseventeenthr9", 17, "boss4_cinematic", "hp", {}, nullptr},
        {"rmeighteenthr9", 18, "boss5_cinematic", "hp", {}, nullptr},
        {"rmtwentiethr9", 20, "boss1_4", "hp1", {"boss1_gun1"}, "boss1_bullet1"},
        {"rmtwentythreethr7", 23, "boss2_cinematic", "hp", {"boss2_gun1", "boss2_gun2"}, "boss2_gun2_bullet1"},
        {"rmtwentyfourthr8", 24, "boss3_cinematic", "hp", {"boss3_gun1", "boss3_gun2"}, "boss3_gun1_bullet1"},
        {"rmtwentyfifthr8", 25, "boss5_cinematic", "hp", {}, nullptr},
    };
    const auto& game = testing_support::realGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // A fresh folder for each case keeps one round's save from being read as the next one's.
        testing_support::TempFolder folder;
        const auto script = folder.path() / "boss.txt";
        {
            // The inner block destroys the stream, which flushes and closes the script before the
            // runner is given its path.
            std::ofstream out(script);
            out << "1 create score 512 384\n1 set life 1000000\n1 create spaceshipthree 100 700\n";
            for (const char* gun : c.guns) out << "200 field " << gun << " hp 0\n";
            out << "201 report\n300 field " << c.body << " " << c.field << " 0\n";
        }
        engine::headless::HeadlessOptions options;
        options.seed = 5;
        options.dataDir = folder.path();
        options.firstRoom = game.rooms.find(c.room);
        options.script = script;
        options.frames = 310;
        std::ostringstream report, errors;
        options.report = &report;
        ASSERT_EQ(engine::headless::runHeadless(game, options, errors), 0) << errors.str();

        std::istringstream lines(report.str());
        std::string guns, last;
        std::getline(lines, guns);
        std::getline(lines, last);
        EXPECT_NE(guns.find(std::string("\"room\":\"") + c.room + "\""), std::string::npos) << guns;
        // The opening quote keeps this from matching inside "roundpoints", and the comma ends the
        // number, so 0.5 would not pass.
        EXPECT_NE(guns.find("\"points\":0,"), std::string::npos) << "a gun's death pays nothing: " << guns;
        EXPECT_NE(guns.find("\"roundpoints\":0,"), std::string::npos) << guns;
        // The closing quote matters: without it boss3_gun1 would also be found in
        // boss3_gun1_bullet1, which the same report line must contain.
        for (const char* gun : c.guns) EXPECT_EQ(guns.find(std::string("\"") + gun + "\""), std::string::npos) << gun;
        if (c.bullet) {
            EXPECT_NE(guns.find(std::string("\"") + c.bullet + "\""), std::string::npos) << "fired";
            EXPECT_NE(guns.find("snd_boss_explode"), std::string::npos);
        }

        EXPECT_NE(last.find("\"room\":\"lvlselect\""), std::string::npos) << last;
        EXPECT_NE(last.find("\"playerLevel\":1"), std::string::npos) << last;
        // A second world opened on the run's folder sees only what the run wrote there.
        testing_support::TestWorld reader(game, 1, &folder.path());
        // The table is indexed from zero, so level 5 expects entry 4.
        EXPECT_EQ(state_test::savedLvlpoints(reader.files), game::kPowersOfTen[static_cast<std::size_t>(c.level - 1)]);
    }
}

}  // namespace
