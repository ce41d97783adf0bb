// The bosses' behaviours, added by family; the guns and bodies read their numbers from the
// tables in this folder.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace game {

void registerGuns(Behaviours& b, const std::filesystem::path& gameDir);
void registerBodies(Behaviours& b, const std::filesystem::path& gameDir);
void registerBossBullets(Behaviours& b);

}  // namespace game
