// The player ships. A ship heads for the held touch, fires its volley on its own while a score
// object is in range, spends its first steps in a respawn grace, turns into another kind at that
// kind's switch marker and wraps at the room's edges. The five kinds differ only by their
// ShipTraits and their numbers in ships.txt. Also the ship toggle `activate`.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/geometry.h"
#include "engine/core/key_codes.h"
#include "engine/core/motion.h"
#include "engine/core/text_lines.h"
#include "engine/core/world.h"
#include "game/common/fire_range.h"
#include "game/common/globals.h"
#include "game/player/kind_groups.h"
#include "game/player/laser.h"
#include "game/player/ships.h"
#include "game/player/volleys.h"

namespace game {

namespace {

// The pointer steers within these bounds, both included.
constexpr double kSteerRight = 900;
constexpr double kSteerBottom = engine::kCanvas.height;

constexpr std::array<std::string_view, 5> kMarkers{"switchmarker1", "switchmarker2", "switchmarker3", "switchmarker4",
                                                   "switchmarker5"};

class Ship : public engine::Instance {
public:
    Ship(int index, ShipNumbers numbers)
        : index_(index), traits_(&kShips.at(static_cast<std::size_t>(index))), numbers_(numbers) {}

    void fields(engine::FieldList& f) override {
        f.add("xx", xx);
        f.add("yy", yy);
        f.add("spd", spd);
        f.add("time", time);
        f.add("timer", timer);
        if (traits_->drawsBeams) laser_.declare(f);
    }

    void onCreate() override {
        auto& w = world();
        ships_ = shipKindIds(w);
        for (std::size_t i = 0; i < markers_.size(); ++i) markers_[i] = w.kinds().require(kMarkers[i]);
        bullet_ = w.kinds().require(traits_->bullet);
        score_ = w.kinds().require("score");
        banner_ = w.kinds().require("object291");
        toggle_ = w.kinds().require("activate");
        normalSprite_ = w.assets().sprite(traits_->normalSprite);
        shotSound_ = w.assets().sound("snd_spaceship_bullet");
        if (traits_->drawsBeams) laser_.resolve(w);

        image_speed = numbers_.animation;
        setAlarm(traits_->graceAlarm, numbers_.graceSteps);
        const double life = global(w, Global::life);
        if (traits_->gameOverAt == GameOverAt::ZeroOrBelow ? life <= 0 : life == 0) w.gotoRoom("room18");
        xx = 0;
        yy = 0;
        spd = numbers_.speed;
        time = numbers_.fireWait;
        timer = 0;
        laser_.Facing = direction();
    }

    void onDestroy() override { world().createAtDepth(world().kinds().require("object302"), x, y, 0); }

    void onAlarm(int index) override {
        if (index == traits_->graceAlarm) sprite_index = normalSprite_;
    }

    void onStep() override {
        auto& w = world();
        deactivateShipsBut(index_);
        fireCountdown();
        steer();
        w.draw().setCanvasGui();
        w.deactivate(banner_);
        if (w.input().released(engine::key::f1)) {
            w.deactivate(toggle_);
            w.deactivate(ships_.at(static_cast<std::size_t>(index_)));
        }
    }

    // Ship one's half of the ship toggle.
    void onKeyRelease(engine::KeyCode code) override {
        if (code != engine::key::f1 || !traits_->togglesOnF1Release) return;
        auto& w = world();
        w.deactivate(toggle_);
        w.activate(w.kinds().require("deactivate"));
        w.deactivate(ships_.at(static_cast<std::size_t>(index_)));
        w.activate(w.kinds().require("playerspaceship1"));
        w.deactivate(w.kinds().require("left"));
        w.deactivate(w.kinds().require("right"));
    }

    void onPointerHeld(engine::Point room) override {
        if (room.x >= 0 && room.x <= kSteerRight && room.y >= 0 && room.y <= kSteerBottom) {
            xx = room.x;
            yy = room.y;
        }
    }

    void onOutsideRoom() override {
        auto& w = world();
        engine::wrapByMotion(*this, w.roomWidth(), w.roomHeight(), false, true);
        engine::wrapAtEdges(*this, w.roomWidth(), w.roomHeight());
    }

    // Switching, in every step in which the ship overlaps a switch marker. Only the five ship
    // kinds are switched; the old ship waits deactivated with its fields intact.
    void onCollision(engine::Instance& other) override {
        for (std::size_t k = 0; k < markers_.size(); ++k) {
            if (other.kind() != markers_[k]) continue;
            deactivateShipsBut(static_cast<int>(k));
            if (static_cast<int>(k) != index_) world().create(ships_[k], x, y);
            return;
        }
    }

