#include "game/ads/ads.h"

namespace game {

void registerAds(Behaviours& /*b*/) {}

}  // namespace game
