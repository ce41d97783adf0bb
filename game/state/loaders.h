// The loaders: each goes to the level-select room when its timer runs out. `loaddeneme11` and
// `object581` start their timer (0 and 2) at 10 steps when created; `object580` starts none
// itself, so its timer 1 runs only where the room set-up starts it.
#pragma once

#include "engine/core/world.h"

namespace game {

class Loader final : public engine::Instance {
public:
    Loader(int timer, int startSteps) : timer_(timer), startSteps_(startSteps) {}

    void onCreate() override;
    void onAlarm(int index) override;

private:
    int timer_;
    int startSteps_;  // 0: not started at creation
};

}  // namespace game
