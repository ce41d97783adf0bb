// The waves subsystem's behaviours, added by part.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace game {

void registerSpawner(Behaviours& b, const std::filesystem::path& gameDir);
void registerStarfield(Behaviours& b);
void registerBackground(Behaviours& b);

}  // namespace game
