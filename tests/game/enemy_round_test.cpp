// A round played from the headless runner: the flown ship shoots the asteroids that the round's
// set-up places and the enemies the script adds, the kills count, and the watcher moves on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/headless/runner.h"
#include "support/real_game.h"
#include "support/test_world.h"

namespace {

TEST(EnemyRound, KillsOfPlacedEnemiesAndAsteroidsWinTheRound) {
    const auto& game = testing_support::realGame();
    testing_support::TempFolder folder;
    const auto script = folder.path() / "round.txt";
    // Round 2 of level 1 (threshold 12) holds three large asteroids; five enemies stand in the
    // ship's line of fire. A large life lets the ship take every hit.
    std::ofstream(script) << "1 create score 512 384\n"
                             "1 set life 1000000\n"
                             "1 set playerLevel 8\n"
                             "1 create spaceshiptwo 128 384\n"
                             "1 create turret 700 250\n"
                             "1 create turret2 700 384\n"
                             "1 create enemy3 700 520\n"
                             "1 create enemy4_2 850 300\n"
                             "1 create enemy 850 470\n"
                             "900 report astroid enemy\n";
    engine::headless::HeadlessOptions options;
    options.seed = 3;
    options.dataDir = folder.path();
    options.firstRoom = game.rooms.find("rmfirstr2");
    options.script = script;
    std::ostringstream report;
    std::ostringstream errors;
    options.report = &report;
    ASSERT_EQ(engine::headless::runHeadless(game, options, errors), 0) << errors.str();

    std::istringstream lines(report.str());
    std::string first;
    std::getline(lines, first);
    EXPECT_NE(first.find("\"room\":\"rmfirstr3\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"rooms\":[\"rmfirstr2\",\"rmfirstr3\"]"), std::string::npos) << first;
    EXPECT_EQ(first.find("\"points\":0,"), std::string::npos) << first;
    EXPECT_NE(first.find("snd_enemy_explode"), std::string::npos);
}

}  // namespace
