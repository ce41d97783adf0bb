#include "game/common/subsystems.h"

namespace game {

void registerAds(Behaviours& /*b*/) {}

}  // namespace game
