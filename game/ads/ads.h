// The ads subsystem: the advertising service's use, the ad test panel, theme music and mute.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace game {

// Reads the advertising identifiers from the game's data folder (throws naming the file).
void registerAds(Behaviours& b, const std::filesystem::path& gameDir);

}  // namespace game
