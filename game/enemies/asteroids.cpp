// Asteroids: nine large kinds and nine fragment kinds in three groups (falling, level, rising).
// They fly left at a constant speed along their group's slope and wrap instead of leaving the
// room. A player shot that touches one breaks it: both are destroyed; a large asteroid leaves two
// fragments of its own fragment kind, worth 25 each, and pays 50. A large asteroid hurts a ship
// that touches it and flies on; fragments do not hurt ships.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"

namespace game {

namespace {

enum class Wrap { Edges, Motion };

struct Slope {
    std::optional<double> vspeed;  // written every step; the level group never writes it
    Wrap wrap;                     // of the large kinds and of the fragments alike
};
constexpr Slope kFalling{2.75, Wrap::Edges};
constexpr Slope kLevel{std::nullopt, Wrap::Motion};
constexpr Slope kRising{-2.75, Wrap::Motion};

constexpr double kHspeed = -5.5;

struct AsteroidKind {
    std::string_view large;
    std::string_view fragment;
    const Slope* slope;
    KillOrder order = KillOrder::FragmentsPointsSoundRoundPointDrop;  // of the large kind
};

constexpr std::array<AsteroidKind, 9> kAsteroids{{
    {.large = "astroid1", .fragment = "astroid21", .slope = &kFalling,
     .order = KillOrder::FragmentsRoundPointPointsSoundDrop},
    {.large = "astroid1_31", .fragment = "astroid2_31", .slope = &kFalling},
    {.large = "astroid1_21", .fragment = "astroid2_21", .slope = &kFalling},
    {.large = "astroid", .fragment = "astroid2", .slope = &kLevel},
    {.large = "astroid1_3", .fragment = "astroid2_3", .slope = &kLevel},
    {.large = "astroid1_2", .fragment = "astroid2_2", .slope = &kLevel},
    {.large = "astroid5", .fragment = "astroid22", .slope = &kRising},
    {.large = "astroid1_32", .fragment = "astroid2_32", .slope = &kRising},
    {.large = "astroid1_211", .fragment = "astroid2_22", .slope = &kRising},
}};

// The player's shots that break asteroids: every player shot kind but `bullet1`, which nothing
// fires.
constexpr std::array<std::string_view, 9> kBreakingShots{
    "bullet_deneme_4", "bullet3", "bullet_deneme_3", "bullet_deneme_6", "bullet_deneme_1",
    "rewardedadsreward", "rewardedadsrewardbullet", "bullet", "bullet_deneme_2"};

constexpr double kLargePoints = 50;
constexpr double kFragmentPoints = 25;

bool isBreakingShot(const engine::World& world, engine::KindId kind) {
    const auto name = world.kinds().name(kind);
    return std::find(kBreakingShots.begin(), kBreakingShots.end(), name) != kBreakingShots.end();
}

class Asteroid : public engine::Instance {
public:
    void onStep() override {
        setHspeed(kHspeed);
        if (slope_.vspeed) setVspeed(*slope_.vspeed);
    }
    void onOutsideRoom() override {
        if (slope_.wrap == Wrap::Edges) engine::wrapAtEdges(*this, world().roomWidth(), world().roomHeight());
        else engine::wrapByMotion(*this, world().roomWidth(), world().roomHeight());
    }
    void onDestroy() override { creditKill(*this, pay_); }

protected:
    Asteroid(const Slope& slope, KillPay pay) : slope_(slope), pay_(pay) {}

    // A breaking shot destroys the asteroid, then itself; returns whether `other` was one.
    bool breakOn(engine::Instance& other) {
        if (!isBreakingShot(world(), other.kind())) return false;
        world().destroy(*this);
        world().destroy(other);
        return true;
    }

private:
    const Slope& slope_;
    KillPay pay_;
};

class LargeAsteroid final : public Asteroid {
public:
    explicit LargeAsteroid(const AsteroidKind* k) : Asteroid(*k->slope, {kLargePoints, k->order, k->fragment}) {}
    void onCollision(engine::Instance& other) override {
        if (!breakOn(other)) hitShip(*this, other);
    }
};

class Fragment final : public Asteroid {
public:
    explicit Fragment(const AsteroidKind* k) : Asteroid(*k->slope, {kFragmentPoints, KillOrder::SoundPointsRoundPointDrop, {}}) {}
    void onCollision(engine::Instance& other) override { breakOn(other); }
};

}  // namespace

void registerAsteroids(Behaviours& b) {
    for (const auto& k : kAsteroids) {
        const std::string large(k.large);
        const std::string fragment(k.fragment);
        b.add<LargeAsteroid>(large, &k);
        b.add<Fragment>(fragment, &k);
        carryShipHit(b, large);
        for (const auto shot : kBreakingShots) {
            b.collide(large, std::string(shot));
            b.collide(fragment, std::string(shot));
        }
    }
}

}  // namespace game
