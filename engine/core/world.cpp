/*
 * Runs the game frame by frame: it owns the instances, indexes them by kind, id, event and draw
 * order, and calls their handlers in a fixed sequence of stages. start() builds the first room;
 * each runFrame() then polls input, runs the stages, draws, and only at its end frees dead
 * instances and carries out a requested room change, restart or end. Destroying merely marks an
 * instance, so handlers may create and destroy while lists are being walked. The lists hold plain
 * pointers to instances owned by instances_ and must be purged before those are freed.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/geometry.h"
#include "engine/core/spatial_grid.h"

namespace engine {

namespace {
// Destroyed and deactivated instances stay in the lists, so code that walks a list has to apply
// this test itself.
bool inPlay(const Instance* i) { return i->alive() && i->active(); }
}  // namespace

// The per-kind lists are made for every kind up front: a stage may hold one of them while a
// handler creates an instance, so the table of lists must not grow under it.
World::World(const GameDefinition& game, Services services, std::uint64_t seed)
    : game_(game), services_(services), random_(seed) {
    // Kind numbers index these tables directly, so a highest number of 7 needs 8 entries.
    const auto kinds = static_cast<std::size_t>(game_.kinds.maxNumber() + 1);
    byKind_.resize(kinds);
    leftAlone_.resize(kinds, 0);
}

// Done in the body, so the instances go while the world's other members still exist. Their
// onDestroy handlers are not called.
World::~World() { discardAll(); }

// ---------------------------------------------------------------- instances

Instance& World::make(KindId kind, double x, double y, double depth, bool runCreate) {
    const KindInfo& info = game_.kinds.info(kind);
    std::unique_ptr<Instance> owned = info.make();
    Instance& inst = *owned;
    inst.world_ = this;
    // Ids rise with creation and new instances are appended, so instances_ and the per-kind lists
    // are in id order. atPoint and the visiting order of the stages depend on this.
    inst.id_ = nextId_++;
    inst.kind_ = info.number;
    inst.x = inst.xprevious = x;
    inst.y = inst.yprevious = y;
    inst.depth = depth;
    inst.sprite_index = info.sprite.empty() ? kNoSprite : game_.assets.findSprite(info.sprite);
    instances_.push_back(std::move(owned));
    byKind_[static_cast<std::size_t>(info.number)].push_back(&inst);
    byId_.emplace(inst.id_, &inst);
    for (unsigned e = 0; e < kEvents; ++e)
        if (handles(info.number, e)) stageLists_[e].members.push_back(&inst);
    // Appended without regard to depth; sortDrawOrder moves it into place before the next drawing.
    drawOrder_.push_back(&inst);
    if (inst.timers_) timersMade(inst);  // made by the constructor, before the instance had a world
    // Runs last, so that onCreate finds its own instance in every index. Should it destroy that
    // instance, the returned reference still holds, because destroying does not free.
    if (runCreate) inst.onCreate();
    return inst;
}

Instance& World::create(KindId kind, double x, double y) {
    return make(kind, x, y, game_.kinds.info(kind).depth, true);
}

Instance& World::createAtDepth(KindId kind, double x, double y, double depth) { return make(kind, x, y, depth, true); }

void World::destroy(Instance& instance) {
    // A second destroy does nothing, which keeps deadCount_ exact. The mark is set before
    // onDestroy runs, so a handler that destroys its own instance again does not recurse.
    if (!instance.alive_) return;
    instance.alive_ = false;
    ++deadCount_;
    instance.onDestroy();
}

void World::destroy(InstanceRef ref) {
    if (Instance* i = resolve(ref)) destroy(*i);
}

void World::destroyAll(KindId kind) {
    // Walks a copy, because onDestroy may create an instance of the same kind and so change the
    // kind's list. Such newcomers are not destroyed, while deactivated instances are.
    for (Instance* i : instancesOf(kind)) destroy(*i);
}

void World::setActive(Instance& instance, bool on) {
    if (instance.active_ == on) return;
    // Only the first change in a stage records the earlier state. An instance switched off and on
    // again within one stage thus still counts as having been active at its start.
    if (instance.changedInStage_ != stage_) {
        instance.changedInStage_ = stage_;
        instance.activeAtStageStart_ = instance.active_;
    }
    instance.active_ = on;
}

void World::activate(KindId kind) {
    for (Instance* i : instancesOf(kind)) setActive(*i, true);
}

void World::deactivate(KindId kind) {
    for (Instance* i : instancesOf(kind)) setActive(*i, false);
}

void World::deactivate(Instance& instance) { setActive(instance, false); }

void World::activateAll() {
    // Switching calls no handler, so instances_ cannot grow during this loop and needs no copy.
    for (auto& i : instances_) setActive(*i, true);
}

void World::deactivateAllExcept(const Instance& keep) {
    for (auto& i : instances_)
        if (i.get() != &keep) setActive(*i, false);
}

// ---------------------------------------------------------------- queries

std::vector<Instance*> World::instancesOf(KindId kind) const {
    // Includes deactivated instances, unlike count, first and exists. The result is a copy and
    // stays walkable while handlers create or destroy.
    std::vector<Instance*> out;
    if (const auto* list = listOf(kind))
        for (Instance* i : *list)
            if (i->alive_) out.push_back(i);
    return out;
}

bool World::exists(KindId kind) const { return first(kind) != nullptr; }

std::size_t World::count(KindId kind) const {
    const auto* list = listOf(kind);
    return list ? static_cast<std::size_t>(std::count_if(list->begin(), list->end(), inPlay)) : 0;
}

Instance* World::first(KindId kind) const {
    if (const auto* list = listOf(kind))
        for (Instance* i : *list)
            if (inPlay(i)) return i;
    return nullptr;
}

Instance* World::nearest(KindId kind, Point from) const {
    const auto* list = listOf(kind);
    if (!list) return nullptr;
    Instance* best = nullptr;
    double bestDistance = 0;
    for (Instance* i : *list) {
        if (!inPlay(i)) continue;
        const double d = pointDistance(from, {i->x, i->y});
        // Strictly less, so of two instances equally far away the older one wins.
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

Instance* World::overlapping(const Instance& self, KindId kind) const {
    if (!self.hasMask()) return nullptr;
    const auto* list = listOf(kind);
    if (!list || list->empty()) return nullptr;
    const Shape mine = self.shape();
    for (Instance* i : *list) {
        if (i == &self || !inPlay(i) || !i->hasMask()) continue;
        const Shape theirs = i->shape();
        // The cheap box test comes first and spares most pairs the exact one. The first hit in id
        // order is returned.
        if (mine.bounds.intersects(theirs.bounds) && shapesOverlap(mine, theirs)) return i;
    }
    return nullptr;
}

Instance* World::atPoint(std::span<const KindId> kinds, Point p) const {
    Instance* best = nullptr;
    // A box of no size stands for the point; box edges are inclusive, so it can still intersect.
    const Box at{p.x, p.y, p.x, p.y};
    for (KindId kind : kinds) {
        const auto* list = listOf(kind);
        if (!list) continue;
        for (Instance* i : *list) {
            // Finds the oldest instance under the point over all the given kinds. Once a hit is
            // known, higher ids are passed over without working out their shape: after a hit with
            // id 12, a second list of 5, 9 and 15 has only 5 and 9 tested. Within one list the
            // first hit is already the lowest id, hence the break.
            if (!inPlay(i) || !i->hasMask() || (best && i->id_ > best->id_)) continue;
            const Shape s = i->shape();
            if (s.bounds.intersects(at) && shapeContains(s, p)) {
                best = i;
                break;
            }
        }
    }
    return best;
}

bool World::placeFree(const Instance& self, Point at) const {
    if (!self.hasMask()) return true;
    // The mask is laid at the asked position with the instance's own scale and angle, so self need
    // not be moved to try a place. Instances in play of every kind can block it.
    const auto& info = game_.assets.spriteInfo(self.sprite_index);
    const Shape mine = placeMask(
        info.mask, {at.x, at.y, info.originX, info.originY, self.image_xscale, self.image_yscale, self.image_angle});
    for (const auto& owned : instances_) {
        const Instance* i = owned.get();
        if (i == &self || !inPlay(i) || !i->hasMask()) continue;
        const Shape theirs = i->shape();
        if (mine.bounds.intersects(theirs.bounds) && shapesOverlap(mine, theirs)) return false;
    }
    return true;
}

Instance* World::resolve(InstanceRef ref) const {
    auto it = byId_.find(ref.id);
    // A destroyed instance remains in byId_ until removeDead runs, so being found is not enough. A
    // reference to kNoInstance finds nothing, as ids start at 1.
    return it != byId_.end() && it->second->alive_ ? it->second : nullptr;
}

const std::vector<Instance*>* World::listOf(KindId kind) const {
    const KindId k = game_.kinds.resolve(kind);
    // Null means the kind has no list, and the queries treat that as having no instances. The
    // pointer stays good while instances are created, since byKind_ itself never grows after the
    // constructor.
    return k >= 0 && static_cast<std::size_t>(k) < byKind_.size() ? &byKind_[static_cast<std::size_t>(k)] : nullptr;
}

std::size_t World::instanceCount() const {
    // Deactivated instances count here as well; only dead ones are left out.
    return static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(), [](const auto& i) { return i->alive_; }));
}

std::vector<Instance*> World::allInstances() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& i : instances_)
        if (i->alive_) out.push_back(i.get());
    return out;
}

std::vector<Instance*> World::snapshot() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    // Takes only instances in play, where allInstances also takes the deactivated ones. Both
    // return copies, so handlers called over them may create instances.
    for (const auto& i : instances_)
        if (inPlay(i.get())) out.push_back(i.get());
    return out;
}

// ---------------------------------------------------------------- rooms

void World::start(std::optional<RoomId> firstRoom) {
    if (game_.rooms.size() == 0) throw std::logic_error("the game has no rooms");
    // Kept for later, because a restart returns to this room and not to room 0.
    firstRoom_ = firstRoom.value_or(0);
    if (firstRoom_ < 0 || firstRoom_ >= game_.rooms.size()) throw std::out_of_range("no such first room");
    running_ = true;
    if (const std::size_t removed = services_.files.removeTemporaries())
        log("removed " + std::to_string(removed) + (removed == 1 ? " temporary file" : " temporary files") +
            " left by saves cut short");
    enterRoom(firstRoom_, true);
}

void World::gotoRoom(RoomId room) {
    if (room < 0 || room >= game_.rooms.size()) {
        log("room change to an unknown room number " + std::to_string(room) + " ignored");
        return;
    }
    // Only noted here and carried out at the end of the frame, so the caller's room and instances
    // live on until then. A later request in the same frame replaces this one: restartGame()
    // followed by gotoRoom(3) goes to room 3.
    request_ = Request{Request::Type::Goto, room};
}

void World::gotoRoom(std::string_view name) {
    const RoomId id = game_.rooms.find(name);
    if (id < 0) {
        log("room change to an unknown room '" + std::string(name) + "' ignored");
        return;
    }
    gotoRoom(id);
}

void World::gotoPreviousRoom() {
    if (room_ > 0) gotoRoom(room_ - 1);
}

void World::restartGame() { request_ = Request{Request::Type::Restart, -1}; }
void World::endGame() { request_ = Request{Request::Type::End, -1}; }

void World::buildRoom(RoomId room) {
    for (const auto& p : game_.rooms.get(room).placements) {
        // onCreate has already run when the placement's values are set, so these override whatever
        // it put in the same fields.
        Instance& inst = make(p.kind, p.x, p.y, game_.kinds.info(p.kind).depth, true);
        for (const auto& [name, value] : p.values)
            if (!setField(inst, name, value)) throw std::runtime_error(p.source + ": cannot set field '" + name + "'");
    }
}

void World::enterRoom(RoomId room, bool newRun) {
    // Set before anything is made, so that onCreate handlers already see the new room.
    room_ = room;
    if (keepRecords_) roomsSinceReport_.add(room);
    // Has to come before the instances are made, or layers added in their onCreate would be lost.
    layers_.clear();
    if (newRun) {
        loggedOnce_.clear();
        globals_.clear();
        for (const auto& [name, value] : game_.globals) globals_.define(name, value);
        // Run-wide instances are made before the room's own, so they get lower ids and their
        // handlers come first.
        for (const auto& p : game_.rooms.runWide) {
            Instance& inst = make(p.kind, p.x, p.y, game_.kinds.info(p.kind).depth, true);
            inst.runWide_ = true;
            for (const auto& [name, value] : p.values)
                if (!setField(inst, name, value))
                    throw std::runtime_error(p.source + ": cannot set field '" + name + "'");
        }
    }
    buildRoom(room);
    // Creation is complete before these handlers start, so each can find the room's other
    // instances. Play is tested again at each call because an earlier handler may have destroyed
    // or deactivated the next one.
    if (newRun)
        for (Instance* i : snapshot())
            if (inPlay(i)) i->onGameStart();
    // A fresh snapshot, so an instance created in onGameStart gets onRoomStart too.
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onRoomStart();
}

void World::discardAll() {
    // Marks directly instead of calling destroy, so no onDestroy handler runs.
    for (auto& i : instances_) i->alive_ = false;
    deadCount_ = instances_.size();
    removeDead(true);
}

void World::applyRequest() {
    if (!request_) return;
    const Request r = *request_;
    // Cleared before any handler runs. A room change asked for in onRoomEnd, or in the new room's
    // onCreate, is therefore kept for the end of the next frame.
    request_.reset();
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onRoomEnd();
    // Run-wide instances hear of the change even when deactivated, so this walks allInstances and
    // not a snapshot.
    for (Instance* i : allInstances())
        if (i->runWide_ && i->alive_) i->onRoomLeft();
    switch (r.type) {
    case Request::Type::Goto: {
        // The list belongs to the room being entered. An instance of a listed kind is carried over
        // only while active, a run-wide one in either state; the others go without onDestroy.
        const auto& carry = game_.rooms.get(r.room).carry;
        for (auto& i : instances_) {
            const bool carried =
                i->runWide_ || (i->active_ && std::find(carry.begin(), carry.end(), i->kind_) != carry.end());
            if (!carried && i->alive_) {
                i->alive_ = false;
                ++deadCount_;
            }
        }
        // Purged at once, so the new room's handlers meet only the instances carried over.
        removeDead(true);
        enterRoom(r.room, false);
        break;
    }
    case Request::Type::Restart:
        // Run-wide instances go too; entering with newRun set makes them anew and resets the
        // globals.
        discardAll();
        stopAllSounds();
        enterRoom(firstRoom_, true);
        break;
    case Request::Type::End: running_ = false; break;
    }
}

// Freed instances are gone from every list at a room change; within a room they are freed once
// they make up a good part of the lists, so a frame in which a few die does not pay for a pass
// over every list. Until then they stay in the lists, skipped like every instance out of play.
void World::removeDead(bool now) {
    // With 400 instances the purge waits until 164 are dead, 64 plus a quarter of 400.
    if (deadCount_ == 0 || (!now && deadCount_ < 64 + instances_.size() / 4)) return;
    deadCount_ = 0;
    const auto dead = [](Instance* i) { return !i->alive_; };
    // Only lists of kinds that lost an instance are gone through.
    std::vector<bool> kindsWithDead(byKind_.size());
    for (const auto& i : instances_)
        if (!i->alive_) kindsWithDead[static_cast<std::size_t>(i->kind_)] = true;
    // The lists are purged while the dead still exist, since the test reads alive_ through their
    // pointers. Erasing from instances_ frees them and so must be the last step; it keeps the
    // survivors in id order.
    for (std::size_t k = 0; k < byKind_.size(); ++k)
        if (kindsWithDead[k]) std::erase_if(byKind_[k], dead);
    for (auto& stage : stageLists_) std::erase_if(stage.members, dead);
    std::erase_if(drawOrder_, dead);
    std::erase_if(timed_, dead);
    for (const auto& i : instances_)
        if (!i->alive_) byId_.erase(i->id_);
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(), [](const auto& i) { return !i->alive_; }),
                     instances_.end());
}

// ---------------------------------------------------------------- the frame

void World::runFrame() {
    if (!running_) return;
    ++frame_;
    draw_.beginFrame();
    input_.beginFrame(services_.input.poll(), touchKeys_);
    // The order of the stages decides what handlers see. An alarm set to 1 by a timeline action
    // fires in this same frame, while one set to 1 in onStep fires in the next. Outside and
    // collision handlers see positions after motion.
    dispatchAnswers();
    runTimelines();
    runAlarms();
    runKeys();
    runPointer();
    runSteps();
    runMotion();
    runOutside();
    runCollisions();
    runDraw();
    endFrame();
}

// ---------------------------------------------------------------- stages

bool World::handles(KindId kind, unsigned event) const {
    if (event == kCollision) return !game_.kinds.info(kind).collidesWith.empty();
    const auto slot = static_cast<std::size_t>(kind);
    // A set bit means the kind does not handle the event. All bits start clear, so a kind is taken
    // to handle an event until leftAlone says otherwise; collisions go by the kind's collidesWith
    // list instead.
    return slot >= leftAlone_.size() || !(leftAlone_[slot] & (1U << event));
}

void World::leftAlone(KindId kind, unsigned event) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= leftAlone_.size()) return;
    leftAlone_[slot] |= 1U << event;
    // Members are not erased here because the list may be in the middle of a visit; stageList
    // drops them the next time it is asked for.
    stageLists_[event].stale = true;
}

void World::beginStage() {
    ++stage_;
    // Instances made from now on get this id or a higher one, which tells them from those that
    // were there when the stage began.
    stageLimit_ = nextId_;
}

const std::vector<Instance*>& World::stageList(unsigned event) {
    StageList& list = stageLists_[event];
    if (list.stale) {
        list.stale = false;
        std::erase_if(list.members, [&](const Instance* i) { return !handles(i->kind_, event); });
    }
    return list.members;
}

// Visits the list as it stood at the call, skipping what was not in play at the stage start;
// handlers may add to the list meanwhile.
template <class List, class Fn>
void World::visit(const List& list, Fn&& fn) {
    // Goes by index with the end fixed beforehand: a handler that creates an instance may make the
    // vector reallocate, which would break iterators.
    for (std::size_t n = 0, end = list.size(); n < end; ++n)
        if (Instance* i = &*list[n]; inStage(*i)) fn(*i);
}

void World::dispatchAnswers() {
    const auto answers = services_.ads.takeAnswers();
    if (answers.empty()) return;
    beginStage();
    const auto& list = stageList(kAsync);
    // Each answer reaches the whole list before the next one is handed out.
    for (const ValueMap& answer : answers) visit(list, [&](Instance& i) { i.onAsync(answer); });
}

// An instance that gets its timers while the stage runs is visited in the same stage when its turn
// is still to come, as in a sweep over every instance; only instances with timers are visited.
void World::timersMade(Instance& instance) {
    const auto at = std::upper_bound(timed_.begin(), timed_.end(), instance.id_,
                                     [](InstanceId id, const Instance* i) { return id < i->id_; });
    // Inserting at or before the current index moves the current instance up by one, so the index
    // follows to avoid a second visit. With ids 3, 8 and 12 and the sweep at 8, adding 5 moves the
    // index from 1 to 2, still at 8; adding 10 leaves it at 1, and 10 comes next.
    if (static_cast<std::size_t>(at - timed_.begin()) <= timedAt_) ++timedAt_;
    timed_.insert(at, &instance);
}

template <class Fn>
void World::visitTimed(Fn&& fn) {
    // The size is read anew each time, because timersMade can lengthen the list and shift the
    // index during fn.
    for (timedAt_ = 0; timedAt_ < timed_.size(); ++timedAt_)
        if (Instance* i = timed_[timedAt_]; inStage(*i)) fn(*i);
}

void World::runTimelines() {
    beginStage();
    visitTimed([&](Instance& i) {
        if (!i.timelineRunning_) return;  // a running timeline has its timers made
        Instance::Timers& timers = *i.timers_;
        if (timers.timeline < 0) return;
        const Timeline& t = game_.timelines.get(timers.timeline);
        const int position = timers.timelinePosition;
        // Raised before the action runs, so a position set by the action itself is not overwritten
        // here.
        timers.timelinePosition = position + 1;
        if (const auto* action = t.at(position)) (*action)(i);
        // With a last moment of 5, the position becomes 6 after that moment and returns to 0.
        // Without looping it keeps rising and at() finds nothing more.
        if (timers.timelineLoop && timers.timelinePosition > t.last()) timers.timelinePosition = 0;
    });
}

void World::runAlarms() {
    beginStage();
    visitTimed([](Instance& i) {
        // alarmsSet_ holds one bit per alarm, so the loop ends as soon as none is left. It also
        // ends when an alarm's handler takes the instance out of play.
        for (int a = 0; a < Instance::kAlarms && i.alarmsSet_ && inPlay(&i); ++a) {
            int& value = i.timers_->alarms[static_cast<std::size_t>(a)];
            if (value > 0 && --value == 0) {
                // The alarm is switched off before its handler runs, so onAlarm can set the same
                // alarm again and have that last.
                value = -1;
                i.alarmsSet_ = static_cast<std::uint16_t>(i.alarmsSet_ & ~(1U << a));
                i.onAlarm(a);
            }
        }
    });
}

void World::runKeys() {
    const auto& released = input_.releasedCodes();
    const auto& pressed = input_.pressedCodes();
    const auto held = input_.heldCodes();
    if (released.empty() && pressed.empty() && held.empty()) return;
    beginStage();
    const auto each = [&](unsigned event, const auto& codes, auto handler) {
        if (codes.empty()) return;
        visit(stageList(event), [&](Instance& i) {
            // An instance gets all its codes before the next instance has its turn. A handler may
            // take it out of play, so that is tested before each code.
            for (KeyCode c : codes)
                if (inPlay(&i)) (i.*handler)(c);
        });
    };
    each(kKeyRelease, released, &Instance::onKeyRelease);
    each(kKeyPress, pressed, &Instance::onKeyPress);
    each(kKeyHeld, held, &Instance::onKeyHeld);
}

void World::runPointer() {
    const bool held = input_.pointerHeld();
    const bool pressed = input_.pointerPressedThisFrame();
    const bool released = input_.pointerReleasedThisFrame();
    const bool tapped = input_.tapped();
    if (!held && !pressed && !released && !tapped) return;
    beginStage();
    auto over = [](const Instance* i, Point p) {
        if (!i->hasMask()) return false;
        const Shape s = i->shape();
        return s.bounds.intersects({p.x, p.y, p.x, p.y}) && shapeContains(s, p);
    };
    // Held and tap handlers are called wherever the pointer is and receive the point. The pressed
    // and released handlers run only for instances whose mask covers the point of that press or
    // release.
    if (held) visit(stageList(kPointerHeld), [&](Instance& i) { i.onPointerHeld(input_.pointer()); });
    if (pressed)
        visit(stageList(kPointerPressedOver), [&](Instance& i) {
            if (over(&i, input_.pointerPressPoint())) i.onPointerPressedOver();
        });
    if (released)
        visit(stageList(kPointerReleasedOver), [&](Instance& i) {
            if (over(&i, input_.pointerReleasePoint())) i.onPointerReleasedOver();
        });
    if (tapped) visit(stageList(kTap), [&](Instance& i) { i.onTap(input_.tapPoint()); });
}

void World::runSteps() {
    beginStage();
    visit(stageList(kStep), [](Instance& i) { i.onStep(); });
}

void World::runMotion() {
    for (const auto& owned : instances_) {
        Instance* i = owned.get();
        if (!inPlay(i)) continue;
        // Holds the position just before motion, so moves made by this frame's earlier handlers
        // are already in it.
        i->xprevious = i->x;
        i->yprevious = i->y;
        i->x += i->hspeed_;
        i->y += i->vspeed_;
    }
}

void World::runOutside() {
    const double w = roomWidth();
    const double h = roomHeight();
    beginStage();
    visit(stageList(kOutside), [&](Instance& i) {
        // A shape is outside when no part of its area is inside; a point when it is off the room.
        bool outside = false;
        if (i.hasMask()) {
            const Box b = i.bounds();
            // Touching an edge from without counts as outside: a box from -32 to 0 is out, though
            // a point at 0 is in.
            outside = b.right <= 0 || b.left >= w || b.bottom <= 0 || b.top >= h;
        } else {
            outside = i.x < 0 || i.x >= w || i.y < 0 || i.y >= h;
        }
        if (outside) i.onOutsideRoom();
    });
}

// Pairs are visited in id order of the handling instance, then of the other. A kind with many
// instances goes through a grid built once per stage from the positions after motion.
void World::runCollisions() {
    constexpr std::size_t kGridFrom = 48;
    beginStage();
    // Instances made by collision handlers have ids from here up and are skipped as partners until
    // the next frame.
    const InstanceId limit = stageLimit_;
    std::unordered_map<KindId, SpatialGrid> grids;
    std::vector<Instance*> candidates;
    visit(stageList(kCollision), [&](Instance& self) {
        Instance* a = &self;
        if (!a->hasMask()) return;
        for (KindId kind : game_.kinds.info(a->kind_).collidesWith) {
            const auto* all = listOf(kind);
            if (!all || all->empty()) continue;
            Shape mine = a->shape();
            const std::vector<Instance*>* list = all;
            if (list->size() >= kGridFrom) {
                auto [grid, fresh] = grids.try_emplace(kind);
                // Built the first time a kind is needed and then shared by the rest of the stage.
                // It only narrows the choice; the test below uses each candidate's current shape.
                if (fresh) grid->second.build(*list);
                grid->second.query(mine.bounds, candidates);
                list = &candidates;
            }
            // Index loop: handlers may add instances to the kind's own list.
            for (std::size_t n = 0; n < list->size() && inPlay(a); ++n) {
                Instance* b = (*list)[n];
                if (b == a || b->id_ >= limit || !inPlay(b) || !b->hasMask()) continue;
                const Shape theirs = b->shape();
                if (!mine.bounds.intersects(theirs.bounds) || !shapesOverlap(mine, theirs)) continue;
                a->onCollision(*b);
                // The handler may have moved, turned or scaled the instance, so the remaining
                // partners are tested against its new shape.
                mine = a->shape();
            }
            // The inner loop ends as well when the instance leaves play; without this break the
            // next kind would be started for it.
            if (!inPlay(a)) break;
        }
    });
}

// The draw order is kept from frame to frame and mended where depths have changed: from one frame
// to the next it is nearly always in order already, so mending it costs a pass over it.
void World::sortDrawOrder() {
    // Ids break ties in depth, so the order is complete and both ways of sorting give the same
    // result.
    const auto before = [](const Instance* a, const Instance* b) {
        return a->depth > b->depth || (a->depth == b->depth && a->id_ < b->id_);
    };
    if (std::is_sorted(drawOrder_.begin(), drawOrder_.end(), before)) return;
    // Insertion sort while few instances are out of place; a sort when many are.
    std::size_t moves = 0;
    // For 100 instances this allows 864 moves before the full sort takes over.
    const std::size_t budget = 8 * drawOrder_.size() + 64;
    for (std::size_t n = 1; n < drawOrder_.size() && moves <= budget; ++n) {
        Instance* item = drawOrder_[n];
        std::size_t at = n;
        for (; at > 0 && before(item, drawOrder_[at - 1]) && moves <= budget; --at, ++moves)
            drawOrder_[at] = drawOrder_[at - 1];
        // Also runs when the budget ends a shift halfway. The item goes into the open slot, so no
        // pointer is lost or doubled before std::sort takes over.
        drawOrder_[at] = item;
    }
    if (moves > budget) std::sort(drawOrder_.begin(), drawOrder_.end(), before);
}

void World::runDraw() {
    draw_.clear(room().colour);
    beginStage();
    // Must precede the visit, during which the order may only grow at its end; instances made in
    // onDraw are appended there and first drawn in the next frame.
    sortDrawOrder();
    // Higher depth first; at equal depth layers go behind instances, layers in the order made.
    const auto& layers = layers_.all();
    std::vector<std::size_t> layerOrder(layers.size());
    for (std::size_t l = 0; l < layerOrder.size(); ++l) layerOrder[l] = l;
    // Sorts indices and leaves the layers where they are; stability keeps layers of equal depth in
    // the order they were made.
    std::stable_sort(layerOrder.begin(), layerOrder.end(),
                     [&](std::size_t a, std::size_t b) { return layers[a].depth > layers[b].depth; });
    std::size_t nextLayer = 0;
    const auto drawNextLayer = [&] {
        drawLayer(draw_, layers[layerOrder[nextLayer++]], assets(), roomWidth(), roomHeight());
    };
    // Merges the two sorted lists. Layers at 100, 50 and 5 with instances at 50 and 10 come out as
    // layer 100, layer 50, instance 50, instance 10, and then layer 5 from the loop below.
    visit(drawOrder_, [&](Instance& i) {
        while (nextLayer < layerOrder.size() && layers[layerOrder[nextLayer]].depth >= i.depth) drawNextLayer();
        i.onDraw(draw_);
    });
    while (nextLayer < layerOrder.size()) drawNextLayer();
    // A stage of its own, so instances made in onDraw can already take part. Its commands follow
    // all the others and so lie on top.
    beginStage();
    visit(stageList(kDrawGui), [&](Instance& i) { i.onDrawGui(draw_); });
    services_.renderer.present(draw_.commands());
}

void World::endFrame() {
    for (const auto& owned : instances_) {
        Instance* i = owned.get();
        if (!inPlay(i) || i->sprite_index < 0) continue;
        const auto& info = game_.assets.spriteInfo(i->sprite_index);
        const double frames = info.frames;
        double next = i->image_index + info.speed * i->image_speed;
        // With 4 frames, 4.5 wraps to 0.5. Running backwards, fmod leaves -0.25 negative, and
        // adding 4 gives 3.75. A sprite with no frames yields NaN here and ends at 0.
        if (next >= frames || next < 0) next = std::fmod(next, frames);
        if (next < 0) next += frames;
        i->image_index = std::isfinite(next) ? next : 0;  // an endless advance starts over
    }
    // No stage is walking a list any more, so instances can now be freed and the room exchanged.
    removeDead(false);
    applyRequest();
}

// ---------------------------------------------------------------- sound and log

void World::playSound(SoundId sound, int priority, bool loop) {
    if (sound < 0) return;
    // The record keeps the asset's name, not its number, and is made only while keepRecords_ is
    // on.
    if (keepRecords_) soundsPlayed_.add(game_.assets.soundInfo(sound).name);
    services_.audio.play(sound, priority, loop);
}

void World::stopSound(SoundId sound) {
    if (sound < 0) return;
    if (keepRecords_) soundsStopped_.add(game_.assets.soundInfo(sound).name);
    services_.audio.stop(sound);
}

void World::stopAllSounds() {
    // A single "*" entry stands for stopping everything.
    if (keepRecords_) soundsStopped_.add("*");
    services_.audio.stopAll();
}

void World::log(std::string_view line) {
    if (keepRecords_) logLines_.add(std::string(line));
    services_.platform.debugLog(line);
}

void World::logOnce(std::string_view line) {
    // insert reports whether the line was new. The set is emptied at the start of a run, so a line
    // can appear again after a restart.
    if (loggedOnce_.insert(std::string(line)).second) log(line);
}

void World::keepRecords(bool on) {
    keepRecords_ = on;
    // Switching off also discards whatever has not been taken yet.
    if (!on) {
        soundsPlayed_.clear();
        soundsStopped_.clear();
        logLines_.clear();
        roomsSinceReport_.clear();
    }
}

std::vector<std::string> World::takeSoundsPlayed() { return soundsPlayed_.take(); }
std::vector<std::string> World::takeSoundsStopped() { return soundsStopped_.take(); }
std::vector<std::string> World::takeLogLines() { return logLines_.take(); }
std::vector<RoomId> World::takeRoomsEntered() { return roomsSinceReport_.take(); }
World::RecordsDropped World::recordsDropped() const {
    return {soundsPlayed_.dropped(), soundsStopped_.dropped(), logLines_.dropped(), roomsSinceReport_.dropped()};
}

// ---------------------------------------------------------------- named fields

namespace {

// One built-in field reachable by name. The lambdas in the table capture nothing, so they convert
// to plain function pointers.
struct EngineField {
    std::string_view name;
    double (*get)(const Instance&);
    void (*set)(Instance&, double);
};

// clang-format off
const EngineField kEngineFields[] = {
    {"x", [](const Instance& i) { return i.x; }, [](Instance& i, double v) { i.x = v; }},
    {"y", [](const Instance& i) { return i.y; }, [](Instance& i, double v) { i.y = v; }},
    {"depth", [](const Instance& i) { return i.depth; }, [](Instance& i, double v) { i.depth = v; }},
    {"speed", [](const Instance& i) { return i.speed(); }, [](Instance& i, double v) { i.setSpeed(v); }},
    {"direction", [](const Instance& i) { return i.direction(); }, [](Instance& i, double v) { i.setDirection(v); }},
    {"hspeed", [](const Instance& i) { return i.hspeed(); }, [](Instance& i, double v) { i.setHspeed(v); }},
    {"vspeed", [](const Instance& i) { return i.vspeed(); }, [](Instance& i, double v) { i.setVspeed(v); }},
    {"image_angle", [](const Instance& i) { return i.image_angle; }, [](Instance& i, double v) { i.image_angle = v; }},
    {"image_index", [](const Instance& i) { return i.image_index; }, [](Instance& i, double v) { i.image_index = v; }},
    {"image_speed", [](const Instance& i) { return i.image_speed; }, [](Instance& i, double v) { i.image_speed = v; }},
    {"image_xscale", [](const Instance& i) { return i.image_xscale; }, [](Instance& i, double v) { i.image_xscale = v; }},
    {"image_yscale", [](const Instance& i) { return i.image_yscale; }, [](Instance& i, double v) { i.image_yscale = v; }},
    {"image_alpha", [](const Instance& i) { return i.image_alpha; }, [](Instance& i, double v) { i.image_alpha = v; }},
};
// clang-format on

std::optional<int> alarmIndex(std::string_view name) {
    // Needs at least one digit after the word, so "alarm" alone is refused.
    if (name.size() < 6 || name.substr(0, 5) != "alarm") return std::nullopt;
    int n = 0;
    for (char c : name.substr(5)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        // Tested after each digit, so a long row of digits is refused before n can overflow.
        if (n >= Instance::kAlarms) return std::nullopt;
    }
    return n;
}

}  // namespace

bool World::setField(Instance& instance, std::string_view name, const Value& value) {
    // Built-in names come first, then alarms, then the instance's own fields; an own field called
    // "x" could not be reached here. A value of the wrong type is refused with false, never
    // converted.
    for (const auto& f : kEngineFields)
        if (f.name == name) {
            if (!std::holds_alternative<double>(value)) return false;
            f.set(instance, std::get<double>(value));
            return true;
        }
    if (auto a = alarmIndex(name)) {
        if (!std::holds_alternative<double>(value)) return false;
        const double steps = std::get<double>(value);
        // Anything below 1, NaN included, switches the alarm off. Fractions are cut, so 2.7
        // becomes 2, and the cap at 1e9 keeps the cast within int.
        instance.setAlarm(*a, steps >= 1 ? static_cast<int>(std::min(steps, 1e9)) : -1);
        return true;
    }
    FieldList fields;
    instance.fields(fields);
    const Field* f = fields.find(name);
    if (!f) return false;
    return std::visit(
        [&](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, double>) {
                if (!std::holds_alternative<double>(value)) return false;
                *target = std::get<double>(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!std::holds_alternative<std::string>(value)) return false;
                *target = std::get<std::string>(value);
            } else {
                if (!std::holds_alternative<double>(value)) return false;
                const double id = std::get<double>(value);
                // The range is checked before the cast, since casting a real outside the target's
                // range is undefined. A number that cannot be an id, such as 0 or 2.5, stores
                // kNoInstance and still counts as set.
                const bool valid = id >= 1 && id <= static_cast<double>(UINT32_MAX) && id == std::floor(id);
                *target = InstanceRef{valid ? static_cast<InstanceId>(id) : kNoInstance};
            }
            return true;
        },
        f->target);
}

std::optional<Value> World::getField(Instance& instance, std::string_view name) {
    // Looks names up in the same order as setField, so a name means the same field for reading and
    // writing.
    for (const auto& f : kEngineFields)
        if (f.name == name) return f.get(instance);
    if (auto a = alarmIndex(name)) return static_cast<double>(instance.alarm(*a));
    FieldList fields;
    instance.fields(fields);
    const Field* f = fields.find(name);
    if (!f) return std::nullopt;
    return std::visit(
        [](auto* target) -> Value {
            using T = std::remove_pointer_t<decltype(target)>;
            // A double holds every 32-bit id exactly, so a reference read here and given back to
            // setField is unchanged.
            if constexpr (std::is_same_v<T, InstanceRef>) return static_cast<double>(target->id);
            else return *target;
        },
        f->target);
}

}  // namespace engine
