// One engine frame with thousands of instances moving, colliding and drawing, and a burst of
// creations in one step.
#include <benchmark/benchmark.h>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "engine/headless/services.h"

namespace {

// The wrap size matches the 1024 by 768 area from which BM_Frame draws its random start positions,
// so change them together.
class Mover : public engine::Instance {
public:
    void onOutsideRoom() override { engine::wrapAtEdges(*this, 1024, 768); }
};

// Turning 3 degrees a step brings the ring full circle in 120 steps. The collision handler just
// counts, so it adds little cost of its own to the frame.
class Hunter : public engine::Instance {
public:
    int hits = 0;
    void onStep() override { image_angle += 3; }
    void onCollision(engine::Instance&) override { ++hits; }
};

engine::GameDefinition makeGame() {
    engine::GameDefinition g;
    engine::SpriteInfo dot{"dot", "sprites/dot.png", 1, 8, 8, 4, 4, 1, {engine::MaskKind::Rectangle, 0, 0, 7, 7}};
    engine::SpriteInfo ring{
        "ring", "sprites/ring.png", 4, 48, 48, 24, 24, 1, {engine::MaskKind::Ellipse, 0, 0, 47, 47}};
    g.assets.addSprite(dot);
    g.assets.addSprite(ring);
    g.kinds.add<Mover>("mover", "dot", 0);
    g.kinds.add<Hunter>("hunter", "ring", 10);
    g.kinds.collide("hunter", "mover");
    engine::RoomDef room;
    room.name = "field";
    g.rooms.add(room);
    return g;
}

struct Bench {
    engine::GameDefinition game = makeGame();
    engine::headless::HeadlessBackEnds backEnds{std::filesystem::temp_directory_path() / "starlane-bench", 1};
    // The world is built from the two members above, and members are initialised in declaration
    // order, so it must stay last.
    engine::World world{game, backEnds.services(), 1};
};

void BM_Frame(benchmark::State& state) {
    Bench b;
    b.world.start();
    const auto mover = b.game.kinds.require("mover");
    const auto hunter = b.game.kinds.require("hunter");
    // Set-up ends at the state loop and is not timed; Arg(1000) makes 1000 movers plus the 50
    // hunters below.
    for (int i = 0; i < state.range(0); ++i) {
        auto& m = b.world.create(mover, b.world.random().real(1024), b.world.random().real(768));
        m.setMotion(b.world.random().real(360), 1 + b.world.random().real(4));
    }
    for (int i = 0; i < 50; ++i) b.world.create(hunter, b.world.random().real(1024), b.world.random().real(768));
    // One world carries on through the iterations, so each timed frame starts where the previous
    // one ended.
    for (auto _ : state) b.world.runFrame();
    state.counters["instances"] = static_cast<double>(b.world.instanceCount());
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_CreateBurst(benchmark::State& state) {
    Bench b;
    b.world.start();
    const auto mover = b.game.kinds.require("mover");
    for (auto _ : state) {
        for (int i = 0; i < 42000; ++i) b.world.create(mover, 500, 300);
        // The clock stops while the burst is cleared up, so the result covers the 42000 creations
        // alone.
        state.PauseTiming();
        b.world.destroyAll(mover);
        b.world.runFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateBurst)->Unit(benchmark::kMillisecond);

}  // namespace
