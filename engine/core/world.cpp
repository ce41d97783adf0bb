#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/geometry.h"
#include "engine/core/spatial_grid.h"

namespace engine {

namespace {
bool inPlay(const Instance* i) { return i->alive() && i->active(); }
}  // namespace

World::World(const GameDefinition& game, Services services, std::uint64_t seed)
    : game_(game), services_(services), random_(seed) {}

World::~World() { discardAll(); }

// ---------------------------------------------------------------- instances

Instance& World::make(KindId kind, double x, double y, double depth, bool runCreate) {
    const KindInfo& info = game_.kinds.info(kind);
    std::unique_ptr<Instance> owned = info.make();
    Instance& inst = *owned;
    inst.world_ = this;
    inst.id_ = nextId_++;
    inst.kind_ = info.number;
    inst.x = inst.xprevious = x;
    inst.y = inst.yprevious = y;
    inst.depth = depth;
    inst.sprite_index = info.sprite.empty() ? kNoSprite : game_.assets.findSprite(info.sprite);
    instances_.push_back(std::move(owned));
    byKind_[info.number].push_back(&inst);
    byId_.emplace(inst.id_, &inst);
    if (runCreate) inst.onCreate();
    return inst;
}

Instance& World::create(KindId kind, double x, double y) {
    return make(kind, x, y, game_.kinds.info(kind).depth, true);
}

Instance& World::createAtDepth(KindId kind, double x, double y, double depth) { return make(kind, x, y, depth, true); }

void World::destroy(Instance& instance) {
    if (!instance.alive_) return;
    instance.alive_ = false;
    anyDead_ = true;
    instance.onDestroy();
}

void World::destroy(InstanceRef ref) {
    if (Instance* i = resolve(ref)) destroy(*i);
}

void World::destroyAll(KindId kind) {
    for (Instance* i : instancesOf(kind)) destroy(*i);
}

void World::activate(KindId kind) {
    for (Instance* i : instancesOf(kind)) i->active_ = true;
}

void World::deactivate(KindId kind) {
    for (Instance* i : instancesOf(kind)) i->active_ = false;
}

void World::deactivate(Instance& instance) { instance.active_ = false; }

void World::activateAll() {
    for (auto& i : instances_) i->active_ = true;
}

void World::deactivateAllExcept(const Instance& keep) {
    for (auto& i : instances_)
        if (i.get() != &keep) i->active_ = false;
}

// ---------------------------------------------------------------- queries

std::vector<Instance*> World::instancesOf(KindId kind) const {
    std::vector<Instance*> out;
    auto it = byKind_.find(game_.kinds.resolve(kind));
    if (it == byKind_.end()) return out;
    for (Instance* i : it->second)
        if (i->alive_) out.push_back(i);
    return out;
}

bool World::exists(KindId kind) const { return first(kind) != nullptr; }

std::size_t World::count(KindId kind) const {
    auto it = byKind_.find(game_.kinds.resolve(kind));
    if (it == byKind_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), inPlay));
}

Instance* World::first(KindId kind) const {
    auto it = byKind_.find(game_.kinds.resolve(kind));
    if (it == byKind_.end()) return nullptr;
    for (Instance* i : it->second)
        if (inPlay(i)) return i;
    return nullptr;
}

