// Touch-key buttons: the pattern of every control on the game's screens.
//
// A button draws its picture (and often a label) at fixed points and registers touch keys, screen
// rectangles that hold a key code down while touched. It acts in the key events of that code, so
// a touch on its rectangle and the real key do the same. The registry is the world's and belongs
// to the whole game: a button adds its keys at every tap anywhere while it is active, entries are
// never removed, and they stay in force from room to room.
//
// A kind of button is its ButtonTraits (the constants) plus what it does when it acts (act()).
// Write a screen's buttons as rows of a table and make one Button subclass for what its rows do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/key_codes.h"
#include "engine/core/world.h"

namespace game {

// The key code of F1 to F12.
constexpr engine::KeyCode functionKey(int n) { return engine::key::f1 + n - 1; }

struct TouchKey {
    engine::Rect rect{};
    engine::KeyCode code = 0;
};

// The key events a button acts on. The events wait for `mpos` to be 0 (unless the button's traits
// say otherwise); the press seen from the step does not look at it.
struct Triggers {
    bool pressInStep = false;  // the step sees a press of the key in this frame
    bool press = false;        // key-press event
    bool release = false;      // key-release event
    bool held = false;         // key-held event: every frame in which the key is held
};

// How a trigger came, for buttons that do something else on one of them.
enum class Via { pressInStep, press, release, held };

// The drawing settings a button makes before it draws. They are global and stay as set.
enum class Settings {
    none,
    // Alignment left, then centre; fnt_options in white, then fnt_Large in orange. Only the last
    // of each counts; the vertical alignment stays as the last drawing left it.
    menu,
    // fnt_options in orange, centred both ways; then fnt_Large in orange.
    pause,
};

struct ButtonTraits {
    std::string_view label{};  // the one entry of the label list `menu`; empty: no label list
    engine::Point labelAt{};
    engine::Point spriteAt{};  // the picture, frame 0 of the instance's sprite, drawn after the label
    std::vector<TouchKey> keys{};
    Triggers acts{};
    bool navigates = false;         // runs the keyboard navigation step in its step
    bool eventsWaitForMpos = true;  // false: the key events act whatever `mpos` holds
    bool declaresMpos = true;       // false: no `mpos` at all, so nothing guards the key events
    bool declaresSpace = false;     // declares `space` (64, read by nothing)
    bool setsGuiSize = true;        // sets the GUI layer to the canvas size in step, draw-GUI and tap
    Settings settings = Settings::none;
    std::string_view caption{};  // drawn at captionAt, before the label
    engine::Point captionAt{};
    bool captionBeforeSettings = false;  // the caption takes the settings as they stand
};

class Button : public engine::Instance {
public:
    explicit Button(ButtonTraits traits) : traits_(std::move(traits)) {}

    std::string menu;  // menu[0]
    double space = 0;
    double mpos = 0;  // the action runs only while it is 0; the navigation step flips it

    void fields(engine::FieldList& f) override;
    void onCreate() override;
    void onStep() override;
    void onDraw(engine::Draw& draw) override;
    void onDrawGui(engine::Draw& draw) override;
    void onKeyPress(engine::KeyCode code) override;
    void onKeyRelease(engine::KeyCode code) override;
    void onKeyHeld(engine::KeyCode code) override;
    void onTap(engine::Point at) override;

protected:
    // What the button does when one of its triggers fires on one of its key codes.
    virtual void act(Via via) = 0;
    // Run by the navigation step on a press of Enter or a release of Shift or Space. The game's
    // script does nothing.
    virtual void menuScript() {}

private:
    bool listensTo(engine::KeyCode code) const;
    bool ready() const;
    void navigate();

    ButtonTraits traits_;
};

// Adds touch keys to the game-wide registry, as a tap does for an active button.
void addTouchKeys(engine::World& world, const std::vector<TouchKey>& keys);
// The drawing settings of Settings::menu or Settings::pause.
void applySettings(engine::World& world, Settings settings);

}  // namespace game
