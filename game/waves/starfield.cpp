// The starfield: four spawners, each filling the room once with its own kind of star, and the one
// star kind that moves, `star1`, drifting left and wrapping round the room.
#include <array>
#include <string_view>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/waves/kind_groups.h"

namespace game {

namespace {

struct Starfield {
    std::string_view spawner;
    std::string_view star;
    int count;  // stars made at once
};

constexpr std::array<Starfield, 4> kStarfields{{
    {.spawner = "spawnerstar1", .star = "star1", .count = 315},
    {.spawner = "spawnerstar2", .star = "star2", .count = 324},
    {.spawner = "spawnerstar3", .star = "star3", .count = 336},
    {.spawner = "spawnerstar4", .star = "star4", .count = 342},
}};

// Fills the room with its stars in any step in which none of them is there. Nothing destroys a
// star, so that is the room's first step, unless the set-up placed one.
class StarfieldSpawner final : public engine::Instance {
public:
    explicit StarfieldSpawner(const Starfield* field) : field_(field) {}

    void onCreate() override { star_ = world().kinds().require(field_->star); }
    void onStep() override {
        auto& w = world();
        if (w.exists(star_)) return;
        for (int n = 0; n < field_->count; ++n) {
            const double across = w.random().real(w.roomWidth());  // drawn before the height
            w.create(star_, across, w.random().real(w.roomHeight()));
        }
    }

private:
    const Starfield* field_;
    engine::KindId star_ = -1;
};

// Moves left at its own speed in [0.5, 2.5); advancing 20 frames a step over its five-frame sprite,
// it keeps its start frame.
class DriftingStar final : public engine::Instance {
public:
    void onCreate() override {
        auto& random = world().random();
        image_speed = 20;
        image_index = random.whole(4);
        setDirection(direction() + 180);
        setSpeed(0.5 + random.real(2));
    }
    void onStep() override { image_angle = direction(); }
    void onOutsideRoom() override { engine::wrapByMotion(*this, world().roomWidth(), world().roomHeight()); }
};

}  // namespace

void registerStarfield(Behaviours& b) {
    for (const auto& field : kStarfields) b.add<StarfieldSpawner>(std::string(field.spawner), &field);
    b.add<DriftingStar>("star1");
}

}  // namespace game
