#pragma once

#include <cstdint>
#include <string_view>

namespace wyrm
{

// One deterministic stream of random numbers (xoshiro256**). The draws are our own, never the
// standard library's distributions, so the same seed gives the same game on every machine.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint64_t NextBits();
    // Uniform integer in [lo, hi); answers lo when the range is empty.
    int Range(int lo, int hi);
    // Uniform float in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform float in [0, 1].
    float Value01();

private:
    std::uint64_t m_State[4];
};

// The game's named streams, all derived from one seed: "gameplay" (spawns, loot), "battle" and
// "cosmetic" (effects that must not disturb the other two). Reseeding restarts every stream.
class Random
{
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();
    static RandomStream& Stream(std::string_view name);
    static RandomStream& Gameplay() { return Stream("gameplay"); }
    static RandomStream& Battle() { return Stream("battle"); }
    static RandomStream& Cosmetic() { return Stream("cosmetic"); }

    static void ResetStatics();
};

}  // namespace wyrm
