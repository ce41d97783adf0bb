// The main menu ("Singleplayer" to the level-select screen, "Quit", the picture button to the ad
// test panel) and the back button to the main menu.
#include "engine/core/key_codes.h"
#include "game/screens/screen_button.h"

namespace game {

namespace {

// Each row listens to a different code, since a button matches key events by code alone and two
// rows sharing one in the same room would both act. Up or Down sets the first row's `mpos` to 1,
// and Space then does nothing until another such press brings it back to 0. The third row acts on
// the press of Enter and again on its release, so its room can be requested twice.
const ScreenButton kMainMenu[] = {
    {.kind = "menu12",
     .button = {.label = "Singleplayer",
                .labelAt = {468, 224},
                .spriteAt = {468, 224},
                .keys = {{.rect = {288, 224, 360, 96}, .code = engine::key::space}},
                .acts = {.press = true},
                .navigates = true,
                .declaresSpace = true,
                .settings = Settings::menu},
     .action = {.room = "lvlselect"}},
    {.kind = "menu1111",
     .button = {.label = "Quit",
                .labelAt = {468, 512},
                .spriteAt = {484, 512},
                .keys = {{.rect = {288, 512, 360, 96}, .code = engine::key::escape}},
                .acts = {.release = true},
                .declaresSpace = true,
                .settings = Settings::menu},
     .action = {.endGame = true}},
    {.kind = "menu112",
     .button = {.spriteAt = {800, 512},
                .keys = {{.rect = {800, 512, 160, 160}, .code = engine::key::enter}},
                .acts = {.pressInStep = true, .release = true}},
     .action = {.room = "room181"}},
    {.kind = "getback",
     .button = {.spriteAt = {928, 0},
                .keys = {{.rect = {928, 0, 97, 96}, .code = engine::key::del}},
                .acts = {.release = true}},
     .action = {.room = "rmmenu"}},
};

}  // namespace

// The rows' texts are views of string literals, so they stay valid for buttons made later.
void registerMainMenu(Behaviours& b) { addScreenButtons(b, kMainMenu); }

}  // namespace game
