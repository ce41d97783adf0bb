// Player bullets: they fly straight at 9 px per step and, in every step, test the hostile kinds
// of the damage table in their kind's order. Each kind found overlapping loses the entry's damage
// from one of its instances; the bullet is gone at the end of that step, after the whole pass.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "game/player/damage_table.h"
#include "game/player/kind_groups.h"

namespace game {

namespace {

constexpr double kSpeed = 9;

struct BulletTraits {
    std::string_view kind;
    bool flatDamage = false;                   // 2 to every kind instead of the table's 1.5 or 1
    double turn = 45;                          // turn step of the turned tests; 0 for none
    bool speedAtCreation = false;              // horizontal speed 9 at creation, instead of speed 9 set in every step
    bool leavesRoom = true;                    // destroyed once wholly outside the room
    bool invisible = false;                    // draws nothing and leaves the drawing alpha at 0.1
    bool launchAngle = false;                  // has the `angle` field its creator sets
    std::span<const int> order = kTableOrder;  // entry numbers of the damage table
};

// Ships one, two and five fire kinds of their own that follow bullet_deneme_3 in everything.
constexpr std::array<BulletTraits, 8> kBullets{{
    {.kind = "bullet_deneme_3"},
    {.kind = "bullet_deneme_4"},
    {.kind = "bullet3"},
    {.kind = "bullet_deneme_1"},
    {.kind = "bullet_deneme_6", .flatDamage = true, .invisible = true},
    {.kind = "bullet_deneme_2", .turn = -45, .order = kDeneme2Order},
    {.kind = "bullet", .turn = 0, .speedAtCreation = true, .order = kBulletOrder},
    // The special bullet's burst: it flies on outside the room.
    {.kind = "rewardedadsrewardbullet", .leavesRoom = false, .launchAngle = true},
}};

class PlayerBullet : public engine::Instance {
public:
    explicit PlayerBullet(const BulletTraits* traits) : traits_(traits) {}

    void fields(engine::FieldList& f) override {
        f.add("hit", hit);
        if (traits_->launchAngle) f.add("angle", angle);
    }

    void onCreate() override {
        const auto& kinds = world().kinds();
        for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i] = kinds.require(entry(i).kind);
        if (traits_->speedAtCreation) setHspeed(kSpeed);
    }

    void onStep() override {
        if (!traits_->speedAtCreation) setSpeed(kSpeed);
        bool spent = false;
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            const DamageEntry& e = entry(i);
            image_angle = e.turned && traits_->turn != 0 ? image_angle + traits_->turn : direction();
            engine::Instance* target = world().overlapping(*this, targets_[i]);
            hit = target ? target->ref() : engine::InstanceRef{};
            if (!target) continue;
            const auto hp = engine::World::getField(*target, e.field);
            if (hp && std::holds_alternative<double>(*hp))
                engine::World::setField(*target, e.field, std::get<double>(*hp) - (traits_->flatDamage ? 2 : e.damage));
            // The pass goes on after the first hit: every kind it overlaps takes its damage.
            if (!spent) world().destroy(*this);
            spent = true;
        }
        image_angle = direction();
    }

    void onOutsideRoom() override {
        if (traits_->leavesRoom) world().destroy(*this);
    }

    void onDraw(engine::Draw& draw) override {
        if (traits_->invisible) draw.setAlpha(0.1);
        else Instance::onDraw(draw);
    }

    double angle = 0;
    engine::InstanceRef hit;

private:
    const DamageEntry& entry(std::size_t i) const {
        return kDamageTable.at(static_cast<std::size_t>(traits_->order[i] - 1));
    }

    const BulletTraits* traits_;
    std::array<engine::KindId, 30> targets_{};  // the kinds of the pass, in the kind's order
};

}  // namespace

void registerPlayerBullets(Behaviours& b) {
    for (const auto& traits : kBullets) b.add<PlayerBullet>(std::string(traits.kind), &traits);
}

}  // namespace game
