// What each part of the ads subsystem registers; register.cpp puts them together.
#pragma once

#include <memory>

#include "game/ads/identifiers.h"
#include "game/common/behaviours.h"

namespace game {

using SharedAdIds = std::shared_ptr<const AdIdentifiers>;

void registerAdCallers(Behaviours& b, const SharedAdIds& ids);     // the one-call ad objects
void registerAdController(Behaviours& b, const SharedAdIds& ids);  // ads, showrewardedad
void registerAdPanel(Behaviours& b, const SharedAdIds& ids);       // the ad test panel
void registerThemes(Behaviours& b);                                // the theme music objects
void registerMute(Behaviours& b);                                  // the mute toggle

}  // namespace game
