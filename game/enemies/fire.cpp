#include "game/enemies/fire.h"

#include <array>
#include <span>

#include "engine/core/world.h"
#include "game/enemies/hostile.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

constexpr engine::KindId kDudNumber = 128;       // object306
constexpr engine::KindId kDropDudNumber = 129;   // object3061
constexpr engine::KindId kEnemyShotNumber = 13;  // enemy4_special

constexpr std::array<engine::KindId, 115> makeFireList() {
    std::array<engine::KindId, 115> list{};
    std::size_t i = 0;
    for (int n = 0; n < 87; ++n) list[i++] = kDudNumber;
    for (int n = 0; n < 8; ++n) list[i++] = kDropDudNumber;
    for (int n = 0; n < 20; ++n) list[i++] = kEnemyShotNumber;
    return list;
}
constexpr auto kFireList = makeFireList();

struct Aim {
    engine::KindId number;
    double speed;
};
constexpr std::array<Aim, 3> kAims{{{kEnemyShotNumber, 6}, {kDudNumber, 9}, {kDropDudNumber, 9}}};

constexpr double kLeft = 180;

// One sweep a kind. Every instance of a kind comes from the kind's one factory, so the first tells
// whether they all are projectiles.
void reaim(engine::World& world) {
    for (const auto& aim : kAims) {
        const auto kind = world.kinds().resolve(aim.number);
        const engine::Instance* sample = world.first(kind);
        if (!sample) continue;
        const bool projectiles = dynamic_cast<const Projectile*>(sample) != nullptr;
        world.forEach(kind, [&](engine::Instance& p) {
            if (projectiles) static_cast<Projectile&>(p).angle = kLeft;
            p.setDirection(kLeft);
            p.image_angle = kLeft;
            p.setSpeed(aim.speed);
        });
    }
}

// Hurts a ship it touches and flies on; leaves play when it leaves the room.
class EnemyShot final : public Projectile {
public:
    double hp = 0;

    void onCreate() override { hp = 1; }
    void onStep() override {
        if (hp <= 0) world().destroy(*this);
    }
    void onCollision(engine::Instance& other) override { hitShip(*this, other); }
    void onOutsideRoom() override { world().destroy(*this); }
    void fields(engine::FieldList& f) override {
        Projectile::fields(f);
        f.add("hp", hp);
    }
};

// A dud does nothing but fly where the re-aims send it. Once it is wholly outside the room on the
// left and moving left, nothing can bring it back (every re-aim points left), so it is removed
// without events; that keeps their number, and the cost of every re-aim, bounded.
class Dud final : public Projectile {
public:
    void onOutsideRoom() override {
        if (hspeed() < 0 && bounds().right < 0) world().destroy(*this);
    }
};

}  // namespace

void fire2_state(engine::Instance& self) {
    auto& world = self.world();
    if (!anyShip(world) || !inFireRange(self)) return;
    world.random().reseed();
    const auto number = world.random().pick(std::span<const engine::KindId>(kFireList));
    auto& made = world.create(world.kinds().resolve(number), self.x, self.y);
    if (auto* projectile = dynamic_cast<Projectile*>(&made)) projectile->angle = kLeft;
    reaim(world);
    world.playSound(world.assets().sound("snd_enemy_bullet"), 0, false);
}

void registerProjectiles(Behaviours& b) {
    b.add<EnemyShot>("enemy4_special");
    carryShipHit(b, "enemy4_special");
    b.add<Dud>("object306");
    b.add<Dud>("object3061");
}

}  // namespace game
