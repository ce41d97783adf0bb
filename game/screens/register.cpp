#include "game/screens/screens.h"

namespace game {

void registerScreens(Behaviours& /*b*/) {}

}  // namespace game
