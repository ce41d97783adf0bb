// The boss bullets: straight shots that hurt a ship they touch and fly on after the hit.
#pragma once

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace game {

class BossBullet : public engine::Instance {
public:
    double angle = 0;  // launch angle, written by the creator and never changed

    void fields(engine::FieldList& f) override { f.add("angle", angle); }
};

// Makes a bullet of the kind at (x, y) with its launch angle; it stands still until re-aimed.
BossBullet& launchBossBullet(engine::World& world, engine::KindId kind, double x, double y, double angle);

}  // namespace game
