/*
 * Keeps an instance's speed, direction and motion components in step, and puts off costly or
 * seldom needed work until it is asked for. The setters here go from components to speed and
 * direction, while the header's setters go the other way; both reach turnTo, which refreshes the
 * cached sine and cosine. The timer block and the placed shape are made on first use, the shape
 * with a key that tells shape() when it is out of date. The default stage handlers only report to
 * the world that the kind does not use them.
 */
#include "engine/core/instance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/draw.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace engine {

// The unit vector of the direction is worked out once per change of direction, not per write of
// a speed: re-aims write the same direction and speed to thousands of instances a step.
void Instance::turnTo(double normalised) {
    // turn() has compared the raw angle already; this catches angles that differ only before
    // normalising, such as 450 when the direction is 90. Comparing bits lets a NaN match itself.
    if (std::bit_cast<std::uint64_t>(normalised) == std::bit_cast<std::uint64_t>(direction_)) return;
    direction_ = normalised;
    cos_ = dcos(direction_);
    sin_ = dsin(direction_);
}

// Setting one component keeps the other and derives speed and direction from both; with both at
// zero the direction is kept, so a turn made before any motion survives.
void Instance::setHspeed(double h) {
    // The component is stored exactly as given, not rebuilt from speed and cosine: 3 beside a
    // vspeed of -4 reads back as 3, with speed 5.
    hspeed_ = h;
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ > 0) turnTo(pointDirection({0, 0}, {hspeed_, vspeed_}));
}

void Instance::setVspeed(double v) {
    vspeed_ = v;
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ > 0) turnTo(pointDirection({0, 0}, {hspeed_, vspeed_}));
}

// Both setAlarm() and alarm() index through this check, so a bad index throws even when no timers
// exist.
std::size_t Instance::alarmSlot(int index) {
    if (index < 0 || index >= kAlarms) throw std::out_of_range("no alarm " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

Instance::Timers& Instance::timers() {
    if (!timers_) {
        timers_ = std::make_unique<Timers>();
        // The world is told once, when the block is made, and only if the instance has a world.
        if (world_) world_->timersMade(*this);
    }
    return *timers_;
}

void Instance::setAlarm(int index, int steps) {
    const std::size_t slot = alarmSlot(index);
    if (steps <= 0 && !timers_) return;  // every alarm is off already
    // Zero and negative steps are stored as -1, so a stopped alarm reads the same as one never
    // set.
    timers().alarms[slot] = steps > 0 ? steps : -1;
    const auto bit = static_cast<std::uint16_t>(1U << slot);
    // Mirrors the array and must change with it: setting alarm 3 adds bit 8, so a mask of 1
    // becomes 9.
    alarmsSet_ = static_cast<std::uint16_t>(steps > 0 ? alarmsSet_ | bit : alarmsSet_ & ~bit);
}

void Instance::startTimeline(TimelineId timeline, int position, bool loop) {
    Timers& t = timers();
    t.timeline = timeline;
    t.timelinePosition = position;
    t.timelineLoop = loop;
    // The flag lives outside the timer block, so stopTimeline() needs no block and leaves the
    // position as it was.
    timelineRunning_ = true;
}

double Instance::spriteWidth() const {
    // Mirrored sprites have a negative scale, so the absolute value keeps the size from going
    // below 0.
    if (sprite_index < 0 || !world_) return 0;
    return world_->assets().spriteInfo(sprite_index).width * std::abs(image_xscale);
}

double Instance::spriteHeight() const {
    if (sprite_index < 0 || !world_) return 0;
    return world_->assets().spriteInfo(sprite_index).height * std::abs(image_yscale);
}

void Instance::learnMask() const {
    maskFor_ = sprite_index;
    masked_ = sprite_index >= 0 && world_ && world_->assets().spriteInfo(sprite_index).mask.kind != MaskKind::None;
}

void Instance::placeShape() const {
    if (!placed_) placed_ = std::make_unique<PlacedShape>();
    Shape& shape = placed_->shape;
    if (!hasMask()) {
        // Starting from an empty shape clears whatever an earlier sprite left in the reused block.
        shape = Shape{};
        shape.centre = {x, y};
        shape.bounds = {x, y, x, y};
    } else {
        const auto& info = world_->assets().spriteInfo(sprite_index);
        shape = placeMask(info.mask, {x, y, info.originX, info.originY, image_xscale, image_yscale, image_angle});
    }
    // These are the values shape() compares, in the same order; anything new that affects
    // placement has to join the key, or a stale shape is returned.
    placed_->key = {x, y, image_angle, image_xscale, image_yscale, sprite_index};
}

// Unlike the stage handlers below, this default does real work, so it reports nothing to the
// world.
void Instance::onDraw(Draw& draw) { drawSelf(draw); }

void Instance::leftAlone(unsigned event) const {
    if (world_) world_->leftAlone(kind_, event);
}

void Instance::onStep() { leftAlone(World::kStep); }
void Instance::onKeyPress(KeyCode) { leftAlone(World::kKeyPress); }
void Instance::onKeyRelease(KeyCode) { leftAlone(World::kKeyRelease); }
void Instance::onKeyHeld(KeyCode) { leftAlone(World::kKeyHeld); }
void Instance::onPointerHeld(Point) { leftAlone(World::kPointerHeld); }
void Instance::onTap(Point) { leftAlone(World::kTap); }
void Instance::onPointerPressedOver() { leftAlone(World::kPointerPressedOver); }
void Instance::onPointerReleasedOver() { leftAlone(World::kPointerReleasedOver); }
void Instance::onOutsideRoom() { leftAlone(World::kOutside); }
void Instance::onDrawGui(Draw&) { leftAlone(World::kDrawGui); }
void Instance::onAsync(const ValueMap&) { leftAlone(World::kAsync); }

void Instance::drawSelf(Draw& draw) const {
    if (sprite_index < 0 || !draw.recording()) return;
    const auto& info = world_->assets().spriteInfo(sprite_index);
    // A sprite may have a size and a mask but no picture, as the manifest's file=- makes it; there
    // is nothing to draw then.
    if (info.file.empty()) return;
    // The frame wraps, whatever image_index a handler or a script has written.
    double wrapped = std::isfinite(image_index) ? std::fmod(std::floor(image_index), info.frames) : 0;
    // fmod keeps the sign of its first operand: with 4 frames, an index of -0.5 floors to -1,
    // stays -1 and becomes frame 3 here.
    if (wrapped < 0) wrapped += info.frames;
    draw.spriteExt(sprite_index, static_cast<int>(wrapped), {x, y}, image_xscale, image_yscale, image_angle,
                   image_blend, image_alpha);
}

}  // namespace engine
