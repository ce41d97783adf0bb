// The buttons of this subsystem's screens: a button's traits plus an action written as data, so that
// each screen is one table of rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/common/behaviours.h"
#include "game/screens/button.h"

namespace game {

// What a screen button does, carried out in this order. A room change is a request that takes
// effect at the end of the frame, so what follows it still runs.
struct Action {
    bool activateAll = false;        // every instance of the room, deactivated ones included
    std::string room{};              // go to this room; empty: no room change
    bool previousRoom = false;       // go to the previous room of the order (none from the first)
    std::optional<double> life{};    // sets `life`
    std::optional<double> points{};  // sets `points`
    bool closePauseMenu = false;     // destroys every pause button, active or not
    bool endGame = false;
};

void carryOut(engine::World& world, const Action& action);

// One row of a screen's table: the kind, its constants and its action. `onRelease`, where given,
// is what the key-release event does in place of `action`.
struct ScreenButton {
    std::string_view kind{};
    ButtonTraits button{};
    Action action{};
    std::optional<Action> onRelease{};
};

class ActionButton final : public Button {
public:
    ActionButton(ButtonTraits traits, Action action, std::optional<Action> onRelease = std::nullopt)
        : Button(std::move(traits)), action_(std::move(action)), onRelease_(std::move(onRelease)) {}

protected:
    void act(Via via) override { carryOut(world(), via == Via::release && onRelease_ ? *onRelease_ : action_); }

private:
    Action action_;
    std::optional<Action> onRelease_;
};

void addScreenButtons(Behaviours& b, std::span<const ScreenButton> rows);

// The screens, one table each.
void registerMainMenu(Behaviours& b);
void registerPause(Behaviours& b);
void registerGameOver(Behaviours& b);
void registerLevelSelect(Behaviours& b);
void registerShipChoice(Behaviours& b);

}  // namespace game
