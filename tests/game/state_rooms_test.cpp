// The room set-ups against the rules the game relies on, and the start-up check that refuses
// set-ups which disagree with the level table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/state/setup_checks.h"
#include "game/state/tables.h"
#include "state_support.h"
#include "support/source_data.h"

namespace {

using testing_support::realGame;

const engine::RoomDef& room(const engine::GameDefinition& g, const std::string& name) {
    return g.rooms.get(g.rooms.find(name));
}

int placed(const engine::RoomDef& r, engine::KindId kind) {
    int n = 0;
    for (const auto& p : r.placements) n += p.kind == kind;
    return n;
}

// A room can receive a kind through its carry list without a placement, so placed() alone does not
// prove that the kind is absent.
bool carries(const engine::RoomDef& r, engine::KindId kind) {
    return std::find(r.carry.begin(), r.carry.end(), kind) != r.carry.end();
}

std::set<std::string> launchRooms() {
    std::set<std::string> names;
    // 26 sets of 5 slots make 130 names, unless two are equal, which the set would merge.
    for (int set = 1; set <= 26; ++set)
        for (int slot = 1; slot <= 5; ++slot) names.insert(game::launchRoomName(set, slot));
    return names;
}

TEST(RoomSetups, AGameStartsFromZeroOnlyInTheLaunchRooms) {
    const auto& g = realGame();
    const auto launches = launchRooms();
    const auto score = g.kinds.require("score");
    const auto reset = g.kinds.require("statsreset");
    for (engine::RoomId id = 0; id < g.rooms.size(); ++id) {
        const auto& r = g.rooms.get(id);
        // Creating a score sets points, life and other game variables back to their start values,
        // and statsreset holds roundpoints at 0. In a round room the first would wipe the run and
        // the second would keep the kill threshold out of reach, so both counts must be exactly 1
        // in a launch room and 0 elsewhere.
        const int expected = launches.count(r.name) ? 1 : 0;
        EXPECT_EQ(placed(r, score), expected) << r.name;
        EXPECT_EQ(placed(r, reset), expected) << r.name;
    }
    for (const char* name : {"room18", "lvlselect"}) {
        EXPECT_FALSE(carries(room(g, name), score)) << name;
        EXPECT_FALSE(carries(room(g, name), g.kinds.require("playerspaceship"))) << name;
    }
    EXPECT_EQ(placed(room(g, "lvlselect"), g.kinds.require("allowance")), 1);
    EXPECT_EQ(placed(room(g, "lvlselect"), g.kinds.require("allowance1")), 0);
}

TEST(RoomSetups, BossRoundsHoldNothingThatCountsAKill) {
    const auto& g = realGame();
    const auto levels = game::loadLevelTable(game::levelTablePath(testing_support::sourceData().game));
    int bossRounds = 0;
    for (const auto& r : levels.rounds) {
        // A threshold of 1 marks a boss round: the first counted kill ends it, so a plain enemy in
        // the room could end the round before the boss falls.
        if (r.threshold != 1) continue;
        ++bossRounds;
        for (const auto& p : room(g, r.room).placements) {
            const std::string kind(g.kinds.name(p.kind));
            // These two share the enemy prefix but are allowed: enemy21 matches both counts and
            // hazard, so it passes, while another name starting with enemy fails. A spawner is
            // refused by its full name.
            const bool hazard = kind == "enemy21" || kind == "enemy211";
            const bool counts = kind.starts_with("enemy") || kind.starts_with("turret") || kind.starts_with("astroid");
            EXPECT_FALSE((counts && !hazard) || kind == "spawner") << r.room << " holds " << kind;
        }
    }
    // Keeps the test from passing with no boss round examined.
    EXPECT_EQ(bossRounds, 9);
}

TEST(RoomSetups, TheAdPanelsControlComesBeforeItsLoadButton) {
    const auto& r = room(realGame(), "room181");
    std::vector<std::string> order;
    for (const auto& p : r.placements) order.emplace_back(realGame().kinds.name(p.kind));
    const auto control = std::find(order.begin(), order.end(), "objControl");
    const auto load = std::find(order.begin(), order.end(), "objLoadInterstitial");
    // Only the load button needs this check: a missing control gives end(), which is not below
    // load, so the comparison after it fails as well.
    ASSERT_NE(load, order.end());
    EXPECT_LT(control, load);
}

TEST(SetupChecks, RefuseRoomsThatDisagreeWithTheLevelTable) {
    const auto dir = testing_support::sourceData().game;
    const auto levels = game::loadLevelTable(game::levelTablePath(dir));
    const auto unlock = game::loadUnlockTable(game::unlockTablePath(dir));
    using Edit = std::function<void(engine::GameDefinition&)>;
    auto kind = [](const engine::GameDefinition& g, const char* name) { return g.kinds.require(name); };
    auto roomOf = [](engine::GameDefinition& g, const char* name) -> engine::RoomDef& {
        return g.rooms.get(g.rooms.find(name));
    };
    auto placeIn = [&](engine::GameDefinition& g, const char* r, const char* k) {
        roomOf(g, r).placements.push_back({kind(g, k), 0, 0, {}, "test"});
    };
    auto watcherOf = [&](engine::GameDefinition& g, const char* r) -> engine::PlacementDef& {
        // Relies on the watcher being the last placement of a round room, as does the pop_back in
        // the case without a watcher. A placement added behind it would make those cases edit
        // something else.
        return roomOf(g, r).placements.back();
    };
    const struct {
        const char* fault;
        Edit edit;
    } cases[] = {
        {"another round's watcher", [&](auto& g) { watcherOf(g, "rmfirstr2").kind = kind(g, "first11"); }},
        {"no watcher", [&](auto& g) { roomOf(g, "rmfirstr2").placements.pop_back(); }},
        {"a watcher outside the rounds", [&](auto& g) { placeIn(g, "lvlselect", "first1"); }},
        {"a watcher in the endless room", [&](auto& g) { placeIn(g, "rmextrar1", "first1"); }},
        {"a warp to the wrong room",
         [&](auto& g) {
             for (auto& p : roomOf(g, "room24711").placements)
                 if (p.kind == kind(g, "warp")) p.values = {{"target_r", 29.0}};
         }},
        {"a launch room without its warp",
         [&](auto& g) {
             // Must be a reference; a copy would lose the edit and the set-up would pass the
             // check.
             auto& ps = roomOf(g, "room2511").placements;
             std::erase_if(ps, [&](const auto& p) { return p.kind == kind(g, "warp"); });
         }},
        {"a progress holder placed in a room", [&](auto& g) { placeIn(g, "rmmenu", "gamestate"); }},
        {"two progress holders for the run", [&](auto& g) { g.rooms.runWide.push_back(g.rooms.runWide.front()); }},
    };
    // The unedited set-ups must pass first, so that each throw below comes from its edit.
    EXPECT_NO_THROW(game::checkStateSetups(realGame(), levels, unlock));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case keeps the faults from adding up and leaves realGame()
        // unchanged for other tests.
        engine::GameDefinition broken = realGame();
        c.edit(broken);
        EXPECT_THROW(game::checkStateSetups(broken, levels, unlock), std::runtime_error);
    }
}

}  // namespace
