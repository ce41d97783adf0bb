/*
 * Supplies the start table behind `global()`: an entry's position must equal its `Global` value,
 * so both change together.
 */
#include "game/common/globals.h"

namespace game {

std::vector<std::pair<std::string, double>> globalDefinitions() {
    return {{"life", 100},     {"points", 0},      {"roundpoints", 0},     {"playerLevel", 1},
            {"playerLvl", 8},  {"reward", 1},      {"score2", 0},          {"interLoading", 0},
            {"useTestAds", 0}, {"back_layer1", 0}, {"back_background1", 0}};
}

}  // namespace game
