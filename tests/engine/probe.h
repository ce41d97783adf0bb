// A small game for engine tests: probe kinds whose handlers log what ran and call hooks the test
// sets, a few sprites with rectangle masks, and a handful of rooms.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace probe {

// Keeps events in the order they ran, one line each in the form "id:kind.event", for example
// "1:a.step".
struct Log {
    std::vector<std::string> lines;
    void add(const engine::Instance& i, const std::string& what) {
        lines.push_back(std::to_string(i.id()) + ":" + what);
    }
    // Compares whole lines, so both the id and the kind name have to be given; "a.step" alone does
    // not match.
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

// Hooks by event name; "step" runs in onStep and so on. Tests reset them in SetUp.
using Hook = std::function<void(engine::Instance&)>;
// The static inside an inline function gives all test sources of one program the same map, created
// on first use.
inline std::map<std::string, Hook>& hooks() {
    static std::map<std::string, Hook> h;
    return h;
}
inline Log& log() {
    static Log l;
    return l;
}

// The handlers all end in run(), which logs the event and then calls the matching hook, so a test
// can add behaviour without a new class.
class Probe : public engine::Instance {
public:
    double value = 0;
    std::string state;
    engine::InstanceRef other;

    // The names and their order show up in the "fields" object of a report, so changing them
    // changes the expected report text.
    void fields(engine::FieldList& f) override {
        f.add("value", value);
        f.add("state", state);
        f.add("other", other);
    }
    void onCreate() override { run("create"); }
    void onDestroy() override { run("destroy"); }
    void onStep() override { run("step"); }
    void onAlarm(int index) override { run("alarm" + std::to_string(index)); }
    void onKeyPress(engine::KeyCode c) override { run("press" + std::to_string(c)); }
    void onKeyRelease(engine::KeyCode c) override { run("release" + std::to_string(c)); }
    void onKeyHeld(engine::KeyCode c) override { run("held" + std::to_string(c)); }
    void onTap(engine::Point) override { run("tap"); }
    void onOutsideRoom() override { run("outside"); }
    void onCollision(engine::Instance& o) override {
        // Set before run() so that a collision hook can already read it.
        lastOther = &o;
        run("collision");
    }
    void onGameStart() override { run("gamestart"); }
    void onRoomStart() override { run("roomstart"); }
    void onRoomEnd() override { run("roomend"); }
    void onRoomLeft() override { run("roomleft"); }
    void onAsync(const engine::ValueMap&) override { run("async"); }

    // A plain pointer without ownership. It keeps its value until the next collision, so read it
    // while that instance still exists.
    engine::Instance* lastOther = nullptr;

private:
    void run(const std::string& event) {
        // The line is added before the hook is called, so a hook that inspects the log finds its
        // own event there.
        log().add(*this, world().kinds().name(kind()).data() + std::string(".") + event);
        // The key is the kind name, a dot and the event, such as "a.step", without the id. One
        // hook therefore serves all instances of that kind.
        if (auto it = hooks().find(std::string(world().kinds().name(kind())) + "." + event); it != hooks().end())
            it->second(*this);
    }
};

// Kinds: "a", "b", "shot", "plain" (no behaviour), "nosprite". a handles collisions with b.
inline engine::GameDefinition makeGame() {
    engine::GameDefinition g;
    auto sprite = [&](const char* name, double w, double h, double ox, double oy, int frames = 1) {
        engine::SpriteInfo s;
        s.name = name;
        s.file = std::string("sprites/") + name + ".png";
        s.width = w;
        s.height = h;
        s.originX = ox;
        s.originY = oy;
        s.frames = frames;
        // Mask edges name the first and last pixel, hence the - 1: a width of 32 covers pixels 0
        // to 31.
        s.mask = {engine::MaskKind::Rectangle, 0, 0, w - 1, h - 1};
        g.assets.addSprite(s);
    };
    sprite("box32", 32, 32, 16, 16, 4);
    sprite("bar", 64, 8, 0, 4);
    engine::SoundInfo snd;
    snd.name = "beep";
    g.assets.addSound(snd);

    g.kinds.add<Probe>("a", "box32", 0);
    g.kinds.add<Probe>("b", "box32", 10);
    g.kinds.add<Probe>("shot", "bar", -5);
    // Uses the base class directly, so its events are neither logged nor passed to hooks.
    g.kinds.add<engine::Instance>("plain", "box32", 0);
    g.kinds.add<Probe>("nosprite", "", 0, 77);
    g.kinds.alias(78, g.kinds.require("nosprite"));
    g.kinds.collide("a", "b");

    engine::Timeline t;
    // The cast is unchecked, so this timeline may only run on kinds built from Probe, not on
    // "plain".
    t.addMoment(0, [](engine::Instance& i) { static_cast<Probe&>(i).state = "m0"; });
    t.addMoment(1, [](engine::Instance& i) { static_cast<Probe&>(i).state = "m1"; });
    // Moment 2 is left out on purpose of the sequence 0, 1, 3, so the moments are not contiguous.
    t.addMoment(3, [](engine::Instance& i) { static_cast<Probe&>(i).state = "m3"; });
    g.timelines.add("tl_test", std::move(t));

    // The order of adding sets the room index: "second" is reported as index 1.
    for (const char* name : {"first", "second", "third"}) {
        engine::RoomDef r;
        r.name = name;
        g.rooms.add(std::move(r));
    }
    g.globals = {{"life", 100}, {"points", 0}};
    return g;
}

inline void reset() {
    hooks().clear();
    log().lines.clear();
}

}  // namespace probe
