/*
 * Runs the engine's world frame by frame with small probe kinds and checks what happened, in which
 * order and to which instances. Probe events append lines such as "1:a.step", made of id, kind and
 * event, to a log, and hooks under names such as "a.step" run test code inside a handler. A test
 * starts a room, creates instances, whose ids count up from 1, advances some frames and then reads
 * the log, the fields or the draw commands. Log and hooks are shared between worlds, so
 * probe::reset runs before each fixture test and each extra world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/geometry.h"
#include "probe.h"
#include "support/test_world.h"

using engine::InstanceRef;
using probe::Probe;

namespace {

// The game is built anew for each test, so a test may change its rooms before starting. It is
// declared before t, which is built on it, and w is a shorthand for the world inside t.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { probe::reset(); }

    // The cast is unchecked, so the kind must be one whose instances are Probe objects.
    Probe& make(const char* kind, double x = 0, double y = 0) { return static_cast<Probe&>(t.create(kind, x, y)); }
    // Counts exact matches, which tells an event that ran once from one that ran twice; the log's
    // has cannot.
    int logged(const std::string& line) const {
        int n = 0;
        for (const auto& l : probe::log().lines) n += l == line;
        return n;
    }
    // Gives the first match. A line that was not logged gives the size of the log, which lies
    // beyond every real position.
    std::size_t position(const std::string& line) const {
        const auto& lines = probe::log().lines;
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }

    engine::GameDefinition game = probe::makeGame();
    testing_support::TestWorld t{game};
    engine::World& w = t.world;
};

// ---------------------------------------------------------------- frame order

TEST_F(WorldTest, StateSetByTimelineMomentIsSeenByTheSameStepAndSpeedMovesThatFrame) {
    t.start("first");
    Probe& a = make("a");
    a.startTimeline(w.timelines().find("tl_test"), 0);
    std::vector<std::string> seen;
    // Recording the state inside the step shows whether the timeline moment of that frame has
    // already played.
    probe::hooks()["a.step"] = [&](engine::Instance& i) {
        seen.push_back(static_cast<Probe&>(i).state);
        i.setMotion(0, 5);
    };
    t.frames(4);
    // Moment 2 is a gap: the last state stays in force.
    EXPECT_EQ(seen, (std::vector<std::string>{"m0", "m1", "m1", "m3"}));
    // Four frames at speed 5, the first included, because motion comes after the step that sets
    // the speed.
    EXPECT_DOUBLE_EQ(a.x, 20);
}

TEST_F(WorldTest, TimelineStartPositionDecidesWhichStepPlaysAMoment) {
    t.start("first");
    Probe& from0 = make("a");
    Probe& from1 = make("a");
    from0.startTimeline(0, 0);
    from1.startTimeline(0, 1);
    t.frames(1);
    EXPECT_EQ(from0.state, "m0");
    EXPECT_EQ(from1.state, "m1");  // moment 0 never plays
    // Three frames have now passed. from0 has played moments 0 and 1 and stands in the gap at 2,
    // while from1 has played 1, crossed the gap and played 3.
    t.frames(2);
    EXPECT_EQ(from0.state, "m1");
    EXPECT_EQ(from1.state, "m3");
}

TEST_F(WorldTest, CollisionSeesPositionsAfterMotion) {
    t.start("first");
    Probe& a = make("a", 0, 0);
    make("b", 40, 0);
    // The two are 40 px apart and do not touch yet. One frame at speed 40 puts a exactly on b, so
    // a collision check made before motion would miss it.
    a.setMotion(0, 40);
    t.frames(1);
    EXPECT_EQ(logged("1:a.collision"), 1);
}

TEST_F(WorldTest, CrowdedKindsMeetTheSamePairsInIdOrder) {
    t.start("first");
    // The hunter stands in the middle of the row. The targets within reach are the even n from 90
    // to 110, at x 470 to 530, which makes 11 pairs to be met in the order of their ids.
    make("a", 500, 300);
    std::vector<engine::InstanceId> expected;
    for (int n = 0; n < 200; ++n) {
        // Every other target stands far below; the rest within 32 px of the hunter overlap it.
        Probe& b = make("b", 200 + 3.0 * n, 300 + (n % 2 ? 1000 : 0));
        if (n % 2 == 0 && std::abs(b.x - 500) < 32) expected.push_back(b.id());
    }
    std::vector<engine::InstanceId> met;
    probe::hooks()["a.collision"] = [&](engine::Instance& i) { met.push_back(static_cast<Probe&>(i).lastOther->id()); };
    t.frames(1);
    EXPECT_EQ(met, expected);
}

TEST_F(WorldTest, InstanceCreatedDuringAStageJoinsFromTheNextStage) {
    struct Case {
        const char* creatingEvent;
        bool stepsInSameFrame;
    };
    // Key events come before the step stage, so a shot made in one still steps in that frame. A
    // shot made during the step stage or in the later collision stage has to wait for the next
    // frame.
    for (const Case& c : {Case{"a.press65", true}, Case{"a.step", false}, Case{"a.collision", false}}) {
        probe::reset();
        testing_support::TestWorld tw{game};
        tw.start("first");
        tw.create("a", 0, 0);
        tw.create("b", 0, 0);
        bool made = false;
        probe::hooks()[c.creatingEvent] = [&](engine::Instance& i) {
            // The step and collision hooks run again in the second frame, so without this guard
            // they would create more shots.
            if (made) return;
            made = true;
            i.world().create(i.world().kinds().require("shot"), 500, 500);
        };
        // The key is pressed in all three cases, but matters just for the one whose hook is on
        // a.press65.
        tw.press(65);
        tw.frames(1);
        ASSERT_TRUE(made) << c.creatingEvent;
        EXPECT_EQ(probe::log().has("3:shot.step"), c.stepsInSameFrame) << c.creatingEvent;
        tw.frames(1);
        EXPECT_TRUE(probe::log().has("3:shot.step")) << c.creatingEvent;
    }
}

TEST_F(WorldTest, AlarmFiresInItsNthFrameAndStandsStillWhileDeactivated) {
    t.start("first");
    Probe& a = make("a");
    // Set to 3, the alarm fires in the third active frame. Two frames pass, the five deactivated
    // ones do not count, and the next active one fires it.
    a.setAlarm(2, 3);
    t.frames(2);
    EXPECT_FALSE(probe::log().has("1:a.alarm2"));
    w.deactivate(a.kind());
    t.frames(5);
    EXPECT_FALSE(probe::log().has("1:a.alarm2"));
    w.activate(a.kind());
    t.frames(1);
    EXPECT_EQ(logged("1:a.alarm2"), 1);
    // A fired alarm is off and stays off until it is set again, as the three further frames
    // confirm.
    EXPECT_EQ(a.alarm(2), -1);
    t.frames(3);
    EXPECT_EQ(logged("1:a.alarm2"), 1);
}

// Alarms set during the alarm stage on instances that had none: a later one counts down in the
// same stage, an earlier one from the next frame, and the instance whose handler set them is not
// visited twice (its other alarm keeps its own count).
TEST_F(WorldTest, AlarmsSetDuringTheAlarmStageCountFromTheTurnTheyAreSetIn) {
    t.start("first");
    Probe& earlier = make("b");
    Probe& setter = make("a");
    Probe& later = make("b");
    // Ids follow creation, so the setter is visited between the other two. Its alarm 3 needs two
    // frames; visiting the setter twice in one stage would fire it already in the first.
    setter.setAlarm(0, 1);
    setter.setAlarm(3, 2);
    probe::hooks()["a.alarm0"] = [&](engine::Instance&) {
        earlier.setAlarm(1, 1);
        later.setAlarm(1, 1);
    };
    t.frames(1);
    EXPECT_TRUE(probe::log().has("3:b.alarm1"));
    EXPECT_FALSE(probe::log().has("1:b.alarm1"));
    EXPECT_FALSE(probe::log().has("2:a.alarm3"));
    t.frames(1);
    EXPECT_TRUE(probe::log().has("1:b.alarm1"));
    EXPECT_EQ(logged("2:a.alarm3"), 1);
}

TEST_F(WorldTest, TimelineStandsStillWhileDeactivatedAndResumesWithoutSkipping) {
    t.start("first");
    Probe& a = make("a");
    a.startTimeline(w.timelines().find("tl_test"), 0);
    t.frames(1);
    EXPECT_EQ(a.state, "m0");
    w.deactivate(a.kind());
    t.frames(10);
    // Position 1 is the moment to play next, and it has not moved in ten frames.
    EXPECT_EQ(a.timelinePosition(), 1);
    w.activate(a.kind());
    t.frames(1);
    EXPECT_EQ(a.state, "m1");
    t.frames(2);  // moment 2 is a gap, moment 3 plays next
    EXPECT_EQ(a.state, "m3");
}

TEST_F(WorldTest, CollisionHandlersThatMakeMoreTargetsMeetOnlyThePairsOfTheStageStart) {
    // Few targets are walked in their kind's list, many through the grid; the handler's creations
    // grow that list while it is walked.
    for (const int targets : {3, 60}) {
        probe::reset();
        testing_support::TestWorld tw{game};
        tw.start("first");
        tw.create("a", 500, 300);
        for (int n = 0; n < targets; ++n) tw.create("b", 500, 300);
        int met = 0;
        probe::hooks()["a.collision"] = [&](engine::Instance& i) {
            ++met;
            // The new targets overlap the hunter too, so meeting them in the same stage would
            // create still more and never end.
            for (int n = 0; n < 30; ++n) i.world().create(i.world().kinds().require("b"), i.x, i.y);
        };
        tw.frames(1);
        EXPECT_EQ(met, targets) << targets;
        // Each meeting adds 30 to the target it started from: 3 targets become 93 and 60 become
        // 1860.
        EXPECT_EQ(tw.world.count(tw.kind("b")), static_cast<std::size_t>(targets * 31)) << targets;
    }
}

// ---------------------------------------------------------------- deactivation

TEST_F(WorldTest, DeactivatedInstanceIsOutOfPlayButKeepsItsFields) {
    t.start("first");
    Probe& a = make("a", 10, 10);
    Probe& b = make("b", 10, 10);
    a.value = 42;
    a.setMotion(0, 3);
    w.deactivate(a.kind());
    const engine::KindId kinds[] = {a.kind()};
    EXPECT_FALSE(w.exists(a.kind()));
    EXPECT_EQ(w.count(a.kind()), 0u);
    EXPECT_EQ(w.first(a.kind()), nullptr);
    // The queries aim at the exact place where a stands, so nothing but its deactivation can keep
    // it out of the results.
    EXPECT_EQ(w.nearest(a.kind(), {10, 10}), nullptr);
    EXPECT_EQ(w.overlapping(b, a.kind()), nullptr);
    EXPECT_EQ(w.atPoint(kinds, {10, 10}), nullptr);
    int visited = 0;
    w.forEach(a.kind(), [&](engine::Instance&) { ++visited; });
    EXPECT_EQ(visited, 0);
    EXPECT_EQ(w.resolve(a.ref()), &a);  // references still reach it
    // Queues one answer for the next frame, which active instances hear as an async event.
    t.ads.queueAnswer({});
    t.frames(1);
    EXPECT_FALSE(probe::log().has("1:a.step"));
    EXPECT_FALSE(probe::log().has("1:a.async"));
    EXPECT_TRUE(probe::log().has("2:b.async"));
    EXPECT_DOUBLE_EQ(a.x, 10);  // not moved
    const auto& cmds = w.draw().commands();
    EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(),
                            [](const auto& c) { return c.type == engine::DrawCommand::Type::Sprite; }),
              1);  // only b is drawn
    EXPECT_DOUBLE_EQ(a.value, 42);
    w.gotoRoom("second");
    t.frames(1);
    EXPECT_FALSE(probe::log().has("1:a.roomend"));
    EXPECT_TRUE(probe::log().has("2:b.roomend"));
}

TEST_F(WorldTest, AnswersOfOneFrameGoToTheInstancesActiveBeforeTheFirst) {
    t.start("first");
    make("a");
    // The first answer makes a new handler, which hears none of the answers of that frame.
    probe::hooks()["a.async"] = [](engine::Instance& i) {
        // Without the count check, the second answer would create yet another handler.
        if (i.world().count(i.kind()) == 1) i.world().create(i.kind(), 0, 0);
    };
    t.ads.queueAnswer({});
    t.ads.queueAnswer({});
    t.frames(1);
    EXPECT_EQ(logged("1:a.async"), 2);
    EXPECT_EQ(logged("2:a.async"), 0);
    // The handler made in the frame before is active from the start of this one, so it hears this
    // answer.
    t.ads.queueAnswer({});
    t.frames(1);
    EXPECT_EQ(logged("2:a.async"), 1);
}

TEST_F(WorldTest, SelfDeactivationLetsTheHandlerFinishAndSkipsLaterStages) {
    t.start("first");
    Probe& a = make("a", 0, 0);
    make("b", 0, 0);
    probe::hooks()["a.step"] = [&](engine::Instance& i) {
        i.world().deactivate(i.kind());
        // Runs after the deactivation, so the value shows that the handler was not cut short.
        static_cast<Probe&>(i).value = 1;
    };
    t.frames(1);
    EXPECT_DOUBLE_EQ(a.value, 1);
    // b lies on the same spot, so a would have collided had it still been active.
    EXPECT_FALSE(probe::log().has("1:a.collision"));
}

// A stage visits what was active when it began: switched off and on again by an earlier handler,
// an instance still takes its turn; switched on during the stage, it waits for the next stage.
TEST_F(WorldTest, AStageVisitsWhatWasActiveWhenItBegan) {
    t.start("first");
    make("a");
    Probe& again = make("b");
    // Far outside the room, so that the outside stage, which follows the step stage, has something
    // to log for it.
    Probe& woken = make("shot", -500, -500);
    w.deactivate(woken);
    probe::hooks()["a.step"] = [&](engine::Instance& i) {
        // Both instances end up active. The difference is that b was active when the step stage
        // began and the shot was not.
        i.world().deactivate(again);
        i.world().activateAll();
    };
    t.frames(1);
    EXPECT_TRUE(probe::log().has("2:b.step"));
    EXPECT_FALSE(probe::log().has("3:shot.step"));
    EXPECT_TRUE(probe::log().has("3:shot.outside"));  // the next stage of the same frame
}

TEST_F(WorldTest, ActivateAllThenDestroyByKindReachesFormerlyDeactivatedInstances) {
    t.start("first");
    Probe& keep = make("a");
    make("b");
    make("b");
    // Leaves a as the only active instance, so a destroyAll at this point would find no b to
    // destroy.
    w.deactivateAllExcept(keep);
    EXPECT_EQ(w.count(t.kind("b")), 0u);
    w.activateAll();
    w.destroyAll(t.kind("b"));
    EXPECT_EQ(logged("2:b.destroy") + logged("3:b.destroy"), 2);
    EXPECT_EQ(w.count(t.kind("b")), 0u);
}

// ---------------------------------------------------------------- destruction

TEST_F(WorldTest, DestroyRunsOnceAndTheDestroyingHandlerRunsOn) {
    t.start("first");
    make("a");
    // Copied inside the handler, because the instance no longer exists once the frame is over.
    double valueAfterDestroy = 0;
    probe::hooks()["a.step"] = [&](engine::Instance& i) {
        i.world().destroy(i);
        // The second call finds the instance already destroyed and does nothing, so its destroy
        // event is logged once.
        i.world().destroy(i);
        static_cast<Probe&>(i).value = 9;
        valueAfterDestroy = static_cast<Probe&>(i).value;
    };
    t.frames(1);
    EXPECT_EQ(logged("1:a.destroy"), 1);
    EXPECT_DOUBLE_EQ(valueAfterDestroy, 9);
    EXPECT_EQ(w.instanceCount(), 0u);
}

TEST_F(WorldTest, TwoShotsTouchingOneTargetInOneStageDestroyItOnce) {
    t.start("first");
    make("a", 0, 0);  // the target: destroys itself and then the shot that touched it
    make("b", 2, 0);
    make("b", -2, 0);
    probe::hooks()["a.collision"] = [](engine::Instance& i) {
        auto& self = static_cast<Probe&>(i);
        // The pair with b 2 comes first and destroys both. The pair with b 3 was touching as well,
        // but must be dropped because the target is already gone.
        i.world().destroy(*self.lastOther);
        i.world().destroy(i);
    };
    t.frames(1);
    EXPECT_EQ(logged("1:a.destroy"), 1);
    EXPECT_EQ(logged("2:b.destroy"), 1);
    EXPECT_EQ(logged("3:b.destroy"), 0);
    EXPECT_EQ(w.count(t.kind("b")), 1u);
}

TEST_F(WorldTest, DestroyingADeactivatedInstanceRunsItsDestroyAndRoomEndRunsNone) {
    t.start("first");
    Probe& a = make("a");
    Probe& b = make("b");
    w.deactivate(a.kind());
    // A reference reaches a deactivated instance, its destroy event still runs, and the reference
    // stops resolving at once, without waiting for the end of the frame.
    w.destroy(a.ref());
    EXPECT_EQ(logged("1:a.destroy"), 1);
    EXPECT_EQ(w.resolve(a.ref()), nullptr);
    const InstanceRef gone = b.ref();
    w.gotoRoom("second");
    t.frames(1);
    // Being left behind by a room change is not destruction: b vanishes without a destroy event.
    EXPECT_EQ(logged("2:b.destroy"), 0);
    EXPECT_EQ(w.resolve(gone), nullptr);
}

// ---------------------------------------------------------------- rooms

TEST_F(WorldTest, RoomRequestAppliesAtTheEndOfTheFrameAndTheLastOneWins) {
    t.start("first");
    make("a");
    std::string roomAfterRequest;
    probe::hooks()["a.step"] = [&](engine::Instance& i) {
        i.world().gotoRoom("third");
        roomAfterRequest = i.world().room().name;
    };
    probe::hooks()["a.collision"] = [](engine::Instance& i) { i.world().gotoRoom("second"); };
    // Created on top of a, so the collision handler runs too. It comes after the step handler,
    // which makes its request for the second room the last one.
    make("b");
    t.frames(1);
    EXPECT_EQ(roomAfterRequest, "first");
    EXPECT_EQ(t.roomName(), "second");
}

TEST_F(WorldTest, PreviousRoomOfTheFirstRoomChangesNothing) {
    t.start("first");
    w.gotoPreviousRoom();
    t.frames(1);
    EXPECT_EQ(t.roomName(), "first");
    // The rooms follow one another as first, second, third, so one step back from the third ends
    // in the second.
    w.gotoRoom("third");
    t.frames(1);
    w.gotoPreviousRoom();
    t.frames(1);
    EXPECT_EQ(t.roomName(), "second");
}

TEST_F(WorldTest, CarriedInstancesKeepIdAndFieldsWithoutANewCreateButDeactivatedOnesStay) {
    // The list belongs to the room being entered and names the kinds that come along. The world
    // refers to this game, so a change made before start takes effect. b is listed too, which
    // leaves its deactivation as the reason it stays behind.
    game.rooms.get(1).carry = {game.kinds.require("a"), game.kinds.require("b")};
    t.start("first");
    Probe& a = make("a");
    Probe& b = make("b");
    a.value = 5;
    w.deactivate(b.kind());
    const InstanceRef bRef = b.ref();
    w.gotoRoom("second");
    t.frames(1);
    ASSERT_EQ(w.resolve(a.ref()), &a);
    EXPECT_DOUBLE_EQ(a.value, 5);
    EXPECT_EQ(logged("1:a.create"), 1);
    EXPECT_EQ(logged("1:a.roomstart"), 1);
    EXPECT_EQ(w.resolve(bRef), nullptr);
}

TEST_F(WorldTest, GameStartRunsOncePerRunBetweenCreateAndRoomStart) {
    engine::PlacementDef p;
    p.kind = game.kinds.require("a");
    // The names reach ordinary fields and alarms alike; numbers are given as doubles, so alarm1
    // becomes 2 steps.
    p.values = {{"value", 3.0}, {"state", std::string("placed")}, {"alarm1", 2.0}};
    game.rooms.get(0).placements.push_back(p);
    // The same placement in the second room produces a new instance on entry, whose id is 3 after
    // the run-wide 1 and the first placement 2.
    game.rooms.get(1).placements.push_back(p);
    game.rooms.runWide.push_back({game.kinds.require("nosprite"), 0, 0, {}, "run"});
    t.start("first");
    const auto* placed = w.firstAs<Probe>(p.kind);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->state, "placed");
    EXPECT_EQ(placed->alarm(1), 2);
    // Run-wide instance first, then the placements.
    EXPECT_LT(position("1:nosprite.create"), position("2:a.create"));
    EXPECT_LT(position("2:a.create"), position("2:a.gamestart"));
    EXPECT_LT(position("2:a.gamestart"), position("2:a.roomstart"));
    w.gotoRoom("second");
    t.frames(1);
    EXPECT_EQ(logged("3:a.gamestart"), 0);
    EXPECT_EQ(logged("1:nosprite.roomstart"), 2);  // run-wide: carried everywhere

    *t.global("life") = 5;
    // A restart discards the run-wide instance as well and makes a new one with id 4, so the first
    // room's placement gets id 5 and hears game start. Global values return to their initial
    // state.
    w.restartGame();
    t.frames(1);
    EXPECT_EQ(t.roomName(), "first");
    EXPECT_DOUBLE_EQ(*t.global("life"), 100);
    EXPECT_EQ(logged("3:a.roomend"), 1);
    EXPECT_TRUE(probe::log().has("5:a.gamestart"));
    EXPECT_EQ(w.count(game.kinds.require("nosprite")), 1u);
}

TEST_F(WorldTest, EveryKindOfRequestEndsTheRoomTheSameWay) {
    // Room end for the active instances only; room left for the run-wide ones, even while paused.
    game.rooms.runWide.push_back({game.kinds.require("nosprite"), 0, 0, {}, "run"});
    // The run-wide instance is created at start and takes id 1, so a is 2 and b is 3 in each
    // round.
    for (const char* request : {"goto", "restart", "end"}) {
        probe::reset();
        testing_support::TestWorld tw{game};
        tw.start("first");
        tw.create("a", 0, 0);
        tw.create("b", 0, 0);
        tw.world.deactivate(tw.kind("b"));
        tw.world.deactivate(tw.kind("nosprite"));
        const std::string r = request;
        if (r == "goto") tw.world.gotoRoom("second");
        if (r == "restart") tw.world.restartGame();
        if (r == "end") tw.world.endGame();
        // The request is carried out at the end of this frame, and room end and room left are
        // logged with it.
        tw.frames(1);
        const auto& log = probe::log();
        EXPECT_TRUE(log.has("2:a.roomend")) << request;
        EXPECT_FALSE(log.has("3:b.roomend")) << request;
        EXPECT_FALSE(log.has("1:nosprite.roomend")) << request;
        EXPECT_TRUE(log.has("1:nosprite.roomleft")) << request;
        EXPECT_FALSE(log.has("2:a.roomleft")) << request;
        EXPECT_EQ(tw.world.running(), r != "end") << request;
    }
}

TEST_F(WorldTest, CreationByAliasNumberMakesTheKind) {
    t.start("first");
    w.create(78, 0, 0);
    // 78 leads to the same kind as 77, in queries as well as on creation, so the single instance
    // is counted under both numbers.
    EXPECT_EQ(w.count(77), 1u);
    EXPECT_EQ(w.count(78), 1u);
}

TEST_F(WorldTest, NamedFieldsTakeOnlyValuesTheyCanHold) {
    t.start("first");
    Probe& a = make("a", 100, 100);
    Probe& b = make("b");
    // A reference takes a whole id; anything else reads as none.
    for (const double notAnId : {-5.0, 2.5, 1e10}) {
        // Set to a valid reference in each round, so that an empty one afterwards can only come
        // from the assignment below.
        a.other = b.ref();
        ASSERT_TRUE(engine::World::setField(a, "other", notAnId));
        EXPECT_FALSE(a.other) << notAnId;
    }
    ASSERT_TRUE(engine::World::setField(a, "other", static_cast<double>(b.id())));
    EXPECT_EQ(w.resolve(a.other), &b);

    // An alarm takes whole steps; a count beyond any run stays set instead of wrapping to off.
    ASSERT_TRUE(engine::World::setField(a, "alarm0", 2.5));
    EXPECT_EQ(a.alarm(0), 2);
    ASSERT_TRUE(engine::World::setField(a, "alarm1", 1e20));
    EXPECT_GT(a.alarm(1), 1'000'000);

    // Any image index draws one of the sprite's frames, and the animation never stops at a
    // value that is not a number.
    ASSERT_TRUE(engine::World::setField(a, "image_index", 4294967297.0));
    // Adding the speed to this index goes past the largest double and gives infinity, whose
    // remainder is not a number. The index must come back into 0 to 4 all the same. The index
    // itself is a multiple of 4 and draws frame 0.
    ASSERT_TRUE(engine::World::setField(b, "image_index", 1e308));
    ASSERT_TRUE(engine::World::setField(b, "image_speed", 1e308));
    t.frames(1);
    std::vector<int> frames;
    for (const auto& cmd : w.draw().commands())
        if (cmd.type == engine::DrawCommand::Type::Sprite) frames.push_back(cmd.frame);
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));  // b (deeper) first; a at frame 2^32 + 1 of 4
    EXPECT_TRUE(b.image_index >= 0 && b.image_index < 4) << b.image_index;
}

// ---------------------------------------------------------------- motion and queries

TEST_F(WorldTest, SpeedAndDirectionStayInStep) {
    t.start("first");
    Probe& a = make("a");
    a.setHspeed(-4.5);
    EXPECT_DOUBLE_EQ(a.direction(), 180);
    // Compared exactly, since a vertical speed derived from the sine of 180 degrees could leave a
    // tiny remainder.
    EXPECT_EQ(a.vspeed(), 0.0);
    EXPECT_DOUBLE_EQ(a.speed(), 4.5);

    Probe& b = make("a");
    b.setDirection(-15);
    EXPECT_DOUBLE_EQ(b.direction(), 345);
    // The direction was set while the speed was 0 and has to be remembered for this call. 345
    // degrees points slightly below the horizontal, and y grows downwards, so vspeed is positive.
    b.setSpeed(9);
    EXPECT_NEAR(b.hspeed(), 8.693, 1e-3);
    EXPECT_NEAR(b.vspeed(), 2.329, 1e-3);

    Probe& c = make("a");
    // 90 degrees is up, which is negative y.
    c.setMotion(90, 3);
    EXPECT_EQ(c.hspeed(), 0.0);
    EXPECT_EQ(c.vspeed(), -3.0);
    c.setDirection(180);
    EXPECT_EQ(c.vspeed(), 0.0);
}

TEST_F(WorldTest, NearestIsStrictAndTiesGoToTheLowestId) {
    t.start("first");
    make("a", 1024, 0);
    Probe& close = make("a", 0, 1023.9);
    make("a", -1023.9, 0);
    // The distances are 1024, 1023.9 and 1023.9, so the first is farther away and the tie goes to
    // the second, created before the third.
    EXPECT_EQ(w.nearest(close.kind(), {0, 0}), &close);
}

TEST_F(WorldTest, OverlapQueryUsesTheCallersCurrentAngle) {
    t.start("first");
    Probe& bar = make("shot", 0, 0);
    Probe& target = make("b", 0, 30);
    EXPECT_EQ(w.overlapping(bar, target.kind()), nullptr);
    // No frame runs between the change and the query, so a shape kept from the last frame would
    // give the old answer.
    bar.image_angle = -90;  // pointing down the screen
    EXPECT_EQ(w.overlapping(bar, target.kind()), &target);
    bar.image_angle = 90;
    EXPECT_EQ(w.overlapping(bar, target.kind()), nullptr);
}

// ---------------------------------------------------------------- input

TEST_F(WorldTest, PressAndReleaseInOneFrameAreBothSeenReleaseFirst) {
    t.start("first");
    make("a");
    // Both events arrive before the frame runs, so a tap shorter than a frame must not be lost.
    t.press(112);
    t.release(112);
    t.frames(1);
    EXPECT_TRUE(w.input().pressed(112));
    EXPECT_TRUE(w.input().released(112));
    // A key pressed and released in one frame counts as held for that frame and is dropped in the
    // next.
    EXPECT_TRUE(w.input().held(112));
    EXPECT_LT(position("1:a.release112"), position("1:a.press112"));
    EXPECT_LT(position("1:a.press112"), position("1:a.held112"));
    t.frames(1);
    EXPECT_FALSE(w.input().held(112));
}

TEST_F(WorldTest, KeyHeldAcrossARoomChangeIsNoNewPress) {
    t.start("first");
    t.press(16);
    t.frames(1);
    w.gotoRoom("second");
    // The room changes at the end of this frame while the key stays down, so the new room must
    // take it over as held.
    t.frames(1);
    EXPECT_TRUE(w.input().held(16));
    EXPECT_FALSE(w.input().pressed(16));
}

TEST_F(WorldTest, TouchKeysBindAtTouchStartAndTheFirstTapOnlyRegisters) {
    t.start("first");
    make("a");
    probe::hooks()["a.tap"] = [](engine::Instance& i) {
        // The point 60, 60 used below lies in both rectangles. The second call repeats the first
        // exactly and must not add an entry.
        i.world().touchKeys().add({0, 0, 100, 100}, 16);
        i.world().touchKeys().add({0, 0, 100, 100}, 16);
        i.world().touchKeys().add({50, 50, 100, 100}, 17);
    };
    t.touch(60, 60);
    t.frames(1);
    // This touch began before the rectangles existed, so it holds no key, and lifting it releases
    // none.
    EXPECT_FALSE(w.input().held(16));
    t.lift();
    t.frames(1);
    EXPECT_EQ(w.touchKeys().size(), 2u);  // the duplicate is one entry
    EXPECT_FALSE(w.input().released(16));

    // The rectangles are there when this touch starts, so it takes both codes and keeps them until
    // it is lifted.
    t.touch(60, 60);
    t.frames(1);
    EXPECT_TRUE(w.input().pressed(16));
    EXPECT_TRUE(w.input().pressed(17));  // overlapping rectangles hold both codes
    t.move(500, 500);                    // sliding out of the rectangles keeps them held
    t.frames(1);
    EXPECT_TRUE(w.input().held(16));
    t.lift();
    t.frames(1);
    EXPECT_TRUE(w.input().released(16));
    EXPECT_TRUE(w.input().released(17));
}

// ---------------------------------------------------------------- drawing, sound, random

TEST_F(WorldTest, DrawingStateStaysAsLastSetAndBadDrawsAreSkipped) {
    t.start("first");
    make("a", 100, 100);
    make("b", 200, 100);  // deeper, so drawn first
    w.draw().setAlpha(0.1);
    w.draw().setColour(engine::kRed);
    t.frames(1);
    // Running a frame resets neither the alpha nor the colour, and the later text still uses both.
    EXPECT_DOUBLE_EQ(w.draw().alpha(), 0.1);
    // A coordinate that is not a number or is infinite drops the whole command, so the text below
    // is the last one in the list.
    w.draw().text({NAN, 3}, "lost");
    w.draw().line({0, 0}, {INFINITY, 0}, 2);
    w.draw().text({1, 1}, "a#b");
    const auto& cmds = w.draw().commands();
    std::vector<double> spriteXs;
    for (const auto& c : cmds)
        if (c.type == engine::DrawCommand::Type::Sprite) spriteXs.push_back(c.at.x);
    EXPECT_EQ(spriteXs, (std::vector<double>{200, 100}));
    ASSERT_EQ(cmds.back().type, engine::DrawCommand::Type::Text);
    // A "#" in drawn text stands for a line break.
    EXPECT_EQ(cmds.back().text, "a\nb");
    EXPECT_EQ(cmds.back().colour, engine::kRed);
    EXPECT_DOUBLE_EQ(cmds.back().alpha, 0.1);
}

// Higher depth first, equal depths by id, a layer behind the instances of its own depth; a depth
// changed before the draw counts in that frame, and so does an instance created before it.
TEST_F(WorldTest, DrawOrderFollowsDepthsAsTheyAreAtTheDraw) {
    t.start("first");
    // Every sprite in this test has its own x, which identifies it in the expected lists: 0 is the
    // layer and 1 to 6 are the instances in order of creation.
    const auto sprite = w.assets().findSprite("bar");
    w.addBackground(w.createLayer(5), sprite);  // drawn at x 0
    make("a", 1);                               // depth 0
    make("b", 2);                               // depth 10
    w.createAtDepth(t.kind("a"), 3, 0, 5);
    w.createAtDepth(t.kind("a"), 4, 0, 5);
    auto& mover = make("a", 5);
    const auto drawnXs = [&] {
        std::vector<double> xs;
        for (const auto& c : w.draw().commands())
            if (c.type == engine::DrawCommand::Type::Sprite) xs.push_back(c.at.x);
        return xs;
    };
    t.frames(1);
    // Depth 10 comes first, then depth 5 with the layer ahead of instances 3 and 4, then depth 0
    // with 1 before 5.
    EXPECT_EQ(drawnXs(), (std::vector<double>{2, 0, 3, 4, 1, 5}));
    mover.depth = 20;
    t.frames(1);
    EXPECT_EQ(drawnXs(), (std::vector<double>{5, 2, 0, 3, 4, 1}));
    // Depth -1 moves b from near the front of the list to its end, and the instance it creates
    // joins depth 5 after 3 and 4, having the higher id.
    probe::hooks()["b.step"] = [](engine::Instance& i) {
        i.depth = -1;
        i.world().createAtDepth(i.kind(), 6, 0, 5);
    };
    t.frames(1);
    EXPECT_EQ(drawnXs(), (std::vector<double>{5, 0, 3, 4, 6, 1, 2}));
    mover.depth = 5;
    // Without this, both instances of kind b would step again, change their depth and create more.
    probe::hooks().clear();
    // The mover now shares depth 5 and is placed by its id, between 4 and 6, although it joined
    // that depth last.
    t.frames(1);
    EXPECT_EQ(drawnXs(), (std::vector<double>{0, 3, 4, 5, 6, 1, 2}));
}

TEST_F(WorldTest, RecordsForReportsPileUpOnlyWhileKept) {
    t.start("first");
    w.playSound(0, 0, false);
    w.log("kept");
    EXPECT_EQ(w.takeSoundsPlayed(), (std::vector<std::string>{"beep"}));
    EXPECT_EQ(w.takeLogLines(), (std::vector<std::string>{"kept"}));
    // From here on sounds, log lines and entered rooms are not collected, so a long run that never
    // takes them does not fill memory.
    w.keepRecords(false);
    w.playSound(0, 0, false);
    w.log("dropped");
    w.gotoRoom("second");
    t.frames(1);
    EXPECT_TRUE(w.takeSoundsPlayed().empty());
    EXPECT_TRUE(w.takeLogLines().empty());
    EXPECT_TRUE(w.takeRoomsEntered().empty());
    EXPECT_EQ(t.platform.lines.back(), "dropped");  // the debug log itself still gets every line
}

TEST(RandomTest, SameSeedReplaysAndReseedsDiffer) {
    engine::Random a(7);
    engine::Random b(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.next64(), b.next64());
    // Each reseed must start a different sequence, so the first values after two of them differ.
    a.reseed();
    const auto first = a.next64();
    a.reseed();
    EXPECT_NE(a.next64(), first);

    // whole(4) includes both ends and gives 0 to 4. The sixth slot is there to catch a 5. With
    // 2000 draws over five values, missing one by chance is practically impossible.
    std::array<int, 6> hits{};
    for (int i = 0; i < 2000; ++i) ++hits[static_cast<std::size_t>(a.whole(4))];
    for (int v = 0; v <= 4; ++v) EXPECT_GT(hits[static_cast<std::size_t>(v)], 0) << v;
    EXPECT_EQ(hits[5], 0);
    for (int i = 0; i < 1000; ++i) {
        // The range includes 0 but not the upper end.
        const double r = a.real(3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
    }
}

TEST(GeometryTest, TrigIsExactAtQuarterTurns) {
    // The plain library sine of 180 degrees in radians is about 1.2e-16 instead of 0, so these are
    // compared exactly. -90 and 450 check angles outside a single turn.
    for (double d : {0.0, 90.0, 180.0, 270.0, 360.0, -90.0, 450.0}) {
        const double s = engine::dsin(d);
        const double c = engine::dcos(d);
        EXPECT_TRUE(s == 0 || s == 1 || s == -1) << d;
        EXPECT_TRUE(c == 0 || c == 1 || c == -1) << d;
    }
    // Negative y is up the screen, which is 90 degrees.
    EXPECT_DOUBLE_EQ(engine::pointDirection({0, 0}, {0, -5}), 90);
    EXPECT_DOUBLE_EQ(engine::normaliseAngle(-15), 345);
}

}  // namespace
