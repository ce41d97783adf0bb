// placeholder until the button pattern lands
#include "game/ads/registry.h"

namespace game {

void registerMute(Behaviours&) {}

}  // namespace game
