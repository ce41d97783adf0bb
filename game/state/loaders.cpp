/*
 * Moves on to level select when the loader's own timer fires; other alarms are ignored.
 */
#include "game/state/loaders.h"

namespace game {

void Loader::onCreate() {
    if (startSteps_ > 0) setAlarm(timer_, startSteps_);
}

void Loader::onAlarm(int index) {
    if (index == timer_) world().gotoRoom("lvlselect");
}

}  // namespace game
