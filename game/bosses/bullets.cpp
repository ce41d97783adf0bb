// The five boss bullet kinds. Boss one's shot and boss two's second-gun shot turn their picture
// with their course and never leave; the other shots are removed once outside the room. The
// second-gun shot also wears down the hazard enemy21 and makes a burst of seven boss-one shots
// from a hazard showing sprite354 in every step it touches one.
#include "game/bosses/bullets.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/bosses/fire_scripts.h"
#include "game/bosses/kind_groups.h"
#include "game/enemies/hostile.h"

namespace game {

namespace {

struct BulletTraits {
    std::string_view kind;
    bool turnsWithCourse;  // the step sets the picture angle to the direction
    bool leavesRoom;       // removed once wholly outside the room
};

constexpr std::array<BulletTraits, 4> kBullets{{
    {.kind = "boss1_bullet1", .turnsWithCourse = true, .leavesRoom = false},
    {.kind = "boss2_gun1_bullet1", .turnsWithCourse = false, .leavesRoom = true},
    {.kind = "boss3_gun1_bullet1", .turnsWithCourse = false, .leavesRoom = true},
    // The second boss-three shot has the events of its twin, so boss three's second gun fires
    // more than one shot per room.
    {.kind = "boss3_gun2_bullet1", .turnsWithCourse = false, .leavesRoom = true},
}};

constexpr const char* kWearingShot = "boss2_gun2_bullet1";
constexpr const char* kHazard = "enemy21";
constexpr const char* kBurstSprite = "sprite354";
constexpr const char* kBurstShot = "boss1_bullet1";
constexpr std::array<double, 7> kBurstAngles{230, 240, 250, 210, 220, 200, 190};
constexpr double kBurstSpeed = 7;

class Shot : public BossBullet {
public:
    explicit Shot(const BulletTraits* traits) : traits_(traits) {}

    void onStep() override {
        if (traits_->turnsWithCourse) image_angle = direction();
    }
    void onOutsideRoom() override {
        if (traits_->leavesRoom) world().destroy(*this);
    }
    void onCollision(engine::Instance& other) override { hitShip(*this, other); }

private:
    const BulletTraits* traits_;
};

// Boss two's second-gun shot.
class WearingShot final : public BossBullet {
public:
    void onCreate() override { hazard_ = world().kinds().require(kHazard); }

    void onStep() override {
        image_angle = direction();
        engine::Instance* hazard = world().overlapping(*this, hazard_);
        if (!hazard) return;
        if (auto* hostile = dynamic_cast<Hostile*>(hazard)) hostile->hp -= 1;
        world().destroy(*this);
    }

    void onCollision(engine::Instance& other) override {
        if (hitShip(*this, other)) return;
        auto& w = world();
        if (other.sprite_index != w.assets().sprite(kBurstSprite)) return;
        const auto burst = w.kinds().require(kBurstShot);
        for (const double a : kBurstAngles) launchBossBullet(w, burst, other.x, other.y, a);
        reaimBossBullets(w, burst, kBurstSpeed);
    }

private:
    engine::KindId hazard_ = -1;
};

}  // namespace

BossBullet& launchBossBullet(engine::World& world, engine::KindId kind, double x, double y, double angle) {
    auto& made = world.create(kind, x, y);
    auto* bullet = dynamic_cast<BossBullet*>(&made);
    if (!bullet) throw std::logic_error("kind " + std::string(world.kinds().name(kind)) + " is no boss bullet");
    bullet->angle = angle;
    return *bullet;
}

void registerBossBullets(Behaviours& b) {
    for (const auto& traits : kBullets) {
        b.add<Shot>(std::string(traits.kind), &traits);
        carryShipHit(b, std::string(traits.kind));
    }
    b.add<WearingShot>(kWearingShot);
    carryShipHit(b, kWearingShot);
    b.collide(kWearingShot, kHazard);
}

}  // namespace game
