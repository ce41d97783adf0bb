#include "game/bosses/fire_scripts.h"

#include <array>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "game/bosses/bullets.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

constexpr const char* kPauseControl = "deneme11";
constexpr const char* kSound = "snd_boss_bullet";

// The four scripts that keep one shot in flight or add one per call; they differ only here.
struct SingleShot {
    FireScript script;
    std::string_view bullet;
    bool oneAlive;  // makes a new shot only while none of its kind exists
    double angle;
};

constexpr std::array<SingleShot, 4> kSingleShots{{
    {.script = FireScript::b2g1, .bullet = "boss2_gun1_bullet1", .oneAlive = true, .angle = 180},
    {.script = FireScript::b2g2, .bullet = "boss2_gun2_bullet1", .oneAlive = false, .angle = 150},
    {.script = FireScript::b3g1, .bullet = "boss3_gun2_bullet1", .oneAlive = true, .angle = 180},
    {.script = FireScript::b3g2, .bullet = "boss3_gun1_bullet1", .oneAlive = true, .angle = 180},
}};
constexpr double kSingleRange = 1300;
constexpr double kSingleSpeed = 7;

// Boss one's spread: four shots, each at one of the 25 multiples of 5 from 120 to 240.
constexpr const char* kSpreadBullet = "boss1_bullet1";
constexpr int kSpreadShots = 4;
constexpr double kSpreadFirst = 120;
constexpr double kSpreadStep = 5;
constexpr std::size_t kSpreadAngles = 25;
constexpr double kSpreadRange = 1000;
constexpr double kSpreadSpeed = 6;

// The nearest pause control lies less than `range` from the gun; with none in the room, it fails.
bool inRange(const engine::Instance& gun, double range) {
    const auto& world = gun.world();
    const engine::Instance* pause = world.nearest(world.kinds().require(kPauseControl), {gun.x, gun.y});
    return pause && engine::pointDistance({gun.x, gun.y}, {pause->x, pause->y}) < range;
}

void playShotSound(engine::World& world) { world.playSound(world.assets().sound(kSound), 0, false); }

void spread(engine::Instance& gun) {
    auto& world = gun.world();
    if (!anyShip(world)) return;
    if (inRange(gun, kSpreadRange)) {
        world.random().reseed();
        const auto kind = world.kinds().require(kSpreadBullet);
        for (int i = 0; i < kSpreadShots; ++i) {
            const double angle = kSpreadFirst + kSpreadStep * static_cast<double>(world.random().index(kSpreadAngles));
            launchBossBullet(world, kind, gun.x, gun.y, angle);
        }
        reaimBossBullets(world, kind, kSpreadSpeed);
    }
    playShotSound(world);
}

void singleShot(const SingleShot& shot, engine::Instance& gun) {
    auto& world = gun.world();
    if (inRange(gun, kSingleRange)) {
        const auto kind = world.kinds().require(shot.bullet);
        if (!shot.oneAlive || !world.exists(kind)) launchBossBullet(world, kind, gun.x, gun.y, shot.angle);
        reaimBossBullets(world, kind, kSingleSpeed);
    }
    playShotSound(world);
}

}  // namespace

void runFireScript(FireScript script, engine::Instance& gun) {
    if (script == FireScript::b1g1) return spread(gun);
    for (const auto& shot : kSingleShots)
        if (shot.script == script) return singleShot(shot, gun);
}

void reaimBossBullets(engine::World& world, engine::KindId kind, double speed) {
    world.forEach(kind, [speed](engine::Instance& i) {
        auto* bullet = dynamic_cast<BossBullet*>(&i);
        if (!bullet) return;
        bullet->image_angle = bullet->angle;
        // Most re-aims change nothing but the speed of a few; skip the motion's trigonometry then.
        if (bullet->direction() != engine::normaliseAngle(bullet->angle) || bullet->speed() != speed)
            bullet->setMotion(bullet->angle, speed);
    });
}

}  // namespace game
