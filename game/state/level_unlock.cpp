/*
 * Turns the unlock table into thresholds and kind ids at creation, then applies each row in every
 * step. Later changes to the progress do not reach an existing instance.
 */
#include "game/state/level_unlock.h"

#include "game/state/powers.h"
#include "game/state/progress.h"

namespace game {

void LevelUnlock::onCreate() {
    engine::World& w = world();
    if (const GameState* holder = findGameState(w)) current_lvlpoints = holder->lvlpoints();
    rows_.clear();
    for (const UnlockRow& r : *table_)
        rows_.push_back({kPowersOfTen.at(static_cast<std::size_t>(r.power)), w.kinds().require(r.button),
                         w.kinds().require(r.placeholder), r.x, r.y});
}

void LevelUnlock::onStep() {
    engine::World& w = world();
    for (const Row& r : rows_) {
        // With 11 points the rows of power 0 and 1 are open, since 11 >= 10, and the row of power
        // 2 is not.
        const bool open = current_lvlpoints >= r.threshold;
        if (variant_ == Variant::creates) {
            if (!open) continue;
            // The exists test keeps this from making another button in every step.
            if (!w.exists(r.button)) w.create(r.button, r.x, r.y);
            w.deactivate(r.placeholder);
        } else if (open) {
            w.activate(r.button);
            w.deactivate(r.placeholder);
        } else {
            w.deactivate(r.button);
        }
    }
}

}  // namespace game
