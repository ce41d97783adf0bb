// The boss guns: turrets that play a fire schedule and switch on the state string it writes.
#pragma once

#include <optional>
#include <string_view>

#include "game/bosses/fire_scripts.h"

namespace game {

// What a gun does with the strings of its schedule; the rest of a gun is its row in guns.txt.
struct GunSwitch {
    std::string_view kind;
    std::string_view fireState;  // the string on which it runs its fire script
    FireScript fireScript;
    bool b2MoveUp;   // "move up" runs b2moveup_state rather than moveup_state
    bool fire2Case;  // "fire2" runs the enemy fire; without the case it runs nothing
};

// The scripts a gun's switch can run. All but the fire scripts, the enemy fire and
// b2moveup_state are empty.
enum class GunScript {
    fire,
    fire2,
    moveUp,
    b2MoveUp,
    moveRight,
    moveLeft,
    moveRight2,
    moveLeft2,
    moveRight3,
    moveLeft3,
    angleLeft,
    angleRight,
};

// The switch of the gun kind of that name, or none for a kind that is no gun.
const GunSwitch* gunSwitch(std::string_view kind);

// The script whose case equals `state` exactly, blanks and case included; none when no case does.
std::optional<GunScript> gunScript(const GunSwitch& gun, std::string_view state);

}  // namespace game
