// The pause control and the pause menu. A release of Shift (the top right corner) deactivates
// every other instance of the room, which freezes play, and shows "Resume" and "Main Menu".
// Key events run before steps: the release handler freezes everything first, then the step makes
// the two buttons, which stay active because the score object that would hide them is frozen.
#include "engine/core/key_codes.h"
#include "game/screens/screen_button.h"

namespace game {

namespace {

constexpr engine::Point kResumeAt{512, 288};
constexpr engine::Point kMainMenuAt{512, 464};

const ScreenButton kPauseMenu[] = {
    {.kind = "deneme3",
     .button = {.label = "Resume",
                .labelAt = kResumeAt,
                .spriteAt = kResumeAt,
                .keys = {{.rect = {352, 224, 640, 150}, .code = engine::key::alt}},
                .acts = {.pressInStep = true, .release = true},
                .declaresSpace = true,
                .settings = Settings::pause},
     .action = {.activateAll = true, .closePauseMenu = true},
     .onRelease = Action{.activateAll = true}},
    {.kind = "deneme21",
     .button = {.label = "Main Menu",
                .labelAt = kMainMenuAt,
                .spriteAt = kMainMenuAt,
                .keys = {{.rect = {352, 400, 640, 150}, .code = engine::key::control}},
                .acts = {.pressInStep = true, .release = true},
                .declaresSpace = true,
                .settings = Settings::pause},
     .action = {.activateAll = true, .room = "lvlselect"}},
};

// Its own sprite at its own position (the default drawing); its keys: Shift for itself, and the
// two bands of the pause menu.
class PauseControl final : public engine::Instance {
public:
    void onCreate() override {
        const auto& kinds = world().kinds();
        resume_ = kinds.require("deneme3");
        mainMenu_ = kinds.require("deneme21");
    }

    void onStep() override {
        if (world().input().released(engine::key::shift)) {
            world().deactivateAllExcept(*this);
            world().create(mainMenu_, kMainMenuAt.x, kMainMenuAt.y);
            world().create(resume_, kResumeAt.x, kResumeAt.y);
        }
        world().draw().setCanvasGui();
    }

    void onKeyRelease(engine::KeyCode code) override {
        if (code == engine::key::shift) world().deactivateAllExcept(*this);
        if (code == engine::key::alt) world().activate(resume_);
        if (code == engine::key::control) world().activate(mainMenu_);
    }

    void onDrawGui(engine::Draw& draw) override { draw.setCanvasGui(); }

    void onTap(engine::Point) override {
        addTouchKeys(world(), kKeys);
        world().draw().setCanvasGui();
    }

private:
    inline static const std::vector<TouchKey> kKeys{
        {.rect = {928, 0, 128, 160}, .code = engine::key::shift},
        {.rect = {352, 400, 640, 150}, .code = engine::key::control},
        {.rect = {352, 224, 640, 150}, .code = engine::key::alt},
    };

    engine::KindId resume_ = -1;
    engine::KindId mainMenu_ = -1;
};

}  // namespace

void registerPause(Behaviours& b) {
    b.add<PauseControl>("deneme11");
    addScreenButtons(b, kPauseMenu);
}

}  // namespace game