    void onDraw(engine::Draw& draw) override {
        if (traits_->drawsBeams) laser_.draw(*this, draw);
        else Instance::onDraw(draw);
    }

    void onDrawGui(engine::Draw& draw) override { draw.setCanvasGui(); }

    // The touch target (none while either is 0), speed toward it, fire period minus one, countdown.
    double xx = 0;
    double yy = 0;
    double spd = 9;
    double time = 0;
    double timer = 0;

private:
    void deactivateShipsBut(int keep) {
        for (std::size_t i = 0; i < ships_.size(); ++i)
            if (static_cast<int>(i) != keep) world().deactivate(ships_[i]);
    }

    // A firing moment comes every `time` + 1 steps while a score object exists; the shot sound
    // marks it even when the nearest score object is out of range and no volley is fired.
    void fireCountdown() {
        if (timer > 0) {
            timer -= 1;
            return;
        }
        auto& w = world();
        const engine::Instance* score = w.nearest(score_, {x, y});
        if (!score) return;
        if (engine::pointDistance({x, y}, {score->x, score->y}) < kFireRange) fireVolley(*this, *traits_, bullet_);
        w.playSound(shotSound_, 0, false);
        timer = time;
    }

    // The motion set here still applies in this frame, so a ship that reaches its target makes
    // one more step toward it before it stands.
    void steer() {
        if (xx != 0 && yy != 0) engine::moveTowards(*this, {xx, yy}, spd);
        else setSpeed(0);
        if (engine::distanceToPoint(*this, {xx, yy}) <= spd + 2) {
            xx = 0;
            yy = 0;
        }
    }

    int index_;
    const ShipTraits* traits_;
    ShipNumbers numbers_;
    Laser laser_;  // drawn by ship four only

    std::array<engine::KindId, 5> ships_{};
    std::array<engine::KindId, 5> markers_{};
    engine::KindId bullet_ = -1;
    engine::KindId score_ = -1;
    engine::KindId banner_ = -1;
    engine::KindId toggle_ = -1;
    engine::SpriteId normalSprite_ = engine::kNoSprite;
    engine::SoundId shotSound_ = -1;
};

// The ship toggle: a touch key for F1 in the top right corner. In a frame in which F1 is
// released it takes ship one out of play in favour of playerspaceship1 and stops the drift
// markers left and right.
class ShipToggle : public engine::Instance {
public:
    void onStep() override {
        if (world().input().released(engine::key::f1)) toggle();
    }
    void onKeyPress(engine::KeyCode code) override {
        if (code == engine::key::f1 && world().input().released(engine::key::f1)) toggle();
    }
    void onTap(engine::Point) override { world().touchKeys().add({896, 0, 128, 160}, engine::key::f1); }

private:
    void toggle() {
        auto& w = world();
        for (const char* kind : {"left", "right", "playerspaceship"}) w.deactivate(w.kinds().require(kind));
        w.activate(w.kinds().require("playerspaceship1"));
    }
};

}  // namespace

int shipIndex(const engine::World& world, engine::KindId kind) {
    if (!world.kinds().has(kind)) return -1;
    const auto name = world.kinds().name(kind);
    for (std::size_t i = 0; i < kShips.size(); ++i)
        if (kShips[i].kind == name) return static_cast<int>(i);
    return -1;
}

std::array<engine::KindId, 5> shipKindIds(const engine::World& world) {
    std::array<engine::KindId, 5> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = world.kinds().require(kShips[i].kind);
    return ids;
}

void registerShips(Behaviours& b, const std::filesystem::path& gameDir) {
    const engine::Table table(gameDir / "player" / "ships.txt", {"kind", "frame_steps", "fire_wait", "speed", "grace"});
    if (table.rows().size() != kShips.size())
        throw std::runtime_error(table.file().string() + ": expected a row for each of the " +
                                 std::to_string(kShips.size()) + " ship kinds, in their order");
    for (std::size_t i = 0; i < kShips.size(); ++i) {
        const auto& row = table.rows()[i];
        const std::string kind(kShips[i].kind);
        if (row.word("kind") != kind) row.fail("kind", "expected ship kind '" + kind + "' here");
        const int frameSteps = row.whole("frame_steps", 1'000);
        if (frameSteps == 0) row.fail("frame_steps", "a frame shows for at least one step");
        const ShipNumbers numbers{.animation = 1.0 / frameSteps,
                                  .fireWait = row.whole("fire_wait"),
                                  .speed = row.real("speed"),
                                  .graceSteps = row.whole("grace")};
        b.add<Ship>(kind, static_cast<int>(i), numbers);
        for (const auto marker : kMarkers) b.collide(kind, std::string(marker));
    }
    b.add<ShipToggle>("activate");
}

}  // namespace game
