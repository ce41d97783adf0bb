/*
 * Runs a touch button from its traits. A tap registers its rectangles with the world, the codes
 * they hold down come back as key events or as presses seen in the step, and both routes end in
 * the subclass's act(). The step navigates first and then looks for presses, and the `mpos` that
 * navigation leaves decides whether later key events get through. The draw event works on the
 * world's shared drawing settings, so its order of calls decides how each text looks.
 */
#include "game/screens/button.h"

#include <algorithm>

#include "engine/core/key_codes.h"

namespace game {

namespace {

constexpr engine::Colour kWhite = engine::Colour::fromPacked(16777215);
// 4235519 is 0x40A0FF, which is orange with red in the low byte: red 255, green 160, blue 64.
constexpr engine::Colour kOrange = engine::Colour::fromPacked(4235519);

}  // namespace

void addTouchKeys(engine::World& world, const std::vector<TouchKey>& keys) {
    for (const TouchKey& k : keys) world.touchKeys().add(k.rect, k.code);
}

void applySettings(engine::World& world, Settings settings) {
    engine::Draw& draw = world.draw();
    const engine::Assets& assets = world.assets();
    switch (settings) {
    case Settings::none: return;
    case Settings::menu:
        draw.setHAlign(engine::HAlign::Left);
        draw.setHAlign(engine::HAlign::Centre);
        draw.setFont(assets.font("fnt_options"));
        draw.setColour(kWhite);
        draw.setFont(assets.font("fnt_Large"));
        draw.setColour(kOrange);
        return;
    case Settings::pause:
        draw.setFont(assets.font("fnt_options"));
        draw.setColour(kOrange);
        draw.setHAlign(engine::HAlign::Centre);
        draw.setVAlign(engine::VAlign::Middle);
        draw.setFont(assets.font("fnt_Large"));
        draw.setColour(kOrange);
        return;
    }
}

void Button::fields(engine::FieldList& f) {
    // A picture button with otherwise default traits lists only `mpos`; the members themselves
    // exist in any case.
    if (!traits_.label.empty()) f.add("menu", menu);
    if (traits_.declaresSpace) f.add("space", space);
    if (traits_.declaresMpos) f.add("mpos", mpos);
}

void Button::onCreate() {
    menu = std::string(traits_.label);
    if (traits_.declaresSpace) space = 64;
    mpos = 0;
}

void Button::onStep() {
    if (traits_.navigates) navigate();
    // With `release` set as well, one touch can act twice: here on the press and again in
    // onKeyRelease.
    if (traits_.acts.pressInStep)
        for (const TouchKey& k : traits_.keys)
            if (world().input().pressed(k.code)) {
                // One act per step, even if two of the keys go down in the same frame.
                act(Via::pressInStep);
                break;
            }
    if (traits_.setsGuiSize) world().draw().setCanvasGui();
}

void Button::onDraw(engine::Draw& draw) {
    if (!traits_.caption.empty() && traits_.captionBeforeSettings) draw.text(traits_.captionAt, traits_.caption);
    applySettings(world(), traits_.settings);
    if (!traits_.caption.empty() && !traits_.captionBeforeSettings) draw.text(traits_.captionAt, traits_.caption);
    // The label only decides whether to draw; the text comes from `menu`, so a change to `menu`
    // shows.
    if (!traits_.label.empty()) draw.text(traits_.labelAt, menu);
    draw.sprite(sprite_index, 0, traits_.spriteAt);
}

void Button::onDrawGui(engine::Draw& draw) {
    if (traits_.setsGuiSize) draw.setCanvasGui();
}

void Button::onKeyPress(engine::KeyCode code) {
    if (traits_.acts.press && listensTo(code) && ready()) act(Via::press);
}

void Button::onKeyRelease(engine::KeyCode code) {
    if (traits_.acts.release && listensTo(code) && ready()) act(Via::release);
}

void Button::onKeyHeld(engine::KeyCode code) {
    if (traits_.acts.held && listensTo(code) && ready()) act(Via::held);
}

void Button::onTap(engine::Point) {
    addTouchKeys(world(), traits_.keys);
    if (traits_.setsGuiSize) world().draw().setCanvasGui();
}

// With `mpos` at 1 the default traits block the key events until navigation brings it back to 0.
bool Button::ready() const { return mpos == 0 || !traits_.eventsWaitForMpos || !traits_.declaresMpos; }

bool Button::listensTo(engine::KeyCode code) const {
    return std::ranges::any_of(traits_.keys, [code](const TouchKey& k) { return k.code == code; });
}

// Up/W and Down/S move over the label list (with one label: flip `mpos` between 0 and 1; both in
// one frame cancel out); a button without labels stays at 0. Enter pressed, or Shift or Space
// released, runs the menu script.
void Button::navigate() {
    const engine::Input& in = world().input();
    int move = 0;
    if (in.pressed(engine::key::up) || in.pressed(engine::key::character('W'))) move -= 1;
    if (in.pressed(engine::key::down) || in.pressed(engine::key::character('S'))) move += 1;
    if (move != 0 && !traits_.label.empty()) {
        // Over a list of one label: below 0 wraps to 1, above the count of labels back to 0.
        mpos += move;
        // Down from 0 gives 1, down again gives 2, which wraps to 0; up from 0 gives -1, which
        // wraps to 1.
        if (mpos < 0) mpos = 1;
        if (mpos > 1) mpos = 0;
    }
    if (in.pressed(engine::key::enter) || in.released(engine::key::shift) || in.released(engine::key::space))
        menuScript();
}

}  // namespace game
