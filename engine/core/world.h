// The world: the instances of the current room, the frame loop and every service a handler uses.
//
// Rules of the frame (each stage runs over the instances that are active when the stage begins,
// in creation order, which is ascending id; an instance deactivated or destroyed before its turn
// is skipped, one created or activated during a stage joins from the next stage on; queries see
// every change at once):
//   0. between frames: input is folded in, advertising answers go to every active instance;
//   1. timelines   2. alarms   3. keys (releases, then presses, then held)
//   4. pointer held, pointer pressed over an instance, pointer released over an instance, taps
//   5. step   6. motion   7. outside-room   8. collisions   9. draw (higher depth first)
//  10. draw-GUI  11. end of frame: animation advances, destroyed instances are freed, and the last
//      room request of the frame (go to a room, restart, end) is applied.
//
// Destroying an instance runs its Destroy at once and once only; the handler that destroyed it runs
// on. Ending a room removes its instances without Destroy. Room change: room-end events for the
// active instances, then room-left events for the run-wide instances, active or not, then everything is dropped but the run-wide instances and the active instances
// of the kinds the new room carries, then the new room's placements are made, then (first room of a
// run only) game-start events, then room-start events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ads.h"
#include "engine/core/assets.h"
#include "engine/core/audio.h"
#include "engine/core/draw.h"
#include "engine/core/globals.h"
#include "engine/core/input.h"
#include "engine/core/instance.h"
#include "engine/core/kinds.h"
#include "engine/core/layers.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/records.h"
#include "engine/core/rooms.h"
#include "engine/core/storage.h"
#include "engine/core/timeline.h"

