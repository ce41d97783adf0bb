// The game's global variables, reached by slot.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace game {

// The C++ names differ from the game's where those mislead: `weaponLevel` is "playerLevel" (the
// volley level that pickups raise), `upgradeLevel` is "playerLvl" (which holds 8). Scripts and
// reports use the game's names.
enum class Global {
    life,
    points,
    roundpoints,
    weaponLevel,
    upgradeLevel,
    reward,
    score2,
    interLoading,
    useTestAds,
    back_layer1,
    back_background1,
    count
};

// Names and start values, in slot order.
std::vector<std::pair<std::string, double>> globalDefinitions();

inline double& global(engine::World& world, Global g) { return world.globals().at(static_cast<int>(g)); }

}  // namespace game
