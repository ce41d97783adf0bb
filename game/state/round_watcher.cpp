#include "game/state/round_watcher.h"

#include "game/common/globals.h"
#include "game/state/progress.h"

namespace game {

void RoundWatcher::onStep() {
    engine::World& w = world();
    double& roundpoints = global(w, Global::roundpoints);
    if (roundpoints < threshold_) return;
    // The change takes effect at the end of the frame; the rest of this step runs in this room.
    w.gotoRoom(next_);
    roundpoints = 0;
    if (!finishAdds_) return;
    global(w, Global::weaponLevel) = 1;
    if (GameState* holder = findGameState(w)) {
        current_lvlpoints = holder->lvlpoints();
        holder->setLvlpoints(current_lvlpoints + *finishAdds_);
    }
}

}  // namespace game
