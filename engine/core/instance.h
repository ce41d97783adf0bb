// An instance: one live object of a kind. The engine owns the fields every instance has; a game
// kind is a subclass that adds its own fields (declared through fields()) and overrides the
// handlers it needs. Handlers run in the instance's own scope and reach the rest of the game
// through world().
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/core/shape.h"
#include "engine/core/types.h"

namespace engine {

class World;
class Draw;
class ValueMap;

class Instance {
    // The fields are laid out for the sweeps: what every stage reads (identity, state, motion,
    // position, depth) fills the first two cache lines, the sprite and look the third, and a
    // kind's own fields follow close behind; what few instances use is kept apart.
    InstanceId id_ = kNoInstance;
    KindId kind_ = -1;
    bool active_ = true;
    bool alive_ = true;
    bool runWide_ = false;
    // Whether it was active when the stage of number changedInStage_ began, the last stage in
    // which it was activated or deactivated; a stage visits only what was active at its start.
    bool activeAtStageStart_ = true;
    bool timelineRunning_ = false;
    mutable bool masked_ = false;  // whether sprite maskFor_ has a collision mask
    std::uint16_t alarmsSet_ = 0;  // a bit for each alarm that counts
    std::uint64_t changedInStage_ = 0;
    double speed_ = 0;
    double direction_ = 0;
    double cos_ = 1;  // of direction_, exact at quarter turns
    double sin_ = 0;
    double hspeed_ = 0;
    double vspeed_ = 0;

public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // ---- position and motion: speed and direction are stored; hspeed and vspeed follow them
    double x = 0;
    double y = 0;
    double xprevious = 0;
    double yprevious = 0;
    double depth = 0;
    double image_angle = 0;  // of the look; here, since re-aims write it with the motion

    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void setSpeed(double s) {
        speed_ = s;
        hspeed_ = s * cos_;
        vspeed_ = -s * sin_;
    }
    void setDirection(double degrees) {  // normalised to [0, 360)
        turn(degrees);
        hspeed_ = speed_ * cos_;
        vspeed_ = -speed_ * sin_;
    }
    void setHspeed(double h);
    void setVspeed(double v);
    void setMotion(double degrees, double s) {
        turn(degrees);
        setSpeed(s);
    }

    // ---- look (image_angle is with the motion above)
    SpriteId sprite_index = kNoSprite;

private:
    mutable SpriteId maskFor_ = kNoSprite;
    World* world_ = nullptr;

public:
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1;
    double image_yscale = 1;
    double image_alpha = 1;
    Colour image_blend = kWhite;

    // ---- alarms: a value above 0 counts down once per step; reaching 0 runs onAlarm.
    static constexpr int kAlarms = 12;
    void setAlarm(int index, int steps);  // an index outside 0..11 throws std::out_of_range
    int alarm(int index) const {
        const std::size_t slot = alarmSlot(index);
        return timers_ ? timers_->alarms[slot] : -1;
    }

    // ---- timeline play
    void startTimeline(TimelineId timeline, int position = 0, bool loop = false);
    void stopTimeline() { timelineRunning_ = false; }
    TimelineId timelineIndex() const { return timers_ ? timers_->timeline : -1; }
    int timelinePosition() const { return timers_ ? timers_->timelinePosition : 0; }
    bool timelineRunning() const { return timelineRunning_; }
    bool timelineLoop() const { return timers_ && timers_->timelineLoop; }
    void setTimelinePosition(int p) { timers().timelinePosition = p; }

    // ---- identity and state
    InstanceId id() const { return id_; }
    KindId kind() const { return kind_; }
    InstanceRef ref() const { return {id_}; }
    bool active() const { return active_; }
    bool alive() const { return alive_; }

    // ---- sprite geometry (0 without a sprite)
    double spriteWidth() const;
    double spriteHeight() const;
    // The collision shape at the current position, angle and scale.
    const Shape& shape() const {
        if (!placed_ || !(placed_->key == ShapeKey{x, y, image_angle, image_xscale, image_yscale, sprite_index}))
            placeShape();
        return placed_->shape;
    }
    // The bounding box of the shape; without a sprite, the position itself.
    Box bounds() const { return shape().bounds; }
    bool hasMask() const {
        if (sprite_index != maskFor_) learnMask();
        return masked_;
    }

    // ---- handlers
    // The default handlers of the frame's stages (step, keys, pointer, outside-room, draw-GUI,
    // advertising answers) do nothing, and the first time one runs the world learns that the kind
    // leaves that event alone and stops visiting the kind's instances for it. An override
    // therefore never calls Instance's own version of these.
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onStep();
    virtual void onAlarm(int /*index*/) {}
    virtual void onKeyPress(KeyCode);
    virtual void onKeyRelease(KeyCode);
    virtual void onKeyHeld(KeyCode);
    virtual void onPointerHeld(Point room);
    virtual void onTap(Point room);
    virtual void onPointerPressedOver();
    virtual void onPointerReleasedOver();
    virtual void onOutsideRoom();
    virtual void onCollision(Instance& /*other*/) {}
    virtual void onDraw(Draw& draw);  // default: draws itself
    virtual void onDrawGui(Draw&);
    virtual void onGameStart() {}
    virtual void onRoomStart() {}
    virtual void onRoomEnd() {}
    // Run-wide instances only, active or not: the room is being left (a room change, a restart or
    // the end), after the room-end events. For services that must act at every room change.
    virtual void onRoomLeft() {}
    virtual void onAsync(const ValueMap& answer);

    // The fields the kind declares, for set-ups, scripts and reports.
    virtual void fields(FieldList&) {}

    // Draws the current sprite frame with the instance's position, scale, angle, blend and alpha.
    void drawSelf(Draw& draw) const;

    World& world() const { return *world_; }

private:
    friend class World;

    void leftAlone(unsigned event) const;

    void turnTo(double normalised);
    void turn(double degrees) {
        // A direction already normalised is its own normal form.
        if (std::bit_cast<std::uint64_t>(degrees) != std::bit_cast<std::uint64_t>(direction_))
            turnTo(normaliseAngle(degrees));
    }

    static std::size_t alarmSlot(int index);

    // What only some instances use, and the sweeps do not read, is kept apart and made on first
    // use, so that it does not stand between the fields above and a kind's own.
    struct Timers {
        std::array<int, kAlarms> alarms{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        TimelineId timeline = -1;
        int timelinePosition = 0;
        bool timelineLoop = false;
    };
    Timers& timers();
    std::unique_ptr<Timers> timers_;

    // The last placed shape and what it was placed from; reused while none of these change.
    struct ShapeKey {
        double x, y, angle, xscale, yscale;
        SpriteId sprite;
        bool operator==(const ShapeKey&) const = default;
    };
    struct PlacedShape {
        ShapeKey key;
        Shape shape;
    };
    mutable std::unique_ptr<PlacedShape> placed_;

    void placeShape() const;
    void learnMask() const;
};

}  // namespace engine
