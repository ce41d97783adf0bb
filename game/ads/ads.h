// The ads subsystem: the advertising service's use, the ad test panel, theme music and mute.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerAds(Behaviours& b);

}  // namespace game
