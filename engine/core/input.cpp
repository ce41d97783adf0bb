/*
 * Turns a frame's input events into key and pointer state. A code can be held by the keyboard and
 * by several touches at once, so the events update those sources separately, and a press or
 * release is recorded only when the combined state changes. beginFrame first drops the previous
 * frame's one-frame flags, then applies the events in order, and last settles the pointer and
 * sorts the lists.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

void TouchKeys::add(Rect rect, KeyCode code) {
    // Only an exact repeat is dropped; the same rectangle may carry several codes, and one code
    // several rectangles.
    for (const auto& e : entries_)
        if (e.rect == rect && e.code == code) return;
    entries_.push_back({rect, code});
}

void Input::press(KeyCode c) {
    if (!pressed_[c]) {
        pressed_[c] = true;
        pressedList_.push_back(c);
    }
}

void Input::release(KeyCode c) {
    if (!released_[c]) {
        released_[c] = true;
        releasedList_.push_back(c);
    }
}

void Input::beginFrame(const std::vector<InputEvent>& events, const TouchKeys& keys) {
    // The lists name the flags that were set, so they must be walked before they are cleared.
    for (KeyCode c : pressedList_) pressed_[c] = false;
    for (KeyCode c : releasedList_) released_[c] = false;
    pressedList_.clear();
    releasedList_.clear();
    tapped_ = false;
    pointerPressed_ = false;
    pointerReleased_ = false;

    for (const auto& e : events) {
        switch (e.type) {
        case InputEvent::Type::KeyDown:
            // A repeated KeyDown for a key already held changes nothing.
            if (valid(e.code) && !keyboard_[e.code]) {
                const bool was = down(e.code);
                keyboard_[e.code] = true;
                if (!was) press(e.code);
            }
            break;
        case InputEvent::Type::KeyUp:
            if (valid(e.code) && keyboard_[e.code]) {
                keyboard_[e.code] = false;
                if (!down(e.code)) release(e.code);
            }
            break;
        case InputEvent::Type::TouchDown: {
            // A second TouchDown from a finger that is already down is ignored.
            if (std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == e.touch; }))
                break;
            Touch t{e.touch, e.at, {}};
            // The codes are fixed when the finger lands; a later move updates its position but not
            // its keys. Each code is bound once even where its rectangles overlap.
            for (const auto& entry : keys.entries())
                if (entry.rect.contains(e.at) && valid(entry.code) &&
                    std::find(t.bound.begin(), t.bound.end(), entry.code) == t.bound.end())
                    t.bound.push_back(entry.code);
            for (KeyCode c : t.bound) {
                const bool was = down(c);
                // With two fingers on one code the count goes 1, 2, and only the first presses;
                // lifting one leaves 1, so the release waits for the second.
                ++touchCount_[c];
                if (!was) press(c);
            }
            touches_.push_back(std::move(t));
            pointerPressed_ = true;
            pressPoint_ = e.at;
            break;
        }
        case InputEvent::Type::TouchMove:
            for (auto& t : touches_)
                if (t.finger == e.touch) t.at = e.at;
            break;
        case InputEvent::Type::TouchUp: {
            auto it =
                std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == e.touch; });
            if (it == touches_.end()) break;
            for (KeyCode c : it->bound) {
                --touchCount_[c];
                if (!down(c)) release(c);
            }
            touches_.erase(it);
            tapped_ = true;
            tapPoint_ = e.at;
            pointerReleased_ = true;
            releasePoint_ = e.at;
            break;
        }
        case InputEvent::Type::DropAll:
            // Everything held is let go without recording a release or a tap.
            keyboard_.fill(false);
            touchCount_.fill(0);
            touches_.clear();
            break;
        }
    }
    pointerDown_ = !touches_.empty();
    // The pointer follows the oldest touch still down, and keeps its last position when there is
    // none.
    if (pointerDown_) pointer_ = touches_.front().at;
    std::sort(pressedList_.begin(), pressedList_.end());
    std::sort(releasedList_.begin(), releasedList_.end());
}

std::vector<KeyCode> Input::heldCodes() const {
    std::vector<KeyCode> codes;
    for (KeyCode c = 0; c < kKeyCodes; ++c)
        if (held(c)) codes.push_back(c);
    return codes;
}

}  // namespace engine
