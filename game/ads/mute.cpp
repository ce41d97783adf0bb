// The mute toggle: two touch-key buttons drawn at one place, the holders that keep every sound
// stopped while one of them is active, and the sync that shows the unmute button while muted.
// Unmuting destroys the holders, so the pause menu's "activate everything" cannot revive them.
#include "engine/core/world.h"
#include "game/ads/registry.h"
#include "game/screens/screens.h"

namespace game {

namespace {

constexpr engine::Rect kToggleRect{32, 96, 112, 112};
constexpr engine::Point kToggleAt{32, 96};
constexpr engine::KeyCode kMuteKey = functionKey(1);
constexpr engine::KeyCode kUnmuteKey = functionKey(2);

ButtonTraits toggleTraits(engine::KeyCode code) {
    return {.spriteAt = kToggleAt,
            .keys = {{.rect = kToggleRect, .code = code}},
            .acts = {.press = true},
            .declaresMpos = false};
}

struct ToggleKinds {
    engine::KindId mute = -1, unmute = -1, holder = -1;
    void resolve(const engine::KindTable& k) {
        mute = k.require("mute");
        unmute = k.require("unmute");
        holder = k.require("unmute1");
    }
};

// The two buttons on the shared square: one acts on F1, the other on F2, each on the kinds of the
// toggle.
class ToggleButton : public Button {
public:
    explicit ToggleButton(engine::KeyCode code) : Button(toggleTraits(code)) {}

    void onCreate() override {
        Button::onCreate();
        k_.resolve(world().kinds());
    }

protected:
    ToggleKinds k_;
};

// Shown while the sound plays; its step keeps the unmute button hidden.
class MuteButton final : public ToggleButton {
public:
    MuteButton() : ToggleButton(kMuteKey) {}

    void onStep() override {
        world().deactivate(k_.unmute);
        Button::onStep();
    }

protected:
    void act(Via) override {
        world().activate(k_.unmute);
        world().create(k_.holder, 0, 0);
        world().deactivate(k_.mute);
    }
};

class UnmuteButton final : public ToggleButton {
public:
    UnmuteButton() : ToggleButton(kUnmuteKey) {}

protected:
    void act(Via) override {
        world().activate(k_.mute);
        world().deactivate(k_.unmute);
        world().destroyAll(k_.holder);
    }
};

// A mute holder: stops every sound at each of its steps, music and effects alike.
class MuteHolder final : public engine::Instance {
public:
    void onStep() override { world().stopAllSounds(); }
};

// While a holder is active, shows the unmute button in place of the mute button.
class MuteSync final : public engine::Instance {
public:
    void onCreate() override { k_.resolve(world().kinds()); }
    void onStep() override {
        if (!world().exists(k_.holder)) return;
        world().deactivate(k_.mute);
        world().activate(k_.unmute);
    }

private:
    ToggleKinds k_;
};

}  // namespace

void registerMute(Behaviours& b) {
    b.add<MuteButton>("mute");
    b.add<UnmuteButton>("unmute");
    b.add<MuteHolder>("unmute1");
    b.add<MuteSync>("XSsatallite5");
}

}  // namespace game
