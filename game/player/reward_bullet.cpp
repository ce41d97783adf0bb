// The special bullet: the button spends a charge (`reward`) on a release of Space and launches a
// special bullet straight up from the flown ship. A special bullet wears the hazard enemy211 down
// by one hit point and is used up; touching an enemy211 that shows sprite354 makes it emit a fan
// of seven burst bullets, which are player bullets.
#include <array>

#include "engine/core/key_codes.h"
#include "engine/core/world.h"
#include "game/common/globals.h"
#include "game/player/kind_groups.h"

namespace game {

namespace {

constexpr engine::Rect kButtonKey{320, 704, 98, 54};
constexpr const char* kBurstSource = "enemy211";

// Launch order when several ship kinds are active at once.
constexpr std::array<const char*, 5> kLaunchOrder{"spaceshipfour", "spaceshiptwo", "spaceshipthree", "spaceshipfive",
                                                  "playerspaceship"};
constexpr std::array<double, 7> kBurstAngles{330, 340, 350, 310, 320, 300, 290};

// Makes an instance of the kind and gives it its launch angle.
void launchAt(engine::World& world, engine::KindId kind, double x, double y, double angle) {
    engine::World::setField(world.create(kind, x, y), "angle", angle);
}

// Every instance of the kind in the room, those already in flight included, takes its own launch
// angle as its direction and picture angle.
void reaim(engine::World& world, engine::KindId kind, double speed) {
    world.forEach(kind, [speed](engine::Instance& i) {
        const auto angle = engine::World::getField(i, "angle");
        if (!angle || !std::holds_alternative<double>(*angle)) return;
        i.setDirection(std::get<double>(*angle));
        i.image_angle = std::get<double>(*angle);
        i.setSpeed(speed);
    });
}

class SpecialBullet : public engine::Instance {
public:
    void fields(engine::FieldList& f) override {
        f.add("angle", angle);
        f.add("hit", hit);
    }

    void onCreate() override { hazard_ = world().kinds().require(kBurstSource); }

    void onStep() override {
        image_angle = direction();
        engine::Instance* target = world().overlapping(*this, hazard_);
        hit = target ? target->ref() : engine::InstanceRef{};
        if (!target) return;
        if (const auto hp = engine::World::getField(*target, "hp"); hp && std::holds_alternative<double>(*hp))
            engine::World::setField(*target, "hp", std::get<double>(*hp) - 1);
        world().destroy(*this);
    }

    // The burst, in every step of contact with a burst source that shows sprite354.
    void onCollision(engine::Instance& other) override {
        auto& w = world();
        if (other.sprite_index != w.assets().sprite("sprite354")) return;
        const auto burst = w.kinds().require("rewardedadsrewardbullet");
        for (const double a : kBurstAngles) launchAt(w, burst, other.x, other.y, a);
        reaim(w, burst, 7);
    }

    double angle = 0;
    engine::InstanceRef hit;

private:
    engine::KindId hazard_ = -1;
};

class SpecialBulletButton : public engine::Instance {
public:
    void onTap(engine::Point) override {
        world().touchKeys().add(kButtonKey, engine::key::space);
        world().draw().setCanvasGui();
    }

    void onKeyRelease(engine::KeyCode code) override {
        if (code == engine::key::space) launch();
    }

    void onDraw(engine::Draw& draw) override {
        if (global(world(), Global::reward) >= 1)
            draw.sprite(world().assets().sprite("spr_rewardsbutton"), 0, {kButtonKey.x, kButtonKey.y});
        drawSelf(draw);
    }

    void onDrawGui(engine::Draw& draw) override { draw.setCanvasGui(); }

private:
    void launch() {
        auto& w = world();
        double& reward = global(w, Global::reward);
        if (reward < 1) return;
        reward -= 1;
        const auto special = w.kinds().require("rewardedadsreward");
        for (const char* kind : kLaunchOrder) {
            const engine::Instance* ship = w.first(w.kinds().require(kind));
            if (!ship) continue;
            launchAt(w, special, ship->x, ship->y, 90);
        }
        reaim(w, special, 9);
    }
};

}  // namespace

void registerSpecialBullet(Behaviours& b) {
    b.add<SpecialBulletButton>("rewardedbulletsbutton");
    b.add<SpecialBullet>("rewardedadsreward");
    b.collide("rewardedadsreward", kBurstSource);
}

}  // namespace game
