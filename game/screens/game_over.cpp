// The game-over and restart screens: "Restart" and "Quit" under the "Game Over" caption that go
// back one room with `life` 3, the level strips that restart a level's entry room with `life` 100
// (the Quit strips then end the game), "Quit" to the main menu, "Menu" to level select, and the
// restart picture. The strips are 1920 wide, so they take a touch anywhere along their band.
#include <string>

#include "engine/core/key_codes.h"
#include "game/screens/screen_button.h"

namespace game {

namespace {

namespace key = engine::key;

constexpr engine::Point kCaptionAt{512, 224};
constexpr Triggers kPressAndRelease{.pressInStep = true, .release = true};

// A level's strip: "Restart" on the band at y 384, 96 high, or "Quit" under the caption on the
// band at y 544, which then ends the game. Both set `life` 100 and `points` 0.
enum class Strip { restart, quit };

ScreenButton levelStrip(Strip strip, std::string_view kind, engine::KeyCode code, std::string_view room) {
    const bool quits = strip == Strip::quit;
    const double y = quits ? 544 : 384;
    return {.kind = kind,
            .button = {.label = quits ? "Quit" : "Restart",
                       .labelAt = {512, y},
                       .spriteAt = {512, y},
                       .keys = {{.rect = {0, y, 1920, 96}, .code = code}},
                       .acts = kPressAndRelease,
                       .declaresSpace = true,
                       .settings = Settings::menu,
                       .caption = quits ? "Game Over" : "",
                       .captionAt = kCaptionAt},
            .action = {.room = std::string(room), .life = 100, .points = 0, .endGame = quits}};
}

const ScreenButton kGameOver[] = {
    {.kind = "object2761",
     .button = {.label = "Restart",
                .labelAt = {512, 384},
                .spriteAt = {512, 512},
                .keys = {{.rect = {512, 384, 256, 128}, .code = key::pageUp}},
                .acts = kPressAndRelease,
                .declaresSpace = true,
                .setsGuiSize = false,
                .settings = Settings::menu,
                .caption = "Game Over",
                .captionAt = kCaptionAt,
                .captionBeforeSettings = true},
     .action = {.previousRoom = true, .life = 3, .points = 0}},
    {.kind = "object27611",
     .button = {.label = "Quit",
                .labelAt = {512, 512},
                .spriteAt = {512, 512},
                .keys = {{.rect = {512, 512, 256, 128}, .code = key::backspace}},
                .acts = kPressAndRelease,
                .declaresSpace = true,
                .setsGuiSize = false,
                .settings = Settings::menu},
     .action = {.previousRoom = true, .life = 3, .points = 0, .endGame = true}},
    {.kind = "menu1121",
     .button = {.label = "Quit",
                .labelAt = {512, 544},
                .spriteAt = {512, 544},
                .keys = {{.rect = {384, 544, 360, 96}, .code = key::pageUp}},
                .acts = kPressAndRelease,
                .declaresSpace = true,
                .settings = Settings::menu,
                .caption = "Game Over",
                .captionAt = kCaptionAt},
     .action = {.room = "rmmenu", .endGame = true}},
    {.kind = "menu11111",
     .button = {.label = "Menu",
                .labelAt = {512, 384},
                .spriteAt = {512, 384},
                .keys = {{.rect = {384, 384, 360, 96}, .code = key::backspace}},
                .acts = {.release = true},
                .navigates = true,
                .declaresSpace = true,
                .settings = Settings::menu},
     .action = {.room = "lvlselect"}},
    levelStrip(Strip::quit, "menu11211", key::pageDown, "rmthird"),
    levelStrip(Strip::quit, "menu11212", key::home, "rmfourth"),
    levelStrip(Strip::quit, "menu11213", functionKey(2), "rmfifth"),
    levelStrip(Strip::quit, "menu11214", functionKey(4), "rmsixth"),
    levelStrip(Strip::restart, "menu111111", key::insert, "rmthird"),
    levelStrip(Strip::restart, "menu111112", key::end, "rmfourth"),
    levelStrip(Strip::restart, "menu111113", functionKey(1), "rmfifth"),
    levelStrip(Strip::restart, "menu111114", functionKey(3), "rmsixth"),
    {.kind = "menu111115",
     .button = {.label = "Restart",
                .labelAt = {512, 416},
                .spriteAt = {512, 416},
                .keys = {{.rect = {0, 416, 1920, 128}, .code = key::backspace}},
                .acts = kPressAndRelease,
                .declaresSpace = true,
                .settings = Settings::menu},
     .action = {.room = "rmsecond", .life = 100, .points = 0}},
};

// The restart picture: only a draw event.
class RestartPicture final : public engine::Instance {
public:
    void onDraw(engine::Draw& draw) override { draw.sprite(sprite_index, 0, {512, 384}); }
};

}  // namespace

void registerGameOver(Behaviours& b) {
    addScreenButtons(b, kGameOver);
    b.add<RestartPicture>("object296");
}

}  // namespace game
