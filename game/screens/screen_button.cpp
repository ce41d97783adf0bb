/*
 * Turns table rows into registered button kinds and, when such a button fires, applies its action
 * to the world and the global variables.
 */
#include "game/screens/screen_button.h"

#include "game/common/globals.h"

namespace game {

void carryOut(engine::World& world, const Action& action) {
    if (action.activateAll) world.activateAll();
    if (!action.room.empty()) world.gotoRoom(action.room);
    if (action.previousRoom) world.gotoPreviousRoom();
    // Tests whether a value is present, not whether it is nonzero, so the restart rows' `points` 0
    // is written.
    if (action.life) global(world, Global::life) = *action.life;
    if (action.points) global(world, Global::points) = *action.points;
    if (action.closePauseMenu)
        for (const char* kind : {"deneme3", "deneme21"}) world.destroyAll(world.kinds().require(kind));
    if (action.endGame) world.endGame();
}

void addScreenButtons(Behaviours& b, std::span<const ScreenButton> rows) {
    for (const ScreenButton& row : rows)
        b.add<ActionButton>(std::string(row.kind), row.button, row.action, row.onRelease);
}

}  // namespace game
