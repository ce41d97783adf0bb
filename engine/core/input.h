// Key state, touches and the game-wide touch-key registry.
//
// The keyboard and the touch keys feed one key state. A touch, when it starts, is bound to the
// codes of every registered rectangle that contains its starting point and holds them until it is
// lifted; sliding in or out of a rectangle presses nothing. A code is held while the keyboard
// holds it or any touch is bound to it. A press and a release within one frame are both seen.
// A tap is the end of a touch. The registry and the key state survive room changes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/types.h"

namespace engine {

inline constexpr int kKeyCodes = 256;

// What a back end saw since the previous frame, in order.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, DropAll };
    Type type = Type::KeyDown;
    KeyCode code = 0;  // keys
    int touch = 0;     // touches: finger number
    Point at;          // touches: room coordinates
};

class TouchKeys {
public:
    struct Entry {
        Rect rect;
        KeyCode code = 0;
    };
    // Adds an entry; an entry equal to one already held is not added again. Never removed.
    void add(Rect rect, KeyCode code);
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

class Input {
public:
    // Folds one frame's events into the state. Pressed and released flags are for this frame.
    void beginFrame(const std::vector<InputEvent>& events, const TouchKeys& keys);

    bool held(KeyCode code) const {
        return valid(code) && (keyboard_[code] || touchCount_[code] > 0 || pressed_[code]);
    }
    bool pressed(KeyCode code) const { return valid(code) && pressed_[code]; }
    bool released(KeyCode code) const { return valid(code) && released_[code]; }

    // Codes in ascending order, for the key stage.
    const std::vector<KeyCode>& pressedCodes() const { return pressedList_; }
    const std::vector<KeyCode>& releasedCodes() const { return releasedList_; }
    std::vector<KeyCode> heldCodes() const;

    bool pointerHeld() const { return pointerDown_; }
    Point pointer() const { return pointer_; }
    bool tapped() const { return tapped_; }
    Point tapPoint() const { return tapPoint_; }
    bool pointerPressedThisFrame() const { return pointerPressed_; }
    bool pointerReleasedThisFrame() const { return pointerReleased_; }
    Point pointerPressPoint() const { return pressPoint_; }
    Point pointerReleasePoint() const { return releasePoint_; }

private:
    static bool valid(KeyCode c) { return c >= 0 && c < kKeyCodes; }
    void press(KeyCode c);
    void release(KeyCode c);
    bool down(KeyCode c) const { return keyboard_[c] || touchCount_[c] > 0; }

    struct Touch {
        int finger = 0;
        Point at;
        std::vector<KeyCode> bound;
    };

    std::array<bool, kKeyCodes> keyboard_{};
    std::array<int, kKeyCodes> touchCount_{};
    std::array<bool, kKeyCodes> pressed_{};
    std::array<bool, kKeyCodes> released_{};
    std::vector<KeyCode> pressedList_;
    std::vector<KeyCode> releasedList_;
    std::vector<Touch> touches_;
    bool pointerDown_ = false;
    Point pointer_;
    bool tapped_ = false;
    Point tapPoint_;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    Point pressPoint_;
    Point releasePoint_;
};

// Where a frame's input comes from: a window, or a test script.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::vector<InputEvent> poll() = 0;
};

}  // namespace engine
