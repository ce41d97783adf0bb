// Random numbers. One generator for the whole game, reseeded from a seed sequence: every reseed
// takes the next seed of the sequence, so successive reseeds differ even within one step, and a
// run started from the same base seed replays exactly. Conversions to reals and whole numbers
// are our own, so results do not depend on the standard library's distributions.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

// A counter run through a strong 64-bit mixer.
class SeedSequence {
public:
    explicit SeedSequence(std::uint64_t base) : state_(base) {}
    std::uint64_t next();
    // A base from the system's entropy, for play.
    static std::uint64_t entropy();

private:
    std::uint64_t state_;
};

class Random {
public:
    explicit Random(std::uint64_t baseSeed);

    void reseed();                  // takes a fresh seed from the sequence
    void seed(std::uint64_t seed);  // sets the generator's state directly
    std::uint64_t next64();

    double real(double n);                // uniform in [0, n)
    double between(double a, double b);   // uniform in [a, b)
    int whole(int n);                     // uniform whole number in 0..n, inclusive
    std::size_t index(std::size_t size);  // uniform in 0..size-1; size must be > 0

    template <class T>
    const T& pick(std::span<const T> list) {
        return list[index(list.size())];
    }

private:
    SeedSequence seeds_;
    std::uint64_t s_[4]{};
};

}  // namespace engine
