// The level-select screen: a picture button per level and a larger one for the extra set, each
// leading to its set's entry room (the ship choice). The level unlock decides which levels' buttons
// stand; the level-1 and extra-set buttons always do. A button's touch key has its top-left
// corner at its picture point.
#include <string>

#include "engine/core/key_codes.h"
#include "game/screens/screen_button.h"

namespace game {

namespace {

namespace key = engine::key;

constexpr Triggers kRelease{.release = true};
constexpr Triggers kPress{.press = true};
constexpr Triggers kHeld{.held = true};

struct LevelButton {
    int level;  // 26: the extra set
    engine::KeyCode code;
    Triggers acts;
    engine::Point at;
    std::string_view room;
    double size = 70;
};

// A button acting on held keys acts once: its action leaves the room.
constexpr LevelButton kLevels[] = {
    {.level = 1, .code = key::space, .acts = kRelease, .at = {32, 640}, .room = "rmfirst"},
    {.level = 2, .code = key::left, .acts = kHeld, .at = {64, 544}, .room = "rmsecond"},
    {.level = 3, .code = key::character('1'), .acts = kPress, .at = {160, 608}, .room = "rmthird", .size = 71},
    {.level = 4, .code = key::up, .acts = kHeld, .at = {160, 480}, .room = "rmfourth"},
    {.level = 5, .code = key::down, .acts = kHeld, .at = {96, 384}, .room = "rmfifth"},
    {.level = 6, .code = key::control, .acts = kHeld, .at = {224, 384}, .room = "rmsixth"},
    {.level = 7, .code = key::alt, .acts = kHeld, .at = {256, 256}, .room = "rmseventh"},
    {.level = 8, .code = key::shift, .acts = kHeld, .at = {224, 128}, .room = "rmeighth"},
    {.level = 9, .code = key::home, .acts = kHeld, .at = {352, 192}, .room = "rmnineth"},
    {.level = 10, .code = key::pageUp, .acts = kHeld, .at = {384, 32}, .room = "rmtenth"},
    {.level = 11, .code = key::pageDown, .acts = kHeld, .at = {448, 160}, .room = "rmeleventh"},
    {.level = 12, .code = key::insert, .acts = kHeld, .at = {384, 288}, .room = "rmtwelfth"},
    {.level = 13, .code = key::end, .acts = kHeld, .at = {480, 384}, .room = "rmthirdteenth"},
    {.level = 14, .code = functionKey(1), .acts = kHeld, .at = {320, 448}, .room = "rmfourteenth"},
    {.level = 15, .code = functionKey(2), .acts = kHeld, .at = {416, 544}, .room = "rmfifteenth"},
    {.level = 16, .code = functionKey(3), .acts = kHeld, .at = {352, 640}, .room = "rmsixteenth"},
    {.level = 17, .code = functionKey(4), .acts = kHeld, .at = {544, 608}, .room = "rmseventeenth"},
    {.level = 18, .code = functionKey(5), .acts = kHeld, .at = {608, 512}, .room = "rmeighteenth"},
    {.level = 19, .code = functionKey(6), .acts = kHeld, .at = {608, 416}, .room = "rmnineteenth"},
    {.level = 20, .code = functionKey(7), .acts = kHeld, .at = {672, 352}, .room = "rmtwentieth"},
    {.level = 21, .code = functionKey(8), .acts = kHeld, .at = {704, 224}, .room = "rmtwentyoneth"},
    {.level = 22, .code = functionKey(9), .acts = kHeld, .at = {640, 128}, .room = "rmtwentytwoth"},
    {.level = 23, .code = functionKey(10), .acts = kHeld, .at = {832, 64}, .room = "rmtwentythreeth"},
    {.level = 24, .code = functionKey(11), .acts = kHeld, .at = {896, 224}, .room = "rmtwentyfourth"},
    {.level = 25, .code = functionKey(12), .acts = kHeld, .at = {768, 320}, .room = "rmtwentyfifth"},
    {.level = 26, .code = key::enter, .acts = kHeld, .at = {32, 192}, .room = "room183", .size = 128},
};

// The button of level L is menu12 followed by L ones; the extra set continues with 26.
std::string kindName(int level) { return "menu12" + std::string(static_cast<std::size_t>(level), '1'); }

}  // namespace

void registerLevelSelect(Behaviours& b) {
    for (const LevelButton& l : kLevels) {
        // Picture only, after the settings of a labelled button. The navigation step finds no
        // labels, so `mpos` stays 0; the level-3 button acts on every press without looking.
        const ButtonTraits traits{.spriteAt = l.at,
                                  .keys = {{.rect = {l.at.x, l.at.y, l.size, l.size}, .code = l.code}},
                                  .acts = l.acts,
                                  .navigates = true,
                                  .eventsWaitForMpos = l.level != 3,
                                  .declaresSpace = l.level != 1,
                                  .settings = Settings::menu};
        b.add<ActionButton>(kindName(l.level), traits, Action{.room = std::string(l.room)});
    }
}

}  // namespace game
