// The ship choice of each level and of the extra set: five buttons in one column, one per ship
// slot, each leading to its own launch room, where the warp sends the ship into the set's first
// round. Level 1's set acts on the release of a slot's key and runs the navigation step; every
// other set acts on the press (from its step) and again on the release.
#include <array>
#include <string>

#include "engine/core/key_codes.h"
#include "game/screens/screen_button.h"

namespace game {

namespace {

constexpr int kSets = 26;  // 25 levels and the extra set

struct Slot {
    engine::Point at;  // the picture point, the top-left corner of the touch key
    engine::KeyCode code;
};

constexpr std::array<Slot, 5> kSlots{{
    {.at = {384, 0}, .code = engine::key::backspace},
    {.at = {384, 160}, .code = engine::key::alt},
    {.at = {384, 320}, .code = engine::key::enter},
    {.at = {384, 480}, .code = engine::key::left},
    {.at = {384, 640}, .code = engine::key::right},
}};
constexpr double kKeyWidth = 250;
constexpr double kKeyHeight = 146;

std::string ones(int n) { return std::string(static_cast<std::size_t>(n), '1'); }

// menu11111, a 5, then: in level 1's set, s ones for slot s; from level L = 2 on, slots 1 to 4 put
// s - 1 ones, then 12 and L - 2 ones, and slot 5 L + 4 ones. The extra set's names are level 18's
// followed by a 2.
std::string kindName(int set, int slot) {
    if (set == kSets) return kindName(18, slot) + "2";
    const std::string stem = "menu111115";
    if (set == 1) return stem + ones(slot);
    if (slot == 5) return stem + ones(set + 4);
    return stem + ones(slot - 1) + "12" + ones(set - 2);
}

// room, 246 + slot, then set - 1 ones.
std::string launchRoom(int set, int slot) { return "room" + std::to_string(246 + slot) + ones(set - 1); }

}  // namespace

void registerShipChoice(Behaviours& b) {
    for (int set = 1; set <= kSets; ++set) {
        const bool firstLevel = set == 1;
        for (int slot = 1; slot <= 5; ++slot) {
            const Slot& s = kSlots[static_cast<std::size_t>(slot - 1)];
            const ButtonTraits traits{.spriteAt = s.at,
                                      .keys = {{.rect = {s.at.x, s.at.y, kKeyWidth, kKeyHeight}, .code = s.code}},
                                      .acts = {.pressInStep = !firstLevel, .release = true},
                                      .navigates = firstLevel};
            b.add<ActionButton>(kindName(set, slot), traits, Action{.room = launchRoom(set, slot)});
        }
    }
}

}  // namespace game
