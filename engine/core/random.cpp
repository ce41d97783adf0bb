/*
 * Chains two generators: a counter with a mixer hands out seeds, and the same mixer spreads a seed
 * over the four state words that produce the numbers. The conversions below all draw through
 * next64, so adding or removing a draw shifts all later results of a replayed run.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

std::uint64_t SeedSequence::next() { return splitmix(state_); }

std::uint64_t SeedSequence::entropy() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

Random::Random(std::uint64_t baseSeed) : seeds_(baseSeed) { reseed(); }

void Random::reseed() { seed(seeds_.next()); }

void Random::seed(std::uint64_t value) {
    std::uint64_t state = value;
    // Four successive mixer outputs always differ, so the state cannot become all zeros, from
    // which this generator would never leave.
    for (auto& word : s_) word = splitmix(state);
}

// xoshiro256**
std::uint64_t Random::next64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::real(double n) {
    // Keeps the top 53 bits, as many as a double holds exactly.
    const double unit = static_cast<double>(next64() >> 11) * 0x1.0p-53;  // [0, 1)
    return unit * n;
}

double Random::between(double a, double b) { return a + real(b - a); }

std::size_t Random::index(std::size_t size) {
    // Rejection keeps the pick exactly uniform.
    const std::uint64_t n = size;
    // The largest usable multiple of n. For n = 10 it ends in 610, so the six values from there to
    // UINT64_MAX are redrawn; a zero size would divide by zero.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t v = next64();
    while (v >= limit) v = next64();
    return static_cast<std::size_t>(v % n);
}

int Random::whole(int n) {
    // Returns without drawing, so the sequence does not advance.
    if (n <= 0) return 0;
    // Widened before adding 1, so the largest int does not overflow.
    return static_cast<int>(index(static_cast<std::size_t>(n) + 1));
}

}  // namespace engine
