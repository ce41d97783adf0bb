/*
 * Sets and holds the game variables, which are globals of the world. Score gives them start values
 * on creation, while StatsReset rewrites three of them in every step, so where it runs other
 * changes to those three do not last.
 */
#include "game/state/score.h"

#include "engine/core/key_codes.h"
#include "game/common/globals.h"

namespace game {

namespace {
constexpr engine::KeyCode kKeyRestart = engine::key::character('R');
}

void Score::onCreate() {
    engine::World& w = world();
    global(w, Global::points) = 0;
    global(w, Global::upgradeLevel) = 8;
    global(w, Global::life) = 100;
    global(w, Global::reward) = 1;
    global(w, Global::weaponLevel) = 1;
    global(w, Global::roundpoints) = 0;
    const auto& kinds = w.kinds();
    // Looked up once here so that onStep can work with ids.
    keptInactive_ = {kinds.require("deneme3"), kinds.require("deneme21"), kinds.require("object2761"),
                     kinds.require("object27611")};
    specialButton_ = kinds.require("rewardedbulletsbutton");
}

void Score::onStep() {
    // Repeated in every step, so a kind activated elsewhere is switched off again at the next one.
    for (engine::KindId kind : keptInactive_) world().deactivate(kind);
    if (global(world(), Global::reward) <= 0) world().deactivate(specialButton_);
}

void Score::onDraw(engine::Draw& draw) { draw.setAlpha(1); }

void Score::onKeyRelease(engine::KeyCode code) {
    if (code == kKeyRestart) world().restartGame();
}

void StatsReset::onStep() {
    engine::World& w = world();
    // With upgradeLevel at its start value of 8 this gives a life of 800, not the 100 set by
    // Score.
    global(w, Global::life) = 100 * global(w, Global::upgradeLevel);
    global(w, Global::weaponLevel) = 1;
    global(w, Global::roundpoints) = 0;
}

void Score2::onCreate() { global(world(), Global::score2) = 0; }

}  // namespace game
