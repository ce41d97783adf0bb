// The bosses' behaviours, added by family; the guns and bodies read their numbers from the
// tables in this folder.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "game/common/behaviours.h"

namespace game {

// The guns' fire schedules, timelines 1 to 4 in this order.
inline constexpr std::array<std::string_view, 4> kBossSchedules{"tl_boss1_gun1", "tl_boss2_gun1", "tl_boss2_gun2",
                                                                "tl_boss3_gun1"};

void registerGuns(Behaviours& b, const std::filesystem::path& gameDir);
void registerBodies(Behaviours& b, const std::filesystem::path& gameDir);
void registerBossBullets(Behaviours& b);

}  // namespace game
