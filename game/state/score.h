// The score object, the stats reset and the inert score2: the owners of the game variables' start
// values and of the per-frame holds on them.
#pragma once

#include <array>

#include "engine/core/world.h"

namespace game {

// Creation gives the six game variables their start values. Each step keeps the pause items and
// the game-over buttons inactive, and the special-bullet button too once no charge is left. Its
// draw restores full drawing opacity; releasing R restarts the game. Its position is the
// fire-range reference of ships and enemies.
class Score final : public engine::Instance {
public:
    void onCreate() override;
    void onStep() override;
    void onDraw(engine::Draw& draw) override;
    void onKeyRelease(engine::KeyCode code) override;

private:
    std::array<engine::KindId, 4> keptInactive_{};
    engine::KindId specialButton_ = -1;
};

// Holds `life` at 100 times the upgrade level, the weapon level at 1 and the kill counter at 0.
class StatsReset final : public engine::Instance {
public:
    void onStep() override;
};

// Sets its global at creation; nothing reads it.
class Score2 final : public engine::Instance {
public:
    void onCreate() override;
};

}  // namespace game