Instance* World::nearest(KindId kind, Point from) const {
    auto it = byKind_.find(game_.kinds.resolve(kind));
    if (it == byKind_.end()) return nullptr;
    Instance* best = nullptr;
    double bestDistance = 0;
    for (Instance* i : it->second) {
        if (!inPlay(i)) continue;
        const double d = pointDistance(from, {i->x, i->y});
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

Instance* World::overlapping(const Instance& self, KindId kind) const {
    if (!self.hasMask()) return nullptr;
    auto it = byKind_.find(game_.kinds.resolve(kind));
    if (it == byKind_.end()) return nullptr;
    const Shape mine = self.shape();
    for (Instance* i : it->second) {
        if (i == &self || !inPlay(i) || !i->hasMask()) continue;
        const Shape theirs = i->shape();
        if (mine.bounds.intersects(theirs.bounds) && shapesOverlap(mine, theirs)) return i;
    }
    return nullptr;
}

Instance* World::atPoint(std::span<const KindId> kinds, Point p) const {
    Instance* best = nullptr;
    const Box at{p.x, p.y, p.x, p.y};
    for (KindId kind : kinds) {
        auto it = byKind_.find(game_.kinds.resolve(kind));
        if (it == byKind_.end()) continue;
        for (Instance* i : it->second) {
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
    const auto& info = game_.assets.spriteInfo(self.sprite_index);
    const Shape mine = placeMask(info.mask, {at.x, at.y, info.originX, info.originY, self.image_xscale,
                                             self.image_yscale, self.image_angle});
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
    return it != byId_.end() && it->second->alive_ ? it->second : nullptr;
}

void World::forEach(KindId kind, const std::function<void(Instance&)>& fn) {
    for (Instance* i : instancesOf(kind))
        if (inPlay(i)) fn(*i);
}

std::size_t World::instanceCount() const {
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
    for (const auto& i : instances_)
        if (inPlay(i.get())) out.push_back(i.get());
    return out;
}

// ---------------------------------------------------------------- rooms

void World::start(std::optional<RoomId> firstRoom) {
    if (game_.rooms.size() == 0) throw std::logic_error("the game has no rooms");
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
        Instance& inst = make(p.kind, p.x, p.y, game_.kinds.info(p.kind).depth, true);
        for (const auto& [name, value] : p.values)
            if (!setField(inst, name, value))
                throw std::runtime_error(p.source + ": cannot set field '" + name + "'");
    }
}

void World::enterRoom(RoomId room, bool newRun) {
    room_ = room;
    if (keepRecords_) roomsSinceReport_.add(room);
    layers_.clear();
    if (newRun) {
        loggedOnce_.clear();
        globals_.clear();
        for (const auto& [name, value] : game_.globals) globals_.define(name, value);
        for (const auto& p : game_.rooms.runWide) {
            Instance& inst = make(p.kind, p.x, p.y, game_.kinds.info(p.kind).depth, true);
            inst.runWide_ = true;
            for (const auto& [name, value] : p.values)
                if (!setField(inst, name, value))
                    throw std::runtime_error(p.source + ": cannot set field '" + name + "'");
        }
    }
    buildRoom(room);
    if (newRun)
        for (Instance* i : snapshot())
            if (inPlay(i)) i->onGameStart();
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onRoomStart();
}

void World::discardAll() {
    for (auto& i : instances_) i->alive_ = false;
    anyDead_ = true;
    removeDead();
}

void World::applyRequest() {
    if (!request_) return;
    const Request r = *request_;
    request_.reset();
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onRoomEnd();
    for (Instance* i : allInstances())
        if (i->runWide_ && i->alive_) i->onRoomLeft();
    switch (r.type) {
    case Request::Type::Goto: {
        const auto& carry = game_.rooms.get(r.room).carry;
        for (auto& i : instances_) {
            const bool carried =
                i->runWide_ || (i->active_ && std::find(carry.begin(), carry.end(), i->kind_) != carry.end());
            if (!carried) i->alive_ = false;
        }
        anyDead_ = true;
        removeDead();
        enterRoom(r.room, false);
        break;
    }
    case Request::Type::Restart:
        discardAll();
        stopAllSounds();
        enterRoom(firstRoom_, true);
        break;
    case Request::Type::End:
        running_ = false;
        break;
    }
}

void World::removeDead() {
    if (!anyDead_) return;
    anyDead_ = false;
    for (auto& [kind, list] : byKind_)
        list.erase(std::remove_if(list.begin(), list.end(), [](Instance* i) { return !i->alive_; }), list.end());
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

void World::dispatchAnswers() {
    const auto answers = services_.ads.takeAnswers();
    if (answers.empty()) return;
    const auto instances = snapshot();
    for (const ValueMap& answer : answers)
        for (Instance* i : instances)
            if (inPlay(i)) i->onAsync(answer);
}

void World::runTimelines() {
    for (Instance* i : snapshot()) {
        if (!inPlay(i) || !i->timelineRunning_ || i->timeline_ < 0) continue;
        const Timeline& t = game_.timelines.get(i->timeline_);
        const int position = i->timelinePosition_;
        i->timelinePosition_ = position + 1;
        if (const auto* action = t.at(position)) (*action)(*i);
        if (i->timelineLoop_ && i->timelinePosition_ > t.last()) i->timelinePosition_ = 0;
    }
}

void World::runAlarms() {
    for (Instance* i : snapshot()) {
        for (int a = 0; a < Instance::kAlarms && inPlay(i); ++a) {
            int& value = i->alarms_[static_cast<std::size_t>(a)];
            if (value > 0 && --value == 0) {
                value = -1;
                i->onAlarm(a);
            }
        }
    }
}

void World::runKeys() {
    const auto& released = input_.releasedCodes();
    const auto& pressed = input_.pressedCodes();
    const auto held = input_.heldCodes();
    if (released.empty() && pressed.empty() && held.empty()) return;
    const auto instances = snapshot();
    for (Instance* i : instances)
        for (KeyCode c : released)
            if (inPlay(i)) i->onKeyRelease(c);
    for (Instance* i : instances)
        for (KeyCode c : pressed)
            if (inPlay(i)) i->onKeyPress(c);
    for (Instance* i : instances)
        for (KeyCode c : held)
            if (inPlay(i)) i->onKeyHeld(c);
}

void World::runPointer() {
    const bool held = input_.pointerHeld();
    const bool pressed = input_.pointerPressedThisFrame();
    const bool released = input_.pointerReleasedThisFrame();
    const bool tapped = input_.tapped();
    if (!held && !pressed && !released && !tapped) return;
    const auto instances = snapshot();
    auto over = [](const Instance* i, Point p) {
        if (!i->hasMask()) return false;
        const Shape s = i->shape();
        return s.bounds.intersects({p.x, p.y, p.x, p.y}) && shapeContains(s, p);
    };
    if (held)
        for (Instance* i : instances)
            if (inPlay(i)) i->onPointerHeld(input_.pointer());
    if (pressed)
        for (Instance* i : instances)
            if (inPlay(i) && over(i, input_.pointerPressPoint())) i->onPointerPressedOver();
    if (released)
        for (Instance* i : instances)
            if (inPlay(i) && over(i, input_.pointerReleasePoint())) i->onPointerReleasedOver();
    if (tapped)
        for (Instance* i : instances)
            if (inPlay(i)) i->onTap(input_.tapPoint());
}

void World::runSteps() {
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onStep();
}

void World::runMotion() {
    for (const auto& owned : instances_) {
        Instance* i = owned.get();
        if (!inPlay(i)) continue;
        i->xprevious = i->x;
        i->yprevious = i->y;
        i->x += i->hspeed_;
        i->y += i->vspeed_;
    }
}

void World::runOutside() {
    const double w = roomWidth();
    const double h = roomHeight();
    for (Instance* i : snapshot()) {
        if (!inPlay(i)) continue;
        // A shape is outside when no part of its area is inside; a point when it is off the room.
        const Box b = i->bounds();
        const bool outside = i->hasMask() ? (b.right <= 0 || b.left >= w || b.bottom <= 0 || b.top >= h)
                                          : (i->x < 0 || i->x >= w || i->y < 0 || i->y >= h);
        if (outside) i->onOutsideRoom();
    }
}

// Pairs are visited in id order of the handling instance, then of the other. A kind with many
// instances goes through a grid built once per stage from the positions after motion.
void World::runCollisions() {
    constexpr std::size_t kGridFrom = 48;
    const InstanceId limit = nextId_;
    std::unordered_map<KindId, SpatialGrid> grids;
    std::vector<Instance*> candidates;
    for (Instance* a : snapshot()) {
        if (!inPlay(a)) continue;
        const auto& handles = game_.kinds.info(a->kind_).collidesWith;
        if (handles.empty() || !a->hasMask()) continue;
        for (KindId kind : handles) {
            auto it = byKind_.find(kind);
            if (it == byKind_.end() || it->second.empty()) continue;
            Shape mine = a->shape();
            const std::vector<Instance*>* list = &it->second;
            if (list->size() >= kGridFrom) {
                auto [grid, fresh] = grids.try_emplace(kind);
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
                mine = a->shape();
            }
            if (!inPlay(a)) break;
        }
    }
}

void World::runDraw() {
    draw_.clear(room().colour);
    struct Item {
        double depth;
        int layer;  // -1 for an instance
        Instance* instance;
    };
    std::vector<Item> items;
    const auto& layers = layers_.all();
    items.reserve(instances_.size() + layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) items.push_back({layers[l].depth, static_cast<int>(l), nullptr});
    for (Instance* i : snapshot()) items.push_back({i->depth, -1, i});
    // Higher depth first; at equal depth layers go behind instances, instances by id.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.layer >= 0 && b.layer < 0;
    });
    for (const Item& item : items) {
        if (item.layer >= 0) {
            drawLayer(draw_, layers[static_cast<std::size_t>(item.layer)], assets(), roomWidth(), roomHeight());
        } else if (inPlay(item.instance)) {
            item.instance->onDraw(draw_);
        }
    }
    for (Instance* i : snapshot())
        if (inPlay(i)) i->onDrawGui(draw_);
    services_.renderer.present(draw_.commands());
}

void World::endFrame() {
    for (const auto& owned : instances_) {
        Instance* i = owned.get();
        if (!inPlay(i) || i->sprite_index < 0) continue;
        const auto& info = game_.assets.spriteInfo(i->sprite_index);
        const double frames = info.frames;
        double next = i->image_index + info.speed * i->image_speed;
        if (next >= frames || next < 0) next = std::fmod(next, frames);
        if (next < 0) next += frames;
        i->image_index = std::isfinite(next) ? next : 0;  // an endless advance starts over
    }
    removeDead();
    applyRequest();
}

// ---------------------------------------------------------------- sound and log

void World::playSound(SoundId sound, int priority, bool loop) {
    if (sound < 0) return;
    if (keepRecords_) soundsPlayed_.add(game_.assets.soundInfo(sound).name);
    services_.audio.play(sound, priority, loop);
}

void World::stopSound(SoundId sound) {
    if (sound < 0) return;
    if (keepRecords_) soundsStopped_.add(game_.assets.soundInfo(sound).name);
    services_.audio.stop(sound);
}

void World::stopAllSounds() {
    if (keepRecords_) soundsStopped_.add("*");
    services_.audio.stopAll();
}

void World::log(std::string_view line) {
    if (keepRecords_) logLines_.add(std::string(line));
    services_.platform.debugLog(line);
}

void World::logOnce(std::string_view line) {
    if (loggedOnce_.insert(std::string(line)).second) log(line);
}

void World::keepRecords(bool on) {
    keepRecords_ = on;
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

struct EngineField {
    std::string_view name;
    double (*get)(const Instance&);
    void (*set)(Instance&, double);
};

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

std::optional<int> alarmIndex(std::string_view name) {
    if (name.size() < 6 || name.substr(0, 5) != "alarm") return std::nullopt;
    int n = 0;
    for (char c : name.substr(5)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n >= Instance::kAlarms) return std::nullopt;
    }
    return n;
}

}  // namespace

bool World::setField(Instance& instance, std::string_view name, const Value& value) {
    for (const auto& f : kEngineFields)
        if (f.name == name) {
            if (!std::holds_alternative<double>(value)) return false;
            f.set(instance, std::get<double>(value));
            return true;
        }
    if (auto a = alarmIndex(name)) {
        if (!std::holds_alternative<double>(value)) return false;
        const double steps = std::get<double>(value);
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
                const bool valid = id >= 1 && id <= static_cast<double>(UINT32_MAX) && id == std::floor(id);
                *target = InstanceRef{valid ? static_cast<InstanceId>(id) : kNoInstance};
            }
            return true;
        },
        f->target);
}

std::optional<Value> World::getField(Instance& instance, std::string_view name) {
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
            if constexpr (std::is_same_v<T, InstanceRef>) return static_cast<double>(target->id);
            else return *target;
        },
        f->target);
}

}  // namespace engine