namespace engine {

// Everything the world needs from outside: the game's definitions and the back ends.
struct Services {
    Audio& audio;
    InputSource& input;
    Renderer& renderer;
    AdService& ads;
    Platform& platform;
    Files& files;
};

struct GameDefinition {
    Assets assets;
    KindTable kinds;
    TimelineTable timelines;
    RoomOrder rooms;
    // The game's globals with their values at the start of every run, in slot order.
    std::vector<std::pair<std::string, double>> globals;
    // Scrambles and signs the protected map files; a setting of the game, not a secret.
    std::uint64_t mapKey = 0;
};

class World {
public:
    World(const GameDefinition& game, Services services, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Removes the temporary files that saves cut short left in the data folder, builds the first
    // room of a run (room 0, or the given one) and runs game start and room start.
    void start(std::optional<RoomId> firstRoom = std::nullopt);
    void runFrame();
    bool running() const { return running_; }
    std::uint64_t frame() const { return frame_; }  // frames run so far

    // ---- instances
    Instance& create(KindId kind, double x, double y);  // at the kind's depth
    Instance& createAtDepth(KindId kind, double x, double y, double depth);
    Instance& create(std::string_view kind, double x, double y) { return create(kinds().require(kind), x, y); }
    void destroy(Instance& instance);
    void destroy(InstanceRef ref);
    void destroyAll(KindId kind);  // every instance of the kind, active or not
    void activate(KindId kind);
    void deactivate(KindId kind);
    void activateAll();
    void deactivateAllExcept(const Instance& keep);
    void deactivate(Instance& instance);

    // ---- queries (active instances only)
    bool exists(KindId kind) const;
    std::size_t count(KindId kind) const;
    Instance* first(KindId kind) const;
    Instance* nearest(KindId kind, Point from) const;                // ties go to the lowest id
    Instance* overlapping(const Instance& self, KindId kind) const;  // lowest id first
    Instance* atPoint(std::span<const KindId> kinds, Point p) const;
    bool placeFree(const Instance& self, Point at) const;  // no other active instance overlaps there
    // The instance behind a reference, while it lives (active or not); null once gone.
    Instance* resolve(InstanceRef ref) const;
    // Calls fn on every active instance of the kind, as they stand at the call: instances that fn
    // makes are not visited.
    template <class Fn>
    void forEach(KindId kind, Fn&& fn) {
        const std::vector<Instance*>* list = listOf(kind);
        if (!list) return;
        // The list only grows until the end of the frame, so its length at the call marks the end.
        for (std::size_t n = 0, end = list->size(); n < end; ++n)
            if (Instance* i = (*list)[n]; i->alive_ && i->active_) fn(*i);
    }
    // Every live instance of the kind, active or not, in id order.
    std::vector<Instance*> instancesOf(KindId kind) const;
    std::size_t instanceCount() const;            // live instances, active or not
    std::vector<Instance*> allInstances() const;  // live instances in id order

    template <class T>
    T* firstAs(KindId kind) const {
        return dynamic_cast<T*>(first(kind));
    }

    // ---- rooms
    void gotoRoom(RoomId room);
    void gotoRoom(std::string_view name);
    void gotoPreviousRoom();  // nothing in the first room of the order
    void restartGame();
    void endGame();
    RoomId roomIndex() const { return room_; }
    const RoomDef& room() const { return game_.rooms.get(room_); }
    double roomWidth() const { return room().width; }
    double roomHeight() const { return room().height; }

    // ---- background layers made at run time (they belong to the room and end with it)
    LayerId createLayer(double depth) { return layers_.create(depth); }
    BackgroundId addBackground(LayerId layer, SpriteId sprite) {
        return layers_.addBackground(layer, sprite, assets());
    }
    const RoomLayers& layers() const { return layers_; }

    // ---- sound: forwards to the back end and remembers what was played
    void playSound(SoundId sound, int priority, bool loop);
    void stopSound(SoundId sound);
    void stopAllSounds();

    void log(std::string_view line);  // the debug log
    // Logs the line unless logOnce logged the same line earlier in the run (a restart is a new run).
    void logOnce(std::string_view line);

    // ---- services
    const GameDefinition& game() const { return game_; }
    const KindTable& kinds() const { return game_.kinds; }
    const Assets& assets() const { return game_.assets; }
    const TimelineTable& timelines() const { return game_.timelines; }
    const RoomOrder& rooms() const { return game_.rooms; }
    Random& random() { return random_; }
    const Input& input() const { return input_; }
    TouchKeys& touchKeys() { return touchKeys_; }
    Draw& draw() { return draw_; }
    Globals& globals() { return globals_; }
    Files& files() { return services_.files; }
    AdService& ads() { return services_.ads; }
    Platform& platform() { return services_.platform; }

    // What happened since the last call, for reports: sound names played and stopped ("*" for a
    // stop of every sound), log lines and rooms entered.
    // Kept only while records are on (the default); a front end that never reports turns them off,
    // so a long session does not pile them up. Each keeps at most BoundedRecord's limit, the newest.
    void keepRecords(bool on);
    std::vector<std::string> takeSoundsPlayed();
    std::vector<std::string> takeSoundsStopped();
    std::vector<std::string> takeLogLines();
    std::vector<RoomId> takeRoomsEntered();
    struct RecordsDropped {
        std::size_t sounds = 0, soundsStopped = 0, logLines = 0, rooms = 0;
    };
    RecordsDropped recordsDropped() const;  // the entries over the bound since each was last taken

    // Writes a named engine or game field of an instance; false if the name is not a field or the
    // value has the wrong type. A reference that is not a whole id reads as none. Engine fields: x,
    // y, depth, speed, direction, hspeed, vspeed, image_angle, image_index, image_speed,
    // image_xscale, image_yscale, image_alpha, alarm0..11 (whole steps; 0 or less is off, huge
    // counts are capped).
    static bool setField(Instance& instance, std::string_view name, const Value& value);
    static std::optional<Value> getField(Instance& instance, std::string_view name);

private:
    friend class Instance;

    // The events a stage visits instances for, as bit numbers; kCollision stands for the kinds
    // that have collision handlers.
    static constexpr unsigned kStep = 0, kKeyPress = 1, kKeyRelease = 2, kKeyHeld = 3, kPointerHeld = 4, kTap = 5,
                              kPointerPressedOver = 6, kPointerReleasedOver = 7, kOutside = 8, kDrawGui = 9,
                              kAsync = 10, kCollision = 11, kEvents = 12;

    // The instances a stage visits, in id order: every instance of the kinds not known to leave
    // the event alone. A kind found to leave it alone leaves the list at the next stage.
    struct StageList {
        std::vector<Instance*> members;
        bool stale = false;
    };

    Instance& make(KindId kind, double x, double y, double depth, bool runCreate);
    const std::vector<Instance*>* listOf(KindId kind) const;
    void setActive(Instance& instance, bool on);
    void leftAlone(KindId kind, unsigned event);
    bool handles(KindId kind, unsigned event) const;
    // Starts a stage: what is active and made from here on joins from the next stage.
    void beginStage();
    bool inStage(const Instance& i) const {
        return i.alive_ && i.active_ && i.id_ < stageLimit_ && (i.changedInStage_ != stage_ || i.activeAtStageStart_);
    }
    const std::vector<Instance*>& stageList(unsigned event);
    template <class List, class Fn>
    void visit(const List& list, Fn&& fn);
    void timersMade(Instance& instance);
    template <class Fn>
    void visitTimed(Fn&& fn);
    void sortDrawOrder();
    std::vector<Instance*> snapshot() const;
    void runTimelines();
    void runAlarms();
    void runKeys();
    void runPointer();
    void runSteps();
    void runMotion();
    void runOutside();
    void runCollisions();
    void runDraw();
    void endFrame();
    void dispatchAnswers();
    void applyRequest();
    void enterRoom(RoomId room, bool newRun);
    void buildRoom(RoomId room);
    void removeDead(bool now);
    void discardAll();

    struct Request {
        enum class Type { Goto, Restart, End };
        Type type = Type::Goto;
        RoomId room = -1;
    };

    const GameDefinition& game_;
    Services services_;
    Random random_;
    Input input_;
    TouchKeys touchKeys_;
    Draw draw_;
    Globals globals_;

    std::vector<std::unique_ptr<Instance>> instances_;  // id order
    std::vector<std::vector<Instance*>> byKind_;        // by kind number, id order
    std::vector<std::uint32_t> leftAlone_;              // by kind number: a bit per event it ignores
    std::array<StageList, kEvents> stageLists_;
    std::vector<Instance*> drawOrder_;  // live instances, higher depth first, then by id
    // The instances that have alarms or timeline play made, in id order, and where the stage
    // that visits them stands in the list.
    std::vector<Instance*> timed_;
    std::size_t timedAt_ = 0;
    std::uint64_t stage_ = 0;
    InstanceId stageLimit_ = 0;  // ids from here on were made during the stage
    std::unordered_map<InstanceId, Instance*> byId_;
    InstanceId nextId_ = 1;
    std::size_t deadCount_ = 0;  // destroyed instances not yet freed
    RoomLayers layers_;

    RoomId room_ = 0;
    RoomId firstRoom_ = 0;
    bool running_ = false;
    std::uint64_t frame_ = 0;
    std::optional<Request> request_;

    std::set<std::string, std::less<>> loggedOnce_;

    bool keepRecords_ = true;
    BoundedRecord<std::string> soundsPlayed_;
    BoundedRecord<std::string> soundsStopped_;
    BoundedRecord<std::string> logLines_;
    BoundedRecord<RoomId> roomsSinceReport_;
};

}  // namespace engine
