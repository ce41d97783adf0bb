/*
 * Turns a dying enemy's pay into effects on the world. The kill order selects a fixed list of
 * steps, and `creditKill()` walks that list, changing the globals, playing the sound and creating
 * instances where the enemy died. The drop, marker and explosion are separate functions, so a kind
 * can use them without paying anything.
 */
#include "game/enemies/kill.h"

#include <array>
#include <span>

#include "engine/core/world.h"
#include "game/common/globals.h"

namespace game {

namespace {

enum class Step { Fragments, Points, Sound, Marker, RoundPoint, Drop };

// The arrays are static because the returned span only refers to them; plain locals would be gone
// by the time the caller iterates.
std::span<const Step> stepsOf(KillOrder order) {
    using enum Step;
    static constexpr std::array<Step, 4> pointsSoundDropRoundPoint{Points, Sound, Drop, RoundPoint};
    static constexpr std::array<Step, 4> pointsSoundRoundPointDrop{Points, Sound, RoundPoint, Drop};
    static constexpr std::array<Step, 5> pointsSoundMarkerRoundPointDrop{Points, Sound, Marker, RoundPoint, Drop};
    static constexpr std::array<Step, 5> fragmentsRoundPointPointsSoundDrop{Fragments, RoundPoint, Points, Sound, Drop};
    static constexpr std::array<Step, 5> fragmentsPointsSoundRoundPointDrop{Fragments, Points, Sound, RoundPoint, Drop};
    static constexpr std::array<Step, 4> soundPointsRoundPointDrop{Sound, Points, RoundPoint, Drop};
    switch (order) {
    case KillOrder::PointsSoundDropRoundPoint: return pointsSoundDropRoundPoint;
    case KillOrder::PointsSoundRoundPointDrop: return pointsSoundRoundPointDrop;
    case KillOrder::PointsSoundMarkerRoundPointDrop: return pointsSoundMarkerRoundPointDrop;
    case KillOrder::FragmentsRoundPointPointsSoundDrop: return fragmentsRoundPointPointsSoundDrop;
    case KillOrder::FragmentsPointsSoundRoundPointDrop: return fragmentsPointsSoundRoundPointDrop;
    case KillOrder::SoundPointsRoundPointDrop: return soundPointsRoundPointDrop;
    }
    // Reached only by a value outside the enumeration; the empty span makes such a kill pay
    // nothing.
    return {};
}

}  // namespace

void creditKill(engine::Instance& dying, const KillPay& pay) {
    auto& world = dying.world();
    for (const Step step : stepsOf(pay.order)) {
        switch (step) {
        case Step::Fragments: {
            // Looked up only in this step, so orders without fragments can leave the name empty.
            const auto kind = world.kinds().require(pay.fragment);
            world.create(kind, dying.x, dying.y);
            world.create(kind, dying.x, dying.y);
            break;
        }
        case Step::Points: global(world, Global::points) += pay.points; break;
        case Step::Sound: playEnemyExplosion(world); break;
        case Step::Marker: leaveDeathMarker(dying); break;
        case Step::RoundPoint: global(world, Global::roundpoints) += 1; break;
        // Every order contains this step, so `pay.drop` must be set; a default `KillPay` holds a
        // null pointer here.
        case Step::Drop: deathDrop(dying, *pay.drop); break;
        }
    }
}

void deathDrop(const engine::Instance& at, const WeightedList& drop) {
    auto& world = at.world();
    world.random().reseed();
    // The index is drawn below the list's size, so the list must have at least one entry.
    const auto& kind = drop.kindAt(world.random().index(drop.size()));
    world.create(world.kinds().require(kind), at.x, at.y);
}

void leaveDeathMarker(const engine::Instance& at) {
    auto& world = at.world();
    world.createAtDepth(world.kinds().require("object302"), at.x, at.y, 0);
}

void playEnemyExplosion(engine::World& world) { world.playSound(world.assets().sound("snd_enemy_explode"), 0, false); }

}  // namespace game
