#include "game/enemies/kill.h"

#include <array>
#include <span>

#include "engine/core/world.h"
#include "game/common/globals.h"

namespace game {

namespace {

enum class Step { Fragments, Points, Sound, Marker, RoundPoint, Drop };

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
    return {};
}

// The drop list by object number, entry by entry: 1-65 and 91-100 are the dud 129.
constexpr std::array<engine::KindId, 100> makeDropList() {
    std::array<engine::KindId, 100> list{};
    struct Run {
        int first, last;
        engine::KindId kind;
    };
    constexpr Run runs[] = {{1, 65, 129}, {66, 75, 159}, {76, 80, 160}, {81, 85, 161}, {86, 90, 162}, {91, 100, 129}};
    for (const auto& r : runs)
        for (int i = r.first; i <= r.last; ++i) list[static_cast<std::size_t>(i - 1)] = r.kind;
    return list;
}
constexpr auto kDropList = makeDropList();

}  // namespace

void creditKill(engine::Instance& dying, const KillPay& pay) {
    auto& world = dying.world();
    for (const Step step : stepsOf(pay.order)) {
        switch (step) {
        case Step::Fragments: {
            const auto kind = world.kinds().require(pay.fragment);
            world.create(kind, dying.x, dying.y);
            world.create(kind, dying.x, dying.y);
            break;
        }
        case Step::Points: global(world, Global::points) += pay.points; break;
        case Step::Sound: playEnemyExplosion(world); break;
        case Step::Marker: leaveDeathMarker(dying); break;
        case Step::RoundPoint: global(world, Global::roundpoints) += 1; break;
        case Step::Drop: deathDrop(dying); break;
        }
    }
}

void deathDrop(const engine::Instance& at) {
    auto& world = at.world();
    world.random().reseed();
    const auto number = world.random().pick(std::span<const engine::KindId>(kDropList));
    world.create(world.kinds().resolve(number), at.x, at.y);
}

void leaveDeathMarker(const engine::Instance& at) {
    auto& world = at.world();
    world.createAtDepth(world.kinds().require("object302"), at.x, at.y, 0);
}

void playEnemyExplosion(engine::World& world) {
    world.playSound(world.assets().sound("snd_enemy_explode"), 0, false);
}

}  // namespace game
