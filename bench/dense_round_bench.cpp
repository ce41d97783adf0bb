// The dense round (dense_round.h) headless, and beside it the same work written as a plain
// structure-of-arrays loop; the "ratio" counter is the engine's frame over the loop's, so the
// figure compares like with like on whatever machine runs it. The room is restored outside the
// timed part. BM_DenseRoundCold runs the frame after the caches have been filled with other
// memory, as the window's frame finds them after a refresh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "dense_round.h"
#include "engine/headless/services.h"
#include "round_game.h"

namespace {

constexpr int kStars = bench::DenseRound::kStars;
constexpr int kBullets = bench::DenseRound::kBullets;
constexpr int kFiring = bench::DenseRound::kFiring;
constexpr int kHostiles = bench::DenseRound::kHostiles;
constexpr int kBulletPasses = 30;  // kinds a player bullet queries every step

using Clock = std::chrono::steady_clock;

class HeadlessRound {
public:
    explicit HeadlessRound(int duds) {
        world_.keepRecords(false);
        world_.draw().setRecording(false);
        world_.start();
        round_.build(world_, duds);
    }
    void frame() { world_.runFrame(); }
    void restore() { round_.restore(world_); }
    std::size_t instances() const { return world_.instanceCount(); }

private:
    engine::GameDefinition game_ = bench::makeRoundGame();
    engine::headless::HeadlessBackEnds backEnds_{std::filesystem::temp_directory_path() / "starlane-bench", 1};
    engine::World world_{game_, backEnds_.services(), 1};
    bench::DenseRound round_;
};

// The same work by hand: motion of every instance, the six re-aims of every dud with the shared
// values computed once a sweep, every bullet's box queries against the hostiles, and the room-edge
// test of every instance.
class HandRound {
public:
    explicit HandRound(int duds) {
        duds_ = static_cast<std::size_t>(duds);
        const std::size_t n = kStars + duds_ + kBullets + kHostiles + 1;
        for (auto* v : {&x_, &y_, &xPrevious_, &yPrevious_, &hspeed_, &vspeed_, &direction_, &speed_, &angle_})
            v->assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            x_[i] = static_cast<double>(i * 37 % 1024);
            y_[i] = static_cast<double>(i * 53 % 768);
        }
        for (int h = 0; h < kHostiles; ++h)
            hostiles_.push_back({700 + 50.0 * (h % 6) - 32, 100 + 90.0 * (h / 6) - 32, 700 + 50.0 * (h % 6) + 32,
                                 100 + 90.0 * (h / 6) + 32});
    }

    void frame() {
        const std::size_t dudsFrom = kStars;
        const std::size_t bulletsFrom = dudsFrom + duds_;
        for (int fire = 0; fire < kFiring; ++fire) {
            const double direction = 180;
            const double speed = 9;
            const double radians = direction * std::numbers::pi / 180;
            const double h = speed * std::cos(radians);
            const double v = -speed * std::sin(radians);
            for (std::size_t i = dudsFrom; i < bulletsFrom; ++i) {
                direction_[i] = direction;
                angle_[i] = direction;
                speed_[i] = speed;
                hspeed_[i] = h;
                vspeed_[i] = v;
            }
        }
        for (std::size_t b = bulletsFrom; b < bulletsFrom + kBullets; ++b) {
            const Box mine{x_[b] - 8, y_[b] - 4, x_[b] + 8, y_[b] + 4};
            for (int pass = 0; pass < kBulletPasses; ++pass)
                for (std::size_t h = static_cast<std::size_t>(pass); h < hostiles_.size(); h += kBulletPasses)
                    hits_ += mine.left <= hostiles_[h].right && hostiles_[h].left <= mine.right &&
                             mine.top <= hostiles_[h].bottom && hostiles_[h].top <= mine.bottom;
        }
        const std::size_t n = x_.size();
        for (std::size_t i = 0; i < n; ++i) {
            xPrevious_[i] = x_[i];
            yPrevious_[i] = y_[i];
            x_[i] += hspeed_[i];
            y_[i] += vspeed_[i];
        }
        for (std::size_t i = 0; i < n; ++i) outside_ += x_[i] < 0 || x_[i] >= 1024 || y_[i] < 0 || y_[i] >= 768;
        benchmark::DoNotOptimize(x_.data());
        benchmark::DoNotOptimize(hits_);
        benchmark::DoNotOptimize(outside_);
    }

private:
    struct Box {
        double left, top, right, bottom;
    };
    std::size_t duds_ = 0;
    std::vector<double> x_, y_, xPrevious_, yPrevious_, hspeed_, vspeed_, direction_, speed_, angle_;
    std::vector<Box> hostiles_;
    std::size_t hits_ = 0;
    std::size_t outside_ = 0;
};

double handFrameSeconds(int duds) {
    HandRound hand(duds);
    for (int i = 0; i < 50; ++i) hand.frame();
    int frames = 0;
    const auto begin = Clock::now();
    std::chrono::duration<double> spent{};
    while (spent.count() < 0.2) {
        for (int i = 0; i < 100; ++i) hand.frame();
        frames += 100;
        spent = Clock::now() - begin;
    }
    return spent.count() / frames;
}

// Times the round's frames, each after `before`; returns the mean frame in seconds.
template <class Before>
double timeFrames(benchmark::State& state, HeadlessRound& round, Before before) {
    for (int i = 0; i < 10; ++i) {
        round.frame();
        round.restore();
    }
    double spent = 0;
    for (auto _ : state) {
        before();
        const auto begin = Clock::now();
        round.frame();
        const std::chrono::duration<double> took = Clock::now() - begin;
        state.SetIterationTime(took.count());
        spent += took.count();
        round.restore();
    }
    return spent / static_cast<double>(state.iterations());
}

void BM_DenseRound(benchmark::State& state) {
    const int duds = static_cast<int>(state.range(0));
    HeadlessRound round(duds);
    const double engineFrame = timeFrames(state, round, [] {});
    const double handFrame = handFrameSeconds(duds);
    state.counters["instances"] = static_cast<double>(round.instances());
    state.counters["hand_us"] = handFrame * 1e6;
    state.counters["ratio"] = engineFrame / handFrame;
    state.counters["of_16.7ms"] = engineFrame / (1.0 / 60);
}
BENCHMARK(BM_DenseRound)->Arg(5000)->Arg(1000)->Arg(20000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DenseRoundCold(benchmark::State& state) {
    HeadlessRound round(static_cast<int>(state.range(0)));
    std::vector<char> other(64 << 20, 1);  // twice the last-level cache of the machines we measure on
    constexpr std::size_t kLine = 64;
    const double engineFrame = timeFrames(state, round, [&] {
        for (std::size_t n = 0; n < other.size(); n += kLine) ++other[n];
        benchmark::DoNotOptimize(other.data());
    });
    state.counters["of_16.7ms"] = engineFrame / (1.0 / 60);
}
BENCHMARK(BM_DenseRoundCold)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
