// Asteroids: nine large kinds and nine fragment kinds in three groups (falling, level, rising).
// They fly left at a constant speed along their group's slope and wrap instead of leaving the
// room. A player shot that touches one breaks it: both are destroyed; a large asteroid leaves two
// fragments of its own fragment kind. Speeds and pay are in hostiles.txt. A large asteroid hurts
// a ship that touches it and flies on; fragments do not hurt ships.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"

namespace game {

namespace {

// Of the large kinds and of the fragments alike: edge wrap in the falling group, motion wrap in
// the level and rising groups.
enum class Wrap { Edges, Motion };

struct AsteroidKind {
    std::string_view large;
    std::string_view fragment;
    Wrap wrap;
    KillOrder order = KillOrder::FragmentsPointsSoundRoundPointDrop;  // of the large kind
};

// Speeds and pay are in hostiles.txt.
constexpr std::array<AsteroidKind, 9> kAsteroids{{
    {.large = "astroid1",
     .fragment = "astroid21",
     .wrap = Wrap::Edges,
     .order = KillOrder::FragmentsRoundPointPointsSoundDrop},
    {.large = "astroid1_31", .fragment = "astroid2_31", .wrap = Wrap::Edges},
    {.large = "astroid1_21", .fragment = "astroid2_21", .wrap = Wrap::Edges},
    {.large = "astroid", .fragment = "astroid2", .wrap = Wrap::Motion},
    {.large = "astroid1_3", .fragment = "astroid2_3", .wrap = Wrap::Motion},
    {.large = "astroid1_2", .fragment = "astroid2_2", .wrap = Wrap::Motion},
    {.large = "astroid5", .fragment = "astroid22", .wrap = Wrap::Motion},
    {.large = "astroid1_32", .fragment = "astroid2_32", .wrap = Wrap::Motion},
    {.large = "astroid1_211", .fragment = "astroid2_22", .wrap = Wrap::Motion},
}};

// The player's shots that break asteroids: every player shot kind but `bullet1`, which nothing
// fires.
constexpr std::array<std::string_view, 9> kBreakingShots{
    "bullet_deneme_4",         "bullet3", "bullet_deneme_3", "bullet_deneme_6", "bullet_deneme_1", "rewardedadsreward",
    "rewardedadsrewardbullet", "bullet",  "bullet_deneme_2"};

bool isBreakingShot(const engine::World& world, engine::KindId kind) {
    const auto name = world.kinds().name(kind);
    return std::find(kBreakingShots.begin(), kBreakingShots.end(), name) != kBreakingShots.end();
}

// How an asteroid kind moves: the speeds written every step (a level kind never writes vspeed).
struct Motion {
    double hspeed;
    std::optional<double> vspeed;
    Wrap wrap;
};

class Asteroid : public engine::Instance {
public:
    void onStep() override {
        setHspeed(motion_.hspeed);
        if (motion_.vspeed) setVspeed(*motion_.vspeed);
    }
    void onOutsideRoom() override {
        if (motion_.wrap == Wrap::Edges) engine::wrapAtEdges(*this, world().roomWidth(), world().roomHeight());
        else engine::wrapByMotion(*this, world().roomWidth(), world().roomHeight());
    }
    void onDestroy() override { creditKill(*this, pay_); }

    Asteroid(Motion motion, KillPay pay) : motion_(motion), pay_(std::move(pay)) {}

protected:
    // A breaking shot destroys the asteroid, then itself; returns whether `other` was one.
    bool breakOn(engine::Instance& other) {
        if (!isBreakingShot(world(), other.kind())) return false;
        world().destroy(*this);
        world().destroy(other);
        return true;
    }

private:
    Motion motion_;
    KillPay pay_;
};

class LargeAsteroid final : public Asteroid {
public:
    using Asteroid::Asteroid;
    void onCollision(engine::Instance& other) override {
        if (!breakOn(other)) hitShip(*this, other);
    }
};

class Fragment final : public Asteroid {
public:
    using Asteroid::Asteroid;
    void onCollision(engine::Instance& other) override { breakOn(other); }
};

}  // namespace

void registerAsteroids(Behaviours& b, const EnemyTables& tables) {
    auto motion = [&](std::string_view kind, Wrap wrap) {
        const auto& numbers = tables.hostiles.row(kind);
        return Motion{numbers.real("hspeed"), numbers.realOrNone("vspeed"), wrap};
    };
    auto points = [&](std::string_view kind) { return tables.hostiles.row(kind).real("points"); };
    for (const auto& k : kAsteroids) {
        const std::string large(k.large);
        const std::string fragment(k.fragment);
        addHostile<LargeAsteroid>(b, large, motion(large, k.wrap),
                                  KillPay{points(large), k.order, k.fragment, tables.deathDrop});
        b.add<Fragment>(fragment, motion(fragment, k.wrap),
                        KillPay{points(fragment), KillOrder::SoundPointsRoundPointDrop, {}, tables.deathDrop});
        for (const auto shot : kBreakingShots) {
            b.collide(large, std::string(shot));
            b.collide(fragment, std::string(shot));
        }
    }
}

}  // namespace game
