/*
 * Produces repeatable random numbers and hands out named streams of them. A stream is created at
 * its first use from the current seed mixed with a hash of its name, and then keeps its own state,
 * so draws from one never shift another. Seeding drops all streams, and each restarts when next
 * asked for.
 */
#include "platform/RandomStream.h"

#include <map>
#include <string>

namespace wyrm
{
namespace
{
std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    // k must be 1 to 63; with 0 the right shift would be by 64, which is undefined.
    return (x << k) | (x >> (64 - k));
}

// FNV-1a, so a stream's seed depends on its name and not on the order streams are first used.
std::uint64_t HashName(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (char c : name)
    {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

struct RandomState
{
    std::uint64_t m_Seed = 1;
    std::map<std::string, RandomStream, std::less<>> m_Streams;
};

RandomState& State()
{
    static RandomState state;
    return state;
}
}  // namespace

RandomStream::RandomStream(std::uint64_t seed)
{
    // SplitMix64 advances the seed at each call and maps different inputs to different outputs, so
    // at most one word can be 0. An all-zero state would yield zeros for ever.
    for (std::uint64_t& word : m_State)
    {
        word = SplitMix64(seed);
    }
}

std::uint64_t RandomStream::NextBits()
{
    const std::uint64_t result = Rotl(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 45);
    return result;
}

int RandomStream::Range(int lo, int hi)
{
    if (hi <= lo)
    {
        return lo;
    }
    // Widened first, since hi - lo can overflow an int, as from -2000000000 to 2000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely (no modulo bias).
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit)
    {
        bits = NextBits();
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(bits % span));
}

float RandomStream::Value01()
{
    constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
    // The top 24 bits give 0 to kSteps, so the largest draw is exactly 1.
    return static_cast<float>(static_cast<double>(NextBits() >> 40) / static_cast<double>(kSteps));
}

float RandomStream::Range(float lo, float hi)
{
    return lo + (hi - lo) * Value01();
}

void Random::Seed(std::uint64_t seed)
{
    State().m_Seed = seed;
    // References obtained from Stream before this call dangle afterwards.
    State().m_Streams.clear();
}

std::uint64_t Random::CurrentSeed()
{
    return State().m_Seed;
}

RandomStream& Random::Stream(std::string_view name)
{
    RandomState& state = State();
    auto it = state.m_Streams.find(name);
    if (it == state.m_Streams.end())
    {
        it = state.m_Streams.emplace(std::string(name), RandomStream(state.m_Seed ^ HashName(name)))
                 .first;
    }
    return it->second;
}

void Random::ResetStatics()
{
    Random::Seed(State().m_Seed);
}

}  // namespace wyrm
