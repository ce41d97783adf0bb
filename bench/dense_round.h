// A dense round: 1,317 stars, thousands of duds re-aimed by six enemy fires a frame, 200 player
// bullets with their overlap queries, 42 hostiles and one ship, in the room "round" of
// bench::makeRoundGame. restore() keeps it as built from frame to frame: what the fires and the
// ship make in a frame is destroyed, and what has flown to the far edge is put back. Nothing in
// the room can destroy what is kept (the bullets fly in a band clear of the hostiles, stars and
// duds are put back before they can leave), so it is held by pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/common/globals.h"

namespace bench {

class DenseRound {
public:
    static constexpr int kStars = 1317;
    static constexpr int kBullets = 200;
    static constexpr int kFiring = 6;
    static constexpr int kHostiles = 42;

    void build(engine::World& world, int duds) {
        world.create("score", 512, 384);
        game::global(world, game::Global::life) = 1e9;
        world.create("playerspaceship", 100, 20);
        auto& random = world.random();
        // Kind by kind, as the starfields lay them.
        const char* stars[] = {"star1", "star2", "star3", "star4"};
        for (int i = 0; i < kStars; ++i) {
            const int kind = i * 4 / kStars;
            auto& s = world.create(stars[kind], random.real(1024), random.real(768));
            s.setHspeed(-1 - kind);
            fromLeft_.push_back(&s);
        }
        for (int i = 0; i < duds; ++i)
            fromLeft_.push_back(&world.create("object306", 20 + random.real(1004), random.real(768)));
        for (int i = 0; i < kBullets; ++i)
            fromRight_.push_back(&world.create("bullet_deneme_4", 150 + random.real(450), 60 + random.real(700)));
        // Six hostiles fire in every step; the others stand still on a quiet moment.
        const char* hostiles[] = {"turret", "enemy", "enemy3", "enemy3_2", "enemy4_2", "turret2"};
        for (int i = 0; i < kHostiles; ++i) {
            auto& h = world.create(hostiles[i % 6], 700 + 50.0 * (i % 6), 100 + 90.0 * (i / 6));
            engine::World::setField(h, "hp", 1e9);
            h.stopTimeline();
            engine::World::setField(h, "state", std::string(i < kFiring ? "fire2" : "move up"));
        }
        lastKept_ = world.allInstances().back()->id();
    }

    void restore(engine::World& world) {
        for (engine::Instance* i : fromLeft_)
            if (i->x < 20) i->x += 1000;
        for (engine::Instance* i : fromRight_)
            if (i->x > 600) i->x -= 450;
        for (const char* made : {"object306", "object3061", "enemy4_special", "bullet_deneme_4"})
            world.forEach(world.kinds().require(made), [&](engine::Instance& i) {
                if (i.id() > lastKept_) world.destroy(i);
            });
    }

private:
    std::vector<engine::Instance*> fromLeft_;   // put back when near the left edge
    std::vector<engine::Instance*> fromRight_;  // put back when past the band they fly in
    engine::InstanceId lastKept_ = 0;
};

}  // namespace bench
