// The enemies that live by the enemy schedule `tl_enemy3`: the twelve drifting enemies and turrets,
// the chargers and the diagonal fliers. The schedule writes a state string into `state` once per
// step, and the step's state switch runs the script of that string.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"

namespace game {

// The scripts of the state switch. The move scripts are empty on purpose: the schedule calls
// "move up" and the side moves some 1860 times in an enemy's life, and any fixed move would carry
// every enemy out of the room for good, where it can no longer be shot.
enum class StateScript { fire2, movement, moveup, moveright, moveleft, moveright2, moveleft2, moveright3, moveleft3 };

// The script whose string equals `state` exactly; "movement" has a case only where
// `movementCase` is set. None for any other string ("fire", "move fire2", ...).
std::optional<StateScript> stateScript(std::string_view state, bool movementCase);

class ScheduledEnemy : public Hostile {
public:
    std::string state;

    void onDestroy() override { creditKill(*this, pay_); }
    void fields(engine::FieldList& f) override;

protected:
    ScheduledEnemy(double startHp, KillPay pay) : Hostile(startHp), pay_(std::move(pay)) {}
    // The last two steps of every Create: the state before the first moment, and the schedule.
    void startSchedule();
    // Runs the script of the current state string once.
    void runState(bool movementCase);

private:
    KillPay pay_;
};

}  // namespace game
